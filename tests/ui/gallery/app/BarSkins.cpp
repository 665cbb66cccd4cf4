/*
 * Loads the skin images that the bars and pop-ups keep at class level, and releases them again.
 * LoadBarSkins builds each Sprite from the pack, taking the large path with the VGA skin and the
 * small one otherwise, and hands it to that class's static setter. The exception is the landscape
 * VGA menu bar: its four images are first copied out of the build into the device's program
 * folder, then loaded by relative name with no pack. FreeBarSkins calls the matching release on
 * each class that LoadBarSkins filled.
 */
#include "BarSkins.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/draw/Sprite.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/popups/DropDownList.h"
#include "ui/popups/PopupMenu.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

constexpr const char* kLooseImages[] = {"Landscape/MainMenu.png", "KeyboardIcon.png", "MainMenuCircuits.png",
                                        "Arrows.png", "Landscape/CalculatorButtonPad.png", "ButtonPadCircuits.png"};

// The loose images into the device's program folder, where the program
// looks for them first; files already there are kept.
void InstallLooseImages() {
  // The loose images are read from the folder that holds the built skin pack.
  const std::filesystem::path built = std::filesystem::path(QM_SKIN_PACK).parent_path();
  for (const char* name : kLooseImages) {
    std::u16string device(platform::kProgramFolder);
    // Each byte is widened on its own, which keeps the names as they are only because they are
    // plain ASCII.
    for (const char* c = name; *c; ++c) device.push_back(static_cast<unsigned char>(*c));
    const std::optional<std::filesystem::path> real = platform::TranslatePath(device);
    // A name with no real path is skipped, and the other images are still tried.
    if (!real) continue;
    std::error_code error;
    std::filesystem::create_directories(real->parent_path(), error);
    // skip_existing leaves a file already on the device untouched. Failures go into error instead
    // of throwing, so one bad copy does not stop the loop.
    std::filesystem::copy_file(built / name, *real, std::filesystem::copy_options::skip_existing, error);
  }
}

}  // namespace

void LoadBarSkins(KitContext* context, ResourcePack* pack, int32_t screenWidth) {
  const bool vga = IsVgaSkin();
  // Only the path for the current skin is read, so a call may pass nullptr for the skin it never
  // uses.
  const auto packed = [&](const char16_t* small, const char16_t* large, int32_t frames) {
    return new Sprite(context, pack, vga ? large : small, frames);
  };
  DropDownList::SetSkin(packed(u"/DropDownBox.bmp", u"/vga/DropDownBox.png", 1));
  BigDropDownList::SetSkin(packed(u"/BigDropDownBox.bmp", u"/vga/BigDropDownBox.png", 2));
  TabControl::SetImages(packed(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1),
                        packed(u"/TabControlCircuit.bmp", u"/vga/TabControlCircuit.png", 1),
                        packed(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1),
                        packed(u"/TabControlRight.bmp", u"/vga/TabControlRight.png", 1), screenWidth, 5);
  PopupMenu::SetSkin(packed(u"/MenuItem.bmp", u"/vga/MenuItem.png", 2));
  // The menu text inset is 9 pixels with the small skin and doubles to 18 with VGA.
  gMenuTextOffsetX = gMenuTextOffsetY = vga ? 18 : 9;
  if (vga && gLandscape) {
    InstallLooseImages();
    // Pack 0 and relative names make these four load from the files just installed, not from the
    // pack.
    MenuBar::SetSkins(new Sprite(context, 0, u"Landscape/MainMenu.png", 1),
                      new Sprite(context, 0, u"KeyboardIcon.png", 1),
                      new Sprite(context, 0, u"MainMenuCircuits.png", 1), new Sprite(context, 0, u"Arrows.png", 2));
  } else if (vga) {
    MenuBar::SetSkins(packed(nullptr, u"/vga/MainMenu.png", 1), packed(nullptr, u"/vga/KeyboardIcon.png", 1),
                      packed(nullptr, u"/vga/MainMenuCircuits.png", 1), packed(nullptr, u"/vga/Arrows.png", 2));
  } else {
    // The low-res skin on a VGA screen gets the wider main-menu image. No arrows image is passed
    // with the small skin.
    MenuBar::SetSkins(packed(gLowResSkinOnVga ? u"/MainMenu480.bmp" : u"/MainMenu.bmp", nullptr, 1),
                      packed(u"/KeyboardIcon.bmp", nullptr, 1), packed(u"/MainMenuCircuits.bmp", nullptr, 1),
                      nullptr);
  }
}

void FreeBarSkins() {
  DropDownList::FreeSkin();
  BigDropDownList::FreeSkin();
  TabControl::FreeImages();
  PopupMenu::FreeSkin();
  MenuBar::FreeSkins();
}

}  // namespace qm::gallery
