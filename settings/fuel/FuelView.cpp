// The fuel view object and its draw pass: history step, tabs, page frame,
// set selector, snapshot and the page painter; the history on show and the
// sends of a whole page.

#include "settings/fuel/FuelView.h"

#include <type_traits>

#include "document/QVCOMDoc.h"
#include "document/blocks/FuelBlockFields.h"
#include "document/blocks/NotSentItems.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/FuelTexts.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"

namespace {

// CaptureOnce gets this index in OnDraw, while the IDLE-D view passes 8. Two views with one index
// would share one entry of the document's array.
constexpr int kViewBufSlot = 1;  // m_aViewBufLoaded slot of the fuel view
constexpr platform::Size kScrollCells{52, 30};

}  // namespace

CFuelView::CFuelView()
    : SettingView({.frameName = &fueltext::kFrameName,
                   .heading = &fueltext::kHeading,
                   .scrollCells = kScrollCells,
                   .unreadName = BlockGroupName(UnitBlock::FuelInjectorCorrection)}),
      ViewOpenFlag(&AppState::m_bFuelViewOpen, SetFrom::Drawing) {}

CFuelView::~CFuelView() {
    LeaveDocument();
}

// The extended set only overlays m_nPageSet, which keeps the set that the unit's layout calls for.
// Code that depends on the layout itself, such as Frame() and the dead time snapshot, therefore
// reads m_nPageSet and not this result.
int CFuelView::CurrentSet() const {
    return m_bExtSet ? kExtendedSet : m_nPageSet;
}

FuelPage CFuelView::CurrentPage() const {
    return FuelPageAt(CurrentSet(), CurrentTab());
}

TableFrame CFuelView::Frame() const {
    // The width follows the layout's set, not the set on show, so the frame keeps its size when
    // the user changes to the extended set: with m_nPageSet 1 it reaches 200 there too.
    return {8, 20, m_nPageSet == 1 ? 200 : 168, 112};
}

void CFuelView::OnInitialUpdate() {
    m_bDragging = 0;
    ScrollView::OnInitialUpdate();
}

void CFuelView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        // The set is taken from the document at every drawing and must come first: the history
        // step, the frame, the tabs, the snapshot and the painter all find their page through it.
        m_nPageSet = FuelPageSetOf(doc.m_aVariant[kFuelLayout]);
        // The history step runs before anything is painted, so values put back by an undo, redo or
        // reset appear in this same pass.
        FuelHistoryStep();
        doc.m_nSaveKind = 1;
        m_ptScroll = ScrollPosition();
        const TableFrame frame = Frame();
        const TabSet& tabs = CurrentTabSet();
        DrawSetFrame(
            pc, {tabs, CurrentTab(), m_nTabBand, frame, doc.m_byExtSettings != 0, m_bExtSet != 0});
        // SnapshotPage chooses its fields by CurrentPage(), so this has to follow the update of
        // m_nPageSet. It also has to come before the painter, whose graph is built from the
        // snapshot.
        CaptureOnce(doc, kViewBufSlot, [this] { SnapshotPage(); });
        DrawCurrentTab(pc, tabs, CurrentTab(), frame.left, frame.right);
        DrawCurrentPage(pc);
    });
}

void CFuelView::DrawCurrentPage(PageCanvas& pc) {
    // There is no default branch: a page added to the enumeration without a case here paints
    // nothing inside its frame and tabs.
    switch (CurrentPage()) {
        case FuelPage::Injector:
            return DrawInjectorPage(pc);
        case FuelPage::Injector30:
            return DrawInjectorPage30(pc);
        case FuelPage::StartInjection:
            return DrawStartInjectionPage(pc);
        case FuelPage::LowWaterTemp:
            return DrawLowWaterTempPage(pc);
        case FuelPage::HighWaterTemp:
            return DrawHighWaterTempPage(pc);
        case FuelPage::HighIntakeTemp:
            return DrawHighIntakeTempPage(pc);
        case FuelPage::IntakeTemp:
            return DrawIntakeTempPage(pc);
        case FuelPage::Throttle:
            return DrawThrottlePage(pc);
        case FuelPage::DeadTime:
            return DrawDeadTimePage(pc);
        case FuelPage::AccelEnrichment:
            return DrawAccelEnrichmentPage(pc);
        case FuelPage::AccelCorrection:
            return DrawAccelCorrectionPage(pc);
        case FuelPage::FuelTemp:
            return DrawFuelTempCorrectionPage(pc);
        case FuelPage::MopHighWaterTemp:
            return DrawMopHighWaterTempPage(pc);
        case FuelPage::DecelReduction:
            return DrawDecelReductionPage(pc);
        case FuelPage::FuelCutRecovery:
            return DrawFuelCutRecoveryPage(pc);
        case FuelPage::None:
            return;
    }
}

