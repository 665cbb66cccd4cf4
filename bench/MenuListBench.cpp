// A 500-row menu list drawn in one frame, beside the same list cut to the
// rows that fit, in one run: rows' rectangles are computed for every row but
// only the visible ones are drawn, so the long list should cost the short
// one's drawing plus a pass over plain rectangles (the target is under
// 0.3 ms a frame). Both skins, with the real images and font: the program
// reads the skin pack the build writes (build/app/manifold), found beside
// its own folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/lists/MenuList.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/GlyphFont.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

std::filesystem::path SkinPack() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "manifold";
}

// The back buffer, the list's class images and the font of one skin.
struct ListSkin {
  KitContext context;
  KitSurface back{&context};
  ResourcePack pack;
  std::unique_ptr<TextRenderer> font;
  bool ready = false;

  explicit ListSkin(bool vga) {
    context.SetDisplayOpen(true);
    back.CreateSurface(vga ? 480 : 240, vga ? 640 : 320);
    SetDrawTarget(&back);
    SetSpriteTarget(&back);
    if (KitFailed(pack.OpenHostFile(SkinPack()))) return;
    const auto image = [&](const char16_t* small, const char16_t* large, int32_t frames) {
      return new Sprite(&context, &pack, vga ? large : small, frames);
    };
    MenuList::SetSkin(image(u"/MenuSelector.bmp", u"/vga/MenuSelector.png", 1),
                      image(u"/MenuSystemHeader.bmp", u"/vga/MenuSystemHeader.png", 1));
    MenuList::SetIconStrip(image(u"/MenuSystemIconList.bmp", u"/vga/MenuSystemIconList.png", 4));
    Slider::SetVerticalSkins(image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1),
                             image(u"/VerticalSlider.bmp", u"/vga/VerticalSlider.png", 1), vga ? 4 : 2);
    font = std::make_unique<TextRenderer>(&context, &pack, vga ? u"/vga/Font.png" : u"/Font.bmp",
                                          vga ? 0x000000u : 0xFF00FFu, ApplicationFontCharacters(), -1, 0xFFFFFF);
    font->SetTarget(&back);
    SetWidgetResources(font.get(), false, vga);
    ready = font->GetFontStatus() == kKitOk;
  }
  ~ListSkin() {
    MenuList::FreeSkins();
    Slider::FreeSkins();
    gTextRenderer = nullptr;
    gVgaSkin = false;
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
  }
};

// An embedded file list filling the work area, with icons and a right text
// on every row, scrolled by the given rows and with the row below the top
// one selected.
MenuList FileList(int32_t rows, int32_t scroll, bool vga) {
  MenuList list;
  list.embedded = true;
  list.SetPosition(0, vga ? 36 : 18);
  list.SetSize(vga ? 480 : 240, vga ? 560 : 280);
  for (int32_t i = 0; i < rows; ++i) {
    const std::string name = "document " + std::to_string(i);
    MenuList::AddItemWithValue(list.items, std::u16string(name.begin(), name.end()), u"12", 3);
  }
  list.Draw();
  list.scrollBar.SetPosition(scroll);
  list.SetSelection(scroll + 1);
  list.Draw();
  return list;
}

int32_t VisibleRows(const MenuList& list) {
  int32_t n = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(list.items.size()); ++i) n += list.IsRowVisible(i) ? 1 : 0;
  return n;
}

void DrawList(benchmark::State& state, MenuList& list, const ListSkin& skin) {
  for (auto _ : state) {
    list.Draw();
    benchmark::DoNotOptimize(skin.back.PixelData());
  }
  state.SetLabel(std::to_string(list.items.size()) + " rows, " + std::to_string(VisibleRows(list)) + " shown, " +
                 (gVgaSkin ? "VGA skin" : "small skin"));
}

void BM_MenuList500Rows(benchmark::State& state) {
  ListSkin skin(state.range(0) != 0);
  if (!skin.ready) return state.SkipWithError("the skin pack is missing: build the project first");
  MenuList list = FileList(500, 250, gVgaSkin);
  DrawList(state, list, skin);
}

// The floor: a list of only the rows that fit.
void BM_MenuListVisibleRowsOnly(benchmark::State& state) {
  ListSkin skin(state.range(0) != 0);
  if (!skin.ready) return state.SkipWithError("the skin pack is missing: build the project first");
  const int32_t fit = VisibleRows(FileList(500, 0, gVgaSkin));
  MenuList list = FileList(fit, 0, gVgaSkin);
  DrawList(state, list, skin);
}

BENCHMARK(BM_MenuList500Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuListVisibleRowsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
