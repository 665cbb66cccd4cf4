/*
 * Chooses the small or VGA skin from the screen size, publishes the skin globals, then loads the
 * class images, the menu bar, the text renderer and the calculator key pad, in that order. The key
 * pad is created last because it needs the facts that the renderer step publishes. The loader owns
 * the renderer and the key pad. Class-wide images go to their classes, and ReleaseSkinImages frees
 * them through the kFrees list. The release steps can run one at a time during teardown, and the
 * destructor repeats them safely because each step checks whether it still holds anything.
 */
#include "ui/skin/SkinLoader.h"

#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Divider.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/MenuList.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/popups/DropDownList.h"
#include "ui/popups/PopupMenu.h"
#include "ui/textbox/TextBox.h"
#include "ui/skin/ClassImages.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// One image handed to one class, in the order the skin is loaded.
const ClassImageEntry kClassImages[] = {
    {u"/Textbox.bmp", 1, u"/vga/TextBox.png", 1, &TextBox::SetSkin},
    {u"/DropDownBox.bmp", 1, u"/vga/DropDownBox.png", 1, &DropDownList::SetSkin},
    {u"/CheckBox.bmp", 2, u"/vga/CheckBox.png", 3, &CheckBox::SetSkin},
    {u"/BigDropDownBox.bmp", 2, u"/vga/BigDropDownBox.png", 2, &BigDropDownList::SetSkin},
    {u"/RadioButton.bmp", 2, u"/vga/RadioButton.png", 2, &RadioButton::SetImage},
    {u"/SmallButton.bmp", 3, u"/vga/SmallButton.png", 3, &IconButton::SetFrameSkin},
    {u"/CloseButton.bmp", 2, u"/vga/CloseButton.png", 2, &CloseButton::SetSkin},
    {u"/ImageList.bmp", 39, u"/vga/ImageList.png", 39, &IconButton::SetIconSkin},
    {u"/Button.bmp", 2, u"/vga/Button.png", 2, &TextButton::SetSkin},
    // The small divider serves both skins.
    {u"/Divider.bmp", 1, u"/Divider.bmp", 1, &Divider::SetSkin},
};

// Field order differs from the argument order of TabControl::SetImages.
struct TabImagePaths {
  const char16_t* right;
  const char16_t* tab;
  const char16_t* selected;
  const char16_t* left;
};
constexpr TabImagePaths kSmallTabs{u"/TabControlRight.bmp", u"/TabControlButton.bmp", u"/TabControlCircuit.bmp",
                                   u"/TabControlLeft.bmp"};
constexpr TabImagePaths kVgaTabs{u"/vga/TabControlRight.png", u"/vga/TabControlButton.png",
                                 u"/vga/TabControlCircuit.png", u"/vga/TabControlLeft.png"};
constexpr int32_t kTabCount = 5;

struct MenuBarPaths {
  const char16_t* bar;
  const char16_t* keyboardIcon;
  const char16_t* highlight;
  const char16_t* arrows;  // null: the skin has none
  // Loose images are read with no pack (0); others come from the open pack.
  bool loose;              // files beside the program, not pack entries
};
constexpr MenuBarPaths kSmallMenuBar{u"/MainMenu.bmp", u"/KeyboardIcon.bmp", u"/MainMenuCircuits.bmp", nullptr,
                                     false};
constexpr MenuBarPaths kWideSmallMenuBar{u"/MainMenu480.bmp", u"/KeyboardIcon.bmp", u"/MainMenuCircuits.bmp",
                                         nullptr, false};
constexpr MenuBarPaths kLandscapeSmallMenuBar{u"/MainMenu320.bmp", u"/KeyboardIcon.bmp", u"/MainMenuCircuits.bmp",
                                              nullptr, false};
constexpr MenuBarPaths kVgaMenuBar{u"/vga/MainMenu.png", u"/vga/KeyboardIcon.png", u"/vga/MainMenuCircuits.png",
                                   u"/vga/Arrows.png", false};
// Landscape paths carry no leading slash and are loose files.
constexpr MenuBarPaths kLandscapeMenuBar{u"Landscape/MainMenu.png", u"KeyboardIcon.png", u"MainMenuCircuits.png",
                                         u"Arrows.png", true};

