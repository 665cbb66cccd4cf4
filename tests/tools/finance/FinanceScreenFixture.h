/*
 * Builds the finance screen in this process on a back buffer sized to one skin, with the real skin
 * from the built resource pack, a menu bar along the bottom and the tutorial frame singleton as
 * the global frame. SetUp resets settings and points drawing at the buffer before loading the skin
 * and making the menu bar and screen. TearDown destroys the screen first, then stops the frame and
 * returns every touched global to its default.
 */
#pragma once
// The finance screen in this process on a back buffer of one skin, with
// the real skin, the menu bar and the one tutorial frame. Every global the
// screen reads or writes is put back after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "math/Settings.h"
#include "math/finance/TimeValueOfMoney.h"
#include "tools/finance/FinanceScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "ui/tutorial/TutorialFrame.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

struct FinanceSkinCase {
  const char* name;
  int32_t width, height;
};
// Every test runs once per case; width and height size both the back buffer and the skin load.
inline const FinanceSkinCase kFinanceSkins[] = {{"Small", 240, 320}, {"Vga", 480, 640}};

class FinanceScreenTest : public ::testing::TestWithParam<FinanceSkinCase> {
protected:
  void SetUp() override {
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    ASSERT_EQ(back_.CreateSurface(GetParam().width, GetParam().height), kKitOk);
    SetDrawTarget(&back_);
    SetSpriteTarget(&back_);
    gLowResSkinOnVga = false;
    ASSERT_EQ(skin_.Load(&context_, &pack_, GetParam().width, GetParam().height), kKitOk);
    skin_.Renderer()->SetTarget(&back_);
    gMenuBar = new MenuBar();
    gMenuBar->SetPosition(0, GetParam().height - gMenuBar->GetHeight());
    gTutorialFrame = &Frame();
    // Made last, once the menu bar and tutorial frame globals are set.
    screen_ = std::make_unique<FinanceScreen>(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    screen_.reset();
    // A test may end mid-tutorial; the frame is stopped before its closed state is taken, so the
    // next test starts with it idle.
    if (Frame().IsActive()) Frame().Stop();
    Frame().TakeClosed();
    delete gMenuBar;
    gMenuBar = nullptr;
    SetTvmPaymentAtBegin(0);
    gInputRestricted = gPenCaptured = gModalActive = gPenDown = false;
    gAllowedInputRect = Rect{};
    gWelcomeTourActive = false;
    gVgaSkin = gLowResOnVga = false;
    gSkinSpacing = 18;
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
  }

  static TutorialFrame& Frame() { return TutorialFrame::GetInstance(); }
  FinanceScreen& Screen() { return *screen_; }
  TextBox& Row(int32_t r) { return screen_->Inputs().rows[static_cast<size_t>(r)]; }
  // Fills rows in order from row 0: {u"1", u"2"} sets rows 0 and 1 and leaves the others as they
  // were.
  void Fill(std::initializer_list<const char16_t*> texts) {
    int32_t r = 0;
    for (const char16_t* text : texts) Row(r++).SetTextKeepingCaretValid(text);
  }
  void Tap(const Point& at) { TapScreen(*screen_, at); }

  KitContext context_;
  ResourcePack pack_;
  KitSurface back_{&context_};
  SkinLoader skin_;
  std::unique_ptr<FinanceScreen> screen_;
};

}  // namespace qm::test
