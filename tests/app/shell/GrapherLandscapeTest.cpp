// The grapher on the two landscape screens, in the application running in
// this process: each view is reached by the user's taps (its tabs, both
// sides of the Graphs tab with their editors, add menus, statistics editor,
// pop-ups and palettes, both plot modes), with the pad shown, folded and
// with the keyboard where the grapher shows them; on the frame after the
// last tap every control the view shows, caption included, lies inside the
// room the shell leaves the grapher that frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph/controls/RenderOptionsPopup.h"
#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/StatPlot.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/TableTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/app/shell/GrapherSteps.h"
#include "tests/app/shell/LandscapeRects.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/ListSelector.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// ---- Where the controls stand -------------------------------------------

using Controls = std::function<std::vector<Placed>(GraphScreen&)>;

// Gives the tab bar's rect and then one entry for each tab index from 0 to 4. Every view that
// shows the tabs builds on this list, so the bar is checked in all of them.
std::vector<Placed> Tabs(GraphScreen& g) {
  std::vector<Placed> out{{"tab bar", g.tabs->GetRect()}};
  for (int32_t t = 0; t < 5; ++t) out.push_back({"tab " + std::to_string(t), g.tabs->GetTabRect(t)});
  return out;
}
// Adds one entry for each cell of the strip. Each entry is named by its index, so a failure
// reports the cell that lies outside the room.
void AddStrip(std::vector<Placed>& out, const ToolBar& strip) {
  for (int32_t c = 0; c < strip.GetCellCount(); ++c)
    out.push_back({"strip cell " + std::to_string(c), strip.GetCellRect(c)});
}

