// Every program on the two landscape screens, in the application running in
// this process: each view is reached by the user's taps (the first screen,
// the File and Edit menus, the pages, dialogs, prompts, pop-ups and
// tutorial lists), with the pad shown, folded and with the keyboard where
// the program shows them; on the frame after the last tap every control the
// view shows, caption included, lies inside the room the shell leaves it
// that frame. The grapher's own table covers its tabs and plot modes in
// depth; its first screen and menus stand here beside the others.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/app/shell/GrapherSteps.h"
#include "tests/app/shell/LandscapeRects.h"
#include "tools/settings/GeneralSettingsLayout.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/TabControl.h"
#include "ui/grid/CellGrid.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

using Controls = std::function<std::vector<Placed>(WatchedApplication&)>;

// Shorthand for the application's screens, which every step and control list below reaches
// through.
AppScreens& S(WatchedApplication& app) { return app.Screens(); }

// One checked view: the steps that open it, the controls to measure once it shows, and the room
// those controls must fit. The name is only used to label failures in the test's trace.
struct ViewCase {
  std::string name;
  std::vector<Step> steps;
  Controls controls;
  // Most views must fit the work area; menus, prompts, dialogs, the file browser and drop-down
  // lists each name their own room.
  Room room = Room::kWork;
};

// The controls only while the view shows what its steps opened.
Controls Requiring(std::function<bool(WatchedApplication&)> shows, Controls controls) {
  // Both functions are copied into the returned lambda. When the guard fails, the view yields an
  // empty list in place of its controls, so a view whose last step did not bring up the pad or
  // keyboard state it asked for contributes no rectangles.
  return [shows, controls](WatchedApplication& app) { return shows(app) ? controls(app) : std::vector<Placed>{}; };
}
// The keyboard counts as shown only when it is active and the input pad is not hidden; either
// alone does not qualify.
bool KeyboardShown(WatchedApplication&) { return gKeyboard->active && !gInputPadHidden; }
bool PadFolded(WatchedApplication&) { return gInputPadCollapsed; }
// These wrap an existing control list so that the keyboard and folded variants measure only when
// that panel state actually holds.
Controls WithKeyboard(Controls c) { return Requiring(KeyboardShown, c); }
Controls Folded(Controls c) { return Requiring(PadFolded, c); }

// Menu bar title taps; At is only another name for Tap, used so the position lambdas read as
// places on the screen.
Step Action() { return MenuBarHit(MenuBar::kHitAction); }
Step Help() { return MenuBarHit(MenuBar::kHitHelp); }
Step EditTitle() { return MenuBarHit(MenuBar::kHitEdit); }
Step At(std::function<Rect(WatchedApplication&)> where) { return Tap(where); }

