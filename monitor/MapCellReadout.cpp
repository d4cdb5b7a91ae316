// Which cell of the fuel map a sample falls into, by the midpoints between
// neighbouring values of map axis set A.

#include "document/QVCOMDoc.h"
#include "monitor/QVCOMView.h"
#include "platform/text.h"
#include "resources/MonitorTexts.h"

namespace {

constexpr int kRpmChannel = 0;
constexpr int kLoadChannel = 1;
constexpr int kLoadAxisVariant = 28;
constexpr int kAbsolutePressureAxis = 10;  // the load axis is the intake pressure

// The number of leading midpoints at or below the word.
int CellIndex(const std::array<std::uint16_t, 19>& midpoints, std::uint16_t word) {
    int index = 0;
    while (index < static_cast<int>(midpoints.size()) && midpoints[index] <= word)
        ++index;
    return index;
}

// The readout with its number, or with two hyphens when the map has no axes.
std::string CellText(const char* label, int index, bool axesPresent) {
    return axesPresent ? platform::Format("%s = %2d", label, index + 1)
                       : platform::Format("%s = --", label);
}

}  // namespace

void CQVCOMView::ComputeCellMidpoints() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const MapAxes& axes = doc->m_axisA;
    m_byAxesPresent = 0;
    for (std::size_t i = 0; i < m_awRpmMidpoint.size(); ++i) {
        m_awRpmMidpoint[i] =
            static_cast<std::uint16_t>((unsigned{axes.awRpm[i]} + axes.awRpm[i + 1]) / 2);
        m_awLoadMidpoint[i] =
            static_cast<std::uint16_t>((unsigned{axes.awLoad[i]} + axes.awLoad[i + 1]) / 2);
        if (m_awRpmMidpoint[i] != 0 || m_awLoadMidpoint[i] != 0)
            m_byAxesPresent = 1;
    }
}

int CQVCOMView::MapCellIndex(int sample) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || sample < 0 || sample >= kSampleSlots) {
        m_nCellRpm = 0;
        m_nCellLoad = 0;
        return m_nCellLoad;
    }
    m_nCellRpm = CellIndex(m_awRpmMidpoint, doc->m_awSample[kRpmChannel][sample]);
    m_nCellLoad = CellIndex(m_awLoadMidpoint, doc->m_awSample[kLoadChannel][sample]);
    return m_nCellLoad;
}

void CQVCOMView::DrawMapCellText(platform::Canvas& canvas, int x0, int y0) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const int cx = m_sizeCell.cx;
    const int y = y0 + 55 * m_sizeCell.cy / 2;
    const bool axesPresent = m_byAxesPresent != 0;
    canvas.TextOut(
        x0 + 5 * cx, y,
        CellText(InCurrentLanguage(monitortext::kCellRpmLabel), m_nCellRpm, axesPresent));
    const char* loadLabel = doc->m_aVariant[kLoadAxisVariant] == kAbsolutePressureAxis
                                ? InCurrentLanguage(monitortext::kCellAbsolutePressureLabel)
                                : InCurrentLanguage(monitortext::kCellLoadLabel);
    canvas.TextOut(x0 + 15 * cx, y, CellText(loadLabel, m_nCellLoad, axesPresent));
}
