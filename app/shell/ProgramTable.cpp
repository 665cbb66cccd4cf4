/*
 * Fills the program table the shell dispatches through: one ProgramRow per ProgramIndex, 0 to 8,
 * with null meaning the program lacks that operation. Most rows bind the screen's like-named
 * methods through templates keyed by a pointer to an AppScreens member. The graphing row calls
 * free functions in grapher instead. The bars entries write the shared gMenuBar->active,
 * gInputPadHidden and program bar state, and may run before the screen exists, so they check the
 * pointer themselves. The other entries dereference without a check and rely on CallProgram having
 * asked exists first.
 */
#include "app/shell/ProgramTable.h"

#include "app/shell/Application.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// The operations every screen class names alike, for the screen a member
// of AppScreens holds.
template <auto screen>
bool Exists(const Application& app) {
  // A screen counts as existing once its AppScreens member is non-null; the programs whose row has
  // make are built on first entry, and the others at start-up.
  return (app.Screens().*screen) != nullptr;
}
// This dereferences the screen without a check; it is reached only through CallProgram, after
// exists has answered true.
template <auto screen>
void PenDown(Application& app, const Point& point) {
  (app.Screens().*screen)->OnPenDown(point);
}
template <auto screen>
void PenUp(Application& app, const Point& point) {
  (app.Screens().*screen)->OnPenUp(point);
}
template <auto screen>
void PenMove(Application& app, const Point& point) {
  (app.Screens().*screen)->OnPenMove(point);
}
template <auto screen>
void KeyDown(Application& app, uint32_t key, const KeyList& keys) {
  (app.Screens().*screen)->OnKeyDown(key, keys);
}
template <auto screen>
void Enter(Application& app) {
  (app.Screens().*screen)->OnEnter();
}
template <auto screen>
void Leave(Application& app) {
  (app.Screens().*screen)->OnLeave();
}

// Like the templates above, these assume the screen exists.
CalculatorScreen& Calculator(Application& app) { return *app.Screens().calculator; }
GraphScreen& Grapher(Application& app) { return *app.Screens().grapher; }

// Neither a menu bar nor a pad.
void BarsWithoutMenuOrPad(Application&) {
  // This only switches things off: bars starts with the menu bar active and the pad shown, so rows
  // that keep either one simply leave it as set.
  gMenuBar->active = false;
  gInputPadHidden = true;
}

// The grapher's bars are decided in this order: no screen means no menu bar or pad; a plot hides
// every bar; otherwise the screen chooses the pad, and the Table page drops the menu bar.
void GrapherBars(Application& app) {
  GraphScreen* grapher = app.Screens().grapher.get();
  // bars is called even before the grapher is made, so the pointer must be checked here, unlike in
  // the other grapher entries.
  if (grapher == nullptr) {
    // Nothing to type into and no commands: an empty work area.
    BarsWithoutMenuOrPad(app);
    return;
  }
  if (grapher::IsPlotted(*grapher)) {
    BarsWithoutMenuOrPad(app);
    // The program bar is hidden as well, so while plotted none of the three bars shows.
    app.GetProgramBar()->shown = false;
    return;
  }
  // The screen knows its pages' rules and its own (the tutorial list, the
  // statistics preview, the 3D options pop-up, an open save dialog).
  gInputPadHidden = grapher::HidesInputPad(*grapher);
  // The Table page has no menu bar; its "Setup" page has one. The tutorial
  // list keeps the bar for the "?" that hides it again.
  if (!grapher::TutorialListShown(*grapher) && grapher::GetPage(*grapher) == kGraphPageTable)
    gMenuBar->active = false;
}

// While a grapher tutorial holds the input, its steps alone plot and close
// the plot.
void GrapherPlotKey(Application& app) {
  GraphScreen& grapher = Grapher(app);
  // If a tutorial runs and the input is restricted, the key is ignored; if a tutorial runs but the
  // input is not restricted, the key toggles the plot as usual.
  if (grapher::TutorialRunning(grapher) && gInputRestricted) return;
  // The key toggles: a shown plot is closed, otherwise the graphs are plotted.
  if (grapher::IsPlotted(grapher)) {
    grapher::ClosePlot(grapher);
  } else {
    grapher::Plot(grapher);
  }
}