// Is3DMode picks the strip, so the same list serves the Graphs tab in 2D and in 3D. The mode
// group's items are then added after the strip's cells.
std::vector<Placed> GraphsTab(GraphScreen& g) {
  std::vector<Placed> out = Tabs(g);
  AddStrip(out, g.Is3DMode() ? g.strip3D : g.strip2D);
  AddItems(out, "mode", g.modeGroup);
  return out;
}
// The empty side's lines and the "+" shown between them.
std::vector<Placed> EmptySide(GraphScreen& g) {
  std::vector<Placed> out = GraphsTab(g);
  const auto& l = g.graphsLayout;
  // Both lines and the "+" start five skin-scaled pixels from the left. Their rects are computed
  // from the text width and the line height, since no control stands behind them.
  const int32_t x = SkinScaled(5);
  out.push_back({"first line", Rect{x, l.emptyFirstLine, x + TextWidth(u"No 2D graphs have been created."),
                                    l.emptyFirstLine + LineHeight()}});
  // The spaces in the text keep the gap the "+" fills, and that gap counts toward the line's
  // measured width.
  out.push_back({"second line", Rect{x, l.emptySecondLine, x + TextWidth(u"To create a graph click the       button."),
                                     l.emptySecondLine + LineHeight()}});
  // The "+" is taken as one pixel wide at the lines' left edge. Only its left edge and its height
  // are checked, with the height taken from the icon button frame.
  out.push_back({"lone +", Rect{x, l.emptyCell, x + 1, l.emptyCell + FrameHeight(IconButton::GetFrameSkin())}});
  return out;
}
// Both menus' items are checked. In the cases below, the MenusOpen guard looks only at the
// equation menu.
std::vector<Placed> AddMenus2D(GraphScreen& g) {
  std::vector<Placed> out = GraphsTab(g);
  AddMenu(out, "equation menu", g.equationMenu);
  AddMenu(out, "statistics menu", g.statMenu);
  return out;
}
// Only the 3D add menu is checked, on top of the tabs, strip and mode group.
std::vector<Placed> AddMenu3D(GraphScreen& g) {
  std::vector<Placed> out = GraphsTab(g);
  AddMenu(out, "3D menu", g.menu3D);
  return out;
}
// The editor with its first row drawn (empty where it is not), and the
// plot row where it shows.
std::vector<Placed> Editor(GraphScreen& g) {
  std::vector<Placed> out = GraphsTab(g);
  // A selected editor must exist here. Every case that uses this list first adds a row, so
  // SelectedEditor is dereferenced without a check.
  const TextBoxList& editor = *g.SelectedEditor();
  out.push_back({"editor", ListRect(editor)});
  // An inactive first row gives a default Rect rather than whatever rect it last held.
  out.push_back({"first row", editor.rows.front().active ? editor.rows.front().GetRect() : Rect{}});
  // The plot box is added only on frames where PlotRowShown holds. This lets the same list serve
  // layouts whose editor has no room for that row.
  if (g.PlotRowShown()) out.push_back({"plot box", Extent(g.plotBox)});
  return out;
}
std::vector<Placed> Editor2D(GraphScreen& g) {
  std::vector<Placed> out = Editor(g);
  // The graph colour and the style picker are added only together with the plot row. Without the
  // row, the list stays the editor and its first row.
  if (!g.PlotRowShown()) return out;
  out.push_back({"graph colour", Extent(g.graphColor)});
  out.push_back({"style picker", g.stylePicker.GetRect()});
  return out;
}
std::vector<Placed> StylePickerOpen(GraphScreen& g) {
  std::vector<Placed> out;
  // A picker that did not open gives an empty list, which the test refuses. So a tap that misses
  // the picker fails the case instead of passing it.
  if (!g.stylePicker.IsOpen()) return out;
  AddDropDown(out, "style picker", g.stylePicker);
  return out;
}
// The screen is ignored. The cells come from the palette layout current at the moment of the call,
// one for each of the kPaletteCells cells.
std::vector<Placed> Palette(GraphScreen&) {
  std::vector<Placed> out;
  const PaletteLayout layout = CurrentPaletteLayout();
  for (int32_t n = 0; n < kPaletteCells; ++n) out.push_back({"cell " + std::to_string(n), PaletteCellRect(layout, n)});
  return out;
}
std::vector<Placed> Editor3D(GraphScreen& g) {
  std::vector<Placed> out = Editor(g);
  if (!g.PlotRowShown()) return out;
  const RenderOptionsPopup& options = g.displayOptions;
  out.push_back({"swatch", options.GetSwatchRect()});
  // The caption is checked through LabelRect, apart from the swatch, so a long caption that spills
  // out fails even when the swatch fits.
  out.push_back({"swatch caption", LabelRect(options.Caption())});
  return out;
}
// Starts from Editor3D, so the editor under the open pop-up must still fit the room. Then it adds
// the draw modes, the fill picker, the colour selectors 1 to 4 (k starts at 1), the lighting
// control and the close box.
std::vector<Placed> DisplayOptions(GraphScreen& g) {
  std::vector<Placed> out = Editor3D(g);
  const RenderOptionsPopup& options = g.displayOptions;
  AddItems(out, "draw mode", options.Modes());
  out.push_back({"fill style", options.GetPickerRect()});
  for (int k = 1; k <= 4; ++k) out.push_back({"colour " + std::to_string(k), Extent(options.Selector(k))});
  out.push_back({"lighting", Extent(options.Lighting())});
  out.push_back({"close", options.CloseBox().GetRect()});
  return out;
}
std::vector<Placed> FillStyleOpen(GraphScreen& g) {
  std::vector<Placed> out;
  // Empty unless the fill style picker is open, for the same reason as the style picker above.
  if (!g.displayOptions.IsPickerOpen()) return out;
  AddDropDown(out, "fill style", g.displayOptions.Picker());
  return out;
}
std::vector<Placed> StatEditor(GraphScreen& g) {
  std::vector<Placed> out = GraphsTab(g);
  StatControls& c = g.statControls;
  out.push_back({"plot box", Extent(g.plotBox)});
  out.push_back({"X list", c.xList.GetRect()});
  // The Y list is checked only while it is active, so plot kinds that hide it do not fail.
  if (c.yList.active) out.push_back({"Y list", c.yList.GetRect()});
  out.push_back({"connect", Extent(c.connect)});
  out.push_back({"first colour", Extent(c.firstColor)});
  out.push_back({"line colour", Extent(c.lineColor)});
  out.push_back({"preview", g.statPreview->GetRect()});
  const StatPlot* plot = g.SelectedStatPlot();
  // With no selected plot, kind is -1 and matches none of the kinds below. Only the symbol picker
  // and its name are then added after the common controls.
  const int kind = plot != nullptr ? plot->GetKind() : -1;
  if (kind != GraphHistogram) {
    out.push_back({"symbol picker", c.symbolPicker.GetRect()});
    out.push_back({"symbol name", LabelRect(c.symbolName)});
  }
  if (kind == GraphScatter) {
    out.push_back({"style picker", g.stylePicker.GetRect()});
    out.push_back({"graph colour", Extent(g.graphColor)});
    // The regression caption has no control of its own. Its rect starts 5 pixels right of the
    // button and is as wide as the caption text, between the button's top and bottom. For example,
    // a button ending at x = 100 gives a caption from 105 to 105 plus the text width.
    const Rect mode = c.regression.GetButtonRect();
    out.push_back({"regression", mode});
    out.push_back({"regression text",
                   Rect{mode.right + 5, mode.top, mode.right + 5 + TextWidth(c.regression.caption), mode.bottom}});
    AddItems(out, "view", c.view);
  }
  // Histograms and box plots add the frequency box, box plots also add "modified", and normal
  // probability plots add the data axis items instead.
  if (kind == GraphHistogram || kind == GraphBoxPlot) out.push_back({"frequency", Extent(c.useFrequency)});
  if (kind == GraphBoxPlot) out.push_back({"modified", Extent(c.modified)});
  if (kind == GraphNormalProbability) AddItems(out, "data axis", c.dataAxis);
  return out;
}
// The controls only while the view shows what its steps opened: nothing
// otherwise, which the test refuses.
Controls Requiring(std::function<bool(GraphScreen&)> shows, Controls controls) {
  // Both functions are captured by value, so the returned Controls stays valid after the arguments
  // are gone. Nested calls compose: every guard must hold, or the list is empty.
  return [shows, controls](GraphScreen& g) { return shows(g) ? controls(g) : std::vector<Placed>{}; };
}
// The first three guards read only shell globals and ignore the screen. They take it just to fit
// the signature Requiring expects.
bool KeyboardShown(GraphScreen&) { return gKeyboard->active; }
bool PadFolded(GraphScreen&) { return gInputPadCollapsed; }
bool ModalOpen(GraphScreen&) { return IsModalActive(); }
bool PlotShown(GraphScreen& g) { return g.IsPlotted(); }
// In 2D only the equation menu is asked, even though AddMenus2D also checks the statistics menu.
bool MenusOpen(GraphScreen& g) { return g.Is3DMode() ? g.menu3D.IsOpen() : g.equationMenu.IsOpen(); }

