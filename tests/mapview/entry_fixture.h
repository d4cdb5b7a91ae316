#pragma once

// A map view whose document logs what it would send to the unit, for the
// tests of value entry and stepping.

#include <memory>
#include <string>
#include <vector>

#include "mapview_fixture.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

namespace maptest {

inline constexpr int kEditDialog = 142;
inline constexpr int kAddDialog = 161;
inline constexpr int kMulDialog = 215;
inline constexpr int kValueEdit = 1004;

inline constexpr char kInvalidText[] = "不正な入力がされました。入力し直してください。";
inline constexpr char kOrderText[] = "入力された数値が間違えています。入力し直して下さい。";

// A sender as the document was asked to run it, with the link's poll flag
// at that moment.
struct SendSeen {
    std::string name;
    int cell;  // -1 for a whole map or an axis set
    int pollAllowed;
    bool operator==(const SendSeen&) const = default;
};

// Notes every map and axis sender instead of using a link.
class SendLogDoc : public CQVCOMDoc {
public:
    std::vector<SendSeen> sent;
    std::vector<int> targetAf;  // ShowTargetAF calls

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SendSeen& s : sent)
            names.push_back(s.name);
        return names;
    }
    std::vector<int> Cells() const {
        std::vector<int> cells;
        for (const SendSeen& s : sent)
            cells.push_back(s.cell);
        return cells;
    }

#define LOGGED_MAP(name)                             \
    void name() override {                           \
        sent.push_back({#name, -1, m_bPollAllowed}); \
    }
#define LOGGED_CELL(name)                              \
    void name(int cell) override {                     \
        sent.push_back({#name, cell, m_bPollAllowed}); \
    }
    LOGGED_MAP(SendFuelMap)
    LOGGED_MAP(SendIgnitionMap)
    LOGGED_MAP(SendIgnitionMap2)
    LOGGED_MAP(SendVvtInMap)
    LOGGED_MAP(SendVvtExMap)
    LOGGED_MAP(SendInjectionMap)
    LOGGED_MAP(SendInjectionMapHi)
    LOGGED_MAP(SendMapAxes)
    LOGGED_MAP(SendMapAxesLo)
    LOGGED_MAP(SendMapAxesHi)
    LOGGED_CELL(SendFuelMapCell)
    LOGGED_CELL(SendIgnitionMapCell)
    LOGGED_CELL(SendIgnitionMap2Cell)
    LOGGED_CELL(SendVvtInMapCell)
    LOGGED_CELL(SendVvtExMapCell)
    LOGGED_CELL(SendInjectionMapCell)
    LOGGED_CELL(SendInjectionMapHiCell)
#undef LOGGED_MAP
#undef LOGGED_CELL

    void ShowTargetAF(int show) override {
        targetAf.push_back(show);
    }
};

class EntryTest : public MapViewTest {
protected:
    EntryTest() {
        auto logging = std::make_unique<SendLogDoc>();
        log = logging.get();
        logging->m_nFontSize = kFontSize;
        logging->m_strFontFace = "ＭＳ Ｐゴシック";
        FillAxes(*logging);
        doc = std::move(logging);
    }

    // Opens the view in a mode on a map kind, drawn once (which measures the
    // character cell), with the log clear and polling allowed.
    void OpenOn(int kind, int mode) {
        app.m_nOperatingMode = mode;
        Open();
        view->m_nMapKind = kind;
        Draw();
        log->sent.clear();
        log->targetAf.clear();
        doc->m_bPollAllowed = 1;
    }

    // The anchor cell selected by a click.
    void SelectCell(int col, int row) {
        view->m_nSelKind = 0;
        view->m_nCellCol = col;
        view->m_nCellRow = row;
        view->m_nBlockCol = col;
        view->m_nBlockRow = row;
        view->m_bBlock = 0;
        view->m_bSelectActive = 1;
    }
    // A block dragged from the anchor to the corner.
    void SelectBlock(int col, int row, int cornerCol, int cornerRow) {
        SelectCell(col, row);
        view->m_bBlock = 1;
        view->m_nBlockCol = cornerCol;
        view->m_nBlockRow = cornerRow;
    }

    // The user finds the preset in the dialog, types text and presses OK.
    void TypeIn(int dialogId, const std::string& text) {
        toolkit.ExpectDialog(dialogId, [this, text](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    // The user edits the text and then cancels.
    void CancelAfterTyping(int dialogId, const std::string& text) {
        toolkit.ExpectDialog(dialogId, [this, text](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdCancel, platform::notify::kClicked);
            return platform::kIdCancel;
        });
    }

    static int Cell(int col, int row) { return col * 20 + row; }

    SendLogDoc* log = nullptr;
    std::vector<std::string> presets;
};

}  // namespace maptest
