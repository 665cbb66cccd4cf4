// Runs that end while a dialog, a file browser, a question or a pop-up is
// open, in every program that has one: the user taps what opens it (typing
// into a row first where the page gives the focus back to one), then ends
// the run by the program bar's close box or by the window's own close. The
// teardown must close every page before the rows it gives the focus back to
// are freed, and leave the focus pointing at no box; the sanitizer build
// runs the same table and fails on any write to freed memory.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/app/shell/GrapherSteps.h"
#include "tests/app/shell/UserSteps.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/ListSelector.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using graphscreen::kCellAdd;
using graphscreen::kCellRemove;
using graphscreen::kStatScatter;

DataEditorScreen& Editor(WatchedApplication& app) { return *app.Screens().dataEditor; }

Step EditorTab(int32_t tab) {
  return Tap([tab](WatchedApplication& app) { return Editor(app).pages.GetTabRect(tab); });
}
Step FirstCell() {
  return Tap([](WatchedApplication& app) {
    CellGrid* grid = Editor(app).SelectedGrid();
    const TextBox* cell = grid != nullptr ? grid->GetCell(0, 0) : nullptr;
    EXPECT_NE(cell, nullptr);
    return cell != nullptr ? cell->GetRect() : Rect{};
  });
}
Step EditorButton(TextButton DataEditorScreen::*button) {
  return Tap([button](WatchedApplication& app) { return (Editor(app).*button).GetRect(); });
}
// The data editor on its set's first cell, typed in: its dialogs give the
// focus back to that cell.
std::vector<Step> TypedCell() {
  return {Enter(kProgramDataEditor), EditorTab(2), FirstCell(), Type("5")};
}
// A function of x whose text does not compile.
std::vector<Step> BrokenFunction() {
  return {Enter(kProgramGraphing), StripCell(kCellAdd), MenuRow(&GraphScreen::equationMenu, 0), Type("X"),
          PadKey(u"+")};
}

struct PageCase {
  const char* name;
  std::vector<Step> steps;
  // What shows that the page is still open when the run ends.
  std::function<bool(WatchedApplication& app)> open;
  const char* screen = "240x320";
  bool rpn = false;  // the calculator in RPN mode
};

bool Modal(WatchedApplication&) { return gModalActive; }
bool Question(WatchedApplication&) { return gPenCaptured; }
bool PadPopup(WatchedApplication&) { return gKeyPad != nullptr && gKeyPad->IsPopupOpen(); }
bool ListPicker(WatchedApplication&) { return gListPicker != nullptr && gListPicker->IsOpen(); }