// Each button is measured by its own rectangle under the given name.
void AddButton(std::vector<Placed>& out, const std::string& name, const TextButton& button) {
  out.push_back({name, button.GetRect()});
}
// A tutorial launcher row adds two rectangles: its go button and the text beside it.
void AddLaunchers(std::vector<Placed>& out, const GoButtonRow& row) {
  out.push_back({"go", row.button.GetRect()});
  out.push_back({"launcher text", LabelRect(row.label)});
}
// A hidden prompt adds nothing. The second button is measured only in yes/no mode, since a
// one-button prompt has no second one placed.
std::vector<Placed> Prompt(const PromptBox& box) {
  if (!box.IsShown()) return {};
  std::vector<Placed> out{{"first button", box.firstButton.GetRect()}};
  if (box.mode == PromptBox::kYesNo) out.push_back({"second button", box.secondButton.GetRect()});
  return out;
}
// A closed dialog adds nothing. The caption over the name box is not a widget, so its rectangle is
// derived: one line height above the box, as wide as the text. For a box at x 10, y 100 with a
// 16-pixel line, it spans top 84 to bottom 100, from 10 to 10 plus the text's width.
std::vector<Placed> SaveDialogControls(const SaveDialog& dialog) {
  if (!dialog.IsOpen()) return {};
  std::vector<Placed> out{{"name box", dialog.nameBox.GetRect()},
                          {"name title", Rect{dialog.nameBox.x, dialog.nameBox.y - LineHeight(),
                                              dialog.nameBox.x + TextWidth(u"File Name"), dialog.nameBox.y}}};
  AddButton(out, "save", dialog.saveButton);
  AddButton(out, "cancel", dialog.cancelButton);
  // The message line is measured only when it has a caption.
  if (!dialog.message.caption.empty()) out.push_back({"message", LabelRect(dialog.message)});
  return out;
}
// A closed menu adds nothing; an open one adds one rectangle per item, by its row index.
std::vector<Placed> MenuRows(const PopupMenu& menu) {
  std::vector<Placed> out;
  if (!menu.IsOpen()) return out;
  for (int32_t i = 0; i < static_cast<int32_t>(menu.items.size()); ++i)
    out.push_back({"menu row " + std::to_string(i), menu.GetRowRect(i)});
  return out;
}
// The menus are read from the global menu bar when the controls are gathered, not when the case is
// built.
Controls FileMenu() { return [](WatchedApplication&) { return MenuRows(gMenuBar->GetFileMenu()); }; }
Controls EditMenu() { return [](WatchedApplication&) { return MenuRows(gMenuBar->GetEditMenu()); }; }

// Each program's first screen and its two menus.
void AddMenus(std::vector<ViewCase>& views, const std::string& program, const std::vector<Step>& steps) {
  views.push_back({program + " File menu", Join(steps, {FileTitle()}), FileMenu(), Room::kMenus});
  views.push_back({program + " Edit menu", Join(steps, {EditTitle()}), EditMenu(), Room::kMenus});
}
// The screen as it is, with the keyboard and with the pad folded.
void AddPanels(std::vector<ViewCase>& views, const std::string& name, const std::vector<Step>& steps,
               const Controls& controls) {
  views.push_back({name, steps, controls});
  views.push_back({name + ", keyboard", Join(steps, {Keyboard()}), WithKeyboard(controls)});
  views.push_back({name + ", folded", Join(steps, {Fold()}), Folded(controls)});
}

// ---- Calculator -----------------------------------------------------------

std::vector<Placed> History(WatchedApplication& app) {
  const TextBoxList& history = S(app).calculator->History();
  std::vector<Placed> out{{"history", ListRect(history)}};
  AddShownRows(out, "history", history);
  return out;
}

// Three starting points: the bare first screen, two entries each followed by the action key, and
// the same entries after choosing the second item of the settings' mode group. The RPN case
// measures only when the global calculator mode reads 1.
void AddCalculator(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramCalculator)};
  const std::vector<Step> solved{Enter(kProgramCalculator), Type("12"), Action(), Type("34"), Action()};
  const std::vector<Step> rpn{Enter(kProgramGeneralSettings),
                              At([](WatchedApplication& app) {
                                return S(app).settings->Group(settings::kModeGroup).GetItemRect(1);
                              }),
                              Enter(kProgramCalculator), Type("12"), Action(), Type("34"), Action()};
  views.push_back({"calculator", first, History});
  AddPanels(views, "calculator history", solved, History);
  views.push_back({"calculator RPN stack", rpn,
                   Requiring([](WatchedApplication&) { return gCalculatorMode == 1; }, History)});
  // The tutorial list adds each of the calculator's launcher rows, but only once the help tap has
  // shown the list.
  views.push_back({"calculator tutorial list", Join(first, {Help()}), [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (!S(app).calculator->tutorialListShown) return out;
                     for (int32_t i = 0; i < CalculatorScreen::kTutorialCount; ++i)
                       AddLaunchers(out, S(app).calculator->TutorialRow(i));
                     return out;
                   }});
  // The first File row opens the new file question over a solved history, so the question has
  // entries to ask about.
  views.push_back({"calculator new file question", Join(solved, {FileTitle(), FileRow(0)}),
                   [](WatchedApplication& app) { return Prompt(S(app).calculator->NewFilePrompt()); },
                   Room::kAboveMenuBar});
  // The fourth File row opens the save dialog; it must fit above the keyboard, which the name box
  // brings up.
  views.push_back({"calculator save dialog", Join(solved, {FileTitle(), FileRow(3)}),
                   [](WatchedApplication& app) { return SaveDialogControls(S(app).calculator->GetSaveDialog()); },
                   Room::kAboveKeyboard});
  // The file browser is opened from the bare first screen. With no files listed only its exit
  // button is measured; otherwise the visible rows and the four action buttons are.
  views.push_back({"calculator file browser", Join(first, {FileTitle(), FileRow(1)}),
                   [](WatchedApplication& app) {
                     FileBrowser& browser = S(app).calculator->GetFileBrowser();
                     std::vector<Placed> out;
                     if (!browser.IsOpen()) return out;
                     if (browser.list.items.empty()) {
                       AddButton(out, "exit", browser.exitButton);
                       return out;
                     }
                     AddVisibleRows(out, browser.list);
                     for (const TextButton* b :
                          {&browser.openButton, &browser.sortButton, &browser.deleteButton, &browser.cancelButton})
                       AddButton(out, "button", *b);
                     return out;
                   },
                   Room::kModal});
  AddMenus(views, "calculator", first);
}

