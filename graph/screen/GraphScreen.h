#pragma once
// Program 2, the grapher: graphs and statistics plots on a 2D side and a 3D
// side, five tabs ("Graphs", "Window", "Time", "Table", "Display"), the two
// plot modes, the grapher's files and its tutorials. The shell calls the
// screen by program index; it has no virtual operations.
//
// Rules every part of the screen keeps:
//  - The screen owns every graph together with its editor rows (GraphList):
//    the 2D plot, the statistics preview and the 3D view only refer to
//    graphs. After every change of the 2D list the plot's list is rebuilt
//    from it and the preview lets go of a graph that left it.
//  - A side's selection is an index into its list, checked wherever it is
//    read; nothing keeps a pointer to a graph.
//  - What the screen shows is decided once, in this order: a plot mode, the
//    tutorial menu, the tabs. Drawing and input follow the same decision.
//  - The screen takes the text focus only in OnEnter and on the user's own
//    taps, never while it is built (a screen made for the welcome tour must
//    leave the calculator's focus alone). A plot mode holds no focus, so
//    typed keys cannot reach a hidden editor row.
//  - Nothing here touches the key pad, the menu bar or the keyboard while
//    the screen is destroyed: the shell has deleted them first.
//
// Each job lives in its own file and this header keeps each job's
// operations and members together, in the sections below.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "graph/controls/AnimationBar.h"
#include "graph/controls/LineStylePicker.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/graph3d/Graph3D.h"
#include "graph/plot2d/Graph2D.h"
#include "graph/screen/GraphList.h"
#include "graph/screen/GraphScreenConstants.h"
#include "graph/screen/StatControls.h"
#include "math/EvalError.h"
#include "ui/bars/ToolBar.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/dialogs/FileBrowser.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/dialogs/SaveDialog.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/lists/MenuList.h"
#include "ui/popups/DropDownList.h"
#include "ui/textbox/TextBox.h"

namespace qm {

class DataFile;
class DisplayTab;
class Graph3D;
class PlotView2D;
class PlotView3D;
class ScatterPlot;
class StatPlot;
class TabControl;
class TableTab;
class TextBox;
class TextRenderer;
class TimeTab;
struct TimeFlags;
class WindowTab;
struct TutorialSnapshot;

// Defined beside the snapshot, which this header need not see.
struct TutorialSnapshotDeleter {
  void operator()(TutorialSnapshot* snapshot) const;
};

// A sampling parameter read from three editor rows: min, max, points.
struct ParameterRange {
  double minimum = 0.0;
  double maximum = 0.0;
  int32_t points = 0;
};

class GraphScreen {
  // Declared first, so that it reads the focus before any member's text
  // box is built (the first box built while none has the focus takes it):
  // the constructor gives the focus back as the shell left it.
  struct FocusAtStart {
    FocusAtStart();
    TextBox* box;
  };
  FocusAtStart focusAtStart_;

public:
  using GraphList2D = GraphList<Graph2D>;
  using GraphList3D = GraphList<Graph3D>;

  // ---- Life cycle (GraphScreen.cpp) ------------------------------------

  // The pitches are the back buffer's, read by the maker before it built
  // the screen; the bottom margin is the menu bar's height + 2; the
  // renderer draws every plot area's numbers and read-outs.
  GraphScreen(int32_t screenWidth, int32_t screenHeight, int32_t xPitch, int32_t yPitch, int32_t bottomMargin,
              TextRenderer* renderer);
  GraphScreen(const GraphScreen&) = delete;
  GraphScreen& operator=(const GraphScreen&) = delete;
  ~GraphScreen();

  // Each time program 2 becomes current.
  void OnEnter();

  // ---- Drawing and input (GraphScreenDraw.cpp, GraphScreenInput.cpp) ----

  void Draw(const Rect& workArea);
  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  bool OnPenMove(const Point& point);
  void OnKeyDown(uint32_t key, const KeyList& keys);

  // ---- The plot road (GraphScreenPlotRoad.cpp) -------------------------

