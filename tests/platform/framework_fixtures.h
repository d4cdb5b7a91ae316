/*
 * Builds a small running application out of platform classes whose behaviour a test can set
 * through plain fields and callbacks. The platform looks up menus, strings and dialogs in tables
 * the test fills, and makes documents, frames and views through the fixture's factory methods.
 * Commands that reach a document, child frame or view made there are answered by its responder,
 * which writes to one shared log, so the log shows who took a command and in what order. The
 * tables must be registered before the main frame loads and stay so until the application is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/keys.h"
#include "platform/main_frame.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/view.h"

namespace framework_test {

using namespace platform;

// Resource tables filled by each test with what it needs.
struct TestResources : ResourceTables {
    std::map<int, MenuResource> menus;
    std::map<int, ToolbarResource> toolbars;
    std::map<int, AcceleratorResource> accelerators;
    std::map<int, DialogTemplate> dialogs;
    std::map<std::string, BitmapResource> bitmaps;
    std::map<int, std::string> strings;

    // Returns a pointer into the map, or null for a missing key. Map entries do not move when
    // others are added, so the pointer holds until its own entry is erased.
    template <class Map, class Key>
    static const typename Map::mapped_type* Find(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    const MenuResource* Menu(int id) const override { return Find(menus, id); }
    const ToolbarResource* Toolbar(int id) const override { return Find(toolbars, id); }
    const AcceleratorResource* Accelerators(int id) const override {
        return Find(accelerators, id);
    }
    const DialogTemplate* Dialog(int id) const override { return Find(dialogs, id); }
    const BitmapResource* Bitmap(const std::string& name) const override {
        return Find(bitmaps, name);
    }
    std::optional<std::string> String(int id) const override {
        const std::string* text = Find(strings, id);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
};

// The command handlers one routing target has; every handled command or
// update is logged with the target's name.
struct Responder {
    std::string name;
    // May be null, which turns logging off. The fixture sets it for documents, child frames and
    // views, but not for the main frame or the application.
    std::vector<std::string>* log = nullptr;
    std::set<int> handles;
    std::map<int, bool> updates;  // command → enabled

    // Logs only what it handles; false leaves the command to the next target.
    bool Command(int id) {
        if (!handles.count(id))
            return false;
        if (log)
            log->push_back(name);
        return true;
    }
    // Looks in updates, not in handles, so a command can have a state without a handler. An entry
    // of false disables the command but still returns true, because the update was handled.
    bool Update(CommandUi& ui) {
        const auto found = updates.find(ui.Id());
        if (found == updates.end())
            return false;
        ui.Enable(found->second);
        if (log)
            log->push_back(name);
        return true;
    }
    bool Has(int id) const { return handles.count(id) != 0; }
};

// A platform class whose command handlers are a Responder's.
template <class Base>
class Routed : public Base {
public:
    Responder responder;

    // The base class is not asked, so a command outside the responder's set returns false even if
    // Base has a handler for it.
    bool OnCommand(int id) override { return responder.Command(id); }
    bool OnUpdateCommand(CommandUi& ui) override { return responder.Update(ui); }
    bool HasCommandHandler(int id) const override { return responder.Has(id); }
};

class TestView : public Routed<ScrollView> {
public:
    std::function<void(Canvas&)> draw;
    std::function<void(int)> timer;
    int passes = 0;
    int initialUpdates = 0;

    TestView() { responder.name = "view"; }

    void OnDraw(Canvas& canvas) override {
        // Counted before the callback runs, so draw sees 1 during the first pass.
        ++passes;
        if (draw)
            draw(canvas);
    }
    void OnInitialUpdate() override { ++initialUpdates; }
    void OnTimer(int id) override {
        if (timer)
            timer(id);
    }
};

class TestDocument : public Routed<Document> {
public:
    TestDocument() { responder.name = "document"; }

    bool newResult = true;
    bool openResult = true;
    bool saveModifiedResult = true;
    int saveModifiedAsked = 0;

    // The base runs first, so a document told to fail has still gone through its normal setup.
    bool OnNewDocument() override { return Document::OnNewDocument() && newResult; }
    bool OnOpenDocument(const std::string& path) override {
        return Document::OnOpenDocument(path) && openResult;
    }
    bool SaveModified() override {
        ++saveModifiedAsked;
        return saveModifiedResult;
    }
};

class TestChildFrame : public Routed<MdiChildFrame> {
public:
    TestChildFrame() { responder.name = "child"; }
};

// A child frame split into one row of views, as the monitor frame is.
class SplitChildFrame : public MdiChildFrame {
public:
    explicit SplitChildFrame(int columns) : m_columns(columns) {}
    Splitter splitter;

    // Needs at least one column, as pane 0, 0 becomes the active view. Each pane is 100 wider than
    // the one before it: 100, 200, 300. The first pane that cannot be made fails the whole client.
    bool OnCreateClient(CreateContext& context) override {
        if (!splitter.CreateStatic(this, 1, m_columns))
            return false;
        for (int column = 0; column < m_columns; ++column) {
            if (!splitter.CreateView(0, column, context.viewFactory, {100 * (column + 1), 100},
                                     context)) {
                return false;
            }
        }
        SetActiveView(splitter.GetPane(0, 0));
        return true;
    }

private:
    int m_columns;
};

class TestMainFrame : public Routed<MdiFrame> {
public:
    std::function<int(TestMainFrame&)> create;

    TestMainFrame() { responder.name = "main"; }
    int OnCreate() override { return create ? create(*this) : 0; }
};

class TestApp : public Application {
public:
    std::function<bool(TestApp&)> init;
    std::function<int(TestApp&)> exit;
    Responder responder;

    TestApp() { responder.name = "app"; }
    bool InitInstance() override { return init ? init(*this) : true; }
    int ExitInstance() override { return exit ? exit(*this) : Application::ExitInstance(); }
    // The responder goes first; a command it takes never reaches Application's own handler.
    bool OnCommand(int id) override { return responder.Command(id) || Application::OnCommand(id); }
    bool OnUpdateCommand(CommandUi& ui) override {
        return responder.Update(ui) || Application::OnUpdateCommand(ui);
    }
    bool HasCommandHandler(int id) const override {
        return responder.Has(id) || Application::HasCommandHandler(id);
    }
};

inline constexpr int kMainId = 128;
inline constexpr int kDocId = 129;

// A running application with its main frame and one registered template of
// test documents, frames and views; nothing unexpected may happen.
class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        resources.strings[kMainId] = "QV-ORX";
        resources.strings[kDocId] = "Monitor Mode\nMonitor Mode\n\n\n.\nQVCOM Document";
        resources.menus[kMainId] = {kMainId, {}};
        resources.menus[kDocId] = {kDocId, {}};
        SetResources(&resources);
        app = std::make_unique<TestApp>();
        auto frame = std::make_unique<TestMainFrame>();
        mainFrame = frame.get();
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(mainFrame->LoadFrame(kMainId));
        app->SetMainWindow(std::move(frame));
        // The lambdas put off the virtual calls until a document is opened, so a derived fixture's
        // overrides are used. A direct call here would reach only this class's versions.
        auto docTemplate = std::make_unique<DocTemplate>(
            kDocId, [this] { return MakeDocument(); }, [this] { return MakeFrame(); },
            [this] { return MakeView(); });
        docTemplate_ = docTemplate.get();
        app->AddDocTemplate(std::move(docTemplate));
    }
    ~FrameworkTest() override {
        // Done by hand because log is declared after app and would be destroyed before it, while
        // the responders still point to it. The tables are withdrawn only once nothing in the
        // application can look them up.
        app.reset();
        SetResources(nullptr);
    }

    virtual std::unique_ptr<Document> MakeDocument() {
        auto document = std::make_unique<TestDocument>();
        // Copied when the document is made, so a test must set the flags before it opens one.
        document->newResult = newDocumentSucceeds;
        document->openResult = openSucceeds;
        document->responder.log = &log;
        return document;
    }
    virtual std::unique_ptr<MdiChildFrame> MakeFrame() {
        auto frame = std::make_unique<TestChildFrame>();
        frame->responder.log = &log;
        return frame;
    }
    virtual std::unique_ptr<View> MakeView() {
        // A budget of 1 gives one view, drops to 0 and then yields null. A negative budget is
        // never decremented, so it never runs out.
        if (viewBudget == 0)
            return nullptr;
        if (viewBudget > 0)
            --viewBudget;
        auto view = std::make_unique<TestView>();
        view->responder.log = &log;
        return view;
    }

    // The cast is unchecked: a fixture whose MakeDocument returns another type must not use this.
    // A null result stays null.
    TestDocument* NewDocument() {
        return static_cast<TestDocument*>(docTemplate_->OpenDocumentFile({}));
    }
    static TestView* ActiveView(MdiChildFrame* frame) {
        return static_cast<TestView*>(frame->GetActiveView());
    }

    headless::HeadlessToolkit toolkit;
    TestResources resources;
    std::unique_ptr<TestApp> app;
    TestMainFrame* mainFrame = nullptr;
    DocTemplate* docTemplate_ = nullptr;
    std::vector<std::string> log;
    bool newDocumentSucceeds = true;
    bool openSucceeds = true;
    int viewBudget = -1;  // views that can still be made; -1: any number
};

}  // namespace framework_test
