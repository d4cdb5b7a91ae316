/*
 * Shows the unit's sensor voltages and switch states and keeps them fresh with a timer of its own.
 * The first draw with a document turns on the document's sensor polling flag and starts the timer;
 * each tick then polls and, once m_wSensorNew is set, invalidates the view. The redraw paints the
 * values and clears that flag again. Label codes, sample words and polling state live in the
 * document, while the view keeps just the cell size, the label widths and two flags. Destroying
 * the view switches sensor polling off.
 */
#include "monitor/SensView.h"

#include <cstring>

#include "document/AppState.h"
#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/live/NoAnswerNotice.h"
#include "platform/clock.h"
#include "platform/command.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "resources/SensorCodeTable.h"
#include "resources/SensorViewTexts.h"

namespace {

constexpr int kLayoutVariant = 27;  // m_aVariant index of the label layout
constexpr int kWideLayout = 100;
constexpr int kRows = 8;
constexpr int kWideRows = 12;
constexpr int kSwitchColumns = 2;

constexpr unsigned kDefaultPeriodMs = 100;
constexpr unsigned kSlowPeriodMs = 200;

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kGrey = platform::Rgb(170, 170, 170);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

// Nine bits, so the highest voltage that can be shown is 5.11.
constexpr std::uint16_t kVoltageBits = 0x1FF;  // hundredths of a volt
constexpr std::uint16_t kRedBit = 0x8000;

// Label characters around the name: code, "(", name, "):".
constexpr int kSensorLabelExtra = 7;
// Three characters of code plus the three of brackets and colon; the sensor value above is one
// more because its codes have four characters.
constexpr int kSwitchLabelExtra = 6;

constexpr int kSensorX = 1;  // in cells
constexpr std::array<int, kSwitchColumns> kSwitchColumnX = {20, 39};

constexpr char kDefaultName[] = "Default";

// Rows are two cells apart and start below the heading: with cy 16, row 2 lies at 48 + 64 + 4 =
// 116.
int RowY(int cy, int row) {
    return 3 * cy + 2 * row * cy + 4;
}

platform::Pen SolidPen(int width, platform::Color color) {
    platform::Pen pen;
    pen.width = width;
    pen.color = color;
    return pen;
}

void DrawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// "291" becomes "2.91v".
std::string VoltageText(std::uint16_t word) {
    // The mask strips the red bit, so 0x8123 reads as 291. Padding to three digits guarantees a
    // digit before the point: 5 becomes "005" and then "0.05v".
    std::string text = platform::Format("%03d", word & kVoltageBits);
    text.insert(1, ".");
    return text + "v";
}

// The name of a code by the tables: a fixed name, or the name of the first
// group that lists the engine code or "Default".
std::string NameOf(std::span<const sensorcodes::CodeName> codes,
                   std::span<const sensorcodes::NameOverride> overrides, std::string_view code,
                   const std::string& engineCode) {
    const sensorcodes::CodeName* row = nullptr;
    for (const sensorcodes::CodeName& entry : codes) {
        if (code == entry.code) {
            row = &entry;
            break;
        }
    }
    if (!row)
        return {};
    // Kinds up to kFixedName carry their name in the row itself; higher kinds depend on the engine
    // code and go through the overrides.
    if (row->kind <= sensorcodes::kFixedName)
        return row->name;
    for (const sensorcodes::NameOverride& names : overrides) {
        if (code != names.code)
            continue;
        for (const sensorcodes::NameGroup& group : names.groups) {
            for (const char* entry : group.entries) {
                // A null or empty entry ends the group's list, so entries placed after it are not
                // looked at.
                if (entry == nullptr || *entry == '\0')
                    break;
                // Matches on the beginning of the entry, so anything starting with "Default" fits
                // every engine code. The first match wins: a default group has to come after the
                // specific groups of the same code, or it hides them.
                if (std::strncmp(entry, kDefaultName, std::strlen(kDefaultName)) == 0 ||
                    engineCode == entry)
                    return group.name;
            }
        }
    }
    return {};
}

template <std::size_t N>
std::string_view LabelCode(const std::array<char, N>& label) {
    // Relies on a terminating zero inside the array, since strlen does not know N.
    return {label.data(), std::strlen(label.data())};
}

}  // namespace

CSensView::CSensView() : ViewOpenFlag(&AppState::m_bSensViewOpen, SetFrom::Drawing) {}

// The monitor poll takes over again once the display is gone, and says
// itself whether the unit is silent.
CSensView::~CSensView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->m_bSensorPolling = 0;
        ClearNoAnswerNotice(*doc);
    }
}

CQVCOMDoc* CSensView::GetDocument() const {
    // Yields null while no document is attached or when it is of another class, which is why
    // callers test the result.
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// The largest result, 12, is also the size of m_anSensorWidth, and twice that the size of
// m_anSwitchWidth. A layout with more rows needs larger arrays.
int CSensView::RowCount() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aVariant[kLayoutVariant] == kWideLayout ? kWideRows : kRows;
}