std::vector<PageCase> Cases() {
  const Step calculatorRow = Type("12");
  const Step shown = [](WatchedApplication&) {};
  return {
      // The calculator: its row typed in, then each page of its File menu,
      // a pop-up, and in RPN mode the message of an entry that fails.
      {"calculator New question", {calculatorRow, FileTitle(), FileRow(0)}, Question},
      {"calculator Open browser", {calculatorRow, FileTitle(), FileRow(1)}, Modal},
      {"calculator Save As dialog", {calculatorRow, FileTitle(), FileRow(3), Type("NOTES")}, Modal},
      {"calculator Vars pop-up", {calculatorRow, PadKey(u"Vars")}, PadPopup},
      {"calculator RPN message",
       {Type("1"), Plot(), Type("0"), Plot(), PadKey(u"/"), shown},
       [](WatchedApplication& app) { return app.Screens().calculator->Rpn().errorPrompt.IsShown(); },
       "240x320",
       true},
      // The data editor: its dialogs over a typed cell, its question, a
      // pop-up and the list picker.
      {"data editor New List Set dialog", Join(TypedCell(), {FileTitle(), FileRow(0), Type("SET")}), Modal},
      {"data editor New Matrix dialog", Join(TypedCell(), {FileTitle(), FileRow(1), Type("M")}), Modal},
      {"data editor Copy dialog",
       Join(TypedCell(), {EditorTab(4), EditorButton(&DataEditorScreen::copyButton), Type("C")}), Modal},
      {"data editor Delete question",
       Join(TypedCell(), {EditorTab(4), EditorButton(&DataEditorScreen::deleteButton)}), Question},
      {"data editor List pop-up", Join(TypedCell(), {PadKey(u"List")}), PadPopup},
      {"data editor Stat list picker",
       {Enter(kProgramDataEditor), EditorTab(3),
        Tap([](WatchedApplication& app) { return Editor(app).xSelector.GetBox().GetRect(); })},
       ListPicker},
      // The grapher: a function typed in, then its File menu's pages, its
      // questions and messages and the Graphs tab's pop-ups; a scatter
      // plot's pickers; a surface's display options.
      {"grapher New question", Join(Function2D(), {FileTitle(), FileRow(0)}), Question},
      {"grapher Open browser", Join(Function2D(), {FileTitle(), FileRow(1)}), Modal},
      {"grapher Save As dialog", Join(Function2D(), {FileTitle(), FileRow(3), Type("GRAPHS")}), Modal},
      {"grapher Remove question", Join(Function2D(), {StripCell(kCellRemove)}), Question},
      {"grapher plot message", Join(BrokenFunction(), {Plot(), shown}),
       [](WatchedApplication& app) { return Grapher(app).messageBox.IsShown(); }},
      {"grapher colour palette", Join(Function2D(), {On([](GraphScreen& g) { return g.graphColor.GetRect(); })}),
       Modal},
      {"grapher line style list", Join(Function2D(), {On([](GraphScreen& g) { return g.stylePicker.GetRect(); })}),
       [](WatchedApplication& app) { return Grapher(app).stylePicker.IsOpen(); }},
      {"grapher add menu", Join(Function2D(), {StripCell(kCellAdd)}),
       [](WatchedApplication& app) { return Grapher(app).equationMenu.IsOpen(); }},
      {"grapher Vars pop-up", Join(Function2D(), {PadKey(u"Vars")}), PadPopup},
      {"grapher scatter list picker",
       Join(AddStatPlot(kStatScatter), {On([](GraphScreen& g) { return g.statControls.xList.GetBox().GetRect(); })}),
       ListPicker},
      {"grapher regression list",
       Join(AddStatPlot(kStatScatter),
            {On([](GraphScreen& g) { return g.statControls.regression.GetButtonRect(); })}),
       [](WatchedApplication& app) { return Grapher(app).statControls.regression.IsOpen(); }},
      {"grapher symbol list",
       Join(AddStatPlot(kStatScatter), {On([](GraphScreen& g) { return g.statControls.symbolPicker.GetRect(); })}),
       [](WatchedApplication& app) { return Grapher(app).statControls.symbolPicker.IsOpen(); }},
      {"grapher 3D display options",
       Join(Surface(), {On([](GraphScreen& g) { return g.displayOptions.GetRect(); })}),
       [](WatchedApplication& app) { return Grapher(app).IsDisplayOptionsOpen(); }},
      // Formulas, finance and screenshots: their pop-ups over a typed row;
      // the settings' palette and question.
      {"formulas chooser",
       {Enter(kProgramFormulas), Tap([](WatchedApplication& app) { return app.Screens().formulas->Chooser().GetRect(); })},
       [](WatchedApplication& app) { return app.Screens().formulas->Chooser().IsOpen(); }},
      {"formulas Vars pop-up",
       {Enter(kProgramFormulas),
        Tap([](WatchedApplication& app) {
          FormulasScreen& formulas = *app.Screens().formulas;
          return formulas.List(formulas.currentFormula).rows.front().GetRect(); }),
        Type("2"), PadKey(u"Vars")},
       PadPopup},
      {"finance Vars pop-up",
       {Enter(kProgramFinance),
        Tap([](WatchedApplication& app) { return app.Screens().finance->Inputs().rows.front().GetRect(); }),
        Type("3"), PadKey(u"Vars")},
       PadPopup},
      {"screenshots storage list",
       {Enter(kProgramScreenshots),
        Tap([](WatchedApplication& app) { return app.Screens().capture->StorageList().GetRect(); })},
       [](WatchedApplication& app) { return app.Screens().capture->StorageList().IsOpen(); }},
      {"settings colour palette",
       {Enter(kProgramGeneralSettings),
        Tap([](WatchedApplication& app) { return app.Screens().settings->AnswerColorSelector().GetRect(); })},
       Modal},
      // "Large Graphics" is offered on a 480 x 640 screen only.
      {"settings Large Graphics question",
       {Enter(kProgramGeneralSettings),
        Tap([](WatchedApplication& app) { return app.Screens().settings->LargeGraphicsBox().GetRect(); })},
       [](WatchedApplication& app) { return app.Screens().settings->LargeGraphicsPrompt().IsShown(); }, "480x640"},
  };
}

// The returning user's settings with the calculator in RPN mode (1 on the
// eighth line).
constexpr int kCalculatorModeLine = 7;
constexpr int kCalculatorModeRpn = 1;
std::string RpnSettings() {
  std::string text = ReturningUserSettings();
  size_t at = 0;
  for (int line = 0; line < kCalculatorModeLine; ++line) at = text.find('\n', at) + 1;
  text.replace(at, text.find('\n', at) - at, std::to_string(kCalculatorModeRpn));
  return text;
}

enum class Ending { CloseBox, WindowClose };

TEST(PagesOpenAtEnd, EveryProgramEndsCleanlyWithEachOfItsPagesOpen) {
  for (const PageCase& c : Cases()) {
    for (Ending ending : {Ending::CloseBox, Ending::WindowClose}) {
      const bool byCloseBox = ending == Ending::CloseBox;
      SCOPED_TRACE(std::string(c.name) + (byCloseBox ? ", the close box" : ", the window's close"));
      // The steps, one a frame, then a frame that shows the page; the
      // script's end is the window's close.
      const size_t frames = c.steps.size() + 2;
      InProcessRun run("pages-open", "frames " + std::to_string(frames) + "\n", ProgramStart::Returning, c.screen);
      if (c.rpn) WriteText(run.Settings(), RpnSettings());
      // The sample set, selected, so that its editor page has cells.
      WriteSelectedSampleSet(run.Root());
      bool openAtEnd = false;
      {
        WatchedApplication app;
        app.onFrame = [&](int frame) {
          RunStep(c.steps, app, frame);
          if (static_cast<size_t>(frame) != frames) return;
          openAtEnd = c.open(app);
          if (byCloseBox) TapAt(app, app.GetProgramBar()->toolBar.GetCellRect(app.GetProgramBar()->toolBar.GetCloseCell()));
        };
        EXPECT_EQ(app.Run(), 0);
      }
      EXPECT_TRUE(openAtEnd) << "the page was not open when the run ended";
      EXPECT_EQ(GetFocusedTextBox(), nullptr);
      EXPECT_FALSE(gModalActive || gPenCaptured);
    }
  }
}

}  // namespace
}  // namespace qm::test
