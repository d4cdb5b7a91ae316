// The Edit commands of the map view that need no dialog of their own: Input,
// Copy and Paste, and the context menu that offers the Edit popup. The block
// buffer is the view's own (not the system clipboard), so blocks move only
// between the maps of one view.

#include <algorithm>
#include <memory>

#include "document/QVCOMDoc.h"
#include "mapview/BlockEdit.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/resources.h"
#include "platform/toolkit.h"
#include "resources/CommandIds.h"

namespace {

constexpr std::size_t kEditPopup = 1;  // the second popup of the setting menu

std::size_t CopyIndex(int loadOffset, int rpmOffset) {
    return static_cast<std::size_t>(loadOffset * kMapSide + rpmOffset);
}

}  // namespace

void CFmapView::OnContextMenu(platform::Point screenPoint) {
    if (!IsTableKind(m_nMapKind))
        return;
    const platform::MenuResource* menu = platform::Resources().Menu(resid::kSettingTemplate);
    if (!menu || menu->items.size() <= kEditPopup)
        return;
    const int command =
        platform::CurrentToolkit().TrackPopupMenu(this, menu->items[kEditPopup], screenPoint);
    if (command != 0)
        RouteCommand(command);
}

void CFmapView::OnEditInput(int) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The entries lay out with the cell the display font has now.
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC())
        dc->SelectFont(SelectDisplayFont(*dc));
    doc->m_bSendInhibit = 0;
    EditSelection();
    Invalidate();
    m_bMouseDown = 0;
}

void CFmapView::OnEditCopy(int) {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
    MapTable* map = CellCommandMap(*this, minimum, maximum);
    if (!map)
        return;
    const SelectedBlock block = m_bBlock == 1 ? BlockOf(*this) : AnchorOf(*this);
    if (!block.InMap()) {
        m_nCopyCols = 0;
        m_nCopyRows = 0;
        return;
    }
    if (RefuseUnreadCells(block))
        return;
    m_nCopyCols = block.x2 - block.x1 + 1;
    m_nCopyRows = block.y2 - block.y1 + 1;
    for (int k = 0; k < m_nCopyRows; ++k) {
        for (int m = 0; m < m_nCopyCols; ++m)
            m_aCopyBuffer[CopyIndex(k, m)] =
                (*map)[static_cast<std::size_t>(MapCellIndex(block.x1 + m, block.y1 + k))];
    }
}

void CFmapView::OnEditPaste(int) {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
    MapTable* map = CellCommandMap(*this, minimum, maximum);
    if (!map || m_nCopyCols == 0 || m_nCopyRows == 0 || !IsMapCell(m_nCellCol, m_nCellRow))
        return;
    // The block grows from the anchor toward higher indices, cut at the map's edge.
    const int cols = std::min(m_nCopyCols, kMapSide - m_nCellCol);
    const int rows = std::min(m_nCopyRows, kMapSide - m_nCellRow);
    const SelectedBlock target{m_nCellCol, m_nCellCol + cols - 1, m_nCellRow,
                               m_nCellRow + rows - 1};
    if (RefuseUnreadCells(target) || RefuseWholeMapSend())
        return;
    for (int k = 0; k < rows; ++k) {
        for (int m = 0; m < cols; ++m) {
            const std::uint16_t value = m_aCopyBuffer[CopyIndex(k, m)];
            (*map)[static_cast<std::size_t>(MapCellIndex(m_nCellCol + m, m_nCellRow + k))] =
                std::clamp(value, minimum, maximum);
        }
    }
    SendEditedMap(*this);
    Invalidate();
}

void CFmapView::OnUpdateEditCommand(platform::CommandUi& ui) {
    ui.Enable(true);
}
