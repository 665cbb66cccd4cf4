#pragma once
// The bars and pop-ups on a target of one of the five layouts (240 x 320
// small, 480 x 640 VGA, 480 x 640 small-on-VGA, 640 x 480 landscape VGA,
// 320 x 240 landscape small),
// with strips whose frames are solid colours so that a probe tells which
// image and frame was drawn, and the uniform test font (n characters are
// 4n + 1 wide, lines 8 high). Every global the controls read is put back
// after each test and every class image freed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/controls/ControlTestSupport.h"
#include "tests/ui/draw/DrawTestSupport.h"
#include "tests/ui/font/FontFixture.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Divider.h"
#include "ui/controls/IconButton.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitBlend.h"
#include "ui/pack/ResourcePack.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/popups/DropDownList.h"
#include "ui/popups/PopupMenu.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm::test {

// Tags of the bars' and pop-ups' strips; the cells, icons, close box and
// divider keep the controls' own. A tag is told apart from another only by
// its top five bits (the blue of RGB565): the keyboard icon and the fold
// arrows, which lie on the bar and the highlight, have tags of their own.
constexpr uint32_t kBarTag = 0xB0, kKeyboardIconTag = 0xE0, kHighlightTag = 0xB8, kArrowsTag = 0xE8,
                   kMenuRowTag = 0xC0, kBoxTag = 0xC4, kBigBoxTag = 0xC8, kTabLeftTag = 0xD0, kTabTag = 0xD4,
                   kTabSelectedTag = 0xD8, kTabRightTag = 0xDC;

// Small-skin sizes, and the VGA ones at twice the size (the 640-wide bar
// for landscape).
inline const StripSpec kBarStrips[] = {
    {"/Cell.png", 20, 18, 3, kCellTag},           {"/vga/Cell.png", 40, 36, 3, kCellTag},
    {"/Icons.png", 16, 14, 39, kIconTag},         {"/vga/Icons.png", 30, 28, 39, kIconTag},
    {"/Close.png", 20, 18, 2, kCloseTag},         {"/vga/Close.png", 40, 36, 2, kCloseTag},
    {"/Bar240.png", 240, 18, 1, kBarTag},         {"/Bar480.png", 480, 18, 1, kBarTag},
    {"/Bar320.png", 320, 18, 1, kBarTag},
    {"/vga/Bar480.png", 480, 36, 1, kBarTag},     {"/vga/Bar640.png", 640, 36, 1, kBarTag},
    {"/KeyboardIcon.png", 28, 10, 1, kKeyboardIconTag}, {"/vga/KeyboardIcon.png", 56, 20, 1, kKeyboardIconTag},
    {"/Highlight.png", 50, 18, 1, kHighlightTag}, {"/vga/Highlight.png", 100, 32, 1, kHighlightTag},
    {"/vga/Arrows.png", 20, 20, 2, kArrowsTag},   {"/MenuItem.png", 80, 26, 2, kMenuRowTag},
    {"/vga/MenuItem.png", 160, 52, 2, kMenuRowTag}, {"/Divider.png", 240, 3, 1, kDividerTag},
    {"/Box.png", 100, 18, 1, kBoxTag},            {"/vga/Box.png", 200, 36, 1, kBoxTag},
    {"/BigBox240.png", 240, 20, 2, kBigBoxTag},
    {"/vga/BigBox480.png", 480, 40, 2, kBigBoxTag}, {"/vga/BigBox640.png", 640, 40, 2, kBigBoxTag},
    {"/TabLeft.png", 5, 18, 1, kTabLeftTag},      {"/vga/TabLeft.png", 10, 36, 1, kTabLeftTag},
    {"/Tab.png", 46, 18, 1, kTabTag},             {"/vga/Tab.png", 92, 36, 1, kTabTag},
    {"/TabSelected.png", 46, 18, 1, kTabSelectedTag}, {"/vga/TabSelected.png", 92, 36, 1, kTabSelectedTag},
    {"/TabRight.png", 5, 18, 1, kTabRightTag},    {"/vga/TabRight.png", 10, 36, 1, kTabRightTag},
};

