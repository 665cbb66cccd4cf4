#pragma once
// What the shell calls on each of the nine programs, one row a program:
// what it is drawn with, which stylus and key events it takes, how it is
// made on first entry, what its entry and leave do, which bars and panels
// show while it is current, its tutorial list, the solve key's command and
// the menu bar's action button. (What the File and Edit rows do is
// MenuCommands.h.)
// A null operation is one the program does not have. Every operation is
// called only while the program's screen exists.

#include <cstdint>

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
  // What the solve key does in the program; null: nothing.
  void (*solveKey)(Application& app);
  // What the menu bar's action button ("Solve", "Plot", "Enter") does;
  // null: nothing.
  void (*actionButton)(Application& app);
  // Not drawn while the key pad's name pop-up is open (which covers the
  // work area), unless a tutorial runs.
  bool yieldsToNamePopup;
};

// The program's row; program must be a ProgramIndex.
const ProgramRow& ProgramRowOf(int32_t program);

}  // namespace qm