// The snapshot holds what the page's graph plots, by page.
void CFuelView::SnapshotPage() {
    // The pages share four small arrays, so their contents have a meaning only together with the
    // page they were taken for. After a change of page the snapshot must be retaken before a graph
    // is built from it.
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    namespace f = fuelfield;
    // Every value of the field, from element 0 on.
    const auto snap = [image = doc->m_abFuelSetting.data()](auto& to, const FuelField& field) {
        using Value = typename std::decay_t<decltype(to)>::value_type;
        // The loop runs to field.count without looking at the array's size, so a field copied here
        // may have at most seven values. Each value is narrowed to the array's element type:
        // fields that can exceed 255 belong in the m_aw arrays.
        for (int k = 0; k < field.count; ++k)
            to[static_cast<std::size_t>(k)] = static_cast<Value>(FuelFieldValue(image, field, k));
    };
    switch (CurrentPage()) {
        case FuelPage::StartInjection:
            return snap(m_awSnapA, f::kStartInjection);
        case FuelPage::LowWaterTemp:
            snap(m_abSnapA, f::kLowWaterCoefficients1);
            return snap(m_abSnapB, f::kLowWaterCoefficients2);
        case FuelPage::HighWaterTemp:
            snap(m_abSnapA, f::kHighWaterTemps);
            return snap(m_abSnapB, f::kHighWaterCoefficients);
        case FuelPage::HighIntakeTemp:
            snap(m_abSnapA, f::kHighIntakeTemps);
            return snap(m_abSnapB, f::kHighIntakeCoefficients);
        case FuelPage::IntakeTemp:
            return snap(m_awSnapA, f::kIntakeCorrections);
        case FuelPage::Throttle:
            snap(m_abSnapA, f::kThrottleVoltages);
            return snap(m_abSnapB, f::kThrottleCoefficients);
        case FuelPage::DeadTime:
            snap(m_awSnapA, f::kDeadTimes);
            // The secondary dead times are copied for layout set 1 alone. Otherwise m_awSnapB is
            // left as it was, and a reader has to make the same test before using it.
            if (m_nPageSet == 1)
                snap(m_awSnapB, f::kSecondaryDeadTimes);
            return;
        case FuelPage::AccelEnrichment:
            snap(m_abSnapA, f::kAccelSpeeds);
            snap(m_awSnapA, f::kAccelEnrichment);
            return snap(m_awSnapB, f::kAccelDecrement);
        case FuelPage::AccelCorrection:
            snap(m_abSnapA, f::kAccelVoltages);
            return snap(m_awSnapA, f::kAccelCoefficients);
        case FuelPage::FuelTemp:
            snap(m_abSnapA, f::kFuelTemps);
            return snap(m_awSnapA, f::kFuelTempCoefficients);
        case FuelPage::MopHighWaterTemp:
            snap(m_abSnapA, f::kMopTemps);
            return snap(m_abSnapB, f::kMopCoefficients);
        // This page's values lie in an array of their own, not in the fuel-setting image, so the
        // snap helper cannot read them.
        case FuelPage::DecelReduction: {
            const auto& decel = doc->m_abDecelReduction;
            for (std::size_t k = 0; k < 3; ++k) {
                m_abSnapA[k] = decel[k];
                // Three single bytes come first, then three words with the low byte leading. For k
                // = 1 the word is bytes 5 and 6: 0x2C and 0x01 give 0x012C, which is 300.
                m_awSnapA[k] =
                    static_cast<std::uint16_t>(decel[3 + 2 * k] | (decel[4 + 2 * k] << 8));
            }
            return;
        }
        // The two injector pages and the fuel cut recovery page end here and leave the snapshot
        // untouched.
        default:
            return;
    }
}

void CFuelView::FuelHistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const FuelPage page = CurrentPage();
    // The raised temperatures are part of every state the history keeps;
    // temperatures the unit did not give are left as they are.
    if (page == FuelPage::HighWaterTemp && !PageUnread())
        RaiseHighWaterTemps();
    // When a state is restored the snapshot is retaken first, so the graph agrees with the
    // document, and then the whole page is sent, because a restored state can differ in more cells
    // than the cursor's.
    WithFuelPageData(*doc, page, [this](PageHistory& history, PageData data) {
        RunHistoryStep(history, data, m_requests, [this] {
            SnapshotPage();
            SendPageWhole();
        });
    });
}

bool CFuelView::PageHistoryOnShow(const PageHistory*& history) const {
    // Without a document the caller's pointer is not written, yet the result is still true.
    if (CQVCOMDoc* doc = GetDocument())
        history = FuelPageHistory(*doc, CurrentPage());
    return true;
}

void CFuelView::PageSends(CQVCOMDoc& doc) {
    // The listed cells stand for the page's frames: sending the frame of each one covers the page.
    for (int cell : FuelPageSendCells(CurrentPage()))
        CellSends(doc, cell);
}

// This is the one place that turns a cell into a frame. Page sends, cursor sends and the unread
// test all go through it, so they cannot disagree about which frame holds a cell. CurrentTab()
// already counts within the set on show, so the index fits the branch taken.
void CFuelView::CellSends(CQVCOMDoc& doc, int cell) const {
    if (m_bExtSet)
        doc.SendFuelExtension(CurrentTab(), cell);
    else
        doc.SendFuelSetting(CurrentTab(), cell);
}

bool CFuelView::CellUnread(int cell) const {
    CQVCOMDoc* doc = GetDocument();
    // The test is made on the very frames CellSends would produce, so no second table of cells and
    // blocks is needed. Without a document the cell does not count as unread.
    return doc && SendsUnread(*doc, [this, doc, cell] { CellSends(*doc, cell); });
}

std::string CFuelView::CellText(FuelConversion conversion, int cell) const {
    return ValueOrUnread(CellUnread(cell), FuelValueText(conversion, CellRaw(cell)));
}

void CFuelView::SendCursorPart() {
    // The cursor is read when the lambda runs, and a document must be present by then.
    SendOnline([this] { CellSends(*GetDocument(), m_nCursor); });
}
