#pragma once
// The graph screen in this process on a back buffer of one skin, with the
// real skin, the key pad, the menu bar and a scratch device root. Every
// global the screen touches is put back after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/ui/frame/FrameTestSupport.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/bars/MenuBar.h"
#include "ui/draw/Draw.h"
#include "ui/textbox/TextBox.h"

namespace qm::test {

struct GraphSkinCase {
  const char* name;
  int32_t width, height;
  // Off on 480 x 640: the small skin with the 24-cell strip and the wide pad.
  bool largeGraphics = true;
};
inline const GraphSkinCase kGraphSkins[] = {{"Small", 240, 320}, {"Vga", 480, 640}};

class GraphScreenTest : public ::testing::TestWithParam<GraphSkinCase> {
protected:
  void SetUp() override {
    dir_ = FreshDirectory(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                          GetParam().name);
    root_ = std::make_unique<ScopedEnv>("QUENMORAL_ROOT", (dir_ / "root").string());
    ASSERT_NO_FATAL_FAILURE(skin.Load(GetParam().width, GetParam().height, GetParam().largeGraphics));
    gMenuBar = new MenuBar();
    gMenuBar->SetPosition(0, GetParam().height - gMenuBar->GetHeight());
    Make();
  }
  void TearDown() override {
    screen.reset();
    delete gMenuBar;
    gMenuBar = nullptr;
    SetFocusedTextBox(nullptr);
    gInputPadHidden = gInputPadCollapsed = false;
    InProcessSkin::ResetGlobals();
  }

  // As the shell makes it: the pitches read under a lock that is released
  // before the screen is built.
  void Make() {
    screen.reset();
    int32_t xPitch = 0, yPitch = 0;
    if (LockDrawTarget(xPitch, yPitch) != nullptr) UnlockDrawTarget();
    screen = std::make_unique<GraphScreen>(GetParam().width, GetParam().height, xPitch, yPitch,
                                           gMenuBar->GetHeight() + 2, skin.skin.Renderer());
  }
  GraphScreen& Screen() { return *screen; }
  // Every pixel of the rectangle of a shot as this process drew it.
  bool SameAsHere(const DecodedImage& shot, const Rect& r) const { return SameAs(shot, Here(), r); }
  // This process's frame as it stands, kept to compare a later shot with.
  DecodedImage Here() const {
    const uint16_t* pixels = skin.back.PixelData();
    return DecodedImage{skin.back.GetWidth(), skin.back.GetHeight(),
                        std::vector<uint16_t>(pixels, pixels + skin.back.GetWidth() * skin.back.GetHeight())};
  }
  // Every pixel of the rectangle but those inside skip (a text box whose
  // caret blinks by the clock, say) the same in both.
  static bool SameAs(const DecodedImage& shot, const DecodedImage& here, const Rect& r, const Rect& skip = {}) {
    if (shot.width != here.width || shot.height != here.height) return false;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) {
        if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != here.pixels[at]) return false;
      }
    return true;
  }
  TextBoxList& Editor2D(int32_t i) { return *screen->graphs2D.GetEditor(i); }

  InProcessSkin skin;
  std::unique_ptr<GraphScreen> screen;
  std::filesystem::path dir_;

private:
  std::unique_ptr<ScopedEnv> root_;
};

}  // namespace qm::test
