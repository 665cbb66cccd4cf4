#pragma once
// The general-settings screen in this process, on a back buffer of one
// screen size with the real skin loaded, and a tutorial frame that records
// what the screen's steps ask of it. Every global the screen reads or
// writes is put back after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "math/Settings.h"
#include "tests/tools/InProcessScreen.h"
#include "tools/settings/GeneralSettingsScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/ProgramBar.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

class RecordingTutorialFrame : public TutorialStepFrame {
public:
  bool IsActive() const override { return true; }
  void SetStepCount(int32_t count) override { stepCount = count; }
  int32_t GetCurrentStep() const override { return currentStep; }
  void SetCurrentStep(int32_t step) override { currentStep = step; }
  void SetPosition(int32_t newX, int32_t newY) override { position = Point{newX, newY}; }
  void SetText(std::u16string_view newText) override { text = newText; }
  bool TakeNext() override {
    if (!nextPressed) return false;
    nextPressed = false;
    if (currentStep < stepCount - 1) ++currentStep;
    return true;
  }
  bool TakePrevious() override {
    if (!previousPressed) return false;
    previousPressed = false;
    if (currentStep > 0) --currentStep;
    return true;
  }
  void Draw() override { ++draws; }
  bool OnPenDown(const Point&) override { return false; }
  bool OnPenUp(const Point&) override { return false; }
  bool OnKey(uint32_t, const KeyList&) override { return false; }
  bool TakeClosed() override { return false; }

  int32_t stepCount = 0;
  int32_t currentStep = 0;
  Point position{-1, -1};
  std::u16string text;
  bool nextPressed = false;
  bool previousPressed = false;
  int draws = 0;
};

inline bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct ScreenCase {
  const char* name;
  int32_t width, height;
  // "Large Graphics" off on a 480 x 640 screen: the small skin there.
  bool largeGraphicsOff;
};

class SettingsScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(skin_.Load(GetParam().width, GetParam().height, !GetParam().largeGraphicsOff));
    programBar_ = std::make_unique<ProgramBar>();
  }
  void TearDown() override {
    screen_.reset();
    programBar_.reset();
    gTutorialFrame = nullptr;
    InProcessSkin::ResetGlobals();
  }

  // Built from the globals as they stand.
  GeneralSettingsScreen& Screen() {
    screen_ = std::make_unique<GeneralSettingsScreen>();
    return *screen_;
  }
  void DrawFrame() {
    const Rect workArea{0, gSkinSpacing, GetParam().width, GetParam().height};
    screen_->Draw(workArea, *programBar_);
  }
  static Point Centre(const Rect& r) { return test::Centre(r); }
  static Point Centre(const Widget& w) { return Centre(w.GetRect()); }
  void Tap(const Point& at) { TapScreen(*screen_, at); }

  InProcessSkin skin_;
  std::unique_ptr<ProgramBar> programBar_;
  std::unique_ptr<GeneralSettingsScreen> screen_;
};

inline const ScreenCase kScreenCases[] = {
    {"Small", 240, 320, false}, {"Vga", 480, 640, false}, {"SmallOn480", 480, 640, true}};

}  // namespace qm::test
