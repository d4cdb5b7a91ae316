#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "document/MapTypes.h"
#include "document/blocks/UnitCommands.h"
#include "platform/binary_file.h"

struct HeldSends;

// The run of the document: its files and paths, the option file, run state words, the display font.
struct SessionState {
    // ---- Paths and run state -----------------------------------------------
    std::string m_strOptionFile;
    std::string m_strProgramDir;
    std::string m_strOpenPath;
    std::string m_strDataFile;
    int m_nSaveKind = 0;
    int m_nTraceNameState = 0;
    int m_bDownloadDone = 0;
    int m_bDataShown = 0;
    int m_bSendInhibit = 0;
    int m_nOpenCancelled = 0;
    platform::BinaryFile m_fileOption;
    std::string m_strCardDrive = "A:";
    std::array<int, 10> m_aViewBufLoaded{};

    // ---- Positions in the file being read or written --------------------------
    int m_nFileReadEnd = 0;
    int m_nFileWriteEnd = 0;
    int m_nExtBase = 0;
    int m_nLogWritePos = 0;
    int m_nLogReadPos = 0;

    // ---- Blocks the settings file last loaded did not hold ---------------------
    // A file of an earlier version ends before some blocks of its unit; those
    // hold what a new document holds, not the unit's values, so they are never
    // sent and a save asks first. Each load marks them anew.
    std::array<bool, kUnitBlockCount> m_abBlockNotLoaded{};  // by UnitBlock
    std::array<bool, kMapHistoryCount> m_abMapNotLoaded{};   // by MapHistoryIndex

    // Blocks whose last read from the unit failed (setting blocks, map blocks
    // and axis sets alike): they hold no values of the unit, so they are not
    // sent, nor a map of them edited, until a read or a loaded file fills them.
    std::array<bool, kUnitBlockCount> m_abBlockUnread{};  // by UnitBlock

    // While a command's sends are held back to be sent whole or not at all
    // (document/blocks/WholeSend.h), the frames they built and what they refused.
    HeldSends* m_pHeldSends = nullptr;

    bool BlockNotLoaded(UnitBlock block) const {
        return m_abBlockNotLoaded[static_cast<std::size_t>(block)];
    }
    bool BlockUnread(UnitBlock block) const {
        return m_abBlockUnread[static_cast<std::size_t>(block)];
    }
    bool AnyNotLoaded() const {
        const auto marked = [](bool flag) { return flag; };
        return std::any_of(m_abBlockNotLoaded.begin(), m_abBlockNotLoaded.end(), marked) ||
               std::any_of(m_abMapNotLoaded.begin(), m_abMapNotLoaded.end(), marked);
    }
    void ClearNotLoaded() {
        m_abBlockNotLoaded.fill(false);
        m_abBlockUnread.fill(false);
        m_abMapNotLoaded.fill(false);
        m_loadedUnit.reset();
    }

    // The unit the blocks were loaded for and the marks the load left, kept
    // at the first engine-code change after the load: every change marks
    // anew from them, so that changing back gives back what the load gave.
    struct LoadedUnit {
        int unitModel;
        BlockVariants variants;
        ExtVariants ext;
        std::array<bool, kUnitBlockCount> abBlockNotLoaded;
        std::array<bool, kMapHistoryCount> abMapNotLoaded;
    };
    std::optional<LoadedUnit> m_loadedUnit;

    // ---- Display font ------------------------------------------------------
    int m_nFontSize = 0;  // tenths of a point
    std::string m_strFontFace;
    int m_nFontWeight = 200;
    int m_bFontStrikeOut = 0;
    int m_bFontUnderline = 0;
    int m_bFontItalic = 0;
};
