#pragma once
// A small back buffer as the drawing target, and pictures of what was drawn.

#include <string>

#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {

class DrawTarget {
public:
  DrawTarget(int w, int h) : surface(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(w, h);
    SetDrawTarget(&surface);
    SetSpriteTarget(&surface);
  }
  ~DrawTarget() {
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
  }
  uint16_t At(int x, int y) const {
    return surface.PixelData()[static_cast<size_t>(y) * static_cast<size_t>(surface.GetWidth()) +
                               static_cast<size_t>(x)];
  }
  // '.' for black, '#' for white, '+' for anything else.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < surface.GetHeight(); ++y) {
      for (int x = 0; x < surface.GetWidth(); ++x) {
        const uint16_t p = At(x, y);
        out += p == 0 ? '.' : p == 0xFFFF ? '#' : '+';
      }
      out += '\n';
    }
    return out;
  }
  KitContext context;
  KitSurface surface;
};

}  // namespace qm::test
