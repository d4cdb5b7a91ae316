#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/AppState.h"
#include "document/MapTypes.h"
#include "document/ViewEvents.h"
#include "document/ViewOpenFlag.h"
#include "mapview/TableLayout.h"
#include "platform/command.h"
#include "platform/view.h"

class CQVCOMDoc;

// How the cells of a map read a typed entry (CellEntry.cpp).
enum class CellEntryForm : std::uint8_t;
struct GraphKindForm;
struct SelectedBlock;

// One position of the live value panel: the channel's short name and the
// widths of its value and unit texts, in half cells.
struct LivePanelEntry {
    std::string text;  // at most 31 CP932 bytes
    int valueChars = 7;
    int unitChars = 0;
};

// The map view: one of the unit's 20 x 20 maps at a time, as a table or as
// a 3-D wire-frame graph (the MapKind), in setting mode and online. Online,
// its first drawing after a connection reads every block of the unit.
//
// Each group of methods below names the file that defines it; the files are
// named after what their methods do.
class CFmapView : public platform::ScrollView, public ViewEvents, private ViewOpenFlag {
public:
    // ---- Object, drawing cycle, printing and live samples (FmapView.cpp) ----
    CFmapView();
    ~CFmapView() override;

    CQVCOMDoc* GetDocument() const;
    int OperatingMode() const;
    bool TraceOn() const;

    void OnInitialUpdate() override;
    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    void OnDraw(platform::Canvas& dc) override;
    // The caption of the frame: the settings file, or the unit online.
    std::string FrameCaption() const;
    // The display font of the document at a character height in pixels.
    platform::Font DisplayFont(int height) const;
    // Selects the display font into the canvas and measures the character
    // cell in it (m_nFontHeight, m_cxCell, m_cyRow), as every drawing and
    // every handler that draws does first. Returns the font it replaced.
    // Needs the document.
    platform::Font SelectDisplayFont(platform::Canvas& dc);
    // Whether the undo history's step is due: always in setting mode; online
    // only once the unit has answered a live poll, when the maps are the unit's.
    bool MapHistoryDue() const;
    // A live sample was stored: the sensor overlay shows it.
    bool OnLiveSampleStored() override;
    // Printing needs a chosen page: false, after saying so, when none is.
    bool CheckPrintPages();
    // A print run covers pages 1 to m_nPrintPageCount; none is refused.
    bool OnPreparePrinting(platform::PrintInfo& info) override;

    // ---- First drawing online (MapDownload.cpp) ---------------------------------
    // The first drawing after a connection reads every block of the unit.
    void DownloadAllBlocks();

    // ---- What the unit did not give (UnreadMap.cpp) -----------------------------
    // Whether the map the current kind shows was not read whole from the unit.
    bool KindMapUnread() const;
    // Whether a cell of it lies in a block that was not read.
    bool KindCellUnread(int col, int row) const;
    // Its name as the messages give it; empty for a kind without a map.
    std::string KindMapName() const;
    // The refusals, each true after its one message: an edit or copy of cells
    // of which one was not read; online, a change that goes to the unit as the
    // whole map, when the map was not read whole; an edit of the current map's
    // axis set when that was not read.
    bool RefuseUnreadCells(const SelectedBlock& cells);
    bool RefuseWholeMapSend();
    bool RefuseUnreadAxes();
    // The header names the current map and its axis set where they were not read.
    void DrawUnreadMarks(platform::Canvas& dc);

    // ---- Command routing and map kinds (MapKindCommands.cpp) --------------------
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;
    void OnMapKindCommand(int id);
    void OnUpdateMapKindCommand(platform::CommandUi& ui);
    void DisableWhileTracing(platform::CommandUi& ui);
    void OnUpdatePressureReadTiming(platform::CommandUi& ui);
    void OnUpdateFileNew(platform::CommandUi& ui);

    // ---- The 3-D angle dialog (GraphAngleDlg.cpp) -------------------------------
    void OnGraphAngle(int id);

