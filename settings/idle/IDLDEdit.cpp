// Changing the IDLE-D points: Page Up / Page Down and typed values on the
// cursor's pressure or load, the capture the graph is drawn from, and the
// page's history step. Online every change goes to the unit at once.

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/SettingTexts.h"
#include "settings/idle/IDLDView.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr float kPressureLow = -760.0f;
constexpr float kPressureHigh = 0.0f;
constexpr int kLoadLow = 0;
constexpr int kLoadHigh = 15000;
constexpr int kPressureStep = 1;
constexpr int kPressureShiftStep = 10;
constexpr int kLoadStep = 1;
constexpr int kLoadShiftStep = 100;

}  // namespace

void CIDLDView::CaptureValues() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock() || m_nPage != 0)
        return;
    m_afSnap = doc->m_IdleD.afPressure;
    m_awSnap = doc->m_IdleD.awValue;
}

void CIDLDView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return;
    // Two data arrays: the five pressures, then the five loads.
    const PageData data = {PageBytes(doc->m_IdleD.afPressure), PageBytes(doc->m_IdleD.awValue)};
    RunHistoryStep(doc->m_idleDHistory, data, m_requests, [this] {
        CaptureValues();
        SendPageWhole();
    });
}

void CIDLDView::PageSends(CQVCOMDoc& doc) {
    doc.SendIdleD();
}

void CIDLDView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock() || m_nPage != 0 || m_nCursor < 0 || m_nCursor >= kCells ||
        !MayEditPage())
        return;
    PollPause pause(*doc);
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    const int sign = up ? 1 : -1;
    const auto point = static_cast<std::size_t>(PointOfCell(m_nCursor));
    if (m_nCursor % 2 == 0) {
        float& pressure = doc->m_IdleD.afPressure[point];
        const float stepped =
            pressure + static_cast<float>(sign * (shift ? kPressureShiftStep : kPressureStep));
        pressure = std::fmin(std::fmax(stepped, kPressureLow), kPressureHigh);
    } else {
        std::uint16_t& load = doc->m_IdleD.awValue[point];
        const int stepped = load + sign * (shift ? kLoadShiftStep : kLoadStep);
        load = static_cast<std::uint16_t>(std::clamp(stepped, kLoadLow, kLoadHigh));
    }
    // The block goes out after every step, also one held at a limit.
    SendPageWhole();
    CaptureValues();
}

void CIDLDView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock() || m_nPage != 0 || m_nCursor < 0 || m_nCursor >= kCells ||
        !MayEditPage())
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    const int point = PointOfCell(m_nCursor);
    const bool changed = m_nCursor % 2 == 0 ? EditBoostValue(point) : EditLoadValue(point);
    if (!changed)
        return;
    SendPageWhole();
    CaptureValues();
}

// The pressure takes the typed number as it stands, -760 to 0.
bool CIDLDView::EditBoostValue(int point) {
    float& pressure = GetDocument()->m_IdleD.afPressure[static_cast<std::size_t>(point)];
    const std::optional<TypedValue> typed =
        AskTypedValue(*this, platform::Format("%4d", static_cast<int>(std::trunc(pressure))));
    if (!typed || typed->unchanged)
        return false;
    if (typed->x < kPressureLow || typed->x > kPressureHigh) {
        MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return false;
    }
    pressure = typed->x;
    return true;
}

// The load takes the typed number, 0 to 15000, truncated.
bool CIDLDView::EditLoadValue(int point) {
    std::uint16_t& load = GetDocument()->m_IdleD.awValue[static_cast<std::size_t>(point)];
    const std::optional<TypedValue> typed = AskTypedValue(*this, platform::Format("%d", load));
    if (!typed || typed->unchanged)
        return false;
    if (typed->x < static_cast<float>(kLoadLow) || typed->x > static_cast<float>(kLoadHigh)) {
        MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return false;
    }
    load = static_cast<std::uint16_t>(std::trunc(typed->x));
    return true;
}
