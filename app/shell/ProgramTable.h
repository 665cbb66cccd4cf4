#pragma once
// What the shell calls on each of the nine programs, one row a program:
// what it is drawn with, which stylus and key events it takes, how it is
// made on first entry, what its entry and leave do, which bars and panels
// show while it is current, its tutorial list, how its tutorials end and
// the icon they ask for, the hardware buttons' commands, the menu bar's
// action button, its own menus, and the frame's clear colour while it shows
// a plot. (What the File and Edit rows do is MenuCommands.h.) The shell
// asks no program anything outside its row.
// A null operation is one the program does not have. Every operation but
// make and bars is called through CallProgram, so only while the program's
// screen exists.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "ui/bars/ProgramIndex.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class Application;

struct ProgramRow {
  bool (*exists)(const Application& app);
  void (*draw)(Application& app, const Rect& workArea);
  void (*penDown)(Application& app, const Point& point);
  void (*penUp)(Application& app, const Point& point);
  void (*penMove)(Application& app, const Point& point);
  void (*keyDown)(Application& app, uint32_t key, const KeyList& keys);
  // Made when missing before the entry; null: made by the start-up.
  void (*make)(Application& app);
  void (*enter)(Application& app);
  void (*leave)(Application& app);
  // The frame's pad and bar decision for the program; called with the
  // program bar shown, the menu bar active and the pad not hidden, and
  // also while the program's screen does not exist yet.
  void (*bars)(Application& app);
  // The "?" item: the program's tutorial list shown or hidden; null: the
  // program has none.
  void (*toggleTutorialList)(Application& app);
  // Whether one of the program's tutorials runs, and its end: the user's
  // data back as they were before it. The shell asks the programs in their
  // order and ends the first whose tutorial runs. Null: the program ends
  // none of its own.
  bool (*tutorialRunning)(const Application& app);
  void (*endTutorial)(Application& app);
  // The icon the program's running tutorial asks for on its step's first
  // line, taken once: its frame and its left edge from the band's; false
  // when it asks for none. Asked of the current program.
  bool (*takeTutorialIcon)(Application& app, int32_t& frame, int32_t& x);
  // What the hardware buttons' solve, plot and tool-bar keys do in the
  // program; null: nothing.
  void (*solveKey)(Application& app);
  void (*plotKey)(Application& app);
  void (*toolbarKey)(Application& app);
  // What the menu bar's action button ("Solve", "Plot", "Enter") does;
  // null: nothing.
  void (*actionButton)(Application& app);
  // The menu bar took a tap: the program's own menus close. Asked of every
  // program whose screen exists, shown or not.
  void (*closeMenus)(Application& app);
  // While the program shows a plot: the colour the whole frame is cleared
  // with (the colour is left alone otherwise). Asked of every program whose
  // screen exists.
  void (*plotBackground)(Application& app, uint32_t& color);
  // Not drawn while the key pad's name pop-up is open (which covers the
  // work area), unless a tutorial runs.
  bool yieldsToNamePopup;
};

// The program's row; program must be a ProgramIndex.
const ProgramRow& ProgramRowOf(int32_t program);

// The program's operation with the arguments, when the program has it and
// its screen exists; what it answers, else false (or the answer's empty
// value).
template <auto operation, typename... Args>
auto CallProgram(Application& app, int32_t program, Args&&... args) {
  const ProgramRow& row = ProgramRowOf(program);
  using Answer = decltype((row.*operation)(app, std::forward<Args>(args)...));
  if (row.*operation != nullptr && row.exists(app)) return (row.*operation)(app, std::forward<Args>(args)...);
  if constexpr (!std::is_void_v<Answer>) return Answer{};
}

// The same on every program, in their order.
template <auto operation, typename... Args>
void CallEveryProgram(Application& app, Args&... args) {
  for (int32_t program = 0; program < kProgramCount; ++program) CallProgram<operation>(app, program, args...);
}

}  // namespace qm
