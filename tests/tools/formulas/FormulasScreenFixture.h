#pragma once
// The formulas screen in this process, on a back buffer of one screen size
// with the real skin loaded and the real tutorial frame. Every global the
// screen reads or writes is put back after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "math/Settings.h"
#include "tools/formulas/FormulasScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

struct FormulasScreenCase {
  const char* name;
  int32_t width, height;
};

class FormulasScreenTest : public ::testing::TestWithParam<FormulasScreenCase> {
protected:
  void SetUp() override {
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    ASSERT_EQ(back_.CreateSurface(GetParam().width, GetParam().height), kKitOk);
    SetDrawTarget(&back_);
    SetSpriteTarget(&back_);
    gLowResSkinOnVga = LowResSkinOnVga(GetParam().width, GetParam().height, gLargeGraphics);
    ASSERT_EQ(skin_.Load(&context_, &pack_, GetParam().width, GetParam().height), kKitOk);
    skin_.Renderer()->SetTarget(&back_);
    gTutorialFrame = &TutorialFrame::GetInstance();
    screen_ = std::make_unique<FormulasScreen>(WorkArea());
  }
  void TearDown() override {
    Frame().Stop();
    screen_.reset();
    gInputRestricted = gPenCaptured = gModalActive = gPenDown = false;
    gAllowedInputRect = Rect{};
    gWelcomeTourActive = false;
    gLowResSkinOnVga = gVgaSkin = gLowResOnVga = false;
    gSkinSpacing = 18;
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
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
  static Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  // A tap as the shell hands it on: down, then up.
  void Tap(const Point& at) {
    SetPenDown(true);
    SetLastPenPoint(at.x, at.y);
    screen_->OnPenDown(at);
    SetPenDown(false);
    screen_->OnPenUp(at);
  }

  KitContext context_;
  ResourcePack pack_;
  KitSurface back_{&context_};
  SkinLoader skin_;
  std::unique_ptr<FormulasScreen> screen_;
};

inline const FormulasScreenCase kFormulasScreenCases[] = {{"Small", 240, 320}, {"Vga", 480, 640}};

}  // namespace qm::test