// "left top right bottom", for comparing and printing rectangles.
inline std::string Text(const Rect& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

struct Layout {
  const char* name;
  int32_t width, height;
  bool vga, lowResOnVga;
};

inline const Layout kSmall{"small", 240, 320, false, false};
inline const Layout kVga{"vga", 480, 640, true, false};
inline const Layout kSmallOnVga{"small_on_vga", 480, 640, false, true};
inline const Layout kLandscape{"landscape", 640, 480, true, false};
inline const Layout kSmallLandscape{"small_landscape", 320, 240, false, false};
inline const Layout kLayouts[] = {kSmall, kVga, kSmallOnVga, kLandscape, kSmallLandscape};

class BarTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { WriteStripPack(kBarStrips, "bars.pack"); }

  void SetUp() override {
    ASSERT_EQ(pack.OpenHostFile(std::filesystem::absolute("bars.pack")), kKitOk);
    Use(kSmall);
  }

  void TearDown() override {
    FreeImages();
    target.reset();
    gTextRenderer = nullptr;
    gVgaSkin = gLowResOnVga = gLowResSkinOnVga = gLandscape = false;
    gModalActive = gPenCaptured = gInputRestricted = gPenDown = false;
    gInputPadHidden = gInputPadCollapsed = false;
    gKeyboardPanel = nullptr;
    gAllowedInputRect = Rect{};
    gLastPenPoint = Point{};
    gSkinSpacing = 18;
    gMenuTextOffsetX = gMenuTextOffsetY = 9;
  }

  static void FreeImages() {
    for (void (*free)() : {&IconButton::FreeSkins, &CloseButton::FreeSkin, &Divider::FreeSkin, &MenuBar::FreeSkins,
                           &PopupMenu::FreeSkin, &DropDownList::FreeSkin, &BigDropDownList::FreeSkin,
                           &TabControl::FreeImages})
      free();
  }

  // A fresh target of the layout's size with its skin facts and images.
  void Use(const Layout& layout) {
    FreeImages();
    target.reset();
    target = std::make_unique<DrawTarget>(layout.width, layout.height);
    renderer.SetTarget(&target->surface);
    gTextRenderer = &renderer;
    gVgaSkin = layout.vga;
    gLowResOnVga = gLowResSkinOnVga = layout.lowResOnVga;
    gLandscape = layout.width > layout.height;
    gSkinSpacing = layout.vga ? 36 : 18;
    gMenuTextOffsetX = gMenuTextOffsetY = layout.vga ? 18 : 9;
    const std::string v = layout.vga ? "/vga" : "";
    const std::string w = std::to_string(layout.width);
    IconButton::SetFrameSkin(Strip(v + "/Cell.png"));
    IconButton::SetIconSkin(Strip(v + "/Icons.png"));
    CloseButton::SetSkin(Strip(v + "/Close.png"));
    Divider::SetSkin(Strip("/Divider.png"));
    MenuBar::SetSkins(Strip(v + "/Bar" + w + ".png"), Strip(v + "/KeyboardIcon.png"), Strip(v + "/Highlight.png"),
                      layout.vga ? Strip("/vga/Arrows.png") : nullptr);
    PopupMenu::SetSkin(Strip(v + "/MenuItem.png"));
    DropDownList::SetSkin(Strip(v + "/Box.png"));
    // The small skin has one big box, a small screen wide.
    BigDropDownList::SetSkin(Strip(layout.vga ? "/vga/BigBox" + w + ".png" : "/BigBox240.png"));
    TabControl::SetImages(Strip(v + "/TabLeft.png"), Strip(v + "/TabSelected.png"), Strip(v + "/Tab.png"),
                          Strip(v + "/TabRight.png"), layout.width, 5);
  }

  // A new sprite of one of the strips, for a class to own.
  Sprite* Strip(const std::string& path) {
    const std::u16string wide(path.begin(), path.end());
    int32_t frames = 1;
    for (const StripSpec& strip : kBarStrips)
      if (path == strip.path) frames = strip.frames;
    Sprite* sprite = new Sprite(&target->context, &pack, wide.c_str(), frames);
    EXPECT_EQ(sprite->GetLoadResult(), kKitOk) << path;
    return sprite;
  }

  // The frame of the tagged strip drawn at (x, y), or -1 for anything else.
  int32_t FrameAt(int32_t x, int32_t y, uint32_t tag) const {
    const uint16_t pixel = target->At(x, y);
    for (int32_t i = 0; i < 40; ++i)
      if (pixel == ReduceColor(StripColor(tag, i))) return i;
    return -1;
  }
  uint16_t At(int32_t x, int32_t y) const { return target->At(x, y); }
  // Whether any pixel in the rectangle has that colour.
  bool ColorIn(const Rect& area, uint32_t color) const {
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x)
        if (At(x, y) == ReduceColor(color)) return true;
    return false;
  }
  // Columns [first, last] of white ink in the rectangle; {-1, -1} for none.
  std::pair<int32_t, int32_t> InkColumns(const Rect& area) const {
    int32_t first = -1, last = -1;
    for (int32_t x = area.left; x < area.right; ++x)
      for (int32_t y = area.top; y < area.bottom; ++y)
        if (At(x, y) == 0xFFFF) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
  // The first row of white ink in the rectangle; -1 for none.
  int32_t InkTop(const Rect& area) const {
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x)
        if (At(x, y) == 0xFFFF) return y;
    return -1;
  }
  void Clear() { target->surface.FillArea(nullptr, 0); }

  std::unique_ptr<DrawTarget> target;
  ResourcePack pack;
  TextRenderer renderer{MakeUniformFont(), 0xFFFFFF};
};

}  // namespace qm::test
