#pragma once
// The formulas screen in this process, on a back buffer of one screen size
// with the real skin loaded and the real tutorial frame. Every global the
// screen reads or writes is put back after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/tools/InProcessScreen.h"
#include "tools/formulas/FormulasScreen.h"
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

inline const FormulasScreenCase kFormulasScreenCases[] = {{"Small", 240, 320}, {"Vga", 480, 640}};

}  // namespace qm::test