// ---- General settings -----------------------------------------------------

void AddSettings(std::vector<ViewCase>& views) {
  views.push_back({"settings", {Enter(kProgramGeneralSettings)}, [](WatchedApplication& app) {
                     GeneralSettingsScreen& s = *S(app).settings;
                     std::vector<Placed> out{{"precision", s.PrecisionSlider().GetRect()},
                                             {"show zeros", Extent(s.ShowZerosBox())},
                                             {"colour parentheses", Extent(s.ColorParenthesesBox())},
                                             {"graph in radians", Extent(s.GraphInRadiansBox())},
                                             {"answer colour", Extent(s.AnswerColorSelector())}};
                     for (int32_t g = 0; g < settings::kGroupCount; ++g)
                       AddItems(out, "group " + std::to_string(g), s.Group(static_cast<settings::GroupIndex>(g)));
                     return out;
                   }});
}

// ---- Grapher ----------------------------------------------------------------

void AddGrapher(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramGraphing)};
  views.push_back({"grapher", first, [](WatchedApplication& app) {
                     GraphScreen& g = Grapher(app);
                     std::vector<Placed> out{{"tab bar", g.tabs->GetRect()}};
                     for (int32_t t = 0; t < 5; ++t) out.push_back({"tab", g.tabs->GetTabRect(t)});
                     for (int32_t c = 0; c < g.strip2D.GetCellCount(); ++c)
                       out.push_back({"strip cell", g.strip2D.GetCellRect(c)});
                     AddItems(out, "mode", g.modeGroup);
                     return out;
                   }});
  AddMenus(views, "grapher", first);
}

// ---- Data editor ----------------------------------------------------------

