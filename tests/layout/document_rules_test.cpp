// The document-method check, first on a small tree written here, then on the
// project's own source tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layout/document_rules.h"

namespace {

namespace fs = std::filesystem;

TEST(DocumentRules, FindsDocumentMethodsDefinedOutsideDocument) {
    // The process id keeps test runs going on at the same time out of each other's tree; the
    // removal below clears what an earlier process with the same id left.
    const fs::path root = fs::temp_directory_path() / ("qvdocrules-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("document/live/Poll.cpp", "void CQVCOMDoc::PollMonitor() {}\n");
    write("monitor/Poll.cpp",
          "// CQVCOMDoc::PollMonitor() is the document's\n"
          "void CQVCOMDoc::PollSensors20() {\n"
          "    doc.CQVCOMDoc::PollMonitor();\n"
          "}\n"
          "std::string CQVCOMDoc::ChannelText(int i, int n) {\n"
          "const Entry* CQVCOMDoc::Find (int id) const;\n");
    write("mapview/sub/Download.cpp",
          "using Read = void (CQVCOMDoc::*)();\n"
          "const Step kSteps[] = {\n"
          "    {Always, {&CQVCOMDoc::ReadMapAxes}},\n"
          "};\n"
          "CQVCOMDoc::CQVCOMDoc() = default;\n");

    std::vector<std::string> places;
    for (const layout::StrayMethod& method : layout::FindDocumentMethodsOutside(root))
        places.push_back(method.file + ":" + std::to_string(method.line));
    fs::remove_all(root);

    // Sorted by path, so mapview comes before monitor although the checker lists the folders the
    // other way round.
    EXPECT_EQ(places, (std::vector<std::string>{
                          "mapview/sub/Download.cpp:5",
                          "monitor/Poll.cpp:2",
                          "monitor/Poll.cpp:5",
                          "monitor/Poll.cpp:6",
                      }));
}

TEST(DocumentRules, EveryDocumentMethodIsDefinedInDocument) {
    for (const layout::StrayMethod& method : layout::FindDocumentMethodsOutside(QV_SOURCE_DIR))
        ADD_FAILURE() << method.file << ":" << method.line << ": " << method.text;
}

}  // namespace
