/*
 * Builds sprites from path tables and hands each one to the class call named in its table row. The
 * vga flag picks either the small path and frame count or the VGA path and frame count. None of
 * these functions keeps a pointer to the sprites it creates.
 */
#include "ui/skin/ClassImages.h"

#include "ui/controls/Slider.h"
#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"

namespace qm {

namespace {

struct SliderSkinEntry {
  const char16_t* smallTrack;
  const char16_t* smallThumb;
  const char16_t* vgaTrack;
  const char16_t* vgaThumb;
  // For example, the vertical slider's offset of 2 becomes 4 with the VGA skin.
  int32_t smallOffset;  // doubled with the VGA skin
  void (*hand)(Sprite*, Sprite*, int32_t);
};

const SliderSkinEntry kSliderSkins[] = {
    {u"/SlideBar.bmp", u"/Slider.bmp", u"/vga/ScrollBar.png", u"/vga/Slider.png", 1, &Slider::SetHorizontalSkins},
    {u"/VerticalSlideBar.bmp", u"/VerticalSlider.bmp", u"/vga/VerticalScrollBar.png", u"/vga/VerticalSlider.png", 2,
     &Slider::SetVerticalSkins},
};

}  // namespace

void HandClassImages(KitContext* context, ResourcePack* pack, bool vga, std::span<const ClassImageEntry> entries) {
  for (const ClassImageEntry& e : entries)
    e.hand(new Sprite(context, pack, vga ? e.vgaPath : e.smallPath, vga ? e.vgaFrames : e.smallFrames));
}

void HandSliderSkins(KitContext* context, ResourcePack* pack, bool vga) {
  for (const SliderSkinEntry& e : kSliderSkins)
    e.hand(new Sprite(context, pack, vga ? e.vgaTrack : e.smallTrack, 1),
           new Sprite(context, pack, vga ? e.vgaThumb : e.smallThumb, 1), e.smallOffset << (vga ? 1 : 0));
}

void HandKeyboardImages(KitContext* context, ResourcePack* pack, bool vga, bool lowResOnVga) {
  // Picks the small or the large path by skin, always as one frame.
  const auto image = [&](const char16_t* small, const char16_t* large) {
    return new Sprite(context, pack, vga ? large : small, 1);
  };
  // The 480-wide keyboard applies only to the small skin, since ChooseSkin never sets vga together
  // with lowResOnVga.
  Keyboard::SetImages(image(lowResOnVga ? u"/Keyboard480.bmp" : u"/Keyboard.bmp", u"/vga/Keyboard.png"),
                      image(u"/KeyboardCircuits.bmp", u"/vga/KeyboardCircuits.png"),
                      image(u"/SpacebarCircuits.bmp", u"/vga/SpacebarCircuits.png"));
}

}  // namespace qm
