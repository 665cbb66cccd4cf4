// The welcome tour: fifteen steps in the tutorial frame that greet a new
// user, walk the program bar icon by icon, point at the close box and at
// the "?" of the menu bar, and hand over to the calculator's first tutorial
// when the user closes the band.
//
// The steps are one table run by one function. Each frame the step in
// front of the user takes both of the band's presses, acting on them or
// not, so that a press a step ignores can never move a later one; then the
// step shown sets its text, its icon and the one place the user may tap.
// Programs the tour selects itself are only shown: neither the program left
// nor the one selected is told, and a program the user reaches by tapping
// its icon is switched to as always.

#include <algorithm>
#include <string>
#include <string_view>

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/skin/SkinScale.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kTourStepCount = 15;
constexpr int32_t kBandX = 0;
constexpr int32_t kBandY = 100;
// The tour icon stands this far into the band (small-skin units).
constexpr int32_t kIconLeft = 5;
constexpr int32_t kIconTop = 20;
constexpr int32_t kNoIcon = -1;
constexpr int32_t kNoProgram = -1;
// Where a step without an icon puts it.
constexpr int32_t kTourIconOffScreen = -100;

// How a step fills the band.
enum class TourText {
  Explained,    // the text with the continue line; the next arrow is tapped
  Written,      // the text exactly as it stands
  ProgramIcon,  // the program-icon form of ShowTourIconStep
  Finished,     // the frame's own closing text; the close box is tapped
};

// The one place a step lets the user tap.
enum class TourArea { NextArrow, ProgramIcon, HelpTitle, CloseBox };

// What the step moves on by itself when the user has done what it asks.
enum class TourDone { Never, ProgramSelected, TutorialListShown, TutorialListHidden };

// The calculator's tutorial list, as a press leaves it.
enum class TourList { Kept, Shown, Hidden };

// A press of the band's next or previous arrow (or the right or left key).
struct TourPress {
  bool moves = false;
  int32_t selects = kNoProgram;
  TourList list = TourList::Kept;
};

struct TourStep {
  TourText form;
  std::u16string_view title;
  std::u16string_view text;
  int32_t iconFrame;
  TourArea area;
  // The program whose icon the step asks for, and which, once selected,
  // moves the step on (TourDone::ProgramSelected).
  int32_t program;
  TourDone done;
  TourPress next;
  TourPress previous;
};

constexpr TourPress kIgnored{};
constexpr TourPress kMoves{true, kNoProgram, TourList::Kept};
constexpr TourPress Selects(int32_t program) { return {true, program, TourList::Kept}; }
constexpr TourPress Lists(TourList list) { return {true, kNoProgram, list}; }

// The program-icon steps: the step for program b asks for the icon of b + 1;
// next selects b + 1, previous b - 1.
constexpr TourStep IconStep(std::u16string_view title, std::u16string_view text, int32_t iconFrame, int32_t b) {
  return {TourText::ProgramIcon, title,     text,         iconFrame, TourArea::ProgramIcon,
          b + 1,                 TourDone::ProgramSelected, Selects(b + 1), Selects(b - 1)};
}

const TourStep kTourSteps[kTourStepCount] = {
    {TourText::Explained, {},
     u"Welcome to Quenmoral!\n\nThis and many other tutorials will teach you how to use Quenmoral.", kNoIcon,
     TourArea::NextArrow, kNoProgram, TourDone::Never, kMoves, kIgnored},
    {TourText::Explained, {}, u"The icons above allow you to access different programs in Quenmoral.", kNoIcon,
     TourArea::NextArrow, kNoProgram, TourDone::Never, kMoves, kIgnored},
    {TourText::ProgramIcon, u"Calculator", u"This is the scientific and RPN calculator.", 22, TourArea::ProgramIcon,
     kProgramGeneralSettings, TourDone::ProgramSelected, Selects(kProgramGeneralSettings), kIgnored},
    IconStep(u"General Settings",
             u"Here you can edit the general settings of Quenmoral such as changing the angle mode to degrees, "
             u"radians, or grads.",
             28, kProgramGeneralSettings),
    IconStep(u"Graphing and Statistics", u"Graph 2D and 3D equations and statistical graphs.", 23, kProgramGraphing),
    IconStep(u"Data Editor",
             u"With this editor you can create lists and matrices that can be used in the calculator and grapher.", 32,
             kProgramDataEditor),
    IconStep(u"Formulas", u"Solve common formulas such as the quadratic equation.", 26, kProgramFormulas),
    IconStep(u"Finance", u"TVM Solver solves for time-value-of-money\n(TVM) variables.", 31, kProgramFinance),
    IconStep(u"Camera", u"Take screenshots anywhere in Quenmoral.", 29, kProgramScreenshots),
    IconStep(u"Button Config", u"Configure your hardware buttons.", 30, kProgramButtonConfig),
    {TourText::Written, {},
     u"     [yellow]Information[/] \n\nQuenmoral version information.\n\n[green]Tap the calculator icon.[/]", 27,
     TourArea::ProgramIcon, kProgramCalculator, TourDone::ProgramSelected, Selects(kProgramCalculator),
     Selects(kProgramButtonConfig)},
    {TourText::Explained, {}, u"The X button in the upper right corner closes Quenmoral.", kNoIcon,
     TourArea::NextArrow, kNoProgram, TourDone::Never, kMoves, Selects(kProgramInformation)},
    {TourText::Written, {},
     u"The [yellow]question mark[/] below in the [yellow]Main Menu[/] will show the available tutorials for each "
     u"program.\n\n[green]Tap the question mark.[/]",
     kNoIcon, TourArea::HelpTitle, kNoProgram, TourDone::TutorialListShown, Lists(TourList::Shown), kIgnored},
    {TourText::Explained, {}, u"Click question mark again to return to the calculator.", kNoIcon,
     TourArea::HelpTitle, kNoProgram, TourDone::TutorialListHidden, Lists(TourList::Hidden),
     Lists(TourList::Hidden)},
    {TourText::Finished, {}, {}, kNoIcon, TourArea::CloseBox, kNoProgram, TourDone::Never, kIgnored,
     Lists(TourList::Shown)},
};

