#pragma once
// A tool screen in the test's own process: the real skin loaded for one
// screen size into a back buffer, the globals a screen test may change put
// back afterwards, and taps handed on as the shell does.

#include <gtest/gtest.h>

#include <filesystem>

#include "math/Settings.h"
#include "tests/tools/ScreenTapSupport.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

struct InProcessSkin {
  // Call under ASSERT_NO_FATAL_FAILURE. The settings start at their
  // defaults, but for "Large Graphics".
  void Load(int32_t width, int32_t height, bool largeGraphics = true) {
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
    gLargeGraphics = largeGraphics;
    context.SetDisplayOpen(true);
    ASSERT_EQ(pack.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    ASSERT_EQ(back.CreateSurface(width, height), kKitOk);
    SetDrawTarget(&back);
    SetSpriteTarget(&back);
    gLowResSkinOnVga = LowResSkinOnVga(width, height, gLargeGraphics);
    ASSERT_EQ(skin.Load(&context, &pack, width, height), kKitOk);
    skin.Renderer()->SetTarget(&back);
  }
  // The input gates, the skin facts and the settings back at their start.
  static void ResetGlobals() {
    gInputRestricted = gPenCaptured = gModalActive = gPenDown = false;
    gAllowedInputRect = Rect{};
    gWelcomeTourActive = false;
    gLowResSkinOnVga = gVgaSkin = gLowResOnVga = gLandscape = false;
    gSkinSpacing = 18;
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
  }

  KitContext context;
  ResourcePack pack;
  KitSurface back{&context};
  SkinLoader skin;
};

}  // namespace qm::test