std::string CSensView::SensorNameOf(std::string_view code, int length) const {
    const CQVCOMDoc* doc = GetDocument();
    // A code of any other length gets no name, which covers an empty label slot too; the label
    // then reads as the code with empty brackets.
    if (!doc || static_cast<int>(code.size()) != length)
        return {};
    return NameOf(sensorcodes::SensorCodes(), sensorcodes::SensorNameOverrides(), code,
                  doc->m_strEngineCode);
}

std::string CSensView::SwitchNameOf(std::string_view code, int length) const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || static_cast<int>(code.size()) != length)
        return {};
    return NameOf(sensorcodes::SwitchCodes(), sensorcodes::SwitchNameOverrides(), code,
                  doc->m_strEngineCode);
}

void CSensView::OnInitialUpdate() {
    ScrollView::OnInitialUpdate();
    SetScrollSizes({100, 100});
}

void CSensView::OnActivateView(bool activate, platform::View* activated,
                               platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(FrameCaption());
        doc->UpdateAllViews(nullptr, 0);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

std::string CSensView::FrameCaption() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return {};
    // Outside online mode the caption names the open file, online the engine code.
    if (doc->OperatingMode() != ModeOnline)
        return platform::Format(InCurrentLanguage(sensortext::kFileCaption),
                                doc->m_strOpenPath.c_str());
    return platform::Format(InCurrentLanguage(sensortext::kUnitCaption),
                            doc->m_strEngineCode.c_str());
}

platform::Font CSensView::DisplayFont(int height) const {
    return DisplayFontAt(GetDocument(), height);
}

// The widths of the current labels, so that the values stand beside them
// from the first drawing on.
void CSensView::MeasureLabels(int rows) {
    // The document is not tested here or in the two draw helpers; OnDraw has already returned if
    // there is none.
    const CQVCOMDoc* doc = GetDocument();
    for (int i = 0; i < rows; ++i) {
        const std::string_view code = LabelCode(doc->m_aszSensorCode[static_cast<std::size_t>(i)]);
        // Counted in half cells: a name of width 6 makes 13, and with cx 10 DrawValues places the
        // value at 10 + 65 = 75.
        m_anSensorWidth[static_cast<std::size_t>(i)] =
            platform::Cp932Width(SensorNameOf(code, 4)) + kSensorLabelExtra;
    }
    for (int j = 0; j < kSwitchColumns * rows; ++j) {
        const std::string_view code = LabelCode(doc->m_aszSwitchCode[static_cast<std::size_t>(j)]);
        m_anSwitchWidth[static_cast<std::size_t>(j)] =
            platform::Cp932Width(SwitchNameOf(code, 3)) + kSwitchLabelExtra;
    }
}

void CSensView::DrawValues(platform::Canvas& canvas, int rows) {
    CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    for (int i = 0; i < rows; ++i) {
        const std::uint16_t word = doc->m_awSensor[static_cast<std::size_t>(i)];
        const int x = kSensorX * cx + m_anSensorWidth[static_cast<std::size_t>(i)] * cx / 2;
        if (word & kRedBit) {
            // The old colour is put back straight away, so the following values and the labels do
            // not turn red.
            const platform::Color previous = canvas.SetTextColor(kRed);
            canvas.TextOut(x, RowY(cy, i), VoltageText(word));
            canvas.SetTextColor(previous);
        } else {
            canvas.TextOut(x, RowY(cy, i), VoltageText(word));
        }
    }
    for (int j = 0; j < kSwitchColumns * rows; ++j) {
        // Bit j belongs to switch j, in the same order as m_aszSwitchCode.
        const bool on = (doc->m_dwSwitchBits >> j & 1) != 0;
        // Switches fill the first column from top to bottom, then the second: with 8 rows, j = 11
        // is column 1, row 3.
        const int columnX = kSwitchColumnX[static_cast<std::size_t>(j / rows)] * cx;
        canvas.TextOut(columnX + m_anSwitchWidth[static_cast<std::size_t>(j)] * cx / 2,
                       RowY(cy, j % rows),
                       InCurrentLanguage(on ? sensortext::kSwitchOn : sensortext::kSwitchOff));
    }
    // Marks the values as drawn; otherwise OnTimer would invalidate the view on every tick.
    doc->m_wSensorNew = 0;
}

void CSensView::DrawLabels(platform::Canvas& canvas, int rows) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    for (int i = 0; i < rows; ++i) {
        const std::string_view code = LabelCode(doc->m_aszSensorCode[static_cast<std::size_t>(i)]);
        canvas.TextOut(kSensorX * cx, RowY(cy, i),
                       std::string(code) + "(" + SensorNameOf(code, 4) + "):");
    }
    for (int j = 0; j < kSwitchColumns * rows; ++j) {
        const std::string_view code = LabelCode(doc->m_aszSwitchCode[static_cast<std::size_t>(j)]);
        canvas.TextOut(kSwitchColumnX[static_cast<std::size_t>(j / rows)] * cx, RowY(cy, j % rows),
                       std::string(code) + "(" + SwitchNameOf(code, 3) + "):");
    }
}

