/*
 * Turns the main window's placement into one line of text and back, with the ten fields in the
 * same order in both directions. Parsing fills a local array first and builds the placement only
 * once the whole text has passed, so a damaged text never yields half a placement.
 */
#include "app/WindowPlacementText.h"

#include <array>
#include <charconv>

#include "platform/text.h"

std::string FormatWindowPlacement(const platform::WindowPlacement& wp) {
    return platform::Format("%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", wp.flags, wp.showCommand,
                            wp.minPosition.x, wp.minPosition.y, wp.maxPosition.x, wp.maxPosition.y,
                            wp.normalRect.left, wp.normalRect.top, wp.normalRect.right,
                            wp.normalRect.bottom);
}

std::optional<platform::WindowPlacement> ParseWindowPlacement(std::string_view text) {
    std::array<int, 10> n{};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < n.size(); ++i) {
        if (i > 0) {
            if (p == end || *p != ':')
                return std::nullopt;
            ++p;
        }
        // from_chars skips no blanks and accepts no plus sign, so "1: 2" fails here, as does a
        // number that overflows int.
        auto [next, error] = std::from_chars(p, end, n[i]);
        if (error != std::errc())
            return std::nullopt;
        p = next;
    }
    if (p != end)
        return std::nullopt;

    platform::WindowPlacement wp;
    wp.flags = n[0];
    wp.showCommand = n[1];
    wp.minPosition = {n[2], n[3]};
    wp.maxPosition = {n[4], n[5]};
    wp.normalRect = {n[6], n[7], n[8], n[9]};
    return wp;
}
