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
#include "tests/app/shell/UserSteps.h"
#include "tests/tools/dataeditor/SampleDataFiles.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/ListSelector.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using graphscreen::kCellAdd;
using graphscreen::kStatScatter;

DataEditorScreen& Editor(WatchedApplication& app) { return *app.Screens().dataEditor; }
GraphScreen& Grapher(WatchedApplication& app) { return *app.Screens().grapher; }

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
Step GrapherCell(int32_t cell) {
  return Tap([cell](WatchedApplication& app) { return Grapher(app).StripCellRect(cell); });
}
Step MenuItem(MenuList GraphScreen::*menu, int32_t row) {
  return Tap([menu, row](WatchedApplication& app) { return (Grapher(app).*menu).GetItemRect(row); });
}
// A function of x, its row focused and typed in.
std::vector<Step> AddFunction() {
  return {Enter(kProgramGraphing), GrapherCell(kCellAdd), MenuItem(&GraphScreen::equationMenu, 0), Type("X")};
}
std::vector<Step> AddScatterPlot() {
  return {Enter(kProgramGraphing), GrapherCell(kCellAdd), MenuItem(&GraphScreen::statMenu, kStatScatter)};
}

std::vector<Step> Join(std::vector<Step> first, const std::vector<Step>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

struct PageCase {
  const char* name;
  std::vector<Step> steps;
  // What shows that the page is still open when the run ends.
  std::function<bool(WatchedApplication& app)> open;
};

bool Modal(WatchedApplication&) { return gModalActive; }
bool Question(WatchedApplication&) { return gPenCaptured; }
bool PadPopup(WatchedApplication&) { return gKeyPad != nullptr && gKeyPad->IsPopupOpen(); }
bool ListPicker(WatchedApplication&) { return gListPicker != nullptr && gListPicker->IsOpen(); }

std::vector<PageCase> Cases() {
  const Step calculatorRow = Type("12");
  return {
      // The calculator: its row typed in, then each page of its File menu.
      {"calculator New question", {calculatorRow, FileTitle(), FileRow(0)}, Question},
      {"calculator Open browser", {calculatorRow, FileTitle(), FileRow(1)}, Modal},
      {"calculator Save As dialog", {calculatorRow, FileTitle(), FileRow(3), Type("NOTES")}, Modal},
      {"calculator Vars pop-up", {calculatorRow, PadKey(u"Vars")}, PadPopup},
      // The data editor on its set's first cell, typed in; the dialogs give
      // the focus back to that cell.
      {"data editor New List Set dialog",
       {Enter(kProgramDataEditor), EditorTab(2), FirstCell(), Type("5"), FileTitle(), FileRow(0), Type("SET")},
       Modal},
      {"data editor New Matrix dialog",
       {Enter(kProgramDataEditor), EditorTab(2), FirstCell(), Type("5"), FileTitle(), FileRow(1), Type("M")},
       Modal},
      {"data editor List pop-up",
       {Enter(kProgramDataEditor), EditorTab(2), FirstCell(), PadKey(u"List")},
       PadPopup},
      {"data editor Stat list picker",
       {Enter(kProgramDataEditor), EditorTab(3),
        Tap([](WatchedApplication& app) { return Editor(app).xSelector.GetBox().GetRect(); })},
       ListPicker},
      // The grapher: a function typed in, then its File menu's pages and
      // the Graphs tab's pop-ups; a scatter plot's list and regression
      // pickers.
      {"grapher New question", Join(AddFunction(), {FileTitle(), FileRow(0)}), Question},
      {"grapher Open browser", Join(AddFunction(), {FileTitle(), FileRow(1)}), Modal},
      {"grapher Save As dialog", Join(AddFunction(), {FileTitle(), FileRow(3), Type("GRAPHS")}), Modal},
      {"grapher colour palette",
       Join(AddFunction(), {Tap([](WatchedApplication& app) { return Grapher(app).graphColor.GetRect(); })}),
       Modal},
      {"grapher add menu",
       Join(AddFunction(), {GrapherCell(kCellAdd)}),
       [](WatchedApplication& app) { return Grapher(app).equationMenu.IsOpen(); }},
      {"grapher Vars pop-up", Join(AddFunction(), {PadKey(u"Vars")}), PadPopup},
      {"grapher scatter list picker",
       Join(AddScatterPlot(),
            {Tap([](WatchedApplication& app) { return Grapher(app).statControls.xList.GetBox().GetRect(); })}),
       ListPicker},
      {"grapher regression list",
       Join(AddScatterPlot(),
            {Tap([](WatchedApplication& app) { return Grapher(app).statControls.regression.GetButtonRect(); })}),
       [](WatchedApplication& app) { return Grapher(app).statControls.regression.IsOpen(); }},
      // Formulas, finance and screenshots: their pop-ups over a typed row.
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
  };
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
      InProcessRun run("pages-open", "frames " + std::to_string(frames) + "\n", ProgramStart::Returning, "240x320");
      std::filesystem::create_directories(SettingsFolder(run.Root()));
      // The sample set, selected, so that its editor page has cells.
      std::string tables = kSampleTables;
      tables.replace(tables.rfind("-1\n"), 3, "0\n");
      WriteText(SettingsFolder(run.Root()) / "tables.dat", tables);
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