  // The menu bar's "Plot" and the plot key: nothing while a modal window,
  // a pop-up or a box is open; on the Table tab's "Setup" page the set-up
  // is applied; else the current side's plot command.
  void Plot();
  // The plot key while plotted: the current side's close.
  void ClosePlot();
  // The tool-bar key while plotted.
  void ToggleToolbars();
  // Every way into and out of a plot mode goes through here: the flag,
  // and the text focus dropped on the way in and given back to row 0 of
  // the selected graph's editor (or the shown settings tab's row) on the
  // way out.
  void SetPlotted(bool on);

  // ---- What the shell asks (GraphScreen.cpp) ---------------------------

  bool IsPlotted() const { return plotted; }
  // The tab index, or kPageTableSetup while the Table tab shows "Setup".
  int32_t GetPage() const;
  // Whether the key pad (or keyboard) is put away this frame; asked before
  // the pad is drawn.
  bool HidesInputPad() const;
  // The menu bar's "?".
  void ToggleTutorialMenu() { tutorialMenuShown = !tutorialMenuShown; }
  bool IsTutorialMenuShown() const { return tutorialMenuShown; }
  bool Is3DMode() const { return modeGroup.GetSelected() == graphscreen::kMode3D; }
  // The message box in its OK form with that text, shown at once.
  void ShowMessage(std::u16string_view text);

  // ---- The graph lists (GraphLists.cpp) --------------------------------

  // A new graph with the type's editor rows at the end of its list; false,
  // with nothing made, for a full list or a type outside 0-2, 0-3 (the
  // statistics menu's index) or 0-3 (3D).
  bool CreateGraph2D(int type);
  bool CreateStatPlot(int index);
  // The graph out of the list (and so out of the views) alone; unlike
  // RemoveGraph2D it leaves the selection, the page and the strip to the
  // caller. Nothing for an index outside the list.
  void RemoveGraphFromList2D(int32_t index);
  void DeleteGraphs2D();
  void ClearGraphs3D();
  // Both sides emptied, then the Graphs tab reset.
  void ClearAllGraphs();

  Graph2D* SelectedGraph2D() const { return graphs2D.GetGraph(side2D.selected); }
  TextBoxList* SelectedEditor2D() const { return graphs2D.GetEditor(side2D.selected); }
  // The editor of the current side's selected graph; null without one.
  TextBoxList* SelectedEditor() const;
  // The plot's list from the 2D list; the preview keeps its graph only
  // while that graph is still in the list.
  void SyncViews2D();

  // The 3D side's list (GraphLists3D.cpp), by index; an index outside the
  // list gives -1, false or null.
  int32_t Count3D() const;
  bool CreateGraph3D(int type);
  // Out of the list alone, as RemoveGraphFromList2D.
  void RemoveGraphFromList3D(int32_t index);
  int32_t TypeOf3D(int32_t index) const;
  bool IsShown3D(int32_t index) const;
  void SetShown3D(int32_t index, bool shown);
  uint32_t SerialAt3D(int32_t index) const;
  TextBoxList* SelectedEditor3D() const;

  // Rows first (min), first + 1 (max) and first + 2 (points), evaluated in
  // that order; the points are truncated and kept within 2..1000, the row
  // rewritten when they had to be. False at the first row that does not
  // evaluate (its code in error) or lies outside the list.
  static bool ReadParameterRange(TextBoxList& editor, int32_t firstRow, ParameterRange& out, EvalError& error);
  // The value kept within low..high (a value that is not a number becomes
  // low) and truncated; when that changed it, the text becomes the result
  // in decimal.
  static int32_t ClampIntText(int32_t low, int32_t high, double value, TextBox& text);

  // ---- Graphs tab (GraphsTab.cpp: set-up and drawing; GraphsTabInput.cpp:
  //      pen and keys; GraphStrips.cpp: the strips and pages;
  //      GraphSelection.cpp: adding, removing, selecting) ----------------
  //
  // Each side shows its list as a strip of twelve cells: 0 the previous
  // page, 1-8 the graphs first .. first + 7 of the page (a radio group, the
  // selected graph latched), 9 the next page, 10 "+" (bound to the side's
  // add-menu flag) and 11 "-". The strips are drawn from the lists and the
  // pages, never edited cell by cell. The Table tab borrows cells 10 and 11
  // of the 2D strip; every draw of this tab gives them back.

