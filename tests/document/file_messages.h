#pragma once

#include <string>

// What the document says of a file it cannot take, expected alike by the log
// and the setting-file tests; both fixtures name these, so one test source
// can read both fixtures.
namespace filemessages {

inline constexpr char kUnsupportedCode[] = "サポートされていないエンジンコードです。";
inline constexpr char kInvalidFile[] = "このファイルは不正です。";
inline std::string CannotOpen(const std::string& path) {
    return "ファイルが開けません。【" + path + "】";
}

}  // namespace filemessages
