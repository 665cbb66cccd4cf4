#pragma once
// What a user does in the application running in this process, one step a
// frame: taps on what the frame laid out, keys typed, the menu bar's rows,
// the program bar's icons and the pad's keys. Each step finds its place on
// the controls themselves when it runs, after the frame has drawn them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/shell/InProcessApplication.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramBar.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {

inline Point Middle(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// One thing the user does; each runs on a frame of its own, after the frame
// has laid out what the last one opened.
using Step = std::function<void(WatchedApplication& app)>;

inline void TapAt(WatchedApplication& app, const Rect& r) {
  const Point p = Middle(r);
  app.OnPenDown(p.x, p.y);
  app.OnPenUp(p.x, p.y);
}

inline Step Tap(std::function<Rect(WatchedApplication&)> where) {
  return [where](WatchedApplication& app) { TapAt(app, where(app)); };
}

inline Step Enter(int32_t program) {
  return Tap([program](WatchedApplication& app) {
    return app.GetProgramBar()->toolBar.GetCellRect(ProgramBar::ProgramCell(program));
  });
}

// Digits and capital letters by their key codes, as a desktop keyboard
// types them.
inline Step Type(const std::string& text) {
  return [text](WatchedApplication& app) {
    for (char c : text) {
      app.OnKeyPress(static_cast<uint32_t>(c), KeyList{});
      app.OnKeyRelease(static_cast<uint32_t>(c), KeyList{});
    }
  };
}

inline Step FileTitle() {
  return Tap([](WatchedApplication&) { return gMenuBar->GetTitleRect(MenuBar::kHitFile); });
}
inline Step FileRow(int32_t row) {
  return Tap([row](WatchedApplication&) { return gMenuBar->GetFileMenu().GetRowRect(row); });
}

// The pad's key with that label on its first layer.
inline Step PadKey(std::u16string_view label) {
  return Tap([label](WatchedApplication&) {
    for (int32_t key = 0; key < gKeyPad->GetKeyCount(); ++key)
      if (gKeyPad->GetKeyLabel(0, key) == label) return gKeyPad->GetKeyRect(key);
    ADD_FAILURE() << "no pad key with that label";
    return Rect{};
  });
}

// The steps, one a frame from the first; true from the frame after the
// last.
inline bool RunStep(const std::vector<Step>& steps, WatchedApplication& app, int frame) {
  const size_t step = static_cast<size_t>(frame) - 1;
  if (step < steps.size()) steps[step](app);
  return step >= steps.size();
}

}  // namespace qm::test