// The step's own check: has the user done what it asks?
bool StepDone(const TourStep& step, int32_t selectedProgram, bool tutorialListShown) {
  switch (step.done) {
    case TourDone::ProgramSelected: return selectedProgram == step.program;
    case TourDone::TutorialListShown: return tutorialListShown;
    case TourDone::TutorialListHidden: return !tutorialListShown;
    case TourDone::Never: return false;
  }
  return false;
}

Rect ProgramIconRect(Application& app, int32_t program) {
  const IconButton* cell = app.GetProgramBar()->toolBar.GetCell(ProgramBar::ProgramCell(program));
  return cell != nullptr ? cell->GetRect() : Rect{};
}

// A press the step acts on: what it selects or shows, then the step moves
// through the frame.
void ApplyTourPress(Application& app, const TourPress& press) {
  if (press.selects != kNoProgram) app.GetProgramBar()->SelectProgram(press.selects);
  if (press.list != TourList::Kept) app.Screens().calculator->tutorialListShown = press.list == TourList::Shown;
}

}  // namespace

void Application::ShowTourIconStep(std::u16string_view title, std::u16string_view text, int32_t iconFrame,
                                   int32_t program) {
  std::u16string caption = u"     [yellow]";
  caption += title;
  caption += u"[/] \n\n";
  caption += text;
  caption += u"[/]\n\n[green]Tap the next icon.[/]";
  TutorialFrame::GetInstance().SetText(caption);
  tourIcon_.frame = iconFrame;
  gAllowedInputRect = ProgramIconRect(*this, program);
}

void Application::RunWelcomeTourStep() {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  frame.SetStepCount(kTourStepCount);
  frame.SetPosition(kBandX, kBandY);
  if (frame.GetCurrentStep() == 0) {
    // The tour shows these programs without entering them, so they must
    // exist before it reaches them; each maker reads the buffer's pitches
    // and lets the buffer go before it builds.
    MakeGrapher();
    MakeDataEditor();
    MakeFormulas();
    MakeFinance();
  }
  frame.SetCurrentStep(std::clamp(frame.GetCurrentStep(), 0, kTourStepCount - 1));
  const TourStep& step = kTourSteps[frame.GetCurrentStep()];

  // Both presses are taken every frame, whether the step uses them or not.
  if (frame.previousPressed && step.previous.moves) {
    ApplyTourPress(*this, step.previous);
    frame.TakePrevious();
  } else if (frame.nextPressed && step.next.moves) {
    ApplyTourPress(*this, step.next);
    frame.TakeNext();
  } else if (StepDone(step, CurrentProgram(), screens_.calculator->tutorialListShown)) {
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
  }
  frame.nextPressed = frame.previousPressed = false;
  ShowTourStep(frame.GetCurrentStep());
}

void Application::ShowTourStep(int32_t index) {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  const TourStep& step = kTourSteps[index];
  tourIcon_.frame = kNoIcon;
  switch (step.form) {
    case TourText::Explained: frame.SetStepText(step.text); break;
    case TourText::Written:
      frame.SetText(step.text);
      tourIcon_.frame = step.iconFrame;
      break;
    case TourText::ProgramIcon: ShowTourIconStep(step.title, step.text, step.iconFrame, step.program); break;
    case TourText::Finished: frame.ShowFinished(); break;
  }
  // The explained and finished texts point at the arrow or the close box
  // themselves.
  if (step.area == TourArea::ProgramIcon) gAllowedInputRect = ProgramIconRect(*this, step.program);
  if (step.area == TourArea::HelpTitle) gAllowedInputRect = gMenuBar->GetTitleRect(MenuBar::kHitHelp);
  tourIcon_.x = tourIcon_.frame == kNoIcon ? kTourIconOffScreen : SkinScaled(kBandX + kIconLeft);
  tourIcon_.y = SkinScaled(kBandY + kIconTop);
}

void Application::DrawTutorialIcon() {
  const TutorialFrame& frame = TutorialFrame::GetInstance();
  // The icons stand where the band was drawn, which a landscape screen may
  // have moved from the step's top.
  const int32_t bandShift = frame.GetDrawnTop() - SkinScaled(frame.y);
  if (gWelcomeTourActive && screens_.calculator->GetTutorialNumber() == 0) {
    DrawImageFrame(IconButton::GetIconSkin(), tourIcon_.x, tourIcon_.y + bandShift, tourIcon_.frame);
    return;
  }
  int32_t iconFrame = kNoIcon, x = 0;
  if (!CallProgram<&ProgramRow::takeTutorialIcon>(*this, CurrentProgram(), iconFrame, x)) return;
  // On the step's first line, where the program measured room for it.
  DrawImageFrame(IconButton::GetIconSkin(), SkinScaled(frame.x) + x, SkinScaled(frame.y + kIconTop) + bandShift,
                 iconFrame);
}

}  // namespace qm