// One case runs its steps one a frame and then checks its controls against its room. The room is
// kWork unless the case names another.
struct ViewCase {
  std::string name;
  std::vector<Step> steps;
  Controls controls;
  Room room = Room::kWork;
};

// Taps a rect read from the statistics controls on the frame the step runs, not when the case list
// is built.
Step StatOn(std::function<Rect(StatControls&)> where) {
  return On([where](GraphScreen& g) { return where(g.statControls); });
}

std::vector<ViewCase> GraphsTabViews() {
  // These taps are built once and reused by several cases. Each case still starts its own run, so
  // nothing carries over from one case to the next.
  const Step stylePicker = On([](GraphScreen& g) { return g.stylePicker.GetRect(); });
  const Step graphColor = On([](GraphScreen& g) { return g.graphColor.GetRect(); });
  const Step swatch = On([](GraphScreen& g) { return g.displayOptions.GetSwatchRect(); });
  const Step fillStyle = On([](GraphScreen& g) { return g.displayOptions.GetPickerRect(); });
  const Step optionsColor = On([](GraphScreen& g) { return g.displayOptions.GetColorSelectorRect(); });
  // The empty side is just entering the grapher. The 3D version also taps the 3D mode item before
  // anything else.
  const std::vector<Step> emptySide{Enter(kProgramGraphing)};
  const std::vector<Step> empty3D{Enter(kProgramGraphing), Mode(kMode3D)};
  const std::vector<Step> scatter = AddStatPlot(kStatScatter);
  return {
      {"2D empty", emptySide, EmptySide},
      {"2D empty, keyboard", Join(emptySide, {Keyboard()}), Requiring(KeyboardShown, EmptySide)},
      {"2D add menus", Join(emptySide, {StripCell(kCellAdd)}), Requiring(MenusOpen, AddMenus2D)},
      {"2D add menus, keyboard", Join(emptySide, {Keyboard(), StripCell(kCellAdd)}),
       Requiring(KeyboardShown, Requiring(MenusOpen, AddMenus2D))},
      {"2D function", Function2D(), Editor2D},
      {"2D function, folded", Join(Function2D(), {Fold()}), Requiring(PadFolded, Editor2D)},
      {"2D function, keyboard", Join(Function2D(), {Keyboard()}), Requiring(KeyboardShown, Editor2D)},
      {"2D parametric", Parametric2D(), Editor2D},
      {"2D style picker", Join(Function2D(), {stylePicker}), StylePickerOpen, Room::kAboveMenuBar},
      // At 320 x 240 the keyboard leaves the editor the plot row's place:
      // the picker is not there to open, the row typed into shows.
      {"2D style picker, keyboard", Join(Function2D(), {Keyboard(), stylePicker}),
       [](GraphScreen& g) { return g.PlotRowShown() ? StylePickerOpen(g) : Editor2D(g); }, Room::kAboveMenuBar},
      {"2D graph colour", Join(Function2D(), {graphColor}), Requiring(ModalOpen, Palette), Room::kModal},
      {"scatter", scatter, StatEditor},
      {"scatter values", Join(scatter, {StatOn([](StatControls& c) { return c.view.GetItemRect(statedit::kViewValues); })}),
       [](GraphScreen& g) {
         // If the tap did not select the values view, the list is empty and the case fails.
         // Otherwise the editor is checked along with the 2D editor's first row, named "report".
         if (g.statControls.view.GetSelected() != statedit::kViewValues) return std::vector<Placed>{};
         std::vector<Placed> out = StatEditor(g);
         out.push_back({"report", g.SelectedEditor2D()->rows.front().GetRect()});
         return out;
       }},
      {"scatter regressions", Join(scatter, {StatOn([](StatControls& c) { return c.regression.GetButtonRect(); })}),
       [](GraphScreen& g) {
         std::vector<Placed> out;
         // Only the rows the regression list shows are checked. Rows scrolled out of view are left
         // out.
         if (g.statControls.regression.IsOpen()) AddVisibleRows(out, g.statControls.regression.GetList());
         return out;
       },
       Room::kModal},
      {"scatter X list", Join(scatter, {StatOn([](StatControls& c) { return c.xList.GetBox().GetRect(); })}),
       [](GraphScreen&) {
         std::vector<Placed> out;
         // gListPicker may be null when no picker was ever made, so it is tested before it is
         // dereferenced.
         if (gListPicker != nullptr && gListPicker->IsOpen()) AddVisibleRows(out, *gListPicker);
         return out;
       },
       Room::kModal},
      {"scatter symbol", Join(scatter, {StatOn([](StatControls& c) { return c.symbolPicker.GetRect(); })}),
       [](GraphScreen& g) {
         std::vector<Placed> out;
         // Empty unless the symbol picker opened, so the case fails if the tap missed it.
         if (g.statControls.symbolPicker.IsOpen()) AddDropDown(out, "symbol picker", g.statControls.symbolPicker);
         return out;
       },
       Room::kAboveMenuBar},
      {"histogram", AddStatPlot(kStatHistogram), StatEditor},
      {"box plot", AddStatPlot(kStatBox), StatEditor},
      {"normal probability", AddStatPlot(kStatNormal), StatEditor},
      {"3D empty", empty3D, EmptySide},
      {"3D add menu", Join(empty3D, {StripCell(kCellAdd)}), Requiring(MenusOpen, AddMenu3D)},
      {"3D add menu, keyboard", Join(empty3D, {Keyboard(), StripCell(kCellAdd)}),
       Requiring(KeyboardShown, Requiring(MenusOpen, AddMenu3D))},
      {"3D function", Surface(), Editor3D},
      {"3D function, folded", Join(Surface(), {Fold()}), Requiring(PadFolded, Editor3D)},
      {"3D function, keyboard", Join(Surface(), {Keyboard()}), Requiring(KeyboardShown, Editor3D)},
      {"3D display options", Join(Surface(), {swatch}),
       Requiring([](GraphScreen& g) { return g.IsDisplayOptionsOpen(); }, DisplayOptions)},
      {"3D fill style", Join(Surface(), {swatch, fillStyle}), FillStyleOpen, Room::kAboveMenuBar},
      {"3D options colour", Join(Surface(), {swatch, optionsColor}), Requiring(ModalOpen, Palette), Room::kModal},
  };
}