  void SetUpGraphsTab(int32_t screenWidth, int32_t screenHeight, int32_t bottomMargin);
  // Both strips rebuilt, both add menus closed, both selections at 0.
  void ResetGraphsTab();
  void DrawGraphsTab();
  bool GraphsTabPenDown(const Point& point);
  bool GraphsTabPenUp(const Point& point);
  bool GraphsTabPenMove(const Point& point);
  void GraphsTabKey(uint32_t key, const KeyList& keys);
  // The open add menus of the current side take every move.
  bool AddMenusPenMove(const Point& point);

  // The add menus' picks: a graph of the type (2D: the menu's index, the
  // statistics menu's with statistics set) at the end of the list,
  // selected, on its page; the 17th is refused with the limit message.
  void AddGraph2D(int32_t typeIndex, bool statistics);
  void AddGraph3D(int32_t type);
  // "-" answered Yes: the graph goes, the one that moved into its place
  // (or the new last) is selected. Nothing on an empty list.
  void RemoveGraph2D(int32_t index);
  void RemoveGraph3D(int32_t index);
  // Stores the index (ignored outside the list) and loads the graph into
  // the controls; with takeFocus also focuses row 0 of an equation graph's
  // editor and puts its letters on the key pad.
  void SelectGraph2D(int32_t index, bool takeFocus = true);
  void SelectGraph3D(int32_t index, bool takeFocus = true);
  // The current side's selected graph again.
  void ReselectCurrent(bool takeFocus = true);
  // After the graph files were read: each side with graphs shows its first
  // page and selects its first graph, without the focus or the key labels
  // (OnEnter brings those).
  void SelectFirstGraphs();
  // Keys 1 and 8 get the type's two letters and key 15 "T" (1, 15 and 29
  // on the wide pad); the statistics types leave the keys alone, as does a
  // missing key pad.
  void SetKeyPadVariables(int type);
  // The letters of the current side's selected graph, when there is one.
  void SetKeyPadForSelected();

  // The page of eight a strip shows: its arrows, and the graph at its first
  // index selected. A list of 8 graphs or fewer has only page 0.
  void ShowPage(ToolBar& strip, int32_t count, int32_t page, bool takeFocus = true);
  // The cells from the list and the page: the type icons, the arrows, the
  // empty cells disabled, the selected graph's cell latched.
  void RefreshIcons2D();
  void RefreshIcons3D();

  void OpenAddMenus2D();
  void CloseAddMenus2D();
  // Both add-menu flags cleared and the menus closed (the shell calls it
  // whenever the menu bar takes a tap).
  void CloseMenus();

  // The 2D side is chosen and its selected graph is a statistics plot (of
  // that kind).
  bool IsStatPlotSelected() const;
  bool IsScatterSelected() const;
  bool IsHistogramSelected() const;
  bool IsBoxPlotSelected() const;
  bool IsNormalPlotSelected() const;

  // Where a new graph's editor rows stand, and a scatter plot's report row.
  void PlaceEditor(TextBoxList& editor);
  void PlaceReportRow(TextBox& report);

  // What the tutorials tap: a strip cell of the current side, an add
  // menu's row (from its last draw), a mode item.
  Rect StripCellRect(int32_t cell) const;
  Rect ModeItemRect(int32_t mode) const;

