#pragma once

#include <vector>

#include "printing/PrintJobList.h"

// One box of a selection dialog and the page it adds: the box's id, its
// flag (S n or T n), the page's kind and layout and its font fitting.
struct PageRow {
    int box = 0;
    bool unitModel10Flag = false;  // T n instead of S n
    int flag = 0;
    int kind = 0;
    int layout = 0;
    int byHeight = 1;
    int margin = 0;
    int lines = 35;
};

// A selection routine: its dialog template and its rows in page order.
struct SelectRoutine {
    int templateId = 0;
    std::vector<PageRow> rows;
};

// The routine of a unit model and variant in the newer set (extended
// settings) or the older one; null when the unit has none.
const SelectRoutine* FindSelectRoutine(int unitModel, int modelVariant, bool newer);

// The flag a row reads and writes.
int& RowFlag(PrintSelectionFlags& flags, const PageRow& row);

// Runs the routine's dialog with the ticks of the flags. On OK every box's
// tick goes back into its flag and the ticked rows become jobs from element
// 0, in page order; returns their number. A cancelled dialog returns 0 and
// changes nothing.
int SelectPrintPages(const SelectRoutine& routine, PrintSelectionFlags& flags, PrintJobList& jobs);
