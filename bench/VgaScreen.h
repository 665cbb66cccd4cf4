#pragma once
// The VGA back buffer as the drawing target, with the skin's own font as
// the shared text renderer, for the benchmarks that draw controls.

#include <memory>

#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm::bench {

struct VgaScreen {
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 640;

  KitContext context;
  KitSurface back{&context};
  ResourcePack pack;
  std::unique_ptr<TextRenderer> renderer;

  VgaScreen() {
    context.SetDisplayOpen(true);
    back.CreateSurface(kWidth, kHeight);
    SetDrawTarget(&back);
    SetSpriteTarget(&back);
    pack.OpenHostFile(QM_SKIN_PACK);
    renderer = std::make_unique<TextRenderer>(&context, &pack, u"/vga/Font.png", 0x000000u,
                                              ApplicationFontCharacters(), -1, 0xFFFFFF);
    renderer->SetTarget(&back);
    SetWidgetResources(renderer.get(), false, true);
  }
  VgaScreen(const VgaScreen&) = delete;
  VgaScreen& operator=(const VgaScreen&) = delete;
  ~VgaScreen() {
    gTextRenderer = nullptr;
    gFocusedTextBox = nullptr;
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
  }
};

}  // namespace qm::bench
