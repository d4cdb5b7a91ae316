// The print commands of the map view and the choice of the selection routine.

#include "printing/FmapPrintView.h"

#include "document/QVCOMDoc.h"
#include "platform/command.h"
#include "printing/PrintSelection.h"

bool CFmapPrintView::OnCommand(int id) {
    if (id == platform::cmd::kFilePrint) {
        OnFilePrint();
        return true;
    }
    if (id == platform::cmd::kFilePrintPreview) {
        OnFilePrintPreview();
        return true;
    }
    return CFmapView::OnCommand(id);
}

bool CFmapPrintView::HasCommandHandler(int id) const {
    return id == platform::cmd::kFilePrint || id == platform::cmd::kFilePrintPreview ||
           CFmapView::HasCommandHandler(id);
}

void CFmapPrintView::SelectPrintItems() {
    m_nPrintPageCount = 0;
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    if (const SelectRoutine* routine =
            FindSelectRoutine(doc->m_nUnitModel, doc->m_nModelVariant, doc->m_byExtSettings != 0))
        m_nPrintPageCount = SelectPrintPages(*routine, *this, m_aPrintJob);
}

// A Print that the preview's own Print button sends arrives after the
// preview has returned, so the selection shows again.
void CFmapPrintView::OnFilePrint() {
    if (m_bPrintPreview == 0)
        SelectPrintItems();
    platform::PrintView(*this, kPrintsLandscape);
}

void CFmapPrintView::OnFilePrintPreview() {
    SelectPrintItems();
    m_bPrintPreview = 1;
    platform::PrintPreviewView(*this, kPrintsLandscape);
    m_bPrintPreview = 0;
}
