// The folder-order checker, first on small trees written here, then on the
// project's own source tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layout/include_rules.h"

namespace {

namespace fs = std::filesystem;

class IncludeRulesTest : public testing::Test {
protected:
    IncludeRulesTest() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() /
                 ("qvlayout-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    ~IncludeRulesTest() override { fs::remove_all(m_root); }

    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((m_root / file).parent_path());
        std::ofstream(m_root / file) << text;
    }

    std::vector<std::string> Reported() const {
        std::vector<std::string> places;
        for (const layout::IncludeViolation& violation : layout::CheckIncludeRules(m_root)) {
            places.push_back(violation.file + ":" + std::to_string(violation.line));
        }
        return places;
    }

    fs::path m_root;
};

struct IncludeCase {
    const char* file;
    const char* include;  // as written after #include
    bool reported;
};

// One file per row, its include on line 2.
constexpr IncludeCase kCases[] = {
    // Down the order, or within the own top folder.
    {"document/Doc.cpp", "\"platform/view.h\"", false},
    {"document/link/Port.cpp", "\"document/Doc.h\"", false},
    {"monitor/Monitor.cpp", "\"document/link/Port.h\"", false},
    {"mapview/MapView.cpp", "\"monitor/Monitor.h\"", false},
    {"settings/Setting.cpp", "\"mapview/MapView.h\"", false},
    {"app/App.cpp", "\"settings/Setting.h\"", false},
    {"mapview/Table.cpp", "\"Table.h\"", false},
    {"document/Lines.cpp", "<vector>", false},
    {"platform/qt/qt_view.cpp", "\"platform/view.h\"", false},
    {"platform/headless/fake_port.cpp", "\"platform/headless/fake_port.h\"", false},
    {"uninstaller/Sweep.cpp", "\"platform/files.h\"", false},
    {"uninstaller/Form.cpp", "\"resources/SweepitTexts.h\"", false},
    // The main() file picks the Qt backend.
    {"app/main.cpp", "\"platform/qt/qt_toolkit.h\"", false},
    {"uninstaller/main.cpp", "<QApplication>", false},
    // Test code and tools are not held to the order; only some of them to Qt.
    {"tests/document/doc_test.cpp", "\"app/App.h\"", false},
    {"platform/qt/tests/qt_view_test.cpp", "\"mapview/MapView.h\"", false},
    {"tools/sim/main.cpp", "\"tests/support/Sim.h\"", false},
    // Qt in the backend and its tests, and in the offscreen view tests.
    {"platform/qt/qt_surface.cpp", "<QtWidgets/QWidget>", false},
    {"platform/qt/tests/qt_surface_test.cpp", "<QImage>", false},
    {"tests/qt/map_view_test.cpp", "<QWidget>", false},

    // Up the order, a sub-folder counting as its top folder.
    {"document/Session.cpp", "\"app/App.h\"", true},
    {"document/link/Link.cpp", "\"mapview/MapView.h\"", true},
    {"resources/Dialogs.cpp", "\"mapview/ValueDialogs.h\"", true},
    {"monitor/Sensor.cpp", "\"mapview/MapView.h\"", true},
    {"platform/geometry.cpp", "\"resources/Strings.h\"", true},
    // The same path written another way.
    {"document/Old.cpp", "\"../app/App.h\"", true},
    {"document/Sys.cpp", "<app/App.h>", true},
    // Folders of one rank do not include each other.
    {"settings/Other.cpp", "\"scales/Scale.h\"", true},
    {"printing/Page.cpp", "\"settings/Setting.h\"", true},
    // Backends see only the platform layer and themselves; the uninstaller
    // also its resources, but nothing of QVCOM's subsystems, nor they it.
    {"platform/window.cpp", "\"platform/qt/qt_view.h\"", true},
    {"platform/qt/qt_timers.cpp", "\"platform/headless/fake_port.h\"", true},
    {"platform/headless/memory_profile.cpp", "\"resources/Strings.h\"", true},
    {"uninstaller/List.cpp", "\"document/Doc.h\"", true},
    {"uninstaller/Walk.cpp", "\"app/App.h\"", true},
    {"uninstaller/Paint.cpp", "\"platform/qt/qt_view.h\"", true},
    {"app/Sweep.cpp", "\"uninstaller/Sweep.h\"", true},
    {"resources/Texts.cpp", "\"uninstaller/Sweep.h\"", true},
    {"app/Frame.cpp", "\"platform/qt/qt_toolkit.h\"", true},
    {"document/Probe.cpp", "\"tests/support/Sim.h\"", true},
    // Qt outside the backend, its tests, tests/qt/ and the main() files.
    {"mapview/Paint.cpp", "<QPainter>", true},
    {"app/Shell.cpp", "<QApplication>", true},
    {"tests/document/font_test.cpp", "<QFont>", true},
    {"tools/sim/Window.cpp", "<QtDebug>", true},
};

TEST_F(IncludeRulesTest, ReportsExactlyTheIncludesAgainstTheRules) {
    // Targets that must exist for a path to be found beside its includer or from the root.
    Write("app/App.h", "");
    Write("mapview/Table.h", "");
    std::vector<std::string> expected;
    for (const IncludeCase& row : kCases) {
        Write(row.file, std::string("// ") + row.file + "\n#include " + row.include + "\n");
        if (row.reported) {
            expected.push_back(std::string(row.file) + ":2");
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Reported(), expected);
}

TEST_F(IncludeRulesTest, NamesFileLineIncludeAndRule) {
    // The Qt line is put together here so that this test's own source holds
    // no line that reads as a Qt include.
    const std::string qtInclude = std::string("#include <") + "QString>";
    Write("document/Doc.cpp",
          "// The document.\n"
          "#include \"document/Doc.h\"\n"
          "#include <vector>\n"
          "\n"
          "  #  include \"app/App.h\"  // spaced out, still an include\n" +
              qtInclude + "\n");
    const std::vector<layout::IncludeViolation> violations = layout::CheckIncludeRules(m_root);
    ASSERT_EQ(violations.size(), 2u);
    EXPECT_EQ(layout::Describe(violations[0]),
              "document/Doc.cpp:5: #include \"app/App.h\": document may not include app");
    EXPECT_EQ(layout::Describe(violations[1]),
              "document/Doc.cpp:6: " + qtInclude +
                  ": Qt is included only by platform/qt/, tests/qt/ and the main() files");
}

TEST_F(IncludeRulesTest, ASiblingHeaderIsFoundBesideItsIncluderFirst) {
    // "Port.h" from document/link/ is document/link/Port.h, not a root file.
    Write("document/link/Port.h", "");
    Write("document/link/Port.cpp", "#include \"Port.h\"\n");
    // From the root it would be app/App.h; beside the includer it is mapview's own.
    Write("mapview/app/App.h", "");
    Write("mapview/View.cpp", "#include \"app/App.h\"\n");
    Write("app/App.h", "");
    EXPECT_EQ(Reported(), std::vector<std::string>{});
}

TEST(IncludeRules, SourceTreeFollowsTheFolderOrder) {
    for (const layout::IncludeViolation& violation : layout::CheckIncludeRules(QV_SOURCE_DIR)) {
        ADD_FAILURE() << layout::Describe(violation);
    }
}

}  // namespace
