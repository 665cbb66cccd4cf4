#pragma once
// Handing class-wide skin images to their classes: one table row names an
// image in both skins and the class call that takes it. The skin loader
// walks its tables with these.

#include <cstdint>
#include <span>

namespace qm {

class KitContext;
class ResourcePack;
class Sprite;

struct ClassImageEntry {
  const char16_t* smallPath;
  int32_t smallFrames;
  const char16_t* vgaPath;
  int32_t vgaFrames;
  void (*hand)(Sprite*);
};

void HandClassImages(KitContext* context, ResourcePack* pack, bool vga, std::span<const ClassImageEntry> entries);

// The horizontal and vertical slider's track and thumb.
void HandSliderSkins(KitContext* context, ResourcePack* pack, bool vga);

// The on-screen keyboard's image (the wide one with the small skin on a
// 480 x 640 screen), its key highlight and its space-bar highlight.
void HandKeyboardImages(KitContext* context, ResourcePack* pack, bool vga, bool lowResOnVga);

}  // namespace qm
