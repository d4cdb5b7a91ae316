#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mapview_fixture.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"

namespace maptest {

// A document that notes, instead of sending, every whole-map and axis
// transfer, with the poll guard as it stood during the transfer.
class TransferLogDoc : public CQVCOMDoc {
public:
    struct Transfer {
        std::string what;
        int pollAllowed;
        bool operator==(const Transfer&) const = default;
    };
    std::vector<Transfer> sent;

    void Note(const char* what) { sent.push_back({what, m_bPollAllowed}); }
    void SendFuelMap() override { Note("fuel"); }
    void SendIgnitionMap() override { Note("ignition"); }
    void SendIgnitionMap2() override { Note("ignition2"); }
    void SendVvtInMap() override { Note("vvtin"); }
    void SendVvtExMap() override { Note("vvtex"); }
    void SendInjectionMap() override { Note("injection"); }
    void SendInjectionMapHi() override { Note("injectionhi"); }
    void SendMapAxes() override { Note("axesA"); }
    void SendMapAxesLo() override { Note("axesB"); }
    void SendMapAxesHi() override { Note("axesC"); }
    void SendFuelMapCell(int) override { Note("fuel cell"); }
    void SendIgnitionMapCell(int) override { Note("ignition cell"); }
    void SendIgnitionMap2Cell(int) override { Note("ignition2 cell"); }
    void SendVvtInMapCell(int) override { Note("vvtin cell"); }
    void SendVvtExMapCell(int) override { Note("vvtex cell"); }
    void SendInjectionMapCell(int) override { Note("injection cell"); }
    void SendInjectionMapHiCell(int) override { Note("injectionhi cell"); }
};

// A map view on a transfer-logging document, with the selection set as the
// mouse and keys leave it.
class BlockEditTest : public MapViewTest {
protected:
    BlockEditTest() {
        auto logging = std::make_unique<TransferLogDoc>();
        log = logging.get();
        logging->m_nFontSize = kFontSize;
        logging->m_strFontFace = "ＭＳ Ｐゴシック";
        FillAxes(*logging);
        doc = std::move(logging);
    }

    void SelectCell(int col, int row) {
        view->m_nSelKind = 0;
        view->m_nCellCol = view->m_nBlockCol = col;
        view->m_nCellRow = view->m_nBlockRow = row;
        view->m_bBlock = 0;
        view->m_bSelectActive = 1;
    }
    // A block from the anchor to the opposite corner.
    void SelectBlock(int anchorCol, int anchorRow, int cornerCol, int cornerRow) {
        SelectCell(anchorCol, anchorRow);
        view->m_nBlockCol = cornerCol;
        view->m_nBlockRow = cornerRow;
        view->m_bBlock = 1;
    }
    // A range of rpm headings (selKind 1) or load headings (selKind 2).
    void SelectHeadings(int selKind, int from, int to) {
        view->m_nSelKind = selKind;
        view->m_bBlock = 1;
        view->m_bSelectActive = 1;
        if (selKind == 1) {
            view->m_nCellCol = from;
            view->m_nBlockCol = to;
        } else {
            view->m_nCellRow = from;
            view->m_nBlockRow = to;
        }
    }

    void Run(int command) { EXPECT_TRUE(view->RouteCommand(command)); }

    std::vector<std::string> MessageTexts() const { return toolkit.MessageTexts(); }

    static std::size_t Cell(int col, int row) { return static_cast<std::size_t>(col * 20 + row); }

    TransferLogDoc* log = nullptr;
};

}  // namespace maptest
