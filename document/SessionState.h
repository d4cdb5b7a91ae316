#pragma once

#include <array>
#include <string>

#include "platform/binary_file.h"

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

    // ---- Display font ------------------------------------------------------
    int m_nFontSize = 0;  // tenths of a point
    std::string m_strFontFace;
    int m_nFontWeight = 200;
    int m_bFontStrikeOut = 0;
    int m_bFontUnderline = 0;
    int m_bFontItalic = 0;
};
