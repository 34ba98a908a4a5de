// Reordering the study by dragging a row of the study list: which rows may be
// dragged, after which row one may be dropped, and the move itself. The row
// order is the supply chain, so a drop moves the item to another place in the
// network.
#pragma once

class CMainDoc;

class CStudyListDrag {
public:
    // The supply in row 0 never moves, and a locked study keeps its order.
    static bool CanStartDrag(const CMainDoc& doc, int row);
    // A motor stays the last item: it is never moved, and nothing is
    // dropped after it.
    static bool CanDropAt(const CMainDoc& doc, int dropRow, int dragRow);
    // Puts the dragged item directly after the drop row.
    static void MoveItem(CMainDoc& doc, int dragRow, int dropRow);
};