DataEditorScreen& Editor(WatchedApplication& app) { return *S(app).dataEditor; }
// A step that taps the data editor's page tab of the given index.
Step Page(int32_t page) {
  return At([page](WatchedApplication& app) { return Editor(app).pages.GetTabRect(page); });
}
// The page tab bar and its five tabs, the common base of every data editor page's control list.
std::vector<Placed> Pages(WatchedApplication& app) {
  std::vector<Placed> out{{"tab bar", Editor(app).pages.GetRect()}};
  for (int32_t t = 0; t < 5; ++t) out.push_back({"tab", Editor(app).pages.GetTabRect(t)});
  return out;
}
// Builds on the save dialog's controls, so a closed dialog returns empty before any slider is
// added. The second slider and its text are measured only in matrix mode.
std::vector<Placed> NewDataPage(const NewDataDialog& dialog) {
  std::vector<Placed> out = SaveDialogControls(dialog);
  if (out.empty()) return out;
  out.push_back({"first slider", dialog.firstSlider.GetRect()});
  out.push_back({"first slider text", LabelRect(dialog.firstLabel)});
  if (dialog.mode == NewDataDialog::kMatrixMode) {
    out.push_back({"second slider", dialog.secondSlider.GetRect()});
    out.push_back({"second slider text", LabelRect(dialog.secondLabel)});
  }
  return out;
}
// The grid is measured only when a grid is selected and the editor page is showing; otherwise the
// whole list, tabs included, is empty.
std::vector<Placed> Grid(WatchedApplication& app) {
  std::vector<Placed> out = Pages(app);
  if (CellGrid* grid = Editor(app).SelectedGrid(); grid != nullptr && Editor(app).IsEditorPage())
    out.push_back({"grid", grid->GetRect()});
  else
    return {};
  return out;
}
// The statistics page: its output list and shown rows, the mode items and the X list selector. The
// Y list selector is added only when the mode's second item is selected.
std::vector<Placed> StatPage(WatchedApplication& app) {
  DataEditorScreen& e = Editor(app);
  std::vector<Placed> out = Pages(app);
  out.push_back({"output", ListRect(e.output)});
  AddShownRows(out, "output", e.output);
  AddItems(out, "stats mode", e.statsMode);
  out.push_back({"X list", e.xSelector.GetRect()});
  if (e.statsMode.GetSelected() == 1) out.push_back({"Y list", e.ySelector.GetRect()});
  return out;
}
// The options page: each of the three buttons with its text, the columns slider with its text, and
// the three insert groups each with its text.
std::vector<Placed> OptionsPage(WatchedApplication& app) {
  DataEditorScreen& e = Editor(app);
  std::vector<Placed> out = Pages(app);
  const TextButton* buttons[] = {&e.copyButton, &e.renameButton, &e.deleteButton};
  for (int32_t i = 0; i < 3; ++i) {
    AddButton(out, "button " + std::to_string(i), *buttons[i]);
    out.push_back({"button text " + std::to_string(i), LabelRect(e.ButtonText(i))});
  }
  out.push_back({"columns", e.columnsSlider.GetRect()});
  out.push_back({"columns text", LabelRect(e.ColumnsText())});
  for (int32_t g = 0; g < 3; ++g) {
    AddItems(out, "insert " + std::to_string(g), e.insertGroups[g]);
    out.push_back({"insert text " + std::to_string(g), LabelRect(e.InsertText(g))});
  }
  return out;
}