  // Worked out once by the set-up (GraphsTabLayout.cpp). A portrait screen
  // stacks the editor, the strip and the plot row (the "Plot" box with the
  // colour, style or display options beside it) up from the key pad's top
  // (the menu bar's without a key pad). A landscape screen is too low for
  // that above its pad: there the mode group stands beside the tab bar and
  // the strip, the plot row and the editor stack down from the tab bar, so
  // that the editor alone gives way to the pad or the keyboard and takes
  // the room a folded pad leaves; the open add menus lie over the plot row.
  struct GraphsTabLayout {
    int32_t plotBoxY = 0;
    int32_t stripY = 0;
    int32_t editorTop = 0;
    // Where the editors and the add menus end: the strip's top, or in
    // landscape the room's foot of the last frame (FitGraphsTabToRoom).
    int32_t contentBottom = 0;
    int32_t menuTop = 0;
    Point modeGroup{};
    // The top of the statistics controls' rows.
    int32_t statTop = 0;
    Rect preview{};
    // The empty side's two lines and the "+" cell shown between them.
    int32_t emptyFirstLine = 0;
    int32_t emptyCell = 0;
    int32_t emptySecondLine = 0;
    int32_t screenWidth = 0;
    bool landscape = false;
    // Landscape, this frame: the editor stands in the plot row's place.
    bool editorOverPlotRow = false;
  };
  GraphsTabLayout graphsLayout;
  void LayOutGraphsTab(int32_t screenWidth, int32_t screenHeight, int32_t bottomMargin);
  // Landscape: the editor and the add menus end at the room's foot, above
  // the pad, the keyboard or the open display options.
  void FitGraphsTabToRoom(const Rect& workArea);
  // Landscape: the add menus of the side shown are open and their rows
  // need the pad's room (the keyboard's, or the pad's, leaves too little).
  bool AddMenusNeedPadRoom() const;
  // The plot row is drawn and tapped: not under open add menus, nor where
  // the editor needs its place.
  bool PlotRowShown() const;
  int32_t EditorTop() const;

  // The 3D display options of the selected 3D graph (DisplayOptions3D.cpp).
  void LoadDisplayOptions3D(int32_t index);
  bool IsDisplayOptionsOpen() const;
  void CloseDisplayOptions3D();
  // The swatch, and the pop-up while open, for the selected graph.
  void DrawDisplayOptions3D();
  bool DisplayOptionsPenDown3D(const Point& point);
  bool DisplayOptionsPenUp3D(const Point& point);
  bool DisplayOptionsPenMove3D(const Point& point);

  // The selected graph is shown when plotted.
  CheckBox plotBox;
  ColorSelector graphColor;
  LineStylePicker stylePicker;
  ToolBar strip2D;
  ToolBar strip3D;
  int32_t stripGroup = 0;
  MenuList equationMenu;
  MenuList statMenu;
  MenuList menu3D;
  PromptBox removeBox;
  RenderOptionsPopup displayOptions;

  // ---- Statistics plot editor and preview (StatEditor.cpp: loading, the
  //      refresh and the report; StatEditorDraw.cpp; StatEditorInput.cpp) -
  //
  // The controls (StatControls) hold no plot: every operation starts from
  // the 2D selection, so a removed plot is never reached through them.

  // Called by SelectGraph2D for a statistics plot: the controls from the
  // plot, then the refresh.
  void LoadStatControls(StatPlot& plot);
  // Both selectors take the plot's names (a name that names nothing stays,
  // shown as not found) and the plot copies their values.
  void LoadListSelectors(StatPlot& plot);
  // The preview holds the selected plot, fitted (scatter) or prepared, in
  // its data's window with the 2D plot's look; a fit writes the report, a
  // failed one shows its message and resets the regression to none.
  void RefreshStatPreview();
  // The Graphs tab draws the selected statistics plot's controls (and the
  // preview under them) in place of an editor, and hands them the pen.
  void DrawStatControls();
  bool StatControlsPenDown(const Point& point);
  bool StatControlsPenUp(const Point& point);
  bool StatControlsPenMove(const Point& point);
  // The symbol picker with its sample in the plot's colour and its name.
  void DrawSymbolPreview();
  // The selected scatter plot's report for the kind; "" when its result
  // cannot give one.
  void BuildRegressionReport(int kind, std::u16string& out) const;
  bool IsStatPreviewShown() const;
  // The tab bar refuses taps while a list picker of the editor is open.
  bool IsListSelectorOpen() const;
  // The selected 2D graph as a statistics plot (a scatter plot); null when
  // it is none.
  StatPlot* SelectedStatPlot() const;
  ScatterPlot* SelectedScatter() const;