void CSensView::OnDraw(platform::Canvas& canvas) {
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    // A view not yet given its document has nothing to show.
    if (!doc)
        return;
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(FrameCaption());

    const platform::Point scroll = ScrollPosition();
    // m_nFontSize is held in tenths of the height passed to DisplayFont.
    const int size = doc->m_nFontSize / 10;
    const platform::Font previousFont = canvas.SelectFont(DisplayFont(size));
    // Has to follow the selection of the normal font, because all positions below are multiples of
    // this cell. The larger heading font is selected later and does not change it.
    m_sizeCell = CharCell(canvas);
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;

    // The heading, its rule and the engine code stay at the top of the window.
    canvas.SelectFont(DisplayFont(size + 3));
    canvas.TextOut(scroll.x + cx, scroll.y + cy / 3, InCurrentLanguage(sensortext::kHeading));
    canvas.SelectFont(DisplayFont(size));
    platform::Pen previousPen = canvas.SelectPen(SolidPen(3, kGrey));
    // The grey line goes first, 3 pixels to the right and above, so that the black one lies on top
    // where they meet.
    DrawLine(canvas, scroll.x + cx / 2 + 3, 2 * cy - 3, scroll.x + cx / 2 + 50 * cx + 3,
             2 * cy - 3);
    canvas.SelectPen(SolidPen(2, kBlack));
    DrawLine(canvas, scroll.x + cx / 2, 2 * cy, scroll.x + cx / 2 + 50 * cx, 2 * cy);
    canvas.SelectPen(previousPen);
    canvas.TextOut(scroll.x + 41 * cx / 2, scroll.y + cy / 2, doc->m_strEngineCode);

    const int rows = RowCount();
    // Has to run before DrawValues, which takes its x positions from these widths; the names can
    // change with the engine code, so they are measured on each draw.
    MeasureLabels(rows);
    // Every pass starts on an erased surface: values that arrived once stay
    // shown (frozen while no new ones come) instead of vanishing on a repaint.
    if (doc->m_wSensorNew != 0)
        m_bValuesShown = true;
    if (m_bValuesShown)
        DrawValues(canvas, rows);
    DrawLabels(canvas, rows);

    // The unit's silence is counted from the display's first poll, not from
    // whatever poll answered last before it opened.
    if (doc->m_bSensorPolling != 1)
        doc->m_dwLastAnswerTick = platform::AppClock().TickCount();
    // Set after the test above, so the tick is reset just on the change to polling and not on
    // every repaint. A flag cleared elsewhere comes back on with the next draw.
    doc->m_bSensorPolling = 1;
    canvas.SelectFont(previousFont);
    StartTimer();
}

// Started once: a draw does not restart the period.
void CSensView::StartTimer() {
    if (m_bTimerStarted)
        return;
    CQVCOMDoc* doc = GetDocument();
    // The setting is compared as text: exactly "200" selects the slow period, anything else the
    // default.
    const unsigned period = doc->m_strSampling == "200" ? kSlowPeriodMs : kDefaultPeriodMs;
    doc->m_nTimer = SetTimer(kTimerId, period);
    // Zero means that no timer was created. m_bTimerStarted then stays false, so the next draw
    // tries again and can show the message again.
    if (doc->m_nTimer == 0) {
        platform::MessageBox(this, InCurrentLanguage(sensortext::kNoTimer), {},
                             platform::mb::kIconExclamation);
        return;
    }
    m_bTimerStarted = true;
}

void CSensView::OnTimer(int id) {
    CQVCOMDoc* doc = GetDocument();
    if (id != kTimerId || !doc)
        return;
    if (doc->m_bSensorPolling == 1) {
        // The same test as in RowCount, so the poll matches the number of rows drawn.
        if (doc->m_aVariant[kLayoutVariant] == kWideLayout)
            doc->PollSensors30();
        else
            doc->PollSensors20();
    }
    // Without new values nothing is redrawn and the last ones stay on screen.
    if (doc->m_wSensorNew != 0)
        Invalidate();
}

bool CSensView::OnUpdateCommand(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    // True means that the state of the command was settled here; false leaves it undecided by this
    // view.
    switch (ui.Id()) {
        case cmdid::kSensorDisplay:
        case platform::cmd::kFileClose:
            ui.Enable(false);
            return true;
        case platform::cmd::kFileNew:
        case cmdid::kSave:
            ui.Enable(doc && doc->OperatingMode() != ModeOnline);
            return true;
        default:
            return false;
    }
}

bool CSensView::HasCommandHandler(int) const {
    return false;
}
