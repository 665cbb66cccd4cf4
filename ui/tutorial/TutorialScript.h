#pragma once
// A scripted tutorial held as data: one row per step, run frame by frame by
// RunTutorialStep (TutorialRunner.h). A step names what the band shows,
// the one area the user may tap (by role, resolved on the layout shown
// now), when the step is done, and what a press of the frame's next or
// previous arrow does on top of moving the step.
//
// Every index in a row (the host's row, menu row, pop-up row, key role) is
// checked when the step runs: an index the screen does not have gives an
// empty area (nothing can be tapped but the frame's own arrows) and an
// action on it does nothing.
//
// The roles here are the screen-neutral ones: the frame, the menu bar, the
// key pad and its pop-up, the numbered rows a host lends, and the targets
// it names (TutorialHost.h): a target is one control of the screen (a
// selector, a picker, a menu, a tab, a box, a plot) by the screen's own
// number, and a step points at it or at row n of it, checks it open or
// closed, and opens, closes or picks row n of it. What only one screen
// does beyond that comes from that screen's folder: its verbs (an action,
// or a step routine, that takes the cell's own index and text) and its
// hooks (a plain function taking the context), so a new tutorial is one
// new table file.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class TextBox;
struct TutorialContext;

namespace tutorial {

// What the band shows and how the step reacts to the arrows.
enum class StepKind : uint8_t {
  // text as given; the area as given (the next arrow when none).
  kFrameText,
  // SetStepText: text plus the closing line; the next arrow.
  kStepText,
  // TutorialTypeStep: text is the expression, row the host's row it goes
  // into.
  kType,
  kFinished,
};

// The areas a step can allow, by role.
enum class Area : uint8_t {
  kNone,
  kNextButton,
  kCloseBox,
  // The menu bar's items.
  kMenuFile,
  kMenuEdit,
  kMenuKeyboard,
  kMenuAction,
  kMenuHelp,
  // index: the row of the open File or Edit menu.
  kFileMenuRow,
  kEditMenuRow,
  // index: the host's row; trimLeft and trimRight narrow it.
  kRow,
  // key: the pad key found by its role on the pad's own layout.
  kPadKey,
  // index: the row of the pad's open name pop-up, as last laid out.
  kPopupRow,
  // target: the host's target; index: its row n, or kWholeTarget.
  kTarget,
  kCustom,
};

// A control a screen names for its tutorials, by the screen's own number.
using Target = int32_t;
// The target's rectangle itself, not one of its rows.
inline constexpr int32_t kWholeTarget = -1;

// The pad keys a step can point at, found by what they are, not where
// they sit, so they hold on every pad layout.
enum class PadKey : uint8_t { kVars, kList, kMatrix, kRoot, kPlusMinus };

// The two menu-bar menus.
enum class Menu : uint8_t { kFile, kEdit };

struct AreaRef {
  Area area = Area::kNone;
  int32_t index = 0;
  PadKey key = PadKey::kVars;
  int32_t trimLeft = 0;
  int32_t trimRight = 0;
  Target target = 0;
  Rect (*custom)(TutorialContext&) = nullptr;
};

// When a step is done (beyond the next arrow and the Solve item, which
// every step takes).
enum class Check : uint8_t {
  kNever,
  kRowFocused,
  kRowNotFocused,
  kMenuOpen,
  kMenuClosed,
  kKeyboardShown,
  kKeyboardHidden,
  kPopupOpen,
  kPopupClosed,
  // index: the host's row count.
  kRowCount,
  kRowEmpty,
  kRowNotEmpty,
  kRowReads,
  // index: the row; text: one character that the second character of the
  // row must no longer be.
  kSecondCharacterIsNot,
  // target: the host's target, open or closed (neither holds for a target
  // the screen does not have now).
  kTargetOpen,
  kTargetClosed,
  kCustom,
};

struct Condition {
  Check check = Check::kNever;
  int32_t index = 0;
  Menu menu = Menu::kFile;
  Target target = 0;
  std::u16string_view text;
  bool (*custom)(TutorialContext&) = nullptr;
};

// The small actions a next or previous press runs, in order.
enum class Do : uint8_t {
  // index: the row; text: its new text, the caret at its end.
  kSetRow,
  kFocusRow,
  kFocusLastRow,
  kClearFocused,
  kTypeIntoFocused,
  kOpenMenu,
  kCloseMenus,
  kOpenPadPopup,
  kClosePopup,
  kShowKeyboard,
  kShowPad,
  kSetStep,
  // target: the host's target; index: the row picked.
  kOpenTarget,
  kCloseTarget,
  kPickTargetRow,
  // verb: a screen's own action, given this action (its index and text).
  kVerb,
  kCustom,
};

struct Action {
  Do what = Do::kCustom;
  int32_t index = 0;
  std::u16string_view text;
  Menu menu = Menu::kFile;
  PadKey key = PadKey::kVars;
  Target target = 0;
  void (*custom)(TutorialContext&) = nullptr;
  void (*verb)(const Action&, TutorialContext&) = nullptr;
};

struct Step {
  StepKind kind = StepKind::kFrameText;
  std::u16string_view text;
  AreaRef area;
  Condition advance;
  std::vector<Action> onNext;
  std::vector<Action> onPrevious;
  // The host's row the step works on (a verb's step: its own number); -1
  // the focused box.
  int32_t row = -1;
  bool keyboard = false;
  // A typing step shows this in place of the hint's own text.
  std::u16string_view shownText;
  // The band's top for this step; -1 the script's.
  int32_t frameTop = -1;
  // Runs the step in place of the interpreter's handling of its kind (a
  // step routine that belongs to another screen).
  void (*routine)(const Step&, TutorialContext&) = nullptr;
  // Run on every frame the step is current, before it shows (a value the
  // step needs held in place while the user works toward it).
  std::vector<Action> everyFrame;
  // A typing step types into this box, when given, in place of its row;
  // null (nothing to type into) lets the arrows still lead on and back.
  TextBox* (*typingBox)(TutorialContext&) = nullptr;
  // The band's top in small-skin units worked out this frame (it follows a
  // control that moves), in place of frameTop.
  int32_t (*frameTopOf)(TutorialContext&) = nullptr;