  StatControls statControls;

private:
  void PlaceStatControls(const StatPlot& plot);
  void PlaceStatControlsLandscape(const StatPlot& plot);
  // The captions and active flags of the type, and the boxes' flags into
  // the plot.
  void CaptionStatControls(StatPlot& plot);
  void RefreshScatterRegression(ScatterPlot& plot);
  // Selection -1, kind none, no curve, no report.
  void ResetRegression(ScatterPlot& plot);
  // The plot's data range as the preview's window, when it is usable.
  void FitPreviewToData();
  // The selected scatter plot's one read-only row.
  TextBox* ReportBox() const;
  bool StatPreviewTakesPen() const;

public:
  // ---- Window and Display tabs (WindowTab.h, DisplayTab.h; these
  //      forward to them) -------------------------------------------------
  //
  // A shown Window or Time tab holds the focus on its own rows; the
  // Display tab holds none.

  void SetUpWindowTab();
  void DrawWindowTab(const Rect& workArea);
  bool WindowTabPenDown(const Point& point);
  void WindowTabKey(uint32_t key, const KeyList& keys);
  void SetStandardWindow2D();
  void SetStandardWindow3D();
  void ZoomWindow2D(double factor);
  void ZoomWindow3D(double factor);
  // A failed read puts its message into the message box text.
  bool ReadWindow2D(double& xmin, double& xmax, double& ymin, double& ymax);
  bool ReadWindow3D(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax);
  void TransferWindowSettings(DataFile& file);
  WindowTab& GetWindowTab() { return *windowTab_; }
  const WindowTab& GetWindowTab() const { return *windowTab_; }

  void SetUpDisplayTab();
  void DrawDisplayTab();
  bool DisplayTabPenDown(const Point& point);
  void ApplyDefault2D();
  void ApplyDefault3D();
  void PushDisplay2D();
  void PushDisplay3D();
  // The 3D background in 3D mode, else the 2D one; the shell clears the
  // back buffer with it while plotted.
  uint32_t GetBackgroundColor() const;
  void TransferDisplaySettings(DataFile& file);
  DisplayTab& GetDisplayTab() { return *displayTab_; }
  const DisplayTab& GetDisplayTab() const { return *displayTab_; }

  // The Window or Time tab's list focuses its selected row (row 0 at
  // first); the Display tab drops the focus. Nothing on the other tabs.
  void FocusSettingsTab();
  // "graph.ini" in "\My Documents\Velmorant\", the Window, Time, Table and
  // Display tabs' blocks in that order; false when it cannot be opened (or
  // a write not completed).
  bool TransferSettingsFile(int direction);

private:
  std::unique_ptr<WindowTab> windowTab_;

public:
  // ---- Time tab (TimeTab.h; these forward to it) ----------------------

  void SetUpTimeTab(int32_t screenWidth);
  void DrawTimeTab();
  bool TimeTabPenDown(const Point& point);
  void TimeTabKey(uint32_t key, const KeyList& keys);
  // The message box takes the first failure's text.
  bool ReadTimeSettings(double& tmin, double& tmax, double& tstep, TimeFlags& flags);
  void ResetTimeDefaults();
  void TransferTimeSettings(DataFile& file);
  TimeTab& GetTimeTab() { return *timeTab_; }
  const TimeTab& GetTimeTab() const { return *timeTab_; }

private:
  std::unique_ptr<TimeTab> timeTab_;
  std::unique_ptr<DisplayTab> displayTab_;

public:

  // ---- Table tab (TableTab.h; these forward to it) ---------------------

  void SetUpTableTab(int32_t screenWidth);
  void OnTableTabShown();
  void ApplyTableSetup();
  void DrawTableTab(const Rect& workArea);
  bool TableTabPenDown(const Point& point);
  void TableTabKey(uint32_t key, const KeyList& keys);
  void TransferTableSettings(DataFile& file);
  TableTab& GetTableTab() { return *tableTab_; }
  const TableTab& GetTableTab() const { return *tableTab_; }

private:
  // Made in the members' order, not in the constructor's body: the first
  // text box made while none has the focus takes it (see FocusAtStart).
  std::unique_ptr<TableTab> tableTab_;
  std::unique_ptr<TableTab> MakeTableTab();

public:
  // ---- 2D plot mode (Plot2DMode.cpp, CheckGraphs2D.cpp; both plot tool
  //      bars in PlotToolbars.cpp) ----------------------------------------
  //
  // A plot starts from the rows of the tabs every time: the window and the
  // time are read into locals and reach the plot area only when every read
  // and every graph passed, so a refused plot leaves the plot area as it
  // was. While plotted the screen holds no text focus. The drag mode, the
  // find toggles, the paused state and the T step live in the plot area and
  // persist between plots.