// The list set steps open the new list set dialog, type a name, tap save and then type into the
// new set, so that the later pages have a set and cells to show.
void AddDataEditor(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramDataEditor)};
  const std::vector<Step> newListSet{Enter(kProgramDataEditor), FileTitle(), FileRow(0)};
  const std::vector<Step> listSet =
      Join(newListSet, {Type("L"),
                        At([](WatchedApplication& app) { return Editor(app).listSetDialog.saveButton.GetRect(); }),
                        Type("12")});
  views.push_back({"data editor", first, Pages});
  // Both new data dialogs must fit above the keyboard, as they open with a name box to type in.
  views.push_back({"data editor new list set", newListSet,
                   [](WatchedApplication& app) { return NewDataPage(Editor(app).listSetDialog); }, Room::kAboveKeyboard});
  views.push_back({"data editor new matrix", {Enter(kProgramDataEditor), FileTitle(), FileRow(1)},
                   [](WatchedApplication& app) { return NewDataPage(Editor(app).matrixDialog); }, Room::kAboveKeyboard});
  // The grid view is checked as it is, with the keyboard and folded, like the other panels.
  AddPanels(views, "data editor list set", listSet, Grid);
  views.push_back({"data editor list page", Join(listSet, {Page(DataEditorScreen::kPageList)}),
                   [](WatchedApplication& app) {
                     std::vector<Placed> out = Pages(app);
                     // The list page measures the set chooser's visible rows on top of the tabs.
                     AddVisibleRows(out, Editor(app).listSetChooser);
                     return out;
                   }});
  views.push_back({"data editor stat page", Join(listSet, {Page(DataEditorScreen::kPageStat)}), StatPage});
  // The second stats mode item is tapped first, and the guard keeps the check from passing on the
  // one-variable layout if that tap did not take.
  views.push_back({"data editor two-variable stats",
                   Join(listSet, {Page(DataEditorScreen::kPageStat),
                                  At([](WatchedApplication& app) { return Editor(app).statsMode.GetItemRect(1); })}),
                   Requiring([](WatchedApplication& app) { return Editor(app).statsMode.GetSelected() == 1; }, StatPage)});
  // The options page is reached from the list set, so its buttons act on an existing set.
  const std::vector<Step> options = Join(listSet, {Page(DataEditorScreen::kPageOptions)});
  views.push_back({"data editor options page", options, OptionsPage});
  // The copy button's page is measured through the list set dialog's controls, not through a
  // dialog of its own.
  views.push_back({"data editor copy page",
                   Join(options, {At([](WatchedApplication& app) { return Editor(app).copyButton.GetRect(); })}),
                   [](WatchedApplication& app) { return SaveDialogControls(Editor(app).listSetDialog); },
                   Room::kAboveKeyboard});
  // The delete question must fit above the menu bar, like the calculator's new file question.
  views.push_back({"data editor delete question",
                   Join(options, {At([](WatchedApplication& app) { return Editor(app).deleteButton.GetRect(); })}),
                   [](WatchedApplication& app) { return Prompt(Editor(app).deletePrompt); }, Room::kAboveMenuBar});
  views.push_back({"data editor tutorial list", Join(first, {Help()}), [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (Editor(app).tutorialListShown) AddLaunchers(out, Editor(app).tutorialRow);
                     return out;
                   }});
  // Menus are opened from the bare first screen here, and again below with a set loaded.
  AddMenus(views, "data editor", first);
  // With a list set the Edit menu has its twelve rows.
  views.push_back({"data editor list set Edit menu", Join(listSet, {EditTitle()}), EditMenu(), Room::kMenus});
}

// ---- Formulas -------------------------------------------------------------

std::vector<Placed> FormulasControls(WatchedApplication& app) {
  FormulasScreen& f = *S(app).formulas;
  const TextBoxList& list = f.List(f.currentFormula);
  std::vector<Placed> out{{"chooser", f.Chooser().GetRect()}, {"list", ListRect(list)}};
  AddShownRows(out, "list", list);
  // The selected row shows.
  if (list.GetSelected() >= 0)
    out.push_back({"selected row", list.rows[static_cast<size_t>(list.GetSelected())].active
                                        ? list.rows[static_cast<size_t>(list.GetSelected())].GetRect()
                                        : Rect{}});
  if (f.DescriptionShown()) out.push_back({"description", LabelRect(f.Description(f.currentFormula))});
  return out;
}

// The circle steps open the chooser, pick its second formula, tap that formula's first row, type a
// value and press the action key.
void AddFormulas(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramFormulas)};
  const Step chooser = At([](WatchedApplication& app) { return S(app).formulas->Chooser().GetRect(); });
  // "Circle" has a two-line description; its second row is selected.
  const std::vector<Step> circle{
      Enter(kProgramFormulas), chooser,
      At([](WatchedApplication& app) { return S(app).formulas->Chooser().GetRowRect(1); }),
      At([](WatchedApplication& app) { return S(app).formulas->List(1).rows[0].GetRect(); }), Type("2"), Action()};
  AddPanels(views, "formulas", first, FormulasControls);
  AddPanels(views, "formulas circle", circle, FormulasControls);
  // The open chooser's drop-down must fit above the menu bar; a chooser that did not open adds
  // nothing.
  views.push_back({"formulas chooser", Join(first, {chooser}),
                   [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (S(app).formulas->Chooser().IsOpen()) AddDropDown(out, "chooser", S(app).formulas->Chooser());
                     return out;
                   },
                   Room::kAboveMenuBar});
  views.push_back({"formulas tutorial list", Join(first, {Help()}), [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (S(app).formulas->tutorialListShown) AddLaunchers(out, S(app).formulas->TutorialRow());
                     return out;
                   }});
  AddMenus(views, "formulas", first);
}

