/*
 * Tests the file dialog helpers in two layers. Table-driven cases call the functions that split a
 * filter string, append a default extension and build a proposed path. The fixture tests then run
 * whole dialogs against a headless toolkit: a test queues scripted answers first, because
 * RunFileDialog takes them from that queue while it runs, and afterwards checks the request, the
 * toolkit's record of dialogs and the collected reports of unexpected events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/headless/headless_toolkit.h"

namespace {

using platform::FileDialogRequest;
using platform::FileFilter;

// The name becomes the suffix of the generated test's name, so it must be unique in the table and
// hold nothing but letters, digits and underscores.
struct FilterCase {
    const char* name;
    std::string text;
    std::vector<FileFilter> expected;
};

// The text alternates descriptions and patterns, split at single bars. An empty field means
// different things by position: in "a|*.a||b|*.b||" it stands where a description is due and ends
// the list, so b is not read; in "a||b|*.b||" it stands where the patterns of a are due, so a is
// dropped and reading goes on with b. A last description with no field after it gives no entry.
const FilterCase kFilterCases[] = {
    {"TwoEntries",
     "外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl2;*.hl0;*.cl0)|*.hl2;*.hl0;*.cl0|ﾛｸﾞﾌｧｲﾙ(*.hl3;*.hl1;*.log)|*.hl3;*."
     "hl1;*.log||",
     {{"外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl2;*.hl0;*.cl0)", "*.hl2;*.hl0;*.cl0"},
      {"ﾛｸﾞﾌｧｲﾙ(*.hl3;*.hl1;*.log)", "*.hl3;*.hl1;*.log"}}},
    {"AllFilesLast",
     "ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||",
     {{"ﾛｸﾞﾌｧｲﾙ(*.hl0)", "*.hl0"}, {"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", "*.hd1"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}}},
    {"OneEntry", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1||", {{"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", "*.hd1"}}},
    {"NoClosingBars", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1", {{"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", "*.hd1"}}},
    {"DescriptionOnly", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", {}},
    {"StopsAtTheDoubleBar", "a|*.a||b|*.b||", {{"a", "*.a"}}},
    {"DescriptionWithoutPatterns", "a||b|*.b||", {{"b", "*.b"}}},
    {"Empty", "", {}},
};

class FilterParseTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterParseTest, GivesTheEntriesUpToTheEnd) {
    EXPECT_EQ(platform::ParseFileFilters(GetParam().text), GetParam().expected);
}

// Naming the cases after their rows rather than their index lets a failure point straight at the
// row.
INSTANTIATE_TEST_SUITE_P(Filters, FilterParseTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExtensionCase {
    const char* path;
    const char* extension;
    const char* expected;
};

// An extension already there is kept, whether it differs from the default or differs in case
// alone. The default may come with or without its dot: ".hl1" and "hl1" both turn "/logs/drive"
// into "/logs/drive.hl1". An empty default adds nothing, and a path ending in a slash has no name
// to extend.
TEST(DefaultExtensionTest, IsAddedOnlyToANameWithoutOne) {
    const ExtensionCase cases[] = {
        {"/logs/drive", ".hl1", "/logs/drive.hl1"},
        {"/logs/drive", "hl1", "/logs/drive.hl1"},
        {"/logs/drive.hl2", ".hl1", "/logs/drive.hl2"},
        {"/logs/drive.HL1", ".hl1", "/logs/drive.HL1"},
        // A dot in a directory name is not the file's extension.
        {"/logs.old/drive", ".hd1", "/logs.old/drive.hd1"},
        {"drive", ".dat", "drive.dat"},
        {"/logs/drive", "", "/logs/drive"},
        {"/logs/", ".hl1", "/logs/"},
    };
    for (const ExtensionCase& c : cases) {
        EXPECT_EQ(platform::WithDefaultExtension(c.path, c.extension), c.expected)
            << c.path << " + " << c.extension;
    }
}

// The separator is added where the directory lacks one, so "/logs" and "/logs/" give the same
// path. An absolute name overrides the directory, and an empty name gives an empty proposal rather
// than the bare directory.
TEST(ProposedPathTest, PutsARelativeNameInTheInitialDirectory) {
    const struct {
        const char* directory;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/logs", "drive", "/logs/drive"},
        {"/logs/", "drive", "/logs/drive"},
        {"/logs", "/data/drive.hl1", "/data/drive.hl1"},
        {"", "drive", "drive"},
        {"/logs", "", ""},
    };
    for (const auto& c : cases) {
        FileDialogRequest request;
        request.initialDirectory = c.directory;
        request.initialName = c.name;
        EXPECT_EQ(platform::ProposedPath(request), c.expected) << c.directory << " + " << c.name;
    }
}

// Starts its tests from a save request with three filters and ".hl1" as the default extension; a
// test changes just the fields it is about.
class HeadlessFileDialogTest : public ::testing::Test {
protected:
    HeadlessFileDialogTest() {
        // Reports are collected instead of failing the test at once, because some tests provoke
        // one on purpose and count it.
        toolkit.onUnexpected = [this](const std::string& what) { unexpected.push_back(what); };
        request.save = true;
        request.initialDirectory = "/logs";
        request.filters = platform::ParseFileFilters(
            "ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||");
        request.defaultExtension = ".hl1";
    }

    platform::headless::HeadlessToolkit toolkit;
    std::vector<std::string> unexpected;
    FileDialogRequest request;
};

TEST_F(HeadlessFileDialogTest, ScriptSeesTheProposalAndItsChoiceComesBack) {
    request.initialName = "drive";
    request.filterIndex = 2;
    std::string proposed;
    int shownFilter = 0;
    // The script plays the user: it reads the proposal from the dialog's fields and then
    // overwrites them with its own choice. Returning true confirms, false cancels.
    toolkit.ExpectFileDialog([&](FileDialogRequest& dialog) {
        proposed = dialog.path;
        shownFilter = dialog.filterIndex;
        dialog.path = "/logs/run";
        dialog.filterIndex = 3;
        return true;
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(proposed, "/logs/drive");
    EXPECT_EQ(shownFilter, 2);
    EXPECT_EQ(request.path, "/logs/run.hl1") << "the default extension is added to a bare name";
    EXPECT_EQ(request.filterIndex, 3);
    ASSERT_EQ(toolkit.FileDialogs().size(), 1u);
    EXPECT_TRUE(toolkit.FileDialogs()[0].accepted);
    // The record still has the name the dialog was opened with, next to the answer it got.
    EXPECT_EQ(toolkit.FileDialogs()[0].request.initialName, "drive");
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HeadlessFileDialogTest, FilterIndexOutOfRangeShowsTheFirst) {
    // Filter indexes count from 1 and the fixture has three filters, so these values lie just
    // below, just above and well outside the range 1 to 3.
    for (const int stored : {0, 4, -1}) {
        request.filterIndex = stored;
        int shown = 0;
        toolkit.ExpectFileDialog([&](FileDialogRequest& dialog) {
            shown = dialog.filterIndex;
            return false;
        });
        platform::RunFileDialog(nullptr, request);
        EXPECT_EQ(shown, 1) << "stored index " << stored;
    }
}

// The script edits both fields before it cancels, which shows that a dialog's values reach the
// caller's request on acceptance and not while it is open.
TEST_F(HeadlessFileDialogTest, CancelLeavesTheRequestAsItWas) {
    request.path = "/before";
    request.filterIndex = 2;
    toolkit.ExpectFileDialog([](FileDialogRequest& dialog) {
        dialog.path = "/logs/typed";
        dialog.filterIndex = 1;
        return false;
    });
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(request.path, "/before");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_FALSE(toolkit.FileDialogs().at(0).accepted);
}

TEST_F(HeadlessFileDialogTest, VetoKeepsTheDialogOpenForTheNextAnswer) {
    std::vector<std::string> offered;
    // The hook sees the path after the default extension was added: the script answers "/logs/old"
    // and "/logs/old.hl1" is offered. A false return makes the same dialog take the next queued
    // answer.
    request.accept = [&](const std::string& path) {
        offered.push_back(path);
        return path != "/logs/old.hl1";
    };
    toolkit.ExpectFileDialog([](FileDialogRequest& dialog) {
        dialog.path = "/logs/old";
        return true;
    });
    toolkit.ExpectFileDialog([](FileDialogRequest& dialog) {
        dialog.path = "/logs/new.hl0";
        return true;
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(offered, (std::vector<std::string>{"/logs/old.hl1", "/logs/new.hl0"}));
    EXPECT_EQ(request.path, "/logs/new.hl0");
    EXPECT_EQ(toolkit.FileDialogs().size(), 1u) << "one dialog, answered twice";
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HeadlessFileDialogTest, VetoThenCancelCancels) {
    request.accept = [](const std::string&) { return false; };
    toolkit.ExpectFileDialog([](FileDialogRequest& dialog) {
        dialog.path = "/logs/old.hl1";
        return true;
    });
    toolkit.ExpectFileDialog([](FileDialogRequest&) { return false; });
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
    // Both answers must be used up: the first was vetoed, the second cancelled.
    EXPECT_EQ(toolkit.PendingFileDialogs(), 0);
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HeadlessFileDialogTest, UnexpectedDialogIsReportedAndCancelled) {
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(unexpected.size(), 1u);
}

// The veto asks for another answer and the queue is empty, so the dialog has to end as cancelled;
// otherwise it would wait for an answer that cannot come.
TEST_F(HeadlessFileDialogTest, VetoWithNoFurtherAnswerIsReportedAndCancelled) {
    request.accept = [](const std::string&) { return false; };
    toolkit.ExpectFileDialog([](FileDialogRequest& dialog) {
        dialog.path = "/logs/old.hl1";
        return true;
    });
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(unexpected.size(), 1u);
}

TEST_F(HeadlessFileDialogTest, ConfirmingWithoutANameIsReportedAndCancelled) {
    bool hookRan = false;
    // The assignment yields true, so the hook notes the call and accepts in one expression.
    request.accept = [&](const std::string&) { return hookRan = true; };
    // The request has no initial name, so the proposed path is empty, and the script confirms it
    // unchanged.
    toolkit.ExpectFileDialog([](FileDialogRequest&) { return true; });
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
    EXPECT_FALSE(hookRan);
    EXPECT_EQ(unexpected.size(), 1u);
}

}  // namespace