// ProgramRowOf indexes this array directly, so each row's position must equal its ProgramIndex.
// The designated initializers must follow ProgramRow's field order.
const ProgramRow kPrograms[kProgramCount] = {
    // 0: the calculator.
    {
        .exists = Exists<&AppScreens::calculator>,
        .draw = [](Application& app, const Rect& area) {
          // The calculator draws with the program bar and the display passed in, unlike the other
          // rows.
          Calculator(app).Draw(area, app.GetProgramBar(), app.GetDisplay());
        },
        .penDown = PenDown<&AppScreens::calculator>,
        .penUp = PenUp<&AppScreens::calculator>,
        .penMove = PenMove<&AppScreens::calculator>,
        .keyDown = KeyDown<&AppScreens::calculator>,
        .make = nullptr,
        .enter = Enter<&AppScreens::calculator>,
        .leave = Leave<&AppScreens::calculator>,
        .bars = [](Application& app) { gInputPadHidden = Calculator(app).tutorialListShown; },
        .toggleTutorialList = [](Application& app) {
          // The calculator's bars reads this same flag, so the pad hides exactly while the
          // tutorial list is shown.
          Calculator(app).tutorialListShown = !Calculator(app).tutorialListShown;
        },
        .tutorialRunning = [](const Application& app) { return app.Screens().calculator->GetTutorialNumber() != 0; },
        .endTutorial = [](Application& app) { Calculator(app).EndTutorial(); },
        .takeTutorialIcon = nullptr,
        .solveKey = [](Application& app) { Calculator(app).SolveInput(); },
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = [](Application& app) { Calculator(app).SolveInput(); },
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = true,
    },
    // 1: general settings.
    {
        .exists = Exists<&AppScreens::settings>,
        .draw = [](Application& app, const Rect& area) { app.Screens().settings->Draw(area, *app.GetProgramBar()); },
        .penDown = PenDown<&AppScreens::settings>,
        .penUp = PenUp<&AppScreens::settings>,
        .penMove = nullptr,
        .keyDown = nullptr,
        .make = nullptr,
        .enter = Enter<&AppScreens::settings>,
        .leave = nullptr,
        .bars = BarsWithoutMenuOrPad,
        .toggleTutorialList = nullptr,
        .tutorialRunning = nullptr,
        .endTutorial = nullptr,
        .takeTutorialIcon = nullptr,
        .solveKey = nullptr,
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = nullptr,
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = false,
    },
    // 2: graphing and statistics.
    {
        .exists = Exists<&AppScreens::grapher>,
        .draw = [](Application& app, const Rect& area) { grapher::Draw(Grapher(app), area); },
        .penDown = [](Application& app, const Point& p) { grapher::OnPenDown(Grapher(app), p); },
        .penUp = [](Application& app, const Point& p) { grapher::OnPenUp(Grapher(app), p); },
        .penMove = [](Application& app, const Point& p) { grapher::OnPenMove(Grapher(app), p); },
        .keyDown = [](Application& app, uint32_t key, const KeyList& keys) {
          // Every grapher event is forwarded to the free function with the screen as its first
          // argument.
          grapher::OnKeyDown(Grapher(app), key, keys);
        },
        .make = [](Application& app) { app.MakeGrapher(); },
        .enter = [](Application& app) { grapher::OnEnter(Grapher(app)); },
        .leave = nullptr,
        .bars = GrapherBars,
        .toggleTutorialList = [](Application& app) {
          // TutorialListShown hands back a reference, so flipping it changes the screen's own
          // flag.
          bool& shown = grapher::TutorialListShown(Grapher(app));
          shown = !shown;
        },
        .tutorialRunning = [](const Application& app) { return grapher::TutorialRunning(*app.Screens().grapher); },
        .endTutorial = [](Application& app) { grapher::EndTutorial(Grapher(app)); },
        .takeTutorialIcon = [](Application& app, int32_t& frame, int32_t& x) {
          // The frame and x references are passed straight through; the grapher's answer alone
          // says whether an icon was requested.
          return grapher::TakeTutorialIconRequest(Grapher(app), frame, x);
        },
        .solveKey = nullptr,
        .plotKey = GrapherPlotKey,
        .toolbarKey = [](Application& app) {
          // Outside a plot the toolbar key does nothing.
          if (grapher::IsPlotted(Grapher(app))) grapher::ToggleToolbars(Grapher(app));
        },
        .actionButton = [](Application& app) { grapher::Plot(Grapher(app)); },
        .closeMenus = [](Application& app) { grapher::CloseMenus(Grapher(app)); },
        .plotBackground = [](Application& app, uint32_t& color) {
          // This is the only row with plotBackground, so the frame's clear colour changes only
          // while the grapher shows a plot; otherwise color keeps the value the caller gave.
          if (grapher::IsPlotted(Grapher(app))) color = grapher::BackgroundColor(Grapher(app));
        },
        .yieldsToNamePopup = true,
    },
    // 3: the data editor.
    {
        .exists = Exists<&AppScreens::dataEditor>,
        .draw = [](Application& app, const Rect& area) { app.Screens().dataEditor->Draw(area); },
        .penDown = PenDown<&AppScreens::dataEditor>,
        .penUp = PenUp<&AppScreens::dataEditor>,
        .penMove = PenMove<&AppScreens::dataEditor>,
        .keyDown = KeyDown<&AppScreens::dataEditor>,
        .make = [](Application& app) { app.MakeDataEditor(); },
        .enter = Enter<&AppScreens::dataEditor>,
        .leave = nullptr,
        .bars = [](Application& app) {
          const DataEditorScreen* editor = app.Screens().dataEditor.get();
          // The pad is hidden when there is no editor, when its tutorial list shows, or when it is
          // not on an editor page. For example, a made editor with its list hidden, on a
          // non-editor page, still hides the pad.
          gInputPadHidden = editor == nullptr || editor->tutorialListShown || !editor->IsEditorPage();
        },
        .toggleTutorialList = [](Application& app) {
          bool& shown = app.Screens().dataEditor->tutorialListShown;
          // This toggles the editor's own flag, which the bars entry above reads.
          shown = !shown;
        },
        .tutorialRunning = [](const Application& app) { return app.Screens().dataEditor->TutorialRunning(); },
        .endTutorial = [](Application& app) { app.Screens().dataEditor->ReloadListSets(); },
        .takeTutorialIcon = nullptr,
        .solveKey = [](Application& app) { app.Screens().dataEditor->NextCell(); },
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = [](Application& app) { app.Screens().dataEditor->NextCell(); },
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = true,
    },
    // 4: formulas.
    {
        .exists = Exists<&AppScreens::formulas>,
        .draw = [](Application& app, const Rect& area) { app.Screens().formulas->Draw(area); },
        .penDown = PenDown<&AppScreens::formulas>,
        .penUp = PenUp<&AppScreens::formulas>,
        .penMove = PenMove<&AppScreens::formulas>,
        .keyDown = KeyDown<&AppScreens::formulas>,
        .make = [](Application& app) { app.MakeFormulas(); },
        .enter = Enter<&AppScreens::formulas>,
        .leave = nullptr,
        .bars = [](Application& app) {
          // An unmade formulas screen leaves the pad shown, unlike the data editor, which hides it
          // in that case.
          gInputPadHidden = app.Screens().formulas && app.Screens().formulas->tutorialListShown;
        },
        .toggleTutorialList = [](Application& app) { app.Screens().formulas->ToggleTutorialList(); },
        .tutorialRunning = [](const Application& app) { return app.Screens().formulas->TutorialRunning(); },
        .endTutorial = [](Application& app) { app.Screens().formulas->EndTutorial(); },
        .takeTutorialIcon = nullptr,
        .solveKey = [](Application& app) { app.Screens().formulas->NextBox(); },
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = [](Application& app) { app.Screens().formulas->NextBox(); },
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = true,
    },
    // 5: finance.
    {
        .exists = Exists<&AppScreens::finance>,
        .draw =
            [](Application& app, const Rect& area) {
              // Draw takes no area, so the screen is fitted to the current work area on every
              // draw, before drawing.
              app.Screens().finance->FitToWorkArea(area);
              app.Screens().finance->Draw();
            },
        .penDown = PenDown<&AppScreens::finance>,
        .penUp = PenUp<&AppScreens::finance>,
        .penMove = nullptr,
        .keyDown = KeyDown<&AppScreens::finance>,
        .make = [](Application& app) { app.MakeFinance(); },
        .enter = Enter<&AppScreens::finance>,
        .leave = nullptr,
        .bars = [](Application& app) {
          // As with formulas, the pad hides only when the screen exists and its tutorial list is
          // shown.
          gInputPadHidden = app.Screens().finance && app.Screens().finance->TutorialListShown();
        },
        .toggleTutorialList = [](Application& app) { app.Screens().finance->ToggleTutorialList(); },
        .tutorialRunning = [](const Application& app) { return app.Screens().finance->TutorialRunning(); },
        .endTutorial = [](Application& app) { app.Screens().finance->EndTutorial(); },
        .takeTutorialIcon = nullptr,
        // The key moves to the next row; the action button solves.
        .solveKey = [](Application& app) { app.Screens().finance->NextBox(); },
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = [](Application& app) { app.Screens().finance->SolveFocused(); },
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = true,
    },
    // 6: screenshots.
    {
        .exists = Exists<&AppScreens::capture>,
        .draw = [](Application& app, const Rect& area) { app.Screens().capture->Draw(area); },
        .penDown = PenDown<&AppScreens::capture>,
        .penUp = PenUp<&AppScreens::capture>,
        .penMove = PenMove<&AppScreens::capture>,
        .keyDown = nullptr,
        .make = nullptr,
        .enter = Enter<&AppScreens::capture>,
        .leave = Leave<&AppScreens::capture>,
        .bars = [](Application&) {},
        .toggleTutorialList = nullptr,
        .tutorialRunning = nullptr,
        .endTutorial = nullptr,
        .takeTutorialIcon = nullptr,
        .solveKey = nullptr,
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = nullptr,
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = false,
    },
    // 7: button configuration.
    {
        .exists = Exists<&AppScreens::buttons>,
        .draw = [](Application& app, const Rect&) {
          KeyList keys;
          // The button screen is drawn with the hardware keys read at draw time; without an input
          // object it gets the list as default-constructed.
          if (app.GetInput() != nullptr) app.GetInput()->HardwareKeys(keys);
          app.Screens().buttons->Draw(keys);
        },
        .penDown = PenDown<&AppScreens::buttons>,
        .penUp = PenUp<&AppScreens::buttons>,
        .penMove = nullptr,
        .keyDown = KeyDown<&AppScreens::buttons>,
        .make = nullptr,
        .enter = nullptr,
        .leave = nullptr,
        .bars = BarsWithoutMenuOrPad,
        .toggleTutorialList = nullptr,
        .tutorialRunning = nullptr,
        .endTutorial = nullptr,
        .takeTutorialIcon = nullptr,
        .solveKey = nullptr,
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = nullptr,
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = false,
    },
    // 8: information.
    {
        .exists = Exists<&AppScreens::information>,
        .draw = [](Application& app, const Rect&) {
          // The work area is unused here: the information screen draws from the kit context and
          // the application's pack.
          app.Screens().information->Draw(app.GetKitContext(), &app.GetPack());
        },
        .penDown = nullptr,
        .penUp = nullptr,
        .penMove = nullptr,
        .keyDown = nullptr,
        .make = nullptr,
        .enter = nullptr,
        .leave = nullptr,
        .bars = BarsWithoutMenuOrPad,
        .toggleTutorialList = nullptr,
        .tutorialRunning = nullptr,
        .endTutorial = nullptr,
        .takeTutorialIcon = nullptr,
        .solveKey = nullptr,
        .plotKey = nullptr,
        .toolbarKey = nullptr,
        .actionButton = nullptr,
        .closeMenus = nullptr,
        .plotBackground = nullptr,
        .yieldsToNamePopup = false,
    },
};

}  // namespace

// There is no bounds check, so program must already be a ProgramIndex; RunMenuCommand checks
// IsProgramIndex before calling this.
const ProgramRow& ProgramRowOf(int32_t program) { return kPrograms[program]; }

}  // namespace qm
