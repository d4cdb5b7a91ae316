#include "mapview/GraphAngleDlg.h"

#include "mapview/FmapView.h"
#include "mapview/GraphProjection.h"
#include "platform/message_box.h"

namespace {

bool IsAngleIndex(int index) {
    return index >= 0 && index < static_cast<int>(AngleTable.size());
}

}  // namespace

CGraphAngleDlg::CGraphAngleDlg(platform::Window* owner) : Dialog(kTemplateId, owner) {}

void CGraphAngleDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(kFirstVertical, m_nVertical);
    dx.Radio(kFirstHorizontal, m_nHorizontal);
}

// The angles are the view's own: a new view starts again at 45 / 30 degrees.
void CFmapView::OnGraphAngle(int) {
    CGraphAngleDlg dialog(this);
    dialog.m_nVertical = m_nAngleV;
    dialog.m_nHorizontal = m_nAngleH;
    if (dialog.DoModal() != platform::kIdOk)
        return;
    // A group left without a choice keeps its angle.
    if (IsAngleIndex(dialog.m_nVertical))
        m_nAngleV = dialog.m_nVertical;
    if (IsAngleIndex(dialog.m_nHorizontal))
        m_nAngleH = dialog.m_nHorizontal;
    Invalidate();
}
