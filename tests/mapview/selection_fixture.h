#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/keys.h"

namespace maptest {

using Log = std::vector<std::string>;

// A document that notes the services the selection handlers call.
class SelectionLogDoc : public CQVCOMDoc {
public:
    void FlushInput() override { log.push_back("FlushInput"); }
    void ShowTargetAF(int show) override { log.push_back("ShowTargetAF " + std::to_string(show)); }

    Log log;
};

// What an entry or step saw of the selection when it was called.
struct EntrySeen {
    std::string name;
    int col;
    int row;
    int selKind;
    int block;
    int selectActive;
    int pollAllowed;
};

// A map view whose entries, steps and marker only note that they ran, so
// that the handlers' own work shows.
class SelectionLogView : public CFmapView {
public:
    void Note(const char* name) {
        const CQVCOMDoc* doc = GetDocument();
        entries.push_back({name, m_nCellCol, m_nCellRow, m_nSelKind, m_bBlock, m_bSelectActive,
                           doc ? doc->m_bPollAllowed : -1});
    }
    std::vector<std::string> EntryNames() const {
        std::vector<std::string> names;
        for (const EntrySeen& entry : entries)
            names.push_back(entry.name);
        return names;
    }

    void EditFuelCell() override { Note("EditFuelCell"); }
    void EditIgnitionCell() override { Note("EditIgnitionCell"); }
    void EditVvtInCell() override { Note("EditVvtInCell"); }
    void EditVvtExCell() override { Note("EditVvtExCell"); }
    void EditInjectionCell() override { Note("EditInjectionCell"); }
    void EditRpmAxisValue() override { Note("EditRpmAxisValue"); }
    void EditLoadAxisValue() override { Note("EditLoadAxisValue"); }
    void StepSelectionUp(platform::Canvas&) override { Note("StepSelectionUp"); }
    void StepSelectionDown(platform::Canvas&) override { Note("StepSelectionDown"); }
    void DrawMarkedCell(platform::Canvas&) override { Note("DrawMarkedCell"); }
    void OnDraw(platform::Canvas& dc) override {
        ++draws;
        CFmapView::OnDraw(dc);
    }

    std::vector<EntrySeen> entries;
    int draws = 0;
};

// The table's geometry for a 12-pixel font (C 12, R 15, H 17, W 24), as the
// hit tests define it.
inline constexpr int kW = 2 * kCx;
inline constexpr int kHeadingTop = 7 * kCy;             // 105
inline constexpr int kCellsTop = 7 * kCy + kH;          // 122
inline constexpr int kCellsBottom = 7 * kCy + 21 * kH;  // 462
inline constexpr int kCellsLeft = 2 * kW;               // 48
inline constexpr int kCellsRight = 22 * kW;             // 528

// The middle of a cell, of an rpm heading, of a load heading.
inline platform::Point CellPoint(int c, int r) {
    return {kCellsLeft + c * kW + kW / 2, kCellsTop + r * kH + kH / 2};
}
inline platform::Point RpmHeadingPoint(int c) {
    return {kCellsLeft + c * kW + kW / 2, kHeadingTop + kH / 2};
}
inline platform::Point LoadHeadingPoint(int r) {
    return {(kCx + kCellsLeft) / 2, kCellsTop + r * kH + kH / 2};
}

// The selection fields of the view, for comparing whole states.
struct SelectionState {
    int selKind;
    int cellCol;
    int cellRow;
    int blockCol;
    int blockRow;
    int block;
    int selectActive;
    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const SelectionState& s) {
    return out << "{kind " << s.selKind << ", cell (" << s.cellCol << ", " << s.cellRow
               << "), corner (" << s.blockCol << ", " << s.blockRow << "), block " << s.block
               << ", active " << s.selectActive << "}";
}

class SelectionTest : public MapViewTest {
protected:
    SelectionTest() {
        auto logDoc = std::make_unique<SelectionLogDoc>();
        logDoc->m_nFontSize = kFontSize;
        logDoc->m_strFontFace = "ＭＳ Ｐゴシック";
        FillAxes(*logDoc);
        doc = std::move(logDoc);
    }
    ~SelectionTest() override {
        view.reset();
        doc.reset();
    }

    SelectionLogDoc& LogDoc() { return static_cast<SelectionLogDoc&>(*doc); }
    SelectionLogView& LogView() { return static_cast<SelectionLogView&>(*view); }

    // Makes the logging view on the document and lets its first drawing run.
    SelectionLogView& OpenLogged(int kind = MapKindFuelTable) {
        view = std::make_unique<SelectionLogView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        view->m_nMapKind = kind;
        toolkit.RunUntilIdle();
        LogDoc().log.clear();
        LogView().draws = 0;
        return LogView();
    }

    void SetSelection(const SelectionState& s) {
        view->m_nSelKind = s.selKind;
        view->m_nCellCol = s.cellCol;
        view->m_nCellRow = s.cellRow;
        view->m_nBlockCol = s.blockCol;
        view->m_nBlockRow = s.blockRow;
        view->m_bBlock = s.block;
        view->m_bSelectActive = s.selectActive;
    }
    SelectionState Selection() const {
        return {view->m_nSelKind,  view->m_nCellCol, view->m_nCellRow,     view->m_nBlockCol,
                view->m_nBlockRow, view->m_bBlock,   view->m_bSelectActive};
    }

    void Click(platform::Point p) {
        view->OnLButtonDown(platform::mouse::kLeftButton, p);
        view->OnLButtonUp(0, p);
    }
    // The messages of a double click, in the order the window gets them.
    void DoubleClick(platform::Point p) {
        view->OnLButtonDown(platform::mouse::kLeftButton, p);
        view->OnLButtonUp(0, p);
        view->OnLButtonDblClk(platform::mouse::kLeftButton, p);
        view->OnLButtonUp(0, p);
    }
    void Key(int key) { view->OnKeyDown(key, 1, 0); }
    // Draw passes that the handlers asked for.
    int RepaintsAsked() {
        const int before = LogView().draws;
        toolkit.RunUntilIdle();
        return LogView().draws - before;
    }
};

}  // namespace maptest
