// The calculator key pads (four grids), the keyboards and their highlights.
// Key captions are drawn by the program over these faces, so the faces are
// blank; their places follow the caption and highlight positions that the
// pad and keyboard layouts compute, and the highlights light a key from
// inside its face.
#include <algorithm>
#include <string>

#include "skin/tools/SkinArt.h"
#include "skin/tools/Theme.h"

namespace qm::skin {

using namespace theme;

namespace {

// Key classes, one letter a key in row-major order: D digits, O operators,
// F functions, M the pop-up keys, S shift layers, C clear and backspace,
// K ordinary keyboard keys, X keyboard specials (backspace, Caps, Shift),
// B the space bar (one face over its keys), . no face.
struct Grid {
  int width, height;  // image size
  int cols, rows;
  int x0, pitchX, faceW;  // face c: x0 + c * pitchX (+ shiftRight for c >= shiftFrom)
  int y0, pitchY, faceH;
  std::string classes;
  int shiftFrom = 1 << 20, shiftRight = 0;
};

struct FaceColors {
  Color top, bottom, edge;
};

FaceColors ColorsOf(char k) {
  switch (k) {
    case 'D': return {Rgb(0x4B5361), Rgb(0x383F4A), Rgb(0x646E7E)};
    case 'O': return {Rgb(0x1F7890), Rgb(0x145164), Rgb(0x35A9C4)};
    case 'M': return {Rgb(0x323E57), Rgb(0x232C40), Rgb(0x4A5A7A)};
    case 'S': return {Rgb(0x2A2D33), Rgb(0x1E2126), Rgb(0x6B5A34)};
    case 'C': return {Rgb(0x83342D), Rgb(0x5E231E), Rgb(0xB0544A)};
    case 'X': return {Rgb(0x2B313A), Rgb(0x1F242B), Rgb(0x454E5C)};
    default: return {Rgb(0x343B46), Rgb(0x272D35), Rgb(0x4D5664)};
  }
}

void Face(Canvas& c, float x, float y, float w, float h, float s, char k) {
  const FaceColors col = ColorsOf(k);
  const float r = 3 * s;
  c.Fill(Box(x, y + s, x + w, y + h, r), Rgb(0x07090C, 0.9f));  // drop shadow below
  c.Fill(Box(x, y, x + w, y + h - s, r), col.edge);
  c.Fill(Box(x + s, y + s, x + w - s, y + h - 2 * s, r - s), VerticalGradient(y, col.top, y + h, col.bottom));
  c.Fill(Box(x + r, y + s, x + w - r, y + 2 * s), WithAlpha(Lighter(col.top, 0.25f), 0.8f));
}

Canvas PadImage(const Grid& g, float s) {
  Canvas c(g.width, g.height);
  c.Fill(Box(0, 0, g.width, g.height), VerticalGradient(0, Rgb(0x1A1E25), g.height, Rgb(0x101318)));
  c.Fill(Box(0, 0, g.width, s), Rgb(0x3A424F));
  for (int r = 0; r < g.rows; ++r) {
    for (int col = 0; col < g.cols; ++col) {
      const char k = g.classes[r * g.cols + col];
      if (k == '.' || k == 'B') continue;
      const int x = g.x0 + col * g.pitchX + (col >= g.shiftFrom ? g.shiftRight : 0);
      Face(c, x, g.y0 + r * g.pitchY, g.faceW, g.faceH, s, k);
    }
  }
  // Space bars: one face across every run of B keys in a row.
  for (int r = 0; r < g.rows; ++r) {
    for (int col = 0; col < g.cols; ++col) {
      if (g.classes[r * g.cols + col] != 'B' || (col > 0 && g.classes[r * g.cols + col - 1] == 'B')) continue;
      int last = col;
      while (last + 1 < g.cols && g.classes[r * g.cols + last + 1] == 'B') ++last;
      const int shift = col >= g.shiftFrom ? g.shiftRight : 0;
      const int x = g.x0 + col * g.pitchX + shift;
      const int x1 = g.x0 + last * g.pitchX + shift + g.faceW;
      Face(c, x, g.y0 + r * g.pitchY, x1 - x, g.faceH, s, 'X');
    }
  }
  return c;
}

// A highlight image of w x h whose lit area is the key face at (fx, fy),
// fw x fh in the image's coordinates, shrunk evenly until it fits inside the
// image. Several placements may share one image: every face rectangle given
// must contain the lit area.
Canvas Highlight(int w, int h, float s, std::vector<std::array<int, 4>> faces) {
  int left = -1 << 20, top = -1 << 20, right = 1 << 20, bottom = 1 << 20;
  for (const auto& f : faces) {
    left = std::max(left, f[0]);
    top = std::max(top, f[1]);
    right = std::min(right, f[0] + f[2]);
    bottom = std::min(bottom, f[1] + f[3]);
  }
  const int face = static_cast<int>(s);
  // Even insets: as deep as the deepest cut by the image edge.
  const int insetY = std::max({2 * face, -top, bottom - h});
  const int insetX = std::max({2 * face, -left, right - w});
  const float x0 = left + insetX, x1 = right - insetX;
  const float y0 = top + insetY, y1 = bottom - insetY - face;
  Canvas c(w, h);
  const Shape lit = Box(x0, y0, x1, y1, 2.5f * s);
  c.Fill(Grow(lit, s), Rgb(0xA8F0FF));
  c.Fill(lit, VerticalGradient(y0, Rgb(0x3CC8E4), y1, Rgb(0x1A8AA6)));
  return c;
}

std::string Classes(std::initializer_list<const char*> rows) {
  std::string s;
  for (const char* r : rows) s += r;
  return s;
}

}  // namespace

void DrawInputPads(SkinOutput& out) {
  // Key pads. Captions are centred on the key rectangles the pad computes
  // (key size from the image size, a left margin of 6, 10 or 20), so the
  // faces sit where the captions fall.
  const std::string standard =
      Classes({"SFFFFCC", "SFFFFFF", "MFDDDOF", "MFDDDOF", "MFDDDOF", "MFDDDOF"});
  const Grid pad{240, 128, 7, 6, 6, 33, 31, 3, 21, 19, standard};
  const Grid wide{480, 128, 14, 6, 10, 33, 31, 3, 21, 19,
                  Classes({"SFFFFFFFFFFFCC", "FFFFFFFFFFFFFF", "MFDDDOFFFFFFFF", "MFDDDOFFFFFFFF",
                           "MFDDDOFFFFFFFF", "MFDDDOFFFFFFFF"}),
                  7, 2};
  const Grid vgaPad{480, 260, 7, 6, 11, 66, 62, 10, 42, 37, standard};
  // Both landscape pads share one 9 x 4 key table: shift keys and pop-up
  // keys on the left, the number block in columns 4-7, Clear and
  // backspace at the top right. The small one (left margin 10, keys 33 x
  // 21 as on the portrait pad) is the VGA one at half the size. Their
  // faces fill their keys as the portrait pads' do; the VGA faces are
  // centred on their keys (the captions are, there).
  const std::string landscapeKeys = Classes({"SSFFDDDOC", "MFFFDDDOC", "MFFFDDDOF", "MFFFDDDOO"});
  const Grid landscape{640, 176, 9, 4, 22, 66, 62, 10, 42, 37, landscapeKeys};
  const Grid smallLandscape{320, 88, 9, 4, 10, 33, 31, 3, 21, 19, landscapeKeys};
  out.AddToPack("/CalculatorButtonPad.bmp", Finish(PadImage(pad, 1)), 1);
  out.AddToPack("/CalculatorButtonPad480.bmp", Finish(PadImage(wide, 1)), 1);
  out.AddToPack("/CalculatorButtonPad320.bmp", Finish(PadImage(smallLandscape, 1)), 1);
  out.AddToPack("/vga/CalculatorButtonPad.png", Finish(PadImage(vgaPad, 2)), 1);
  out.AddLoose("Landscape/CalculatorButtonPad.png", Finish(PadImage(landscape, 2)), 1);

  // Pad highlights: key width + 7 by key height - 5 (small), key width + 16
  // by key height - 9 (VGA), placed 5 (small) and 11 or 22 (VGA) pixels left
  // of the face; the wide and the small landscape pads place it 5 left of
  // their faces as well.
  out.AddToPack("/ButtonPadCircuits.bmp", Finish(Highlight(40, 16, 1, {{5, 0, 31, 19}})), 1);
  out.AddToPack("/vga/ButtonPadCircuits.png", Finish(Highlight(82, 33, 2, {{11, 0, 62, 37}})), 1);
  out.AddLoose("ButtonPadCircuits.png", Finish(Highlight(82, 33, 2, {{22, 0, 62, 37}})), 1);

  // Keyboards: 11 x 6 keys at a pitch of 21 (42), captions from the
  // keyboard's own key rectangles; the small-skin wide keyboard holds the
  // plain and the shifted half side by side.
  const std::string keys = Classes(
      {"KKKKKKKKKKX", "KKKKKKKKKKK", "KKKKKKKKKKK", "KKKKKKKKKKK", "XKKKKKKKKKK", "XKKKBBBKKKK"});
  const Grid keyboard{240, 128, 11, 6, 5, 21, 19, 4, 21, 19, keys};
  std::string wideKeys;
  for (int r = 0; r < 6; ++r) wideKeys += keys.substr(r * 11, 11) + keys.substr(r * 11, 11);
  // The shifted half's keys lie 231 = 11 x 21 pixels after the plain ones.
  const Grid keyboard480{480, 128, 22, 6, 10, 21, 19, 4, 21, 19, wideKeys};
  const Grid vgaKeyboard{480, 252, 11, 6, 9, 42, 38, 6, 42, 36, keys};
  out.AddToPack("/Keyboard.bmp", Finish(PadImage(keyboard, 1)), 1);
  out.AddToPack("/Keyboard480.bmp", Finish(PadImage(keyboard480, 1)), 1);
  // The keyboard class also names a VGA wide keyboard for the VGA skin on a
  // wide layout; the skin loader never asks for it, but the pack holds it so
  // that the name always resolves: the wide keyboard at twice the size.
  const Grid vgaKeyboard480{960, 256, 22, 6, 20, 42, 38, 8, 42, 38, wideKeys};
  out.AddToPack("/vga/Keyboard480.png", Finish(PadImage(vgaKeyboard480, 2)), 1);
  out.AddToPack("/vga/Keyboard.png", Finish(PadImage(vgaKeyboard, 2)), 1);

  // Key highlight: placed at (1 + 21 j, 5 + 21 i) on a face at (5 + 21 j,
  // 4 + 21 i); on the wide keyboard 6 further right over a face 5 further.
  out.AddToPack("/KeyboardCircuits.bmp", Finish(Highlight(23, 18, 1, {{4, -1, 19, 19}, {3, -1, 19, 19}})), 1);
  out.AddToPack("/vga/KeyboardCircuits.png", Finish(Highlight(45, 32, 2, {{7, -4, 38, 36}})), 1);
  // Space-bar highlight: placed at x 86 (90 on the wide keyboard), its bottom
  // 4 above the keyboard's bottom; VGA keeps the small x, so the VGA image
  // reaches across to the bar.
  out.AddToPack("/SpacebarCircuits.bmp", Finish(Highlight(66, 18, 1, {{3, 3, 61, 19}, {4, 3, 61, 19}})), 1);
  out.AddToPack("/vga/SpacebarCircuits.png", Finish(Highlight(216, 36, 2, {{91, 4, 122, 36}})), 1);
}

}  // namespace qm::skin