std::vector<Placed> WindowTab(GraphScreen& g) {
  std::vector<Placed> out = Tabs(g);
  // The shown rows are checked as one rect, and then each of the tab's buttons by index.
  out.push_back({"rows", ListRect(g.GetWindowTab().ShownRows())});
  for (size_t k = 0; k < g.GetWindowTab().Controls().buttons.size(); ++k)
    out.push_back({"button " + std::to_string(k), g.GetWindowTab().Controls().buttons[k].GetRect()});
  return out;
}
std::vector<Placed> TimeTab(GraphScreen& g) {
  std::vector<Placed> out = Tabs(g);
  const TimeTabControls& t = g.GetTimeTab().Controls();
  out.push_back({"rows", ListRect(t.rows)});
  out.push_back({"options", LabelRect(t.options)});
  out.push_back({"unbounded", Extent(t.unbounded)});
  // "Loop" is added only while "Unbounded" is unchecked. The play mode label and items are added
  // only when, in addition, "Loop" is checked.
  if (!t.unbounded.checked) out.push_back({"loop", Extent(t.loop)});
  if (!t.unbounded.checked && t.loop.checked) {
    out.push_back({"play mode", LabelRect(t.playModeLabel)});
    AddItems(out, "play mode", t.playMode);
  }
  return out;
}
std::vector<Placed> TableTab(GraphScreen& g) {
  std::vector<Placed> out = Tabs(g);
  AddItems(out, "page", g.GetTableTab().Pages());
  // The setup page returns early with just its start and step boxes. The table and the strip are
  // not shown behind it.
  if (g.GetTableTab().IsSetupShown()) {
    out.push_back({"start", g.GetTableTab().StartBox().GetRect()});
    out.push_back({"step", g.GetTableTab().StepBox().GetRect()});
    return out;
  }
  out.push_back({"table", g.GetTableTab().Table().GetRect()});
  // The table page always checks the 2D strip, whatever the mode.
  AddStrip(out, g.strip2D);
  return out;
}
std::vector<Placed> DisplayTab(GraphScreen& g) {
  std::vector<Placed> out = Tabs(g);
  const DisplayTabControls& d = g.GetDisplayTab().Controls();
  out.push_back({"default", d.defaultButton.GetRect()});
  out.push_back({"bright", d.brightButton.GetRect()});
  if (g.Is3DMode()) {
    const DisplayPage3D& p = d.page3D;
    // Each 3D colour selector is named from its caption: an empty caption gives "axis colour", any
    // other "background". All four check boxes share the name "box".
    for (const ColorSelector* c : {&p.background, &p.xColor, &p.yColor, &p.zColor}) out.push_back({c->caption.empty() ? "axis colour" : "background", Extent(*c)});
    for (const CheckBox* b : {&p.labelAxis, &p.xAxis, &p.yAxis, &p.zAxis}) out.push_back({"box", Extent(*b)});
    AddItems(out, "axis mode", p.axisMode);
    out.push_back({"axis mode label", LabelRect(p.axisModeLabel)});
    return out;
  }
  const DisplayPage2D& p = d.page2D;
  // The 2D selectors and boxes are named after their captions, so a failure names the control that
  // left the room.
  for (const ColorSelector* c : {&p.background, &p.axisColor, &p.gridColor, &p.sideTicksColor, &p.numbersColor,
                                 &p.intersections, &p.minima, &p.maxima, &p.zeros, &p.tracer})
    out.push_back({"colour " + std::string(c->caption.begin(), c->caption.end()), Extent(*c)});
  for (const CheckBox* b : {&p.axis, &p.grid, &p.sideTicks, &p.numbers})
    out.push_back({"box " + std::string(b->caption.begin(), b->caption.end()), Extent(*b)});
  out.push_back({"numbers every", p.numbersEvery.GetRect()});
  return out;
}
std::vector<Placed> Plot2D(GraphScreen& g) {
  std::vector<Placed> out{{"plot", g.plotView->GetRect()}};
  AddStrip(out, g.plotToolbar2D);
  // The animation bar, with its step and time read-outs, is checked only while it is active. A
  // plot with no T still passes without it.
  if (g.animationBar.active) {
    AddStrip(out, g.animationBar);
    out.push_back({"step read-out", g.animationBar.GetStepBoxRect()});
    out.push_back({"time read-out", g.animationBar.GetTimeBoxRect()});
  }
  return out;
}
std::vector<Placed> Plot3D(GraphScreen& g) {
  std::vector<Placed> out{{"view", g.view3D->GetRect()}};
  AddStrip(out, g.plotToolbar3D);
  // The 3D plot adds the animation bar's cells only while the bar is active, and checks no
  // read-outs.
  if (g.animationBar.active) AddStrip(out, g.animationBar);
  return out;
}

