// The setup-item commands of the map view (menu "設定項目"): each edits one
// setup block of the document in the dialog the unit's codes choose, and
// online sends it at once. One table says, per command, which dialogs
// there are, what image each edits and which senders follow; the dialogs
// themselves are run by the one engine (SetupDialog.h) from their field
// tables.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/WholeSend.h"
#include "mapview/FmapView.h"
#include "mapview/SetupDialog.h"
#include "mapview/SetupImages.h"
#include "mapview/SetupLayoutDialogs.h"
#include "mapview/UnitCode.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/MapViewTexts.h"

namespace {

using Sender = void (CQVCOMDoc::*)();

// Dialogs that arrange themselves when they open.
enum class Form { Table, Kerrol, IdleIg, FanTemperatures };

// A test across fields after each field has passed its own.
enum class Rule { None, RisingTemperatures, TemperaturePairs };

struct SetupChoice {
    UnitCode when;
    int templateId;
    SetupImage image;
    std::vector<Sender> senders;
    Form form = Form::Table;
    Rule rule = Rule::None;
    unsigned messageStyle = 0;
};

struct SetupCommand {
    int id;
    // Whether the view timers keep away from the link and from the samples
    // while the dialog runs.
    bool suspendsPolling;
    // Needed (any of them) besides the Ghost Map Trace being off.
    std::vector<UnitCode> enabledBy;
    // The first whose condition the unit meets; none: the command shows nothing.
    std::vector<SetupChoice> choices;
};

constexpr int kRevLayout = 17;
constexpr int kBoostLayout = 18;
constexpr int kWarningLayout = 22;
constexpr int kKerrolLayout = 23;
constexpr int kFanLayout = 21;
constexpr int kFanTemperaturesExt = 10;
constexpr int kRevViewExt = 7;
constexpr int kIdleIgTimingExt = 2;
constexpr std::uint32_t kNotUsed = 0xFF;

std::vector<SetupChoice> ByLayout(int index, std::initializer_list<std::pair<int, int>> layouts,
                                  SetupImage image, Sender sender, Form form = Form::Table) {
    std::vector<SetupChoice> choices;
    for (const auto& [code, templateId] : layouts)
        choices.push_back({Variant(index, code), templateId, image, {sender}, form});
    return choices;
}

const std::vector<SetupCommand>& SetupCommands() {
    using namespace cmdid;
    using D = CQVCOMDoc;
    static const std::vector<SetupCommand> kCommands = {
        {kRevSetting,
         true,
         {},
         ByLayout(kRevLayout,
                  {{0, resid::kRevSetDialog0},
                   {10, resid::kRevSetDialog10},
                   {21, resid::kRevSetDialog21},
                   {40, resid::kRevSetDialog40},
                   {90, resid::kRevSetDialog90},
                   {100, resid::kRevSetDialog100}},
                  SetupImage::RevSetting, &D::SendRevSetting)},
        {kWarningSetting,
         true,
         {},
         ByLayout(kWarningLayout,
                  {{0, resid::kWarnSetDialog0},
                   {10, resid::kWarnSetDialog10},
                   {20, resid::kWarnSetDialog20},
                   {60, resid::kWarnSetDialog60},
                   {80, resid::kWarnSetDialog80},
                   {81, resid::kWarnSetDialog81}},
                  SetupImage::Warning, &D::SendWarningSetting)},
        {kKerrolSetting,
         true,
         {},
         ByLayout(kKerrolLayout,
                  {{0, resid::kKerrolLockDialog},
                   {10, resid::kKerrolLockDialog},
                   {11, resid::kKerrolLockDialog},
                   {20, resid::kKerrolLockDialog},
                   {30, resid::kKerrolLockDialog},
                   {50, resid::kKerrolLockDialog},
                   {100, resid::kKerrolLockDialog}},
                  SetupImage::KerrolLock, &D::SendKerrolSetting, Form::Kerrol)},
        {kO2Feedback,
         true,
         {},
         {{kAnyUnit, resid::kO2FeedbackDialog, SetupImage::O2Feedback, {&D::SendO2Feedback}}}},
        {kBoostSetting,
         true,
         {Variant(kBoostLayout)},
         {{Variant(kBoostLayout, 30),
           resid::kBoostControlDialog,
           SetupImage::Boost,
           {&D::SendBoostSetting}},
          {kAnyUnit, resid::kBoostSetDialog, SetupImage::Boost, {&D::SendBoostSetting}}}},
        {kIdleIgSetting,
         true,
         {Variant(13)},
         {{kAnyUnit,
           resid::kIdleIgStopDialog,
           SetupImage::IdleIg,
           {&D::SendIdleIg, &D::SendIdleIgnitionTiming},
           Form::IdleIg}}},
        {kPressureSensor,
         true,
         {Variant(11)},
         {{kAnyUnit,
           resid::kPressureSensorDialog,
           SetupImage::PressureSensor,
           {&D::SendPressureSensor},
           Form::Table,
           Rule::None,
           platform::mb::kIconExclamation}}},
        // The fan command leaves polling and sampling as they are.
        {kFanSetting,
         false,
         {Variant(kFanLayout), Extension(kFanTemperaturesExt)},
         {{Variant(kFanLayout, 30),
           resid::kFanSetDialog,
           SetupImage::FanSetting,
           {&D::SendFanSetting},
           Form::Table,
           Rule::RisingTemperatures},
          {Extension(kFanTemperaturesExt),
           resid::kFanTempDialog,
           SetupImage::FanTemperatures,
           {&D::SendFanTemperatures},
           Form::FanTemperatures,
           Rule::TemperaturePairs}}},
        {kLockUpSetting,
         true,
         {Variant(31, 100)},
         {{Variant(31, 100),
           resid::kLockUpSetDialog,
           SetupImage::LockUp,
           {&D::SendLockUpDisplay, &D::SendFullLockUpMode}}}},
    };
    return kCommands;
}

const SetupCommand* FindSetupCommand(int id) {
    for (const SetupCommand& command : SetupCommands()) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// Polling and sampling stop while a setup dialog runs and start again on
// every way out: sampling only when it was on, polling always.
class SetupSuspension {
public:
    explicit SetupSuspension(CQVCOMDoc& doc) : m_doc(doc), m_bWasSampling(doc.m_bSampling != 0) {
        m_doc.m_bPollAllowed = 0;
        if (m_bWasSampling)
            m_doc.m_bSampling = 0;
    }
    ~SetupSuspension() {
        if (m_bWasSampling)
            m_doc.m_bSampling = 1;
        m_doc.m_bPollAllowed = 1;
    }
    SetupSuspension(const SetupSuspension&) = delete;
    SetupSuspension& operator=(const SetupSuspension&) = delete;

private:
    CQVCOMDoc& m_doc;
    bool m_bWasSampling;
};

std::unique_ptr<CSetupDlg> MakeDialog(const SetupChoice& choice, const setupdlg::Dialog& table,
                                      std::vector<std::uint32_t> values, const CQVCOMDoc& doc,
                                      platform::Window* owner) {
    switch (choice.form) {
        case Form::Kerrol:
            return std::make_unique<CKerrolLockDlg>(
                table, std::move(values), setupdlg::KerrolItemLabels(doc.m_aVariant[kKerrolLayout]),
                owner);
        case Form::IdleIg:
            return std::make_unique<CIdleIgStopDlg>(table, std::move(values),
                                                    doc.m_aExtVariant[kIdleIgTimingExt], owner);
        case Form::FanTemperatures:
            return std::make_unique<CFanTempDlg>(table, std::move(values), owner);
        case Form::Table:
            break;
    }
    return std::make_unique<CSetupDlg>(table, std::move(values), owner);
}

// The values the dialog offers: the intake pair of the fan temperatures is
// always offered as not used.
std::vector<std::uint32_t> Offered(const SetupChoice& choice, std::vector<std::uint32_t> values) {
    if (choice.rule == Rule::TemperaturePairs && values.size() == 4) {
        values[2] = kNotUsed;
        values[3] = kNotUsed;
    }
    return values;
}

// A pair that is in use needs ON above OFF, neither of them the not-used value.
bool PairHolds(const std::vector<std::uint32_t>& offered, const std::vector<std::uint32_t>& read,
               std::size_t on) {
    if (offered[on] == kNotUsed && offered[on + 1] == kNotUsed)
        return true;
    return read[on] > read[on + 1] && read[on] != kNotUsed && read[on + 1] != kNotUsed;
}

// The tests across fields; a pair or value not in use keeps its value.
bool Holds(Rule rule, const std::vector<std::uint32_t>& offered, std::vector<std::uint32_t>& read) {
    switch (rule) {
        case Rule::RisingTemperatures:
            return read[0] < read[1] && read[1] < read[2];
        case Rule::TemperaturePairs:
            if (!PairHolds(offered, read, 0) || !PairHolds(offered, read, 2))
                return false;
            for (std::size_t i = 0; i < read.size(); ++i) {
                if (offered[i] == kNotUsed)
                    read[i] = kNotUsed;
            }
            return true;
        case Rule::None:
            break;
    }
    return true;
}

// Runs the chosen dialog on a copy of the image; after OK every field is
// read and tested before anything is stored, and online the blocks go to
// the unit, all of them or none. A block whose read from the unit failed
// refuses the command before the dialog: nothing the unit did not give is
// offered for editing or sent.
void EditSetupBlock(CFmapView& view, CQVCOMDoc& doc, const SetupChoice& choice) {
    const setupdlg::Dialog* table = setupdlg::FindSetupDialog(choice.templateId);
    if (!table)
        return;
    const bool online = view.OperatingMode() == ModeOnline;
    const auto sends = [&doc, &choice] {
        for (const Sender sender : choice.senders)
            (doc.*sender)();
    };
    if (online && !CheckWholeSend(doc, sends))
        return;
    const SlotValues image = ReadSlots(doc, choice.image);
    const std::vector<std::uint32_t> offered = Offered(choice, image.values);
    std::unique_ptr<CSetupDlg> dialog = MakeDialog(choice, *table, offered, doc, &view);
    if (dialog->DoModal() != platform::kIdOk)
        return;
    CSetupDlg::Outcome outcome = dialog->Read(image.maximum);
    if (outcome.refused) {
        view.MessageBox(InCurrentLanguage(outcome.refused->message), {}, choice.messageStyle);
        return;
    }
    if (!Holds(choice.rule, offered, outcome.values)) {
        view.MessageBox(InCurrentLanguage(mapviewtext::kInvalidEntry), {}, choice.messageStyle);
        return;
    }
    WriteSlots(doc, choice.image, outcome.values);
    if (online)
        SendWhole(doc, sends);
}

}  // namespace

bool CFmapView::IsSetupCommand(int id) {
    return FindSetupCommand(id) != nullptr;
}

void CFmapView::OnSetupCommand(int id) {
    const SetupCommand* command = FindSetupCommand(id);
    CQVCOMDoc* doc = GetDocument();
    if (!command || !doc)
        return;
    // Units with the water-temperature rev block edit their rev items in the rev view.
    if (id == cmdid::kRevSetting && doc->m_aExtVariant[kRevViewExt] != -1) {
        if (m_pApp)
            m_pApp->OpenRevView();
        return;
    }
    std::optional<SetupSuspension> suspension;
    if (command->suspendsPolling)
        suspension.emplace(*doc);
    for (const SetupChoice& choice : command->choices) {
        if (choice.when.HeldBy(*doc)) {
            EditSetupBlock(*this, *doc, choice);
            return;
        }
    }
}

void CFmapView::OnUpdateSetupCommand(platform::CommandUi& ui) {
    const SetupCommand* command = FindSetupCommand(ui.Id());
    const CQVCOMDoc* doc = GetDocument();
    if (!command || !doc)
        return;
    bool unitHas = command->enabledBy.empty();
    for (const UnitCode& code : command->enabledBy)
        unitHas = unitHas || code.HeldBy(*doc);
    ui.Enable(unitHas && !TraceOn());
}
