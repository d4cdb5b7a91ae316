/*
 * Runs dialogs, message boxes and the event loop on a headless toolkit and checks their results. A
 * test registers a handler, then calls DoModal; the handler plays the user on the running dialog,
 * and its return value ends the dialog unless a click already has. Whatever the toolkit did not
 * expect is collected in a list, so a report can itself be the outcome under test.
 */
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "tests/platform/framework_fixtures.h"

namespace framework_test {
namespace {

constexpr int kValueDlg = 140;
constexpr int kStartDlg = 137;
constexpr int kEdit = 1001;
constexpr int kCheck = 1002;
constexpr int kRadioA = 1003;
constexpr int kRadioB = 1004;
constexpr int kRadioC = 1005;
constexpr int kOtherRadio = 1006;
constexpr int kList = 1007;

// A dialog whose members travel to and from its controls.
class ValueDialog : public Dialog {
public:
    ValueDialog() : Dialog(kValueDlg) {}
    std::string text = "12.5";
    int check = 1;
    int radio = 2;
    std::string unit = "kpa";

    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kEdit, text);
        dx.Check(kCheck, check);
        // Only the first button of the group is named. The member is a zero-based position in that
        // group, so 2 checks kRadioC.
        dx.Radio(kRadioA, radio);
        dx.ComboText(kList, unit);
    }
    bool OnInitDialog() override {
        // The entries go in before the base call, so that unit has something to match when the
        // members are shown.
        ComboAdd(kList, "mmHg");
        ComboAdd(kList, "kPa");
        return Dialog::OnInitDialog();
    }
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        // Reports are collected instead of failing at once, because several tests provoke one and
        // count it.
        toolkit.onUnexpected = [this](const std::string& what) { unexpected.push_back(what); };
        DialogTemplate value;
        value.id = kValueDlg;
        value.caption = "値入力";
        value.rect = {0, 0, 160, 80};
        using K = ControlKind;
        // The edit must stay first, since the text limit test reaches it as controls[0]. The last
        // true on kRadioA and kOtherRadio starts a group, which keeps kOtherRadio out of the radio
        // member.
        value.controls = {
            {K::Edit, kEdit, "", {8, 8, 88, 20}},
            {K::CheckBox, kCheck, "check", {8, 24, 88, 34}},
            {K::RadioButton, kRadioA, "a", {8, 40, 40, 50}, false, false, true},
            {K::RadioButton, kRadioB, "b", {44, 40, 80, 50}},
            {K::RadioButton, kRadioC, "c", {84, 40, 120, 50}},
            {K::RadioButton, kOtherRadio, "x", {124, 40, 150, 50}, false, false, true},
            {K::DropDownList, kList, "", {8, 56, 88, 100}},
            {K::DefPushButton, kIdOk, "OK", {100, 8, 150, 22}},
            {K::PushButton, kIdCancel, "キャンセル", {100, 26, 150, 40}},
        };
        resources.dialogs[kValueDlg] = value;
        DialogTemplate start;
        start.id = kStartDlg;
        start.controls = {{K::BitmapButton, 1021, "QVCSET", {4, 8, 60, 40}}};
        resources.dialogs[kStartDlg] = start;
        resources.bitmaps["QVCSETU"] = {"QVCSETU", {120, 90}, "QVCSET"};
        SetResources(&resources);
    }
    // Withdraws the pointer before the tables it points to are destroyed.
    ~DialogTest() override { SetResources(nullptr); }

    headless::HeadlessToolkit toolkit;
    TestResources resources;
    std::vector<std::string> unexpected;
};