  // The 2D plot tool bar (12 cells, 24 on the small skin at 480 x 640)
  // and the animation bar at the bottom, placed and reset; plot pending
  // cleared. Its twin SetUpPlotToolbar3D builds the 3D bar the same way
  // (PlotToolbars.cpp); the 3D plot mode reads that one.
  void SetUpPlotToolbar2D(int32_t screenHeight);
  // Every 2D graph made ready to plot from its rows and lists, in list
  // order; the first one that cannot be plotted sets the message text and
  // gives false. Statistics plots never fail here: a list that cannot be
  // read leaves the plot without data, a fit that fails without its curve.
  bool CheckGraphs2D();
  // The message text for a graph (kind word "Function", "Parametric",
  // "Polar") or its parameter window ("The parametric window", "The polar
  // window") that failed with that code; index from 0.
  void ReportGraphError(std::u16string_view kind, int code, int32_t index);
  void ReportWindowError(std::u16string_view window, int code, int32_t index);
  void Plot2D();
  void ClosePlot2D();
  void TogglePlotToolbars();
  void DrawPlot2D();
  bool OnPenDown2D(const Point& point);
  bool OnPenMove2D(const Point& point);
  bool OnPenUp2D(const Point& point);
  void OnKeyDown2D(uint32_t key, const KeyList& keys);
  // The T step less or more the time-controls step (see ChangedTimeStep).
  void TimeStepDown();
  void TimeStepUp();

  ToolBar plotToolbar2D;
  ToolBar plotToolbar3D;
  // Shown while a plotted graph uses T; one bar serves both plot modes.
  AnimationBar animationBar;

  // ---- 3D plot mode (Plot3DMode.cpp, CheckGraphs3D.cpp) ----------------
  //
  // Like the 2D plot, a 3D plot starts from the rows every time: windows
  // and time are read into locals and reach the view only once every read
  // and every enabled graph passed. The view refers to the 3D list's graphs
  // only while plotted. The camera, the rotation, the drag mode and the
  // paused state persist between plots; each plot starts a fresh run of T.

  void SetUpPlotToolbar3D(int32_t screenHeight);
  // The view at (0, tool bar length), the screen's width wide, rotated
  // (40, -20, 0), with the screen's font for its zoom read-out.
  void SetUpPlotView3D(int32_t screenWidth, int32_t screenHeight, TextRenderer* renderer);
  // Every enabled 3D graph compiled and its point counts read, in list
  // order; the first that fails sets the message text and gives false.
  bool CheckGraphs3D();
  void Plot3D();
  void Close3D();
  void ToggleToolbar3D();
  void Draw3D();
  bool OnPenDown3D(const Point& point);
  bool OnPenMove3D(const Point& point);
  bool OnPenUp3D(const Point& point);
  void SlowDown3D();
  void SpeedUp3D();

  std::unique_ptr<PlotView3D> view3D;
  // What the plot started from, so that the close rewrites only the rows
  // the plot changed, and a typed expression keeps its text.
  std::array<double, 6> plottedWindow3D{};
  double plottedStep3D = 0.0;

  // ---- Files and the File menu (GraphFiles.cpp: the files, the documents
  //      and the File commands; GraphRecords.cpp: the graph records) -----
  //
  // "graph.ini" keeps the tabs' settings (read and written with the graphs,
  // through their sections' transfers); "graphing.da2" keeps the graphs
  // between runs; a "pq2" document is one the user saved, in the same
  // format. Every read goes into lists of its
  // own first, which take the screen's place only when they are kept:
  //  - "graphing.da2" keeps what could be read (missing lines keep their
  //    defaults; at most 16 graphs a side; reading stops at a record whose
  //    length is unknown). A file read only in part is rewritten only when
  //    the screen was entered.
  //  - A document is read whole or not at all: a damaged one changes
  //    nothing, one with more than 16 graphs on a side is refused with the
  //    limit message.
  // The current document is kept here, not in the save dialog, and a path
  // becomes current only when its read or write succeeded.

