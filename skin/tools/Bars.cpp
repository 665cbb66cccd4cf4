// The tab bar, the menu bar with its highlight, keyboard icon and fold
// arrows.
#include "skin/tools/SkinArt.h"
#include "skin/tools/SkinSizes.h"
#include "skin/tools/Theme.h"

namespace qm::skin {

using namespace theme;
namespace sz = size;

namespace {

// The strip the tabs stand on runs along the bottom of every piece.
void TabBase(Canvas& c, float s) {
  const float h = c.Height();
  c.Fill(Box(0, h - 2 * s, c.Width(), h - s), Rgb(0x3E4756));
  c.Fill(Box(0, h - s, c.Width(), h), Rgb(0x15181D));
}

Canvas TabEnd(float s) {
  Canvas c(static_cast<int>(sz::kTabEndWidth * s), static_cast<int>(sz::kTabHeight * s));
  TabBase(c, s);
  return c;
}

Canvas Tab(float s, bool selected) {
  Canvas c(static_cast<int>(sz::kTabWidth * s), static_cast<int>(sz::kTabHeight * s));
  const float w = c.Width(), h = c.Height();
  TabBase(c, s);
  const float top = selected ? s : 3 * s;
  const Shape outer = Box(s, top, w - s, h + 4 * s, 4 * s);
  const Shape inner = Box(2 * s, top + s, w - 2 * s, h + 4 * s, 3 * s);
  if (selected) {
    c.Fill(outer, Accent());
    c.Fill(inner, VerticalGradient(top, Rgb(0x2C4D5A), h, Rgb(0x1E2A33)));
    c.Fill(Intersect(inner, Box(0, top + s, w, top + 2 * s)), AccentBright());
    c.Fill(Box(2 * s, h - 2 * s, w - 2 * s, h), Rgb(0x1E2A33));  // opens into the page
  } else {
    c.Fill(Intersect(outer, Box(0, 0, w, h - 2 * s)), Rgb(0x3A4350));
    c.Fill(Intersect(inner, Box(0, 0, w, h - 2 * s)), VerticalGradient(top, Rgb(0x272D36), h, Rgb(0x1A1E25)));
  }
  return c;
}

// The bar along the bottom of the screen; separators mark the title areas
// of the portrait layouts (each a list of x positions in bar pixels).
Canvas MenuBand(int width, int height, float s, const std::vector<int>& separators) {
  Canvas c(width, height);
  const float h = height;
  c.Fill(Box(0, 0, width, h), VerticalGradient(0, Rgb(0x2C333D), h, Rgb(0x171B21)));
  c.Fill(Box(0, 0, width, s), Rgb(0x4C5665));
  c.Fill(Box(0, s, width, 2 * s), Rgb(0x1B1F26));
  for (int x : separators) {
    c.Fill(Box(x - s, 4 * s, x, h - 3 * s), Rgb(0x14171C));
    c.Fill(Box(x, 4 * s, x + s, h - 3 * s), Rgb(0x3A424F));
  }
  return c;
}

// Lights a menu title: the File and Edit menus while open, the keyboard
// toggle while the keyboard shows. Drawn under the title text.
Canvas MenuHighlight(float s, int width, int height, float left) {
  Canvas c(width, height);
  const float w = width, h = height;
  const Shape pill = Box(left, 3 * s, w - s, h - 2 * s, 4 * s);
  c.Fill(pill, AccentBright());
  c.Fill(Grow(pill, -s), VerticalGradient(3 * s, Rgb(0x2391AB), h, Rgb(0x103F4C)));
  return c;
}

Canvas KeyboardIcon(float s) {
  Canvas c(static_cast<int>(28 * s), static_cast<int>(10 * s));
  const float w = c.Width(), h = c.Height();
  c.Fill(Box(s, 0, w - s, h, 2 * s), InkDim());
  c.Fill(Box(2 * s, s, w - 2 * s, h - s, s), Rgb(0x1A1F26));
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 7; ++i) {
      const float x = 4 * s + i * 3 * s + (row ? 1.5f * s : 0), y = 2.5f * s + row * 2 * s;
      c.Fill(Box(x, y, x + 2 * s, y + s), Ink());
    }
  c.Fill(Box(8 * s, 7 * s, w - 8 * s, 8 * s), Ink());
  return c;
}

// The fold toggle: frame 0 while the pad is folded away (show it), frame 1
// while it shows (fold it).
Canvas FoldArrows(bool padShown) {
  Canvas c(20, 20);
  const float dir = padShown ? 1.0f : -1.0f;
  Chevron(c, 10, 7.5f + (padShown ? 0 : 5), 6, dir, 2.2f, Ink());
  Chevron(c, 10, 12.5f - (padShown ? 0 : 5), 6, dir, 2.2f, Accent());
  return c;
}

}  // namespace

void DrawBars(SkinOutput& out) {
  for (float s : {1.0f, 2.0f}) {
    const std::string dir = s == 1 ? "/" : "/vga/";
    const std::string ext = s == 1 ? ".bmp" : ".png";
    out.AddToPack(dir + "TabControlLeft" + ext, Finish(TabEnd(s)), 1);
    out.AddToPack(dir + "TabControlButton" + ext, Finish(Tab(s, false)), 1);
    out.AddToPack(dir + "TabControlCircuit" + ext, Finish(Tab(s, true)), 1);
    out.AddToPack(dir + "TabControlRight" + ext, Finish(TabEnd(s)), 1);
  }
  // Title areas: four of (width - 50) / 4 then "?" and the fold toggle.
  out.AddToPack("/MainMenu.bmp", Finish(MenuBand(240, 18, 1, {47, 94, 141, 188, 215})), 1);
  out.AddToPack("/MainMenu480.bmp", Finish(MenuBand(480, 18, 1, {47, 94, 141, 188, 215})), 1);
  // Landscape: the areas stand where the bar lays them out there, four
  // titles of (width - 50) / 4 and then "?" and the fold toggle at the
  // right end; the VGA band is the same at twice the size.
  out.AddToPack("/MainMenu320.bmp", Finish(MenuBand(320, 18, 1, {67, 134, 201, 268, 295})), 1);
  out.AddToPack("/vga/MainMenu.png", Finish(MenuBand(480, 36, 2, {95, 190, 285, 380, 430})), 1);
  out.AddLoose("Landscape/MainMenu.png", Finish(MenuBand(640, 36, 2, {135, 270, 405, 540, 590})), 1);

  out.AddToPack("/KeyboardIcon.bmp", Finish(KeyboardIcon(1)), 1);
  const RgbImage vgaKeyboardIcon = Finish(KeyboardIcon(2));
  out.AddToPack("/vga/KeyboardIcon.png", vgaKeyboardIcon, 1);
  out.AddLoose("KeyboardIcon.png", vgaKeyboardIcon, 1);

  // Placed 3 (6) pixels left of a title, so the pill starts that far in.
  out.AddToPack("/MainMenuCircuits.bmp", Finish(MenuHighlight(1, 50, 18, 3)), 1);
  const RgbImage vgaHighlight = Finish(MenuHighlight(2, 100, 32, 6));
  out.AddToPack("/vga/MainMenuCircuits.png", vgaHighlight, 1);
  out.AddLoose("MainMenuCircuits.png", vgaHighlight, 1);

  const RgbImage arrows = Finish(Strip({FoldArrows(false), FoldArrows(true)}));
  out.AddToPack("/vga/Arrows.png", arrows, 2);
  out.AddLoose("Arrows.png", arrows, 2);
}

}  // namespace qm::skin
