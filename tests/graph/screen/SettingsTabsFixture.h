#pragma once
// The graph screen's Window, Time and Display tabs in this process: frames
// drawn in the shell's order (the screen, then the key pad when shown, then
// the menu bar), taps on the tab bar and on controls, pixels read back from
// the back buffer and shots saved into the test's work folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "GraphScreenFixture.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/TabControl.h"
#include "ui/graphics/KitBlend.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {

// The arrow keys as the portrait screen delivers them.
inline KeyList ArrowKeys() {
  KeyList keys;
  keys.left = 0x25;
  keys.up = 0x26;
  keys.right = 0x27;
  keys.down = 0x28;
  return keys;
}

// The row's value; NaN when it does not evaluate.
inline double EvaluatedRow(const TextBoxList& list, int32_t row) {
  double value = 0.0;
  EvalError error = EvalErrorSyntax;
  return list.rows[static_cast<size_t>(row)].Evaluate(value, error) ? value : std::nan("");
}

class SettingsTabsTest : public GraphScreenTest {
protected:
  int32_t Width() const { return GetParam().width; }
  bool Vga() const { return GetParam().width == 480; }
  int32_t V(int32_t n) const { return Vga() ? 2 * n : n; }

  // The work area the shell hands the screen this frame.
  Rect WorkArea() const {
    const int32_t bottom = gInputPadHidden || gKeyPad == nullptr ? gMenuBar->y : gKeyPad->y;
    return Rect{0, gSkinSpacing, Width(), bottom};
  }
  void Frame() {
    gInputPadHidden = Screen().HidesInputPad();
    skin.back.FillArea(nullptr, 0x000000);
    Screen().Draw(WorkArea());
    if (!gInputPadHidden && gKeyPad != nullptr) gKeyPad->Draw();
    gMenuBar->Draw();
  }
  void Tap(const Point& at) { TapScreen(Screen(), at); }
  void Tap(const Widget& widget) { Tap(Centre(widget)); }
  // The tab bar stands where the last frame put it.
  void ShowTab(int32_t tab) {
    Frame();
    Tap(Centre(Screen().tabs->GetTabRect(tab)));
    Frame();
  }
  uint16_t Pixel(int32_t x, int32_t y) const { return skin.back.PixelData()[y * Width() + x]; }
  void Shot(const std::string& name) {
    const std::filesystem::path file = TestWorkDirectory() / (name + "-" + GetParam().name + ".png");
    EXPECT_EQ(skin.back.SaveImageFileHost(file, kImageFormatPng), kKitOk) << file;
  }
  // Whether any pixel of the rectangle has the colour.
  bool Shows(const Rect& r, uint32_t color) const {
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x)
        if (Pixel(x, y) == ReduceColor(color)) return true;
    return false;
  }
};

}  // namespace qm::test
