#pragma once
// The skin: which of the two skins the screen gets, every class-wide image
// of the toolkit's controls handed to its class, the bitmap font with the
// text renderer, and the skin globals the controls read. The shell loads it
// once at start-up, after the resource pack is open and before any control
// is created; the screen host the tool screens are tested in loads it the
// same way.
//
// A missing image is not an error: its class draws nothing. A font that
// does not load is reported, since nothing on the screen could be read.
//
// The calculator key pad is made here too, last, into gKeyPad; it owns its
// two images. The on-screen keyboard only gets its class images here: its
// owner (the shell) creates it after the menu bar, at the key pad's place.

#include <cstdint>
#include <memory>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/text/TextRenderer.h"

namespace qm {

class CalculatorKeyPad;
class ResourcePack;

struct SkinChoice {
  // The PNG images under "/vga/", layout constants doubled.
  bool vga = false;
  // The small skin with its 480-wide pieces on a 480 x 640 screen.
  bool lowResOnVga = false;
  // Wider than high: the VGA skin takes its menu-bar and key-pad images
  // from loose files beside the program.
  bool landscape = false;
  // Wider than high with the small skin: its 320-wide menu bar and its
  // landscape key pad from the pack.
  bool smallLandscape = false;
};

// gLowResSkinOnVga must be decided already (a 480 x 640 screen with "Large
// Graphics" off).
SkinChoice ChooseSkin(int32_t width, int32_t height);
// Whether a 480 x 640 screen gets the small skin: "Large Graphics" is off.
bool LowResSkinOnVga(int32_t width, int32_t height, bool largeGraphics);
// The skin facts the loader and the start-up publish, back at their first
// values (the small skin's), as in a process that has loaded no skin.
void ResetSkinFacts();

class SkinLoader {
public:
  SkinLoader();
  SkinLoader(const SkinLoader&) = delete;
  SkinLoader& operator=(const SkinLoader&) = delete;
  // Whatever is still held: the key pad, the renderer, then the class
  // images.
  ~SkinLoader();

  // The drawing target must be the back buffer already (the landscape flag
  // is read from it).
  KitStatus Load(KitContext* context, ResourcePack* pack, int32_t width, int32_t height);
  TextRenderer* Renderer() const { return renderer_.get(); }
  const SkinChoice& Choice() const { return choice_; }

  // The teardown deletes the key pad, releases the renderer and the class
  // images at separate steps; each is done once.
  void ReleaseKeyPad();
  void ReleaseRenderer();
  void ReleaseSkinImages();

private:
  void LoadClassImages(KitContext* context, ResourcePack* pack);
  void LoadMenuBar(KitContext* context, ResourcePack* pack);
  void CreateRenderer(KitContext* context, ResourcePack* pack);
  void CreateKeyPad(KitContext* context, ResourcePack* pack, int32_t width, int32_t height);

  SkinChoice choice_;
  std::unique_ptr<TextRenderer> renderer_;
  std::unique_ptr<CalculatorKeyPad> keyPad_;
  bool loaded_ = false;
};

}  // namespace qm