  enum class GraphFileRules { kKeepWhatReads, kWholeOrNothing };

  // Construction: the dialogs and the "Graphing" folder; last, the files.
  void SetUpFileDialogs();
  void ReadFilesAtStart();
  // Destruction's first steps: the files, then every open page, while the
  // editor rows a dialog gives the focus back to still exist.
  void WriteFilesAtEnd();
  void ClosePagesAtEnd();
  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  // The file dialogs and the new-file box in the screen's drawing and
  // routing; each does nothing while its dialog or box is closed, and an
  // open dialog takes every pen event.
  void DrawFileDialogs();
  void DrawNewFileBox();
  bool NewFileBoxPenDown(const Point& point);
  bool NewFileBoxPenUp(const Point& point);
  bool FileDialogsPenDown(const Point& point);
  bool FileDialogsPenUp(const Point& point);
  bool FileDialogsPenMove(const Point& point);
  bool IsSaveDialogOpen() const;
  bool IsFileDialogOpen() const;

  // A graph file in the data directory: false when it cannot be opened,
  // when a write could not be completed, and when a document is refused.
  bool TransferGraphFile(std::u16string_view path, int direction, GraphFileRules rules);
  // One 2D record after its type code, each way. False when reading cannot
  // follow the record (its row count was refused).
  bool Transfer2DGraph(DataFile& file, Graph2D& graph, TextBoxList& editor);
  // One 3D record after its type code, each way, likewise.
  bool Transfer3DGraph(DataFile& file, Graph3D& graph, TextBoxList& editor);
  // A new graph of the stored type code with its default editor rows at
  // the end of the list given (a file's own list while it is read, or the
  // screen's), and nothing more: unlike CreateGraph2D it leaves the views
  // alone, unlike AddGraph2D the selection and the page. Null for another
  // code or a full list.
  GraphEntry<Graph2D>* AppendGraphToList2D(GraphList2D& list, int code);
  // Likewise for the 3D side (GraphLists3D.cpp), by type 0-3.
  GraphEntry<Graph3D>* AppendGraphToList3D(GraphList3D& list, int type);
  // "graphing.da2" read again (after a tutorial) and written when the
  // screen was entered (before one); each reports whether it did. Between
  // the two the graphs shown are a tutorial's, and the destructor leaves
  // the file to the user's graphs.
  bool ReloadGraphFile();
  bool SaveGraphFileIfEntered();
  // Documents ("Graphing\name.pq2", in the program's own folder).
  bool OpenDocument(const std::u16string& path);
  bool SaveDocument(const std::u16string& path);
  const std::u16string& GetDocumentPath() const { return documentPath; }

  FileBrowser fileBrowser;
  SaveDialog saveDialog;
  PromptBox newFileBox;
  // "" while there is none.
  std::u16string documentPath;
  // The last read of "graphing.da2" left something of it out.
  bool graphFileReadInPart = false;
  bool userGraphsInFile = false;

  // ---- Tutorials (graph/tutorial/: GraphScreenTutorials.cpp, the tables) --