// ---- Finance ------------------------------------------------------------------

std::vector<Placed> FinanceControls(WatchedApplication& app) {
  FinanceScreen& f = *S(app).finance;
  std::vector<Placed> out{{"rows", ListRect(f.Inputs())}, {"timing caption", LabelRect(f.TimingCaption())}};
  AddShownRows(out, "rows", f.Inputs());
  if (f.Inputs().GetSelected() >= 0) {
    const TextBox& row = f.Inputs().rows[static_cast<size_t>(f.Inputs().GetSelected())];
    // As in the formulas, an inactive selected row is added with an empty rectangle.
    out.push_back({"selected row", row.active ? row.GetRect() : Rect{}});
  }
  AddItems(out, "timing", f.PaymentTiming());
  return out;
}

// The last row case taps the first row, moves to the next box six times within a single step, then
// types, so the checks run with the focus on a row far down the list.
void AddFinance(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramFinance)};
  // The last row selected, so that a short room scrolls to it.
  const std::vector<Step> lastRow{
      Enter(kProgramFinance),
      At([](WatchedApplication& app) { return S(app).finance->Inputs().rows[0].GetRect(); }),
      [](WatchedApplication& app) {
        for (int i = 0; i < 6; ++i) S(app).finance->NextBox();
      },
      Type("12")};
  AddPanels(views, "finance", first, FinanceControls);
  AddPanels(views, "finance last row", lastRow, FinanceControls);
  views.push_back({"finance tutorial list", Join(first, {Help()}), [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (S(app).finance->TutorialListShown()) AddLaunchers(out, S(app).finance->TutorialLauncher());
                     return out;
                   }});
  AddMenus(views, "finance", first);
}

// ---- Screenshots ----------------------------------------------------------

std::vector<Placed> CaptureControls(WatchedApplication& app) {
  const CaptureScreen& c = *S(app).capture;
  std::vector<Placed> out{{"multiple captures", Extent(c.MultipleCapturesBox())},
                          {"storage", c.StorageList().GetRect()},
                          {"index box", c.IndexBox().GetRect()},
                          {"file name box", c.FileNameBox().GetRect()}};
  if (c.SavedWhereShown()) out.push_back({"saved where", LabelRect(c.SavedWhereLabel())});
  if (c.ButtonHintShown()) out.push_back({"button hint", LabelRect(c.ButtonHintLabel())});
  return out;
}

void AddCapture(std::vector<ViewCase>& views) {
  const std::vector<Step> first{Enter(kProgramScreenshots)};
  AddPanels(views, "screenshots", first, CaptureControls);
  // The storage list opens as a drop-down, measured with the room above the menu bar.
  views.push_back({"screenshots storage list",
                   Join(first, {At([](WatchedApplication& app) { return S(app).capture->StorageList().GetRect(); })}),
                   [](WatchedApplication& app) {
                     std::vector<Placed> out;
                     if (S(app).capture->StorageList().IsOpen()) AddDropDown(out, "storage", S(app).capture->StorageList());
                     return out;
                   },
                   Room::kAboveMenuBar});
  AddMenus(views, "screenshots", first);
}

// ---- Button configuration and information ---------------------------------