std::vector<ViewCase> SettingsTabViews() {
  const std::vector<Step> window{Enter(kProgramGraphing), GrapherTab(kTabWindow)};
  const std::vector<Step> time{Enter(kProgramGraphing), GrapherTab(kTabTime)};
  // "Unbounded" off shows "Loop", which shows the play mode.
  const Step bounded = On([](GraphScreen& g) { return g.GetTimeTab().Controls().unbounded.GetRect(); });
  // Item 1 of the table tab's pages is the setup page, which the Setup guard below confirms before
  // anything is checked.
  const std::vector<Step> setup =
      Join(Function2D(), {GrapherTab(kTabTable), On([](GraphScreen& g) { return g.GetTableTab().Pages().GetItemRect(1); })});
  const Step toThreeD = Mode(kMode3D);
  const auto ThreeD = [](GraphScreen& g) { return g.Is3DMode(); };
  const auto Bounded = [](GraphScreen& g) { return !g.GetTimeTab().Controls().unbounded.checked; };
  const auto Setup = [](GraphScreen& g) { return g.GetTableTab().IsSetupShown(); };
  return {
      {"Window 2D", window, WindowTab},
      {"Window 3D", {Enter(kProgramGraphing), toThreeD, GrapherTab(kTabWindow)}, Requiring(ThreeD, WindowTab)},
      {"Window 3D, keyboard", {Enter(kProgramGraphing), toThreeD, GrapherTab(kTabWindow), Keyboard()},
       Requiring(ThreeD, Requiring(KeyboardShown, WindowTab))},
      {"Window 2D, folded", Join(window, {Fold()}), Requiring(PadFolded, WindowTab)},
      {"Time", time, TimeTab},
      {"Time bounded", Join(time, {bounded}), Requiring(Bounded, TimeTab)},
      {"Time bounded, keyboard", Join(time, {bounded, Keyboard()}), Requiring(Bounded, Requiring(KeyboardShown, TimeTab))},
      {"Time bounded, folded", Join(time, {bounded, Fold()}), Requiring(Bounded, Requiring(PadFolded, TimeTab))},
      {"Table", Join(Function2D(), {GrapherTab(kTabTable)}), TableTab},
      {"Table empty", {Enter(kProgramGraphing), GrapherTab(kTabTable)}, TableTab},
      {"Table setup", setup, Requiring(Setup, TableTab)},
      {"Table setup, keyboard", Join(setup, {Keyboard()}), Requiring(Setup, Requiring(KeyboardShown, TableTab))},
      {"Display 2D", {Enter(kProgramGraphing), GrapherTab(kTabDisplay)}, DisplayTab},
      {"Display 3D", {Enter(kProgramGraphing), toThreeD, GrapherTab(kTabDisplay)}, Requiring(ThreeD, DisplayTab)},
      {"Display colour", {Enter(kProgramGraphing), GrapherTab(kTabDisplay), On([](GraphScreen& g) {
                            // Tapping the tracer selector opens the palette as a modal, which is
                            // checked against the modal room.
                            return g.GetDisplayTab().Controls().page2D.tracer.GetRect();
                          })},
       Requiring(ModalOpen, Palette), Room::kModal},
  };
}

