#pragma once
// The formulas screen in this process, on a back buffer of one screen size
// with the real skin loaded and the real tutorial frame. Every global the
// screen reads or writes is put back after each test.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/InProcessScreen.h"
#include "tools/formulas/FormulasScreen.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {

struct FormulasScreenCase {
  const char* name;
  int32_t width, height;
};

class FormulasScreenTest : public ::testing::TestWithParam<FormulasScreenCase> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(skin_.Load(GetParam().width, GetParam().height));
    gTutorialFrame = &TutorialFrame::GetInstance();
    screen_ = std::make_unique<FormulasScreen>(WorkArea());
  }
  void TearDown() override {
    Frame().Stop();
    screen_.reset();
    InProcessSkin::ResetGlobals();
  }

  Rect WorkArea() const { return Rect{0, gSkinSpacing, GetParam().width, GetParam().height}; }
  static TutorialFrame& Frame() { return TutorialFrame::GetInstance(); }
  FormulasScreen& Screen() { return *screen_; }
  void DrawFrame() { screen_->Draw(WorkArea()); }
  TextBox& Row(int32_t formula, size_t row) { return screen_->List(formula).rows[row]; }
  // Types the inputs of the formula shown and draws once.
  void Enter(int32_t formula, std::initializer_list<std::u16string> inputs) {
    screen_->Chooser().selected = formula;
    size_t i = 0;
    for (const std::u16string& text : inputs) Row(formula, i++).caption = text;
    DrawFrame();
  }
  static Point Centre(const Rect& r) { return test::Centre(r); }
  void Tap(const Point& at) { TapScreen(*screen_, at); }
  KitSurface& Back() { return skin_.back; }

  InProcessSkin skin_;
  std::unique_ptr<FormulasScreen> screen_;
};

// Where a row of a formula stands once that formula is drawn.
inline Rect FormulaRowRect(FormulasScreen& screen, const Rect& workArea, int32_t formula, size_t row) {
  screen.Chooser().selected = formula;
  screen.Draw(workArea);
  return screen.List(formula).rows[row].GetRect();
}

// Whether the shot shows the formula's output rows exactly as the screen
// in this process draws them for the given inputs (whose texts the screen
// tests check), over the black the program clears each frame to.
inline bool ShowsFormulaOutputs(FormulasScreen& screen, KitSurface& back, const Rect& workArea,
                                const DecodedImage& shot, int32_t formula,
                                std::initializer_list<std::u16string> inputs) {
  back.FillArea(nullptr, 0x000000);
  screen.Chooser().selected = formula;
  std::vector<TextBox>& rows = screen.List(formula).rows;
  size_t i = 0;
  for (const std::u16string& text : inputs) rows[i++].caption = text;
  screen.Draw(workArea);
  if (shot.width != back.GetWidth() || inputs.size() >= rows.size()) return false;
  for (size_t row = inputs.size(); row < rows.size(); ++row) {
    if (rows[row].GetText().empty()) return false;
    const Rect r = rows[row].GetRect();
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = std::max(r.left, 0); x < std::min(r.right, shot.width); ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != back.PixelData()[at]) return false;
      }
  }
  return true;
}

inline const FormulasScreenCase kFormulasScreenCases[] = {{"Small", 240, 320}, {"Vga", 480, 640}};

}  // namespace qm::test