  // The launcher's Go: the user's graphs saved, the screen cleared, the
  // tutorial of that index started and set up. When a file the tutorial's
  // end reads back could not be written, nothing is cleared and the
  // message box says so.
  void LaunchTutorial(int32_t index);
  // The scatter tutorial replaces the data editor's lists: its files must
  // have been written first (the data editor's save reports it).
  bool DataEditorFilesWritten();
  void StartTutorial(int32_t index);
  // What the tutorial starts from: the Graphs tab, and by index its mode,
  // its first graph or its plot mode, or the scatter tutorial's lists.
  void SetUpTutorial(int32_t index);
  // The plotting tutorials' start, whatever the user left: the standard
  // window of both sides, the Time tab's defaults, the 2D plot in move
  // mode with every find toggle off, the 3D view in rotate mode.
  void StartFromStandardPlots();
  // One of the grapher's tutorials runs (the shell ends it when its band is
  // closed, or when the run ends first).
  bool TutorialRunning() const { return tutorialRunning; }
  int32_t GetTutorialIndex() const { return tutorialIndex; }
  // At the end of Draw, while a screen tutorial runs.
  void RunTutorialStep();
  // The shell calls it when the user closed the band, and at the end of
  // the run while one still runs (before any screen is destroyed): the
  // plot mode closed, the user's settings, tab and mode put back from the
  // start's copy, the user's graphs read back from their file.
  void EndTutorial();
  // The tool-bar tutorials' step: k + ")    [yellow]" + name + "[/]\n\n" +
  // description, and the icon the shell draws on that first line, right
  // of the name (the gap after "k)" is narrower than the icon).
  void ShowToolbarStep(std::u16string_view name, std::u16string_view description, int32_t k, int32_t icon);
  // The scatter tutorial's palette steps: "Tap the " + name + " square to
  // change the color.[/]", and the palette cell of the colour as the one
  // place to tap (none while the selector's palette is closed).
  void ShowColorCellStep(ColorSelector& selector, std::u16string_view name, uint32_t color);
  // A tab shown as the user's tap on it shows it.
  void SelectTab(int32_t tab);
  bool TakeTutorialFirstFrame() {
    const bool first = tutorialFirstFrame;
    tutorialFirstFrame = false;
    return first;
  }

  // ---- State ------------------------------------------------------------

  // Set by OnEnter, never cleared.
  bool entered = false;
  bool tutorialMenuShown = false;
  // A plot mode shows.
  bool plotted = false;
  // A plot attempt is under way or failed; the next Draw shows its message.
  bool plotPending = false;
  bool tutorialFirstFrame = false;
  bool tutorialRunning = false;
  // Taken when a tutorial starts, put back and dropped when it ends.
  std::unique_ptr<TutorialSnapshot, TutorialSnapshotDeleter> tutorialSnapshot;
  int32_t tutorialIndex = 0;
  int32_t highlightedIcon = 0;
  bool highlightedIconShown = false;
  // The icon's left in screen pixels.
  int32_t highlightedIconX = 0;
  // The Graphs tab shows an equation graph's editor rather than a
  // statistics plot's controls.
  bool equationEditorShown = false;
  // From the argument of every Draw.
  Rect workRect{};

  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
  int32_t bottomMargin_ = 0;

  // ---- Members of the core ---------------------------------------------

  GraphList2D graphs2D;
  GraphList3D graphs3D;
  GraphSide side2D;
  GraphSide side3D;
  std::unique_ptr<PlotView2D> plotView;
  std::unique_ptr<PlotView2D> statPreview;
  std::unique_ptr<TabControl> tabs;
  // "Graphing Mode": "2D" (0) and "3D" (1); the Graphs tab places it.
  RadioButtonGroup modeGroup;
  // The plot road's failures, the 16-graph limit and the regression
  // errors, always in its OK form.
  PromptBox messageBox;
  std::array<GoButtonRow, graphscreen::kTutorialCount> launchers;

private:
  enum class Shown { kPlot, kTutorialMenu, kTabs };
  void DrawGraphsSide2D();
  void DrawGraphsSide3D();
  bool GraphsSidePenDown2D(const Point& point);
  bool GraphsSidePenDown3D(const Point& point);
  // The colour selector and the style picker (not for histograms, box
  // plots and normal probability plots).
  bool StyleControlsShown2D() const;
  GraphSide& SideOf(const ToolBar& strip);
  void RefreshStrip(ToolBar& strip, const GraphSide& side, int32_t count, bool threeD);
  bool StripPenDown(ToolBar& strip, const Point& point);
  bool RemoveCellPenUp(ToolBar& strip, const Point& point);
  bool SelectedKindIs(int kind) const;
  Shown WhatShows() const;
  // A tab change, with what the new tab needs.
  void OnTabChanged(int32_t tab);
  bool TabPenDown(const Point& point);
  void PlaceLaunchers();
  // The pop-ups and boxes that make Plot wait.
  bool PlotRefused() const;
  void FocusSelectedEditorRow();
  void DropEditorFocus();
};

}  // namespace qm