  Step Allow(const AreaRef& where) const { Step s = *this; s.area = where; return s; }
  Step AdvanceWhen(const Condition& when) const { Step s = *this; s.advance = when; return s; }
  Step OnNext(std::vector<Action> actions) const { Step s = *this; s.onNext = std::move(actions); return s; }
  Step OnPrevious(std::vector<Action> actions) const { Step s = *this; s.onPrevious = std::move(actions); return s; }
  Step Showing(std::u16string_view text) const { Step s = *this; s.shownText = text; return s; }
  Step AtTop(int32_t top) const { Step s = *this; s.frameTop = top; return s; }
  Step WithKeyboard() const { Step s = *this; s.keyboard = true; return s; }
  Step RunBy(void (*custom)(const Step&, TutorialContext&)) const { Step s = *this; s.routine = custom; return s; }
  Step EveryFrame(std::vector<Action> actions) const { Step s = *this; s.everyFrame = std::move(actions); return s; }
  Step TypingInto(TextBox* (*box)(TutorialContext&)) const { Step s = *this; s.typingBox = box; return s; }
  Step AtTopOf(int32_t (*top)(TutorialContext&)) const { Step s = *this; s.frameTopOf = top; return s; }
};

struct Script {
  int32_t frameX = 0;
  int32_t frameTop = 0;
  std::vector<Step> steps;
  // Run once, on the frame the owner reports as the tutorial's first
  // (TutorialContext::firstFrame), before anything else.
  std::vector<Action> firstFrame{};
  // Run on every frame, before the current step's own.
  std::vector<Action> everyFrame{};
};

// Table building.
inline Step MakeStep(StepKind kind, std::u16string_view text, int32_t row = -1) {
  Step step;
  step.kind = kind;
  step.text = text;
  step.row = row;
  return step;
}
inline Step FrameText(std::u16string_view text) {
  Step step = MakeStep(StepKind::kFrameText, text);
  step.area.area = Area::kNextButton;
  return step;
}
inline Step FrameText(std::u16string_view text, const AreaRef& where) { return FrameText(text).Allow(where); }
inline Step StepText(std::u16string_view text) { return MakeStep(StepKind::kStepText, text); }
inline Step Type(std::u16string_view expression, int32_t row) { return MakeStep(StepKind::kType, expression, row); }
inline Step Finished() { return MakeStep(StepKind::kFinished, {}); }

inline AreaRef AreaOf(Area area, int32_t index = 0) {
  AreaRef where;
  where.area = area;
  where.index = index;
  return where;
}
// A menu-bar item. (MenuItem is the same; unqualified in code that also
// sees the menu lists' MenuItem, write BarItem.)
inline AreaRef BarItem(Area item) { return AreaOf(item); }
inline AreaRef MenuItem(Area item) { return BarItem(item); }
inline AreaRef MenuRow(Menu menu, int32_t row) {
  return AreaOf(menu == Menu::kFile ? Area::kFileMenuRow : Area::kEditMenuRow, row);
}
inline AreaRef RowArea(int32_t row, int32_t trimLeft = 0, int32_t trimRight = 0) {
  AreaRef where = AreaOf(Area::kRow, row);
  where.trimLeft = trimLeft;
  where.trimRight = trimRight;
  return where;
}
inline AreaRef KeyArea(PadKey key) {
  AreaRef where = AreaOf(Area::kPadKey);
  where.key = key;
  return where;
}
inline AreaRef PopupRow(int32_t row) { return AreaOf(Area::kPopupRow, row); }
inline AreaRef TargetArea(Target target) {
  AreaRef where = AreaOf(Area::kTarget, kWholeTarget);
  where.target = target;
  return where;
}
inline AreaRef TargetRow(Target target, int32_t row) {
  AreaRef where = AreaOf(Area::kTarget, row);
  where.target = target;
  return where;
}
inline AreaRef CustomArea(Rect (*custom)(TutorialContext&)) {
  AreaRef where = AreaOf(Area::kCustom);
  where.custom = custom;
  return where;
}

inline Condition When(Check check, int32_t index = 0, std::u16string_view text = {}) {
  Condition when;
  when.check = check;
  when.index = index;
  when.text = text;
  return when;
}
inline Condition WhenMenu(Check check, Menu menu) {
  Condition when = When(check);
  when.menu = menu;
  return when;
}
inline Condition RowFocused(int32_t row) { return When(Check::kRowFocused, row); }
inline Condition RowNotFocused(int32_t row) { return When(Check::kRowNotFocused, row); }
inline Condition MenuOpen(Menu menu) { return WhenMenu(Check::kMenuOpen, menu); }
inline Condition MenuClosed(Menu menu) { return WhenMenu(Check::kMenuClosed, menu); }
inline Condition KeyboardShown() { return When(Check::kKeyboardShown); }
inline Condition KeyboardHidden() { return When(Check::kKeyboardHidden); }
inline Condition PopupOpen() { return When(Check::kPopupOpen); }
inline Condition PopupClosed() { return When(Check::kPopupClosed); }
inline Condition RowCountIs(int32_t count) { return When(Check::kRowCount, count); }
inline Condition RowEmpty(int32_t row) { return When(Check::kRowEmpty, row); }
inline Condition RowNotEmpty(int32_t row) { return When(Check::kRowNotEmpty, row); }
inline Condition RowReads(int32_t row, std::u16string_view text) { return When(Check::kRowReads, row, text); }
inline Condition SecondCharacterIsNot(int32_t row, std::u16string_view character) {
  return When(Check::kSecondCharacterIsNot, row, character);
}
inline Condition WhenTarget(Check check, Target target) {
  Condition when = When(check);
  when.target = target;
  return when;
}
inline Condition TargetOpen(Target target) { return WhenTarget(Check::kTargetOpen, target); }
inline Condition TargetClosed(Target target) { return WhenTarget(Check::kTargetClosed, target); }
inline Condition CustomCondition(bool (*custom)(TutorialContext&)) {
  Condition when = When(Check::kCustom);
  when.custom = custom;
  return when;
}

inline Action Act(Do what, int32_t index = 0, std::u16string_view text = {}) {
  Action action;
  action.what = what;
  action.index = index;
  action.text = text;
  return action;
}
inline Action SetRow(int32_t row, std::u16string_view text) { return Act(Do::kSetRow, row, text); }
inline Action FocusRow(int32_t row) { return Act(Do::kFocusRow, row); }
inline Action FocusLastRow() { return Act(Do::kFocusLastRow); }
inline Action ClearFocused() { return Act(Do::kClearFocused); }
inline Action TypeIntoFocused(std::u16string_view text) { return Act(Do::kTypeIntoFocused, 0, text); }
inline Action OpenMenu(Menu menu) {
  Action action = Act(Do::kOpenMenu);
  action.menu = menu;
  return action;
}
inline Action CloseMenus() { return Act(Do::kCloseMenus); }
inline Action OpenPadPopup(PadKey key) {
  Action action = Act(Do::kOpenPadPopup);
  action.key = key;
  return action;
}
inline Action ClosePopup() { return Act(Do::kClosePopup); }
inline Action ShowKeyboard() { return Act(Do::kShowKeyboard); }
inline Action ShowPad() { return Act(Do::kShowPad); }
inline Action SetStep(int32_t step) { return Act(Do::kSetStep, step); }
inline Action OnTarget(Do what, Target target, int32_t row = 0) {
  Action action = Act(what, row);
  action.target = target;
  return action;
}
inline Action OpenTarget(Target target) { return OnTarget(Do::kOpenTarget, target); }
inline Action CloseTarget(Target target) { return OnTarget(Do::kCloseTarget, target); }
inline Action PickRow(Target target, int32_t row) { return OnTarget(Do::kPickTargetRow, target, row); }
inline Action CustomAction(void (*custom)(TutorialContext&)) {
  Action action = Act(Do::kCustom);
  action.custom = custom;
  return action;
}
inline Action Verb(void (*verb)(const Action&, TutorialContext&), int32_t index = 0, std::u16string_view text = {}) {
  Action action = Act(Do::kVerb, index, text);
  action.verb = verb;
  return action;
}

}  // namespace tutorial
}  // namespace qm