    // ---- Live cell trace (LiveTrace.cpp) ----------------------------------------
    // Redraws the live cell marker or the trail of the Ghost Map Trace (tables).
    virtual void DrawMarkedCell(platform::Canvas& dc);
    // After a live sample: the live panel values (tables), the axis midpoints
    // and, unless paused, the live cell.
    virtual void DrawSensorOverlay();
    // Finds the live cell of the newest sample and marks it: the marker or
    // the trail in a table, the cross in a graph.
    virtual void DrawTraceMarker(platform::Canvas& dc);
    // The values of the live panel and their units, on a window canvas.
    void DrawLivePanelValues(platform::Canvas& dc);
    // With the trace off, the repaint's live cell: its box red (magenta in the
    // selection), its text on green while a recorded sample knocks.
    void DrawLiveCellRepaint(platform::Canvas& dc);
    // How a table cell is marked online: 0 not at all, else its trace mark.
    int CellMark(int col, int row) const;
    // The trace's mark of the live cell by the knock channel's value text.
    int LiveMark() const;
    // While recording, whether the latest sample's knock byte is above the
    // warning level.
    bool RecordedKnock() const;
    // Whether a map cell is selected, as the selection painter shows it.
    bool IsSelectedCell(int col, int row) const;
    void OnGhostMapTrace(int id);
    // Pauses or resumes the trail of the Ghost Map Trace.
    void ToggleTracePause();
    void OnUpdateGhostMapTrace(platform::CommandUi& ui);

    // ---- Setup-item commands (SetupCommands.cpp) --------------------------------
    static bool IsSetupCommand(int id);
    // The command's dialog by the unit's codes; polling and sampling wait
    // meanwhile (except for the fan command).
    void OnSetupCommand(int id);
    void OnUpdateSetupCommand(platform::CommandUi& ui);

    // ---- Enabling of commands carried out elsewhere (SettingEnablers.cpp) -------
    static bool IsEnabledByView(int id);
    void OnUpdateSettingCommand(platform::CommandUi& ui);

    // ---- Table grid and cells (TablePainter.cpp) --------------------------------
    void SetMapScrollSizes();
    void DrawScreenGrid(platform::Canvas& dc);
    void DrawPrintGrid(platform::Canvas& dc);
    // Caption and the 400 cell values of the current table kind.
    void DrawKindTable(platform::Canvas& dc);
    // One cell of the current table with the canvas's pen and brush, and its text.
    void DrawAxisHeading(int col, int row, platform::Canvas& dc, int xoff, int yoff);
    // The text of a cell of the current table: its value, or dashes where the
    // unit did not give it.
    std::string ShownCellText(int col, int row) const;
    void FillCellRect(platform::Canvas& dc, int xoff, int yoff, int col, int row,
                      platform::Color fill, platform::Color text);
    void FrameCellRect(platform::Canvas& dc, int left, int top, int right, int bottom, int penWidth,
                       platform::Color color);
    void DrawCellText(platform::Canvas& dc, int x, int y, const std::string& text,
                      platform::Color background, platform::Color textColor);
    void DrawLine(platform::Canvas& dc, int x1, int y1, int x2, int y2);

    // ---- Axis headings (AxisLabels.cpp) -----------------------------------------
    // The rpm and load values in the headings of the current table.
    void DrawAxisCaptions(platform::Canvas& dc);
    // An axis value as its heading shows it.
    static std::string HeadingValueText(Heading heading, unsigned value);
    // The value of heading k of the current table; false when it has no axis set.
    bool HeadingValue(Heading heading, int k, std::string& text) const;
    // The text in heading k, opaque in the colours, cut at the heading's grid lines.
    void DrawHeadingValue(platform::Canvas& dc, Heading heading, int k, const std::string& text,
                          int xoff, int yoff, platform::Color background,
                          platform::Color textColor);
    // Heading k as the full draw leaves it: its grid lines and its value,
    // whatever marks it had.
    void RepaintHeading(platform::Canvas& dc, Heading heading, int k, int xoff, int yoff);
    // Recomputes the midpoints between neighbouring axis values of the current map.
    virtual void DrawAxisLabels();

    // ---- Live value panel (LivePanel.cpp) ---------------------------------------
    void MeasureLivePanel(std::array<int, 8>& widths, std::array<LivePanelEntry, 12>& entries);
    void DrawLivePanelFrame(platform::Canvas& dc);

    // ---- Selection painter (SelectionPainter.cpp) -------------------------------
    // The selected cell, heading or block of a table, or the selected point of
    // a graph. Handlers that draw on a window canvas pass the scroll position
    // as the offsets.
    void DrawTable(platform::Canvas& dc, int xoff, int yoff);
    // The fill and text colours of a table cell, unselected or selected.
    void CellColours(int col, int row, bool selected, platform::Color& fill,
                     platform::Color& text) const;

