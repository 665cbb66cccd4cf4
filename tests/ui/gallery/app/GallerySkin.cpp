#include "GallerySkin.h"

#include <cstdlib>
#include <string_view>

#include "BarSkins.h"
#include "KeyPadSkins.h"

#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Divider.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/lists/MenuList.h"
#include "ui/textbox/TextBox.h"
#include "ui/skin/ClassImages.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

const ClassImageEntry kClassImages[] = {
    {u"/CheckBox.bmp", 2, u"/vga/CheckBox.png", 3, &CheckBox::SetSkin},
    {u"/RadioButton.bmp", 2, u"/vga/RadioButton.png", 2, &RadioButton::SetImage},
    {u"/SmallButton.bmp", 3, u"/vga/SmallButton.png", 3, &IconButton::SetFrameSkin},
    {u"/CloseButton.bmp", 2, u"/vga/CloseButton.png", 2, &CloseButton::SetSkin},
    {u"/ImageList.bmp", 39, u"/vga/ImageList.png", 39, &IconButton::SetIconSkin},
    {u"/Button.bmp", 2, u"/vga/Button.png", 2, &TextButton::SetSkin},
    // The small divider serves both skins.
    {u"/Divider.bmp", 1, u"/Divider.bmp", 1, &Divider::SetSkin},
    {u"/Textbox.bmp", 1, u"/vga/TextBox.png", 1, &TextBox::SetSkin},
    // The list's bar and header image go in together; each keeps the other.
    {u"/MenuSelector.bmp", 1, u"/vga/MenuSelector.png", 1,
     [](Sprite* bar) { MenuList::SetSkin(bar, gMenuHeaderSkin.Get()); }},
    {u"/MenuSystemHeader.bmp", 1, u"/vga/MenuSystemHeader.png", 1,
     [](Sprite* header) { MenuList::SetSkin(gMenuSelectorSkin.Get(), header); }},
    {u"/MenuSystemIconList.bmp", 4, u"/vga/MenuSystemIconList.png", 4, &MenuList::SetIconStrip},
};

void (*const kFrees[])() = {&CheckBox::FreeSkin, &RadioButton::FreeImage, &IconButton::FreeSkins,
                            &CloseButton::FreeSkin, &TextButton::FreeSkin,  &Divider::FreeSkin,
                            &Slider::FreeSkins,     &MenuList::FreeSkins, &TextBox::FreeSkin,
                            &Keyboard::FreeImages};

}  // namespace

KitStatus GallerySkin::Load(KitContext* context, ResourcePack* pack, int32_t screenWidth) {
  // As the registry value "Large Graphics": off gives the small skin on a
  // 480-wide screen.
  const char* large = std::getenv("QUENMORAL_LARGE_GRAPHICS");
  const bool smallOnVga = screenWidth == 480 && large != nullptr && std::string_view(large) == "0";
  const bool vga = (screenWidth == 480 && !smallOnVga) || screenWidth == 640;
  gLowResSkinOnVga = smallOnVga;
  HandClassImages(context, pack, vga, kClassImages);
  HandSliderSkins(context, pack, vga);
  HandKeyboardImages(context, pack, vga, smallOnVga);
  gSkinSpacing = vga ? 36 : 18;
  gButtonCaptionOffset = vga ? 2 : 0;
  renderer_ = std::make_unique<TextRenderer>(context, pack, vga ? u"/vga/Font.png" : u"/Font.bmp",
                                             vga ? 0x000000u : 0xFF00FFu, ApplicationFontCharacters(), -1,
                                             0xFFFFFF);
  SetWidgetResources(renderer_.get(), smallOnVga, vga);
  LoadBarSkins(context, pack, screenWidth);
  LoadKeyPadSkins(context, pack);
  return renderer_->GetFontStatus();
}

GallerySkin::~GallerySkin() {
  for (void (*free)() : kFrees) free();
  FreeKeyPadSkins();
  FreeBarSkins();
  if (gTextRenderer == renderer_.get()) gTextRenderer = nullptr;
}

}  // namespace qm::gallery