void AddButtonsAndInformation(std::vector<ViewCase>& views) {
  views.push_back({"button configuration", {Enter(kProgramButtonConfig)}, [](WatchedApplication& app) {
                     const ButtonConfigScreen& b = *S(app).buttons;
                     std::vector<Placed> out;
                     AddItems(out, "command", b.CommandList());
                     AddItems(out, "close action", b.CloseActionList());
                     for (int32_t i = 0; i < b.CommandList().GetCount(); ++i) {
                       const Point at = b.ButtonLinePosition(i);
                       const int32_t width = TextWidth(b.ButtonLineText(i, KeyList{}));
                       out.push_back({"button line " + std::to_string(i), Rect{at.x, at.y, at.x + width, at.y + LineHeight()}});
                     }
                     for (const Label* text : b.Texts()) out.push_back({"text", LabelRect(*text)});
                     out.push_back({"close picture", b.ClosePicture().GetRect()});
                     return out;
                   }});
  // With no splash picture nothing is measured. Lines with empty captions are skipped, and each
  // remaining line is also checked to lie wholly above or below the picture, a test made while the
  // controls are gathered.
  views.push_back({"information", {Enter(kProgramInformation)}, [](WatchedApplication& app) {
                     const InformationScreen& info = *S(app).information;
                     std::vector<Placed> out;
                     const Sprite* splash = info.GetSplash();
                     if (splash == nullptr) return out;
                     const Rect picture{splash->x, splash->y, splash->x + splash->GetFrameWidth(),
                                        splash->y + splash->GetHeight()};
                     out.push_back({"splash", picture});
                     for (int32_t i = 0; i < kInformationLineCount; ++i) {
                       if (info.GetLabel(i).caption.empty()) continue;
                       const Rect line = LabelRect(info.GetLabel(i));
                       out.push_back({"line " + std::to_string(i), line});
                       // No line over the picture.
                       EXPECT_TRUE(line.top >= picture.bottom || line.bottom <= picture.top) << "line " << i;
                     }
                     return out;
                   }});
}

// Views are appended program by program, and the test walks them in this order.
std::vector<ViewCase> Views() {
  std::vector<ViewCase> views;
  AddCalculator(views);
  AddSettings(views);
  AddGrapher(views);
  AddDataEditor(views);
  AddFormulas(views);
  AddFinance(views);
  AddCapture(views);
  AddButtonsAndInformation(views);
  return views;
}

// A screen size; the name labels the run's folder and the test instance.
struct ScreenCase {
  const char* name;
  int32_t width, height;
};

// Parameterised by screen, so each landscape size runs the whole table of views.
class ProgramsLandscape : public ::testing::TestWithParam<ScreenCase> {};

// Each view gets a fresh run and a fresh application on the chosen screen size.
TEST_P(ProgramsLandscape, EveryControlOfEveryProgramsViewsLiesInsideTheRoomTheShellLeaves) {
  const ScreenCase& c = GetParam();
  for (const ViewCase& view : Views()) {
    SCOPED_TRACE(view.name);
    // One frame per step, then one in which to measure, then one more. With three steps, steps run
    // in frames 1 to 3, the controls are measured in frame 4, and the run is set to 5 frames.
    const size_t frames = view.steps.size() + 2;
    InProcessRun run(std::string("programs-landscape-") + c.name, "frames " + std::to_string(frames) + "\n",
                     ProgramStart::Returning, std::to_string(c.width) + "x" + std::to_string(c.height));
    bool seen = false;
    {
      WatchedApplication app;
      app.onFrame = [&](int frame) {
        RunStep(view.steps, app, frame);
        // Only the frame after the last step measures; earlier frames just run their steps.
        if (static_cast<size_t>(frame) != frames - 1) return;
        // Records that the measuring frame was reached, so a run that ended early fails below
        // rather than passing unchecked.
        seen = true;
        ExpectInside(view.controls(app), RoomOf(view.room, app, c.width, c.height));
      };
      // A fatal failure here returns from the test body, so the views after a failed run are not
      // checked.
      ASSERT_EQ(app.Run(), 0);
    }
    EXPECT_TRUE(seen);
  }
}

// Both landscape sizes, 640 by 480 and 320 by 240, each named by its case name in the test's
// instance name.
INSTANTIATE_TEST_SUITE_P(Screens, ProgramsLandscape,
                         ::testing::Values(ScreenCase{"landscape", 640, 480}, ScreenCase{"small_landscape", 320, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