// The key pad's own two images: the pad and the key highlight.
struct KeyPadPaths {
  const char16_t* pad;
  const char16_t* highlight;
  bool loose;
};
constexpr KeyPadPaths kSmallKeyPad{u"/CalculatorButtonPad.bmp", u"/ButtonPadCircuits.bmp", false};
constexpr KeyPadPaths kWideSmallKeyPad{u"/CalculatorButtonPad480.bmp", u"/ButtonPadCircuits.bmp", false};
// Its keys are as large as the portrait pad's, so the portrait highlight
// serves it.
constexpr KeyPadPaths kLandscapeSmallKeyPad{u"/CalculatorButtonPad320.bmp", u"/ButtonPadCircuits.bmp", false};
constexpr KeyPadPaths kVgaKeyPad{u"/vga/CalculatorButtonPad.png", u"/vga/ButtonPadCircuits.png", false};
// Also loose, like the landscape menu bar.
constexpr KeyPadPaths kLandscapeKeyPad{u"Landscape/CalculatorButtonPad.png", u"ButtonPadCircuits.png", true};

// Every class that holds a skin image, so the teardown misses none.
void (*const kFrees[])() = {&CheckBox::FreeSkin,     &IconButton::FreeSkins, &TextButton::FreeSkin,
                            &Divider::FreeSkin,      &CloseButton::FreeSkin, &DropDownList::FreeSkin,
                            &BigDropDownList::FreeSkin, &RadioButton::FreeImage, &Slider::FreeSkins,
                            &TabControl::FreeImages, &PopupMenu::FreeSkin,   &MenuBar::FreeSkins,
                            &TextBox::FreeSkin,      &MenuList::FreeSkins,   &Keyboard::FreeImages};

Sprite* LoadImage(KitContext* context, ResourcePack* pack, const char16_t* path, int32_t frames, bool loose) {
  // A pack of 0 marks a loose file beside the program.
  if (loose) return new Sprite(context, 0, path, frames);
  return new Sprite(context, pack, path, frames);
}

}  // namespace

bool LowResSkinOnVga(int32_t width, int32_t height, bool largeGraphics) {
  // Only a portrait 480 x 640 screen counts; 640 x 480 never gets the small skin here.
  return width == 480 && height == 640 && !largeGraphics;
}

void ResetSkinFacts() {
  gVgaSkin = gLowResOnVga = gLowResSkinOnVga = gLandscape = false;
  // The small skin's values, which Load overwrites for VGA.
  gSkinSpacing = 18;
  gButtonCaptionOffset = 0;
  gMenuTextOffsetX = gMenuTextOffsetY = 9;
  gCaretOffsetX = 1;
}

SkinChoice ChooseSkin(int32_t width, int32_t height) {
  SkinChoice choice;
  // For example, 640 x 480 gives VGA and landscape; 480 x 640 with gLowResSkinOnVga set gives the
  // small skin with lowResOnVga; 320 x 240 gives the small skin with smallLandscape.
  choice.vga = (width == 480 || width == 640) && !gLowResSkinOnVga;
  choice.lowResOnVga = gLowResSkinOnVga;
  choice.landscape = choice.vga && width > height;
  choice.smallLandscape = !choice.vga && width > height;
  return choice;
}

KitStatus SkinLoader::Load(KitContext* context, ResourcePack* pack, int32_t width, int32_t height) {
  // The choice comes first; every later step reads choice_.
  choice_ = ChooseSkin(width, height);
  loaded_ = true;
  // The globals are set before any image loads, so that the controls read the chosen skin's
  // layout.
  gMenuTextOffsetX = gMenuTextOffsetY = choice_.vga ? 18 : 9;
  gSkinSpacing = choice_.vga ? 36 : 18;
  gButtonCaptionOffset = choice_.vga ? 2 : 0;
  LoadClassImages(context, pack);
  LoadMenuBar(context, pack);
  CreateRenderer(context, pack);
  CreateKeyPad(context, pack, width, height);
  // Only the font's status is returned; images that fail to load are not reported.
  return renderer_->GetFontStatus();
}

void SkinLoader::LoadClassImages(KitContext* context, ResourcePack* pack) {
  const bool vga = choice_.vga;
  HandClassImages(context, pack, vga, kClassImages);

  const TabImagePaths& tabs = vga ? kVgaTabs : kSmallTabs;
  Sprite* right = new Sprite(context, pack, tabs.right, 1);
  Sprite* tab = new Sprite(context, pack, tabs.tab, 1);
  Sprite* selected = new Sprite(context, pack, tabs.selected, 1);
  Sprite* left = new Sprite(context, pack, tabs.left, 1);
  // Passed in the order left, selected, tab, right; the extra two values are passed as given.
  TabControl::SetImages(left, selected, tab, right, 0, kTabCount);

  HandSliderSkins(context, pack, vga);
  HandKeyboardImages(context, pack, vga, choice_.lowResOnVga);

  // Two frames: normal and highlighted.
  PopupMenu::SetSkin(new Sprite(context, pack, vga ? u"/vga/MenuItem.png" : u"/MenuItem.bmp", 2));
  // The menu lists' selector bar and header go in together; their rows
  // take their height from the icon strip.
  MenuList::SetSkin(new Sprite(context, pack, vga ? u"/vga/MenuSelector.png" : u"/MenuSelector.bmp", 1),
                    new Sprite(context, pack, vga ? u"/vga/MenuSystemHeader.png" : u"/MenuSystemHeader.bmp", 1));
  MenuList::SetIconStrip(
      new Sprite(context, pack, vga ? u"/vga/MenuSystemIconList.png" : u"/MenuSystemIconList.bmp", 4));
}

