// The stray-text check, first on a small tree written here, then on the
// project's own source tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layout/text_rules.h"

namespace {

namespace fs = std::filesystem;

TEST(TextRules, FindsNonAsciiLiteralsOutsideResourcesOnly) {
    const fs::path root = fs::temp_directory_path() / ("qvtexts-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("resources/Texts.h", "inline constexpr char kA[] = \"保存\";\n");
    write("document/Doc.cpp",
          "// \"保存\" in a comment\n"
          "/* \"保存\"\n   still a comment */\n"
          "const char* a = \"ascii only\";\n"
          "const char* b = \"a \\\"quoted\\\" 保存\";\n"
          "char c = '\"'; const char* d = \"あ\";\n"
          "const char* e = \"エラー\";\n");
    // Two literals share a line: the first is allowed, and the scan must go on to report the
    // second.
    write("mapview/sub/View.h", "auto f = \"ＭＳ Ｐゴシック\"; auto g = \"点火\";\n");

    std::vector<std::string> places;
    for (const layout::StrayText& text : layout::FindStrayTexts(root))
        places.push_back(text.file + ":" + std::to_string(text.line) + " " + text.literal);
    fs::remove_all(root);

    EXPECT_EQ(places, (std::vector<std::string>{
                          "document/Doc.cpp:5 \"a \\\"quoted\\\" 保存\"",
                          "document/Doc.cpp:7 \"エラー\"",
                          "mapview/sub/View.h:1 \"点火\"",
                      }));
}

TEST(TextRules, ProgramTextsLiveInResources) {
    // The tests folder is not among the folders scanned, so the sample texts above do not count as
    // strays here.
    for (const layout::StrayText& text : layout::FindStrayTexts(QV_SOURCE_DIR))
        ADD_FAILURE() << text.file << ":" << text.line << ": " << text.literal;
}

}  // namespace
