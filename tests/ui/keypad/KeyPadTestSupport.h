#pragma once
// The key pad on a back buffer of the size each layout belongs to, with
// solid pad, highlight and menu-bar images of the skin's sizes, the list
// fixture's pop-up images and variable table, the uniform test font and one
// focused text box. Taps go down and up as the shell delivers them: the
// pop-up's pen-up first, then the pad's.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/lists/ListTestSupport.h"
#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"

namespace qm::test {

// One layout's skin: screen, pad, highlight and menu-bar sizes.
struct PadSkin {
  const char* name;
  int32_t screenWidth, screenHeight;
  bool vga, lowResSkinOnVga, landscape;
  int32_t padWidth, padHeight, litWidth, litHeight, barHeight;
};

inline const PadSkin kSmallSkin{"small", 240, 320, false, false, false, 240, 128, 40, 16, 18};
inline const PadSkin kWideSkin{"wide", 480, 640, false, true, false, 480, 128, 40, 16, 18};
inline const PadSkin kVgaSkin{"vga", 480, 640, true, false, false, 480, 260, 82, 33, 36};
inline const PadSkin kLandscapeSkin{"landscape", 640, 480, true, false, true, 640, 176, 82, 33, 36};
inline const PadSkin kSmallLandscapeSkin{"small_landscape", 320, 240, false, false, true, 320, 88, 40, 16, 18};

constexpr uint32_t kPadColor = 0x302010, kLitColor = 0x0080C0, kBarColor = 0x406080;

class KeyPadTest : public ListTest {
protected:
  static void SetUpTestSuite() {
    ControlTest::SetUpTestSuite();
    PackWriter writer;
    for (const PadSkin* skin : {&kSmallSkin, &kWideSkin, &kVgaSkin, &kLandscapeSkin, &kSmallLandscapeSkin}) {
      AddSolid(writer, std::string("/pad-") + skin->name, skin->padWidth, skin->padHeight, kPadColor);
      AddSolid(writer, std::string("/lit-") + skin->name, skin->litWidth, skin->litHeight, kLitColor);
      AddSolid(writer, std::string("/bar-") + skin->name, skin->padWidth, skin->barHeight, kBarColor);
    }
    std::vector<uint8_t> bytes;
    ASSERT_EQ(writer.Build(bytes), kKitOk);
    ASSERT_EQ(KitWriteFileAtomically(std::filesystem::absolute("keypad.pack"), bytes), kKitOk);
  }

  void SetUp() override {
    ListTest::SetUp();
    ASSERT_EQ(padPack.OpenHostFile(std::filesystem::absolute("keypad.pack")), kKitOk);
    MakePad(kSmallSkin);
  }

  void TearDown() override {
    pad.reset();
    box.reset();
    screen.reset();
    MenuBar::FreeSkins();
    gVgaSkin = gLowResSkinOnVga = gLowResOnVga = gLandscape = false;
    gInputPadHidden = gInputPadCollapsed = false;
    gSkinSpacing = 18;
    SetFocusedTextBox(nullptr);
    SetDrawTarget(&target.surface);
    SetSpriteTarget(&target.surface);
    ListTest::TearDown();
  }

  // A new pad for the skin, on a back buffer of its screen size (the
  // fixture's own 240 x 320 one for the small skin), with a new focused box.
  void MakePad(const PadSkin& skin) {
    pad.reset();
    box.reset();
    SetFocusedTextBox(nullptr);
    gVgaSkin = skin.vga;
    gLowResSkinOnVga = gLowResOnVga = skin.lowResSkinOnVga;
    gLandscape = skin.landscape;
    gSkinSpacing = skin.vga ? 36 : 18;
    screen.reset();
    if (skin.screenWidth != kWidth || skin.screenHeight != kHeight) {
      screen = std::make_unique<DrawTarget>(skin.screenWidth, skin.screenHeight);
    } else {
      SetDrawTarget(&target.surface);
      SetSpriteTarget(&target.surface);
    }
    renderer.SetTarget(Surface());
    MenuBar::SetSkins(Image(std::string("/bar-") + skin.name), nullptr, nullptr, nullptr);
    pad = std::make_unique<CalculatorKeyPad>(skin.screenWidth, skin.screenHeight,
                                             std::unique_ptr<Sprite>(Image(std::string("/pad-") + skin.name)),
                                             std::unique_ptr<Sprite>(Image(std::string("/lit-") + skin.name)));
    box = std::make_unique<TextBox>();
    ASSERT_TRUE(box->HasFocus());
  }

  KitSurface* Surface() { return screen ? &screen->surface : &target.surface; }
  uint16_t PixelAt(int32_t x, int32_t y) { return screen ? screen->At(x, y) : target.At(x, y); }
  void ClearScreen() { Surface()->FillArea(nullptr, 0); }

  static Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  Point KeyCentre(int32_t key) const { return Centre(pad->GetKeyRect(key)); }

  // Down and up at the point, as the shell routes them; true when the pad
  // took the pen-down.
  bool TapAt(Point p) {
    gPenDown = true;
    gLastPenPoint = p;
    const bool taken = pad->OnPenDown(p);
    gPenDown = false;
    NamePopupPick pick;
    if (!pad->OnPopupPenUp(p, pick)) pad->OnPenUp(p);
    return taken;
  }
  bool Press(int32_t key) { return TapAt(KeyCentre(key)); }
  void Type(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) Press(key);
  }
  const std::u16string& Text() const { return box->GetText(); }
  void SetText(std::u16string_view text) {
    box->Clear();
    box->InsertText(text);
  }

  ResourcePack padPack;
  std::unique_ptr<DrawTarget> screen;
  std::unique_ptr<CalculatorKeyPad> pad;
  std::unique_ptr<TextBox> box;

private:
  static void AddSolid(PackWriter& writer, const std::string& path, int32_t w, int32_t h, uint32_t color) {
    KitSurface image(&FontContext());
    ASSERT_EQ(image.CreateSurface(w, h), kKitOk);
    image.FillArea(nullptr, color);
    std::vector<uint8_t> png;
    ASSERT_EQ(EncodePng(image.GetWidth(), image.GetHeight(), image.PixelData(), png), kKitOk);
    ASSERT_EQ(writer.AddFile(path + ".png", png, false), kKitOk);
  }
  Sprite* Image(const std::string& path) {
    const std::string file = path + ".png";
    const std::u16string wide(file.begin(), file.end());
    return new Sprite(&target.context, &padPack, wide.c_str(), 1);
  }
};

}  // namespace qm::test