void SkinLoader::LoadMenuBar(KitContext* context, ResourcePack* pack) {
  // For example, a 320 x 240 screen takes the small landscape bar, and a 480 x 640 small-skin
  // screen takes the 480-wide bar.
  const MenuBarPaths& paths = !choice_.vga ? (choice_.lowResOnVga      ? kWideSmallMenuBar
                                              : choice_.smallLandscape ? kLandscapeSmallMenuBar
                                                                       : kSmallMenuBar)
                              : choice_.landscape ? kLandscapeMenuBar
                                                  : kVgaMenuBar;
  // A skin with no arrows passes nullptr; arrows have two frames.
  MenuBar::SetSkins(LoadImage(context, pack, paths.bar, 1, paths.loose),
                    LoadImage(context, pack, paths.keyboardIcon, 1, paths.loose),
                    LoadImage(context, pack, paths.highlight, 1, paths.loose),
                    paths.arrows ? LoadImage(context, pack, paths.arrows, 2, paths.loose) : nullptr);
}

// After the renderer: SetWidgetResources publishes the skin facts that
// pick the pad's layout, and the pad stands on the menu bar's image.
void SkinLoader::CreateKeyPad(KitContext* context, ResourcePack* pack, int32_t width, int32_t height) {
  const KeyPadPaths& paths = !choice_.vga ? (choice_.lowResOnVga      ? kWideSmallKeyPad
                                             : choice_.smallLandscape ? kLandscapeSmallKeyPad
                                                                      : kSmallKeyPad)
                             : choice_.landscape ? kLandscapeKeyPad
                                                 : kVgaKeyPad;
  // A previous pad is released first, so a second Load replaces it and gKeyPad never points at a
  // deleted pad.
  ReleaseKeyPad();
  keyPad_ = std::make_unique<CalculatorKeyPad>(width, height,
                                               std::unique_ptr<Sprite>(LoadImage(context, pack, paths.pad, 1, paths.loose)),
                                               std::unique_ptr<Sprite>(
                                                   LoadImage(context, pack, paths.highlight, 1, paths.loose)));
  // Published for the shell; the loader keeps ownership.
  gKeyPad = keyPad_.get();
}

void SkinLoader::ReleaseKeyPad() {
  // gKeyPad is cleared only if it still points at this loader's pad, so a pad published elsewhere
  // stays.
  if (gKeyPad == keyPad_.get()) gKeyPad = nullptr;
  keyPad_.reset();
}

void SkinLoader::CreateRenderer(KitContext* context, ResourcePack* pack) {
  const bool vga = choice_.vga;
  // The VGA font is keyed on black, the small one on magenta.
  renderer_ = std::make_unique<TextRenderer>(context, pack, vga ? u"/vga/Font.png" : u"/Font.bmp",
                                             vga ? 0x000000u : 0xFF00FFu, ApplicationFontCharacters(), -1,
                                             0xFFFFFF);
  // The renderer is passed on here; ReleaseRenderer clears gTextRenderer only if it still points
  // at this renderer.
  SetWidgetResources(renderer_.get(), choice_.lowResOnVga, vga);
}

void SkinLoader::ReleaseRenderer() {
  if (renderer_ && gTextRenderer == renderer_.get()) gTextRenderer = nullptr;
  renderer_.reset();
}

void SkinLoader::ReleaseSkinImages() {
  // The flag allows at most one round of frees per Load, so a second call does nothing.
  if (!loaded_) return;
  loaded_ = false;
  for (void (*free)() : kFrees) free();
}

SkinLoader::SkinLoader() = default;

SkinLoader::~SkinLoader() {
  // The pad goes first; it owns its two images through unique_ptr.
  ReleaseKeyPad();
  ReleaseRenderer();
  ReleaseSkinImages();
}

}  // namespace qm