std::vector<ViewCase> PlotViews() {
  return {
      {"2D plot", Join(Function2D(), {Plot()}), Requiring(PlotShown, Plot2D), Room::kScreen},
      {"2D plot with T", Join(TimedFunction2D(), {Plot()}),
       Requiring([](GraphScreen& g) { return g.IsPlotted() && g.animationBar.active; }, Plot2D), Room::kScreen},
      {"3D plot", Join(Surface(), {Plot()}), Requiring(PlotShown, Plot3D), Room::kScreen},
  };
}

// A question or message band's buttons.
Controls Box(PromptBox GraphScreen::*box) {
  // A pointer to member lets one builder serve the remove, new file and message boxes. A hidden
  // box gives an empty list, so a case fails if its box never appeared.
  return [box](GraphScreen& g) {
    const PromptBox& shown = g.*box;
    if (!shown.IsShown()) return std::vector<Placed>{};
    std::vector<Placed> out{{"first button", shown.firstButton.GetRect()}};
    // Only a yes/no box has a second button to check.
    if (shown.mode == PromptBox::kYesNo) out.push_back({"second button", shown.secondButton.GetRect()});
    return out;
  };
}

std::vector<ViewCase> BoxAndMenuViews() {
  // An empty row cannot be plotted: the message says so.
  const std::vector<Step> emptyFunction{Enter(kProgramGraphing), StripCell(kCellAdd),
                                        MenuRow(&GraphScreen::equationMenu, 0)};
  return {
      {"remove question", Join(Function2D(), {StripCell(kCellRemove)}), Box(&GraphScreen::removeBox),
       Room::kAboveMenuBar},
      {"new file question", Join(Function2D(), {FileTitle(), FileRow(0)}), Box(&GraphScreen::newFileBox),
       Room::kAboveMenuBar},
      {"plot message", Join(emptyFunction, {Plot()}), Box(&GraphScreen::messageBox), Room::kAboveMenuBar},
      {"tutorial menu", {Enter(kProgramGraphing), MenuBarHit(MenuBar::kHitHelp)},
       [](GraphScreen& g) {
         std::vector<Placed> out;
         // Empty until the help hit shows the tutorial menu. After that, each launcher adds its go
         // button and its label.
         if (!g.IsTutorialMenuShown()) return out;
         for (const GoButtonRow& launcher : g.launchers) {
           out.push_back({"go", launcher.button.GetRect()});
           out.push_back({"label", LabelRect(launcher.label)});
         }
         return out;
       }},
  };
}

