/*
 * Loads the keyboard's three images from the skin pack through a context of its own and hands them
 * to Keyboard, choosing between the small and VGA pack paths by IsVgaSkin and gLowResSkinOnVga.
 * The destructor gives them back through Keyboard::FreeImages. If the pack does not open, the
 * constructor returns without setting any images.
 */
#include "GalleryKeyboardImages.h"

#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

KeyboardImagesLoaded::KeyboardImagesLoaded() {
  context_.SetDisplayOpen(true);
  if (KitFailed(pack_.OpenHostFile(QM_SKIN_PACK))) return;
  const bool vga = IsVgaSkin();
  const auto image = [&](const char16_t* small, const char16_t* large) {
    // Each Sprite has one frame and is created with new; from here it is passed straight to
    // Keyboard::SetImages.
    return new Sprite(&context_, &pack_, vga ? large : small, 1);
  };
  Keyboard::SetImages(image(gLowResSkinOnVga ? u"/Keyboard480.bmp" : u"/Keyboard.bmp", u"/vga/Keyboard.png"),
                      image(u"/KeyboardCircuits.bmp", u"/vga/KeyboardCircuits.png"),
                      image(u"/SpacebarCircuits.bmp", u"/vga/SpacebarCircuits.png"));
}

KeyboardImagesLoaded::~KeyboardImagesLoaded() { Keyboard::FreeImages(); }

}  // namespace qm::gallery