    // ---- Value ranges and conversions (MapValues.cpp) ---------------------------
    // The map of the current table kind and its raw range; the outputs stay
    // as they were for the other kinds.
    virtual void GetMapRange(MapTable*& map, std::uint16_t& minimum, std::uint16_t& maximum);
    // direction 0: the shown text of raw; otherwise raw from the typed value
    // (and its text), limited to the kind's range. Table kinds only.
    virtual void ConvertMapValue(std::uint16_t& raw, std::string& text, float value, int direction);
    // The short text of a cell of the current table kind (empty for others).
    virtual void CellValueText(int col, int row, std::string& text);
    // The rpm axis (selector 0) or the load axis of the current map's axis
    // set; false, leaving axis as it was, when the map has none.
    virtual bool GetAxisArrays(std::uint16_t*& axis, short selector);
    // The whole current map to the unit (callers check the mode).
    virtual void SendCurrentMap();
    // Online, the current map's axis set to the unit.
    virtual void SendAxisGrid();

    // ---- Mouse selection (Selection.cpp) ----------------------------------------
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnMouseMove(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;

    // ---- Selection state (Selection.cpp) ----------------------------------------
    // The anchor cell alone is selected: no heading, no block, no active mark.
    void SelectAnchorCell();
    // The block and the active mark are let go; a heading stays the selection.
    void DropBlock();
    // The heading of this kind (1 rpm, 2 load) at the anchor is the selection.
    void SelectHeadingKind(int kind);
    // A block of map cells from the anchor is the active selection.
    void SelectBlock();
    // The block's corner is back at the anchor.
    void CornerToAnchor();

    // ---- Keys (SelectionKeys.cpp) -----------------------------------------------
    void OnKeyDown(int key, int repeat, unsigned flags) override;

    // ---- Cell entry (CellEntry.cpp) ---------------------------------------------
    // By m_nSelKind: the rpm or load axis entry, or the cell entry of the kind.
    void EditSelection();
    // The cell entry of the current table kind; nothing for other kinds.
    void EditKindCell();
    virtual void EditFuelCell();
    virtual void EditIgnitionCell();
    virtual void EditVvtInCell();
    virtual void EditVvtExCell();
    virtual void EditInjectionCell();

    // ---- Axis entry (AxisEntry.cpp) ---------------------------------------------
    virtual void EditRpmAxisValue();
    virtual void EditLoadAxisValue();

    // ---- Stepping (Stepping.cpp) ------------------------------------------------
    // Page Up / Page Down on the selection; values drawn at once on dc.
    virtual void StepSelectionUp(platform::Canvas& dc);
    virtual void StepSelectionDown(platform::Canvas& dc);

    // ---- Edit commands (EditCommands.cpp) ---------------------------------------
    void OnContextMenu(platform::Point screenPoint) override;
    void OnEditInput(int id);
    void OnEditCopy(int id);
    void OnEditPaste(int id);
    void OnUpdateEditCommand(platform::CommandUi& ui);

    // ---- Allotment commands (Allotment.cpp) -------------------------------------
    void OnEvenAllotment(int id);
    void OnAxisAllotment(int id);

    // ---- Undo history (MapHistory.cpp) ------------------------------------------
    // The undo history of the current map takes its step here, after every
    // drawing (and, with the keyboard work, after every key press).
    void MapHistoryStep();
    void OnMapUndo(int id);
    void OnMapRedo(int id);
    void OnMapReset(int id);
    void OnUpdateMapUndo(platform::CommandUi& ui);
    void OnUpdateMapRedo(platform::CommandUi& ui);
    void OnUpdateMapReset(platform::CommandUi& ui);
    // The steps of MapHistoryStep, on the history of the current map; none
    // does anything for a kind that shows no map.
    // The first step while the map is current takes it as the Reset target.
    void StartMapHistory();
    // A pending Undo or Redo; online the restored map goes to the unit.
    void StepMapHistory();
    // A pending Reset, recorded as a step of its own; online the map goes to the unit.
    void ApplyMapReset();
    // Refreshes the unchanged flag; true when the map differs from the
    // snapshot at the history position.
    bool CheckMapChanged();
    // Records the map as the newest state.
    void PushMapSnapshot();

    // ---- 3-D graph (GraphPainter.cpp) -------------------------------------------
    // Projection set-up, axes and axis captions.
    void Draw3DAxes(platform::Canvas& dc);
    // The wire-frame of the current graph kind.
    void DrawKindGraph(platform::Canvas& dc);
    // Repaint after a value step at the selected point.
    void Draw3DGraph(platform::Canvas& dc);
    // The labels and the green cross of the selected point (DrawTable's graph part).
    void DrawGraphSelection(platform::Canvas& dc, int xoff, int yoff);

    // ---- Fields ----------------------------------------------------------------
    int m_nFontHeight = 0;
    std::uint8_t m_bMouseDown = 0;
    int m_cxCell = 0;
    int m_cyRow = 0;
    int m_nMapKind = 1;
    int m_bSelectActive = 0;
    int m_nSelKind = 0;  // 0 map cells, 1 an rpm heading, 2 a load heading
    int m_nCellCol = 0;
    int m_nCellRow = 0;
    int m_bBlock = 0;
    int m_nBlockRow = 0;
    int m_nBlockCol = 0;
    int m_nPaintedBlockCol = 1;
    int m_nPaintedBlockRow = 1;
    int m_nMarkCol = 0;
    int m_nMarkRow = 0;
    int m_nPaintedRow = 0;
    int m_nPaintedCol = 0;
    int m_nLiveCol = 0;
    int m_nLiveRow = 0;
    int m_bTracePaused = 0;
    std::array<std::uint8_t, 400> m_abCrossSnap{};
    std::array<std::uint16_t, 400> m_awCrossSnap{};
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_nEntryOp = 0;
    std::array<std::uint16_t, 19> m_awRpmMid{};
    std::array<std::uint16_t, 19> m_awLoadMid{};
    std::array<std::uint16_t, 400> m_awTraceHits{};
    int m_nAngleH = 3;
    int m_nAngleV = 2;
    int m_nRpmStepX = 0;
    int m_nRpmStepY = 0;
    int m_nLoadStepX = 0;
    int m_nLoadStepY = 0;
    int m_nHeightScale = 0;
    int m_nCopyCols = 0;
    int m_nCopyRows = 0;
    std::array<std::uint16_t, 400> m_aCopyBuffer{};
    AppState* m_pApp = nullptr;
    std::array<LivePanelEntry, 12> m_aLivePanel{};
    std::array<int, 8> m_anLivePanelWidth{};
    std::uint8_t m_bResetPending = 0;
    std::uint8_t m_bRedoPending = 0;
    std::uint8_t m_bUndoPending = 0;
    int m_nPrintPageCount = 0;

private:
    // ---- Selection painter (SelectionPainter.cpp) -------------------------------
    void DrawSingleSelection(platform::Canvas& dc, int xoff, int yoff);
    void DrawBlockSelection(platform::Canvas& dc, int xoff, int yoff);

    // ---- 3-D graph (GraphPainter.cpp) -------------------------------------------
    // A column (rows 0-19) or row (columns 0-19) of the current graph, rising
    // from the floor; heights from the map or from the cross snapshot.
    void DrawGraphColumn(platform::Canvas& dc, int col, bool fromSnapshot, int xoff, int yoff);
    void DrawGraphRow(platform::Canvas& dc, int row, bool fromSnapshot, int xoff, int yoff);
    void DrawWireFrame(platform::Canvas& dc, int xoff, int yoff);
    // The value of a graph cell, from the map or from the cross snapshot.
    int GraphValue(int col, int row, bool fromSnapshot) const;
    // How high the cell's point stands in the graph of that form.
    int PointHeight(const GraphKindForm& form, int col, int row, bool fromSnapshot) const;
    // Keeps a value drawn in the cross in the snapshot.
    void SnapCrossValue(int col, int row);
    void FillCrossSnapshot();

    // ---- Typed entries (CellEntry.cpp, AxisEntry.cpp) ---------------------------
    // The entry dialog of the selected cell or block in the map's form; the
    // entry's outcome is stored in the selection fields.
    void EnterCellValue(CellEntryForm form);
    // A map without an axis set (GetAxisArrays says so) takes no axis entry:
    // nothing is asked, stored or sent.
    void EnterAxisValue(short selector, int index);
};
