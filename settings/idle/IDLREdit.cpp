// Changing the idle air values: a single value or the learning start
// temperature in the value dialog, or all of them in the idle learning
// dialog. Online every change goes to the unit at once.

#include <cmath>
#include <optional>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "platform/text.h"
#include "resources/IdleTexts.h"
#include "resources/SettingTexts.h"
#include "settings/idle/IDLRLearnDlg.h"
#include "settings/idle/IDLRView.h"
#include "settings/kit/ValueEntry.h"

namespace {

// An idle air value in use lies below the not-in-use marker 0xFFFF.
constexpr int kValueLow = 0;
constexpr int kValueHigh = 65534;
constexpr int kLearnTempLow = 70;  // °C
constexpr int kLearnTempHigh = 90;
// The document byte holds the temperature plus 80, so 70-90 °C is stored as 150-170.
constexpr int kLearnTempOffset = 80;

bool ValidValue(int value) {
    return value >= kValueLow && value <= kValueHigh;
}

bool ValidLearnTemp(int celsius) {
    return celsius >= kLearnTempLow && celsius <= kLearnTempHigh;
}

}  // namespace

// The cursor picks both the editor and the block to send: cell 6 goes with the temperature, cells
// 0-5 with the whole block of initial values. Without a document, without the values or with the
// cursor outside the cells nothing happens.
void CIDLRView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasValues() || m_nPage != 0 || m_nCursor < 0 || m_nCursor >= kCells)
        return;
    // One send serves twice: MayEditWith is asked about it before a dialog opens, and SendOnline
    // gets it once a change is stored.
    const ViewSends send = m_nCursor == kTempCell
                               ? ViewSends([doc] { doc->SendIdleAirLearnTemp(); })
                               : ViewSends([doc] { doc->SendIdleAirInitial(); });
    if (!MayEditWith(send))
        return;
    // The pause lives until the function returns, so it spans the value dialog as well as the
    // send.
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    if (m_nCursor == kTempCell ? EditLearnTemp() : EditIdleAirValue(m_nCursor))
        SendOnline(send);
}

// A row not in use cannot be entered; a row in use takes 0-65534.
bool CIDLRView::EditIdleAirValue(int row) {
    if (!RowLabelledInUse(row))
        return false;
    // A reference into the document: the assignment at the end changes the document itself, and
    // each refusal returns before it. False tells InputCell that there is nothing to send.
    std::uint16_t& value = GetDocument()->m_awIdleAirInitial[static_cast<std::size_t>(row)];
    const std::optional<TypedValue> typed = AskTypedValue(*this, platform::Format("%d", value));
    if (!typed || typed->unchanged)
        return false;
    // The fraction is dropped toward zero before the range check, so 12.9 is stored as 12 and -0.5
    // passes as 0.
    const double number = std::trunc(static_cast<double>(typed->x));
    if (!ValidValue(static_cast<int>(number))) {
        MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return false;
    }
    value = static_cast<std::uint16_t>(number);
    return true;
}

// The offset comes off for display and goes back on for storing: byte 160 is offered as 80, and an
// entry of 85.7 is cut to 85 and stored as 165. The range check works on the °C value, before the
// offset is added.
bool CIDLRView::EditLearnTemp() {
    std::uint8_t& byte = GetDocument()->m_byIdleAirLearnTemp;
    const std::optional<TypedValue> typed =
        AskTypedValue(*this, platform::Format("%d", byte - kLearnTempOffset));
    if (!typed || typed->unchanged)
        return false;
    const int celsius = static_cast<int>(std::trunc(static_cast<double>(typed->x)));
    if (!ValidLearnTemp(celsius)) {
        MessageBox(InCurrentLanguage(idletext::kLearnTempInvalid));
        return false;
    }
    byte = static_cast<std::uint8_t>(celsius + kLearnTempOffset);
    return true;
}

void CIDLRView::EditLearnValues() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !MayEditPage())
        return;
    // Done before the copy below, so that rows not in use already hold 0xFFFF and reach the dialog
    // with an empty text.
    ClearUnusedRows();
    CIdleLearnDlg dialog(this);
    for (std::size_t row = 0; row < CIdleLearnDlg::kRows; ++row) {
        const std::uint16_t value = doc->m_awIdleAirInitial[row];
        dialog.m_astrLabel[row] = InCurrentLanguage(idletext::kIdleAirRows[row]);
        // A row labelled in use is still locked while it holds 0xFFFF, since the marker is no
        // value that could be shown or edited.
        dialog.m_abRowInUse[row] = RowLabelledInUse(static_cast<int>(row)) && value != kNotInUse;
        if (value != kNotInUse)
            dialog.m_astrValue[row] = platform::Format("%d", value);
    }
    dialog.m_strLearnTemp = platform::Format("%d", doc->m_byIdleAirLearnTemp - kLearnTempOffset);
    // Cancelling, or not being online, drops the typed texts; the document keeps its values.
    if (dialog.DoModal() != platform::kIdOk || OperatingMode() != ModeOnline)
        return;

    // Every text is checked before anything is stored: one wrong text stores nothing.
    std::array<std::uint16_t, kValueCells> values = doc->m_awIdleAirInitial;
    for (std::size_t row = 0; row < CIdleLearnDlg::kRows; ++row) {
        // A locked row keeps what the copy took from the document, and its empty text is not
        // parsed, which would otherwise refuse the whole entry.
        if (!dialog.m_abRowInUse[row])
            continue;
        const std::optional<int> value = platform::ParseTypedInteger(dialog.m_astrValue[row]);
        if (!value || !ValidValue(*value)) {
            MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
            return;
        }
        values[row] = static_cast<std::uint16_t>(*value);
    }
    const std::optional<int> celsius = platform::ParseTypedInteger(dialog.m_strLearnTemp);
    if (!celsius || !ValidLearnTemp(*celsius)) {
        MessageBox(InCurrentLanguage(idletext::kLearnTempInvalid));
        return;
    }
    doc->m_awIdleAirInitial = values;
    doc->m_byIdleAirLearnTemp = static_cast<std::uint8_t>(*celsius + kLearnTempOffset);
    // Sent only after both fields are stored, so the blocks carry the new values together.
    SendPageWhole();
}

void CIDLRView::PageSends(CQVCOMDoc& doc) {
    doc.SendIdleAirInitial();
    doc.SendIdleAirLearnTemp();
}
