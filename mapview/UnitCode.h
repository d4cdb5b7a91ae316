#pragma once

#include <cstddef>

#include "document/UnitIdentity.h"

// A condition on the unit's capability codes, as the setup commands and
// their update handlers test them.
struct UnitCode {
    enum class Source { Always, Variant, Extension };
    static constexpr int kPresent = -2;  // any code but -1

    Source source = Source::Always;
    int index = 0;
    int code = kPresent;

    bool HeldBy(const UnitIdentity& doc) const {
        if (source == Source::Always)
            return true;
        const int value = source == Source::Variant
                              ? doc.m_aVariant[static_cast<std::size_t>(index)]
                              : doc.m_aExtVariant[static_cast<std::size_t>(index)];
        return code == kPresent ? value != -1 : value == code;
    }
};

inline constexpr UnitCode Variant(int index, int code = UnitCode::kPresent) {
    return {UnitCode::Source::Variant, index, code};
}
inline constexpr UnitCode Extension(int index) {
    return {UnitCode::Source::Extension, index, UnitCode::kPresent};
}
inline constexpr UnitCode kAnyUnit{};
