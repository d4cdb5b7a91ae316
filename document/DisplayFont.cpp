// The display font of every view and printout: read from the option file at
// each reset, chosen with the Font command, stored back in the option file.

#include "document/DisplayFont.h"

#include <algorithm>
#include <optional>

#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "platform/font_dialog.h"

namespace {

using Access = platform::BinaryFile::Access;

struct StoredFont {
    std::string face;
    int size = 0;
};

std::optional<StoredFont> ReadStoredFont(CQVCOMDoc& doc) {
    OptionFileAccess file(doc, Access::Read);
    std::array<std::uint8_t, optfile::kFontFaceSize> face{};
    std::array<std::uint8_t, optfile::kFontSizeSize> size{};
    if (!file.Read(optfile::kFontFaceOffset, face) || !file.Read(optfile::kFontSizeOffset, size)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = optfile::DecodeTextField(face);
    if (!text)
        return std::nullopt;
    return StoredFont{*text, optfile::ReadWord(size, 0)};
}

}  // namespace

void CQVCOMDoc::ReadDisplayFont() {
    const std::optional<StoredFont> stored = ReadStoredFont(*this);
    if (stored && !stored->face.empty() && stored->size != 0 &&
        platform::IsFontFaceAvailable(stored->face)) {
        m_strFontFace = stored->face;
        m_nFontSize = stored->size;
    } else {
        m_strFontFace = kFallbackFontFace;
        m_nFontSize = kFallbackFontSize;
    }
}

void CQVCOMDoc::SaveDisplayFont() {
    // A face CP932 cannot spell is not stored, rather than stored wrongly.
    const std::optional<std::vector<std::uint8_t>> face =
        optfile::EncodeTextField(m_strFontFace, optfile::kFontFaceSize);
    if (!face)
        return;
    OptionFileAccess file(*this, Access::Write);
    if (!file.IsOpen())
        return;
    std::array<std::uint8_t, optfile::kFontSizeSize> size{};
    optfile::WriteWord(size, 0, static_cast<std::uint16_t>(std::clamp(m_nFontSize, 0, 0xFFFF)));
    file.Write(optfile::kFontFaceOffset, *face);
    file.Write(optfile::kFontSizeOffset, size);
}

void CQVCOMDoc::OnFontSetting(int) {
    // The dialog opens on the views' font, so that OK alone keeps it.
    platform::FontChoice choice{m_strFontFace,      m_nFontSize,           m_nFontWeight,
                                m_bFontItalic != 0, m_bFontUnderline != 0, m_bFontStrikeOut != 0};
    if (!platform::ChooseFont(nullptr, choice))
        return;
    m_strFontFace = choice.face;
    m_nFontSize = choice.sizeTenths;
    m_nFontWeight = choice.weight;
    m_bFontStrikeOut = choice.strikeOut ? 1 : 0;
    m_bFontUnderline = choice.underline ? 1 : 0;
    m_bFontItalic = choice.italic ? 1 : 0;
    UpdateAllViews(nullptr, 0);
    SaveDisplayFont();
}