std::vector<ViewCase> Views() {
  std::vector<ViewCase> views = GraphsTabViews();
  // The other three lists are appended after the Graphs tab views, so cases run in that order
  // within each screen.
  for (auto more : {SettingsTabViews(), PlotViews(), BoxAndMenuViews()}) views.insert(views.end(), more.begin(), more.end());
  return views;
}

struct ScreenCase {
  const char* name;
  int32_t width, height;
};

class GrapherLandscape : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GrapherLandscape, EveryControlOfEveryViewLiesInsideTheRoomTheShellLeaves) {
  const ScreenCase& c = GetParam();
  for (const ViewCase& view : Views()) {
    SCOPED_TRACE(view.name);
    // The script runs two frames more than there are steps. With 3 steps it runs 5 frames, and the
    // controls are checked on frame 4, the frame after the last tap, with one frame still to come.
    const size_t frames = view.steps.size() + 2;
    InProcessRun run(std::string("grapher-landscape-") + c.name, "frames " + std::to_string(frames) + "\n",
                     ProgramStart::Returning, std::to_string(c.width) + "x" + std::to_string(c.height));
    // The sample set is written before the application starts, so the list picker in the "scatter
    // X list" case has lists to show.
    WriteSelectedSampleSet(run.Root());
    // seen proves that the check frame was reached. If a run ends early, no check happens and the
    // case would otherwise pass.
    bool seen = false;
    {
      // The application lives only inside this block, so it is gone before the next case starts
      // its own run.
      WatchedApplication app;
      app.onFrame = [&](int frame) {
        RunStep(view.steps, app, frame);
        // Frames before the check frame only run their step.
        if (static_cast<size_t>(frame) != frames - 1) return;
        seen = true;
        // The room is worked out on the same frame as the controls, so the pad, keyboard or menu
        // bar state of that frame decides it.
        ExpectInside(view.controls(Grapher(app)), RoomOf(view.room, app, c.width, c.height));
      };
      // A non-zero exit stops the test for this screen before the rest of the views run.
      ASSERT_EQ(app.Run(), 0);
    }
    EXPECT_TRUE(seen);
  }
}

// Each screen runs every view, and the screen's name becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, GrapherLandscape,
                         ::testing::Values(ScreenCase{"landscape", 640, 480}, ScreenCase{"small_landscape", 320, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