TEST_F(DialogTest, InitialisationShowsTheMembersInTheControls) {
    ValueDialog dialog;
    toolkit.ExpectDialog(kValueDlg, [](Dialog& d) {
        EXPECT_EQ(d.GetItemText(kEdit), "12.5");
        EXPECT_EQ(d.GetCheck(kCheck), 1);
        EXPECT_EQ(d.GetCheck(kRadioA), 0);
        EXPECT_EQ(d.GetCheck(kRadioC), 1);
        EXPECT_EQ(d.GetCheck(kOtherRadio), 0);  // the next group is left alone
        EXPECT_EQ(d.ComboGetSel(kList), 1);     // "kpa" selects "kPa"
        return kIdCancel;
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(DialogTest, OkStoresTheControlsInTheMembers) {
    ValueDialog dialog;
    toolkit.ExpectDialog(kValueDlg, [](Dialog& d) {
        d.SetItemText(kEdit, "0.7");
        d.SetCheck(kCheck, 0);
        // The old choice is cleared by hand, so that one button of the group is checked when OK
        // reads back position 1.
        d.SetCheck(kRadioC, 0);
        d.SetCheck(kRadioB, 1);
        d.ComboSetSel(kList, 0);
        d.OnControl(kIdOk, notify::kClicked);
        return 0;  // ended already by OK
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.text, "0.7");
    EXPECT_EQ(dialog.check, 0);
    EXPECT_EQ(dialog.radio, 1);
    EXPECT_EQ(dialog.unit, "mmHg");
    EXPECT_EQ(dialog.GetDialogPeer(), nullptr) << "the controls go with the dialog";
}

TEST_F(DialogTest, CancelLeavesTheMembersAsTheyWere) {
    ValueDialog dialog;
    toolkit.ExpectDialog(kValueDlg, [](Dialog& d) {
        d.SetItemText(kEdit, "99");
        d.OnControl(kIdCancel, notify::kClicked);
        // The Cancel click has already ended the dialog, so this kIdOk does not become DoModal's
        // result.
        return kIdOk;
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(dialog.text, "12.5");
}

TEST_F(DialogTest, ControlsArePlacedInPixelsFromDialogUnits) {
    Dialog dialog(kStartDlg);
    ValueDialog value;
    toolkit.ExpectDialog(kValueDlg, [](Dialog& d) {
        // Horizontal units scale by 3/2 and vertical ones by 13/8: 8 gives 12 and 13, 88 gives
        // 132, and 20 gives 32.5, kept as 32.
        EXPECT_EQ(d.GetItemRect(kEdit), (Rect{12, 13, 132, 32}));
        EXPECT_EQ(headless::HeadlessToolkit::PeerOf(d).ClientSize(), (Size{240, 130}));
        return kIdCancel;
    });
    // Only the corner is scaled, from 4, 8 to 6, 13. The bitmap's 120 by 90 pixels are added as
    // they are, giving 126, 103.
    toolkit.ExpectDialog(kStartDlg, [](Dialog& d) {
        // A bitmap button takes its bitmap's size at its template position.
        EXPECT_EQ(d.GetItemRect(1021), (Rect{6, 13, 126, 103}));
        return 1021;
    });
    value.DoModal();
    EXPECT_EQ(dialog.DoModal(), 1021);
    EXPECT_EQ(toolkit.DialogIds(), (std::vector<int>{kValueDlg, kStartDlg}));
}

// The edit takes whole characters up to its template's limit.
TEST_F(DialogTest, AnEditTakesNoMoreCharactersThanItsLimit) {
    resources.dialogs[kValueDlg].controls[0].textLimit = 3;
    ValueDialog value;
    std::vector<std::string> kept;
    toolkit.ExpectDialog(kValueDlg, [&](Dialog& d) {
        // The limit of 3 counts characters, not bytes: a kana takes three bytes in UTF-8, yet
        // three of them are kept.
        for (const char* typed : {"12", "1234", "あいうえ", "1あいう"}) {
            d.SetItemText(kEdit, typed);
            kept.push_back(d.GetItemText(kEdit));
        }
        return kIdCancel;
    });
    value.DoModal();
    EXPECT_EQ(kept, (std::vector<std::string>{"12", "123", "あいう", "1あい"}));
}

TEST_F(DialogTest, UnexpectedDialogIsReportedAndCancelled) {
    ValueDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(unexpected.size(), 1u);
}

TEST_F(DialogTest, ControlTheTemplateLacksIsReported) {
    ValueDialog dialog;
    toolkit.ExpectDialog(kValueDlg, [](Dialog& d) {
        d.SetItemText(4242, "x");
        return kIdCancel;
    });
    dialog.DoModal();
    EXPECT_EQ(unexpected.size(), 1u);
}

// The answer is Cancel where the box offers it, No for a plain Yes/No box, and OK where that is
// the only button.
TEST_F(DialogTest, UnexpectedMessageBoxesGetTheSafeAnswer) {
    struct Case {
        unsigned style;
        int answer;
    };
    const Case cases[] = {
        {mb::kOk | mb::kIconExclamation, kIdOk},
        {mb::kOkCancel, kIdCancel},
        {mb::kYesNo | mb::kIconQuestion, kIdNo},
        {mb::kYesNoCancel, kIdCancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageBox(nullptr, "?", "QV-ORX", c.style), c.answer) << c.style;
    }
    EXPECT_EQ(unexpected.size(), std::size(cases));
}

// A wrong text does not void the expectation: the box still gets the registered kIdYes, not the
// kIdNo of an unexpected box.
TEST_F(DialogTest, MessageBoxWithOtherTextThanExpectedIsReported) {
    toolkit.ExpectMessageBox(kIdYes, "送信しますか？");
    EXPECT_EQ(MessageBox(nullptr, "初期化しますか？", "QV-ORX", mb::kYesNo), kIdYes);
    EXPECT_EQ(unexpected.size(), 1u);
}

// Posted work runs ahead of the next user action: the first action logs 1 and its post logs 2
// before the second action quits. The third stays queued, hence one pending.
TEST_F(DialogTest, EventLoopRunsUserActionsUntilQuit) {
    std::vector<int> done;
    toolkit.QueueUserAction([&] {
        done.push_back(1);
        CurrentToolkit().Post([&] { done.push_back(2); });
    });
    toolkit.QueueUserAction([&] { CurrentToolkit().QuitEventLoop(0); });
    toolkit.QueueUserAction([&] { done.push_back(3); });
    EXPECT_EQ(toolkit.RunEventLoop(), 0);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(toolkit.PendingUserActions(), 1);
    EXPECT_TRUE(unexpected.empty());
}

// With nothing queued no quit can come, so the loop returns -1 and reports instead of waiting
// forever.
TEST_F(DialogTest, EventLoopWithoutQuitIsReported) {
    EXPECT_EQ(toolkit.RunEventLoop(), -1);
    EXPECT_EQ(unexpected.size(), 1u);
}

}  // namespace
}  // namespace framework_test
