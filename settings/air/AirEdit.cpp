// Changing the air-flow block: Page Up / Page Down, typed values and
// factors, the memo of a data set, the data set the unit uses, and the page
// history that undoes them. Online every change of a page goes to the unit
// at once (the memo never does).

#include <algorithm>
#include <cstring>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "mapview/ValueDialogs.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/AirFlowTexts.h"
#include "resources/SettingTexts.h"
#include "settings/air/AirFlowSelectDlg.h"
#include "settings/air/AirValues.h"
#include "settings/air/AirView.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"

namespace {

// A memo as its history keeps it: the UTF-8 text, zero-padded. 30 CP932
// bytes are at most 90 UTF-8 bytes.
using MemoSlot = std::array<char, 96>;

MemoSlot ToSlot(const std::string& memo) {
    MemoSlot slot{};
    const std::string fitting = platform::CutToCp932Width(memo, airflow::kMemoBytes);
    std::memcpy(slot.data(), fitting.data(), std::min(fitting.size(), slot.size()));
    return slot;
}

std::string FromSlot(const MemoSlot& slot) {
    return std::string(slot.data(), strnlen(slot.data(), slot.size()));
}

}  // namespace

std::span<std::uint16_t, 33> CAirView::PageWords() {
    CQVCOMDoc* doc = GetDocument();
    if (m_nPage == 1)
        return doc->m_awAirFlowAxis;
    return doc->m_awAirFlowData[static_cast<std::size_t>(m_nPage - 2)];
}

void CAirView::LoadPageBuffer() {
    if (!GetDocument())
        return;
    const std::span<const std::uint16_t, 33> words = PageWords();
    std::copy_n(words.begin(), m_awPageBuf.size(), m_awPageBuf.begin());
}

void CAirView::Send(int part) {
    SendOnline([this, part] { GetDocument()->SendAirFlowData(part); });
}

void CAirView::PageSends(CQVCOMDoc& doc) {
    doc.SendAirFlowData(m_nPage);
}

void CAirView::PageHistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PageHistory& history = doc->m_airFlowHistory[static_cast<std::size_t>(m_nPage - 1)];
    const auto restored = [this] {
        LoadPageBuffer();
        Send(m_nPage);
    };
    std::span<std::uint16_t, 33> words = PageWords();
    const std::span<std::byte> wordBytes = std::as_writable_bytes(std::span(words));
    if (m_nPage == 1) {
        RunHistoryStep(history, {wordBytes}, m_requests, restored);
        return;
    }
    // The memo is part of a data set's history.
    std::string& memo = doc->m_astrAirFlowMemo[static_cast<std::size_t>(m_nPage - 2)];
    MemoSlot slot = ToSlot(memo);
    RunHistoryStep(history, {wordBytes, std::as_writable_bytes(std::span(slot))}, m_requests,
                   restored);
    if (std::string kept = FromSlot(slot); kept != memo)
        memo = std::move(kept);
}

void CAirView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !MayEditPage())
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    std::uint16_t& value = PageWords()[static_cast<std::size_t>(m_nSel)];
    value = static_cast<std::uint16_t>(airflow::SteppedValue(m_nPage, value, up, shift));
    const bool repainted = WithWindowPage([this](PageCanvas& pc) {
        if (m_bTable == 0) {
            const Curve old[] = {BuildCurve()};
            EraseCurves(pc, old);
            DrawGraphFrame(pc);
        }
        LoadPageBuffer();
        DrawPage(pc);
    });
    if (!repainted) {
        LoadPageBuffer();
        PageHistoryStep();
    }
    Send(m_nPage);
    // The window repaint shows the step at once; the full pass asked for here
    // also redraws the scale labels when the graph's scale changed.
    m_nRedraw = 2;
    Invalidate();
}

void CAirView::EditCell(int point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || point < 0 || point >= airflow::kPoints || !MayEditPage())
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    std::uint16_t& value = PageWords()[static_cast<std::size_t>(point)];
    CValueMulDlg dialog(this);
    dialog.m_strValue =
        platform::Format("%d", airflow::ShownValue(m_nPage, doc->m_nUnitModel, value));
    if (dialog.DoModal() != platform::kIdOk)
        return;
    const std::optional<int> entered =
        airflow::EnteredValue(dialog.m_strValue, m_nPage, doc->m_nUnitModel, value);
    if (!entered) {
        MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return;
    }
    value = static_cast<std::uint16_t>(*entered);
    Send(m_nPage);
    LoadPageBuffer();
    m_nRedraw = 2;
    Invalidate();
}

void CAirView::EditMemo(int page) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || page < 2 || page > 6)
        return;
    PollPause pause(*doc);
    std::string& memo = doc->m_astrAirFlowMemo[static_cast<std::size_t>(page - 2)];
    CValueEditDlg dialog(this);
    dialog.m_strValue = airflow::MemoPreset(memo);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    if (!airflow::MemoFits(dialog.m_strValue)) {
        MessageBox(InCurrentLanguage(airflowtext::kMemoTooLong));
        return;
    }
    memo = airflow::PaddedMemo(dialog.m_strValue);
}

void CAirView::OnAirFlowSelect() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !MayEditWith([doc] { doc->SendAirFlowData(kSelectionPart); }))
        return;
    PollPause pause(*doc);
    CAirFlowSelectDlg dialog(this);
    dialog.m_nDataSet = doc->m_byAirFlowSelect;
    if (dialog.DoModal() != platform::kIdOk)
        return;
    // Only a data set that exists is taken.
    if (dialog.m_nDataSet < 0 || dialog.m_nDataSet > 4)
        return;
    doc->m_byAirFlowSelect = static_cast<std::uint8_t>(dialog.m_nDataSet);
    Send(kSelectionPart);
    m_nRedraw = 2;
    Invalidate();
}
