/*
 * Builds preview pictures of the generated skin by redrawing its images over a dark backdrop.
 * Black-keyed pixels are skipped, captions are drawn from the glyph set, and chosen keys and
 * controls are shown pressed or latched. Each composer looks images up by their output name
 * through Find, places them on a Scene at fixed offsets and returns the scene's image with a
 * caption. ComposePreviews builds a small and a large Font and calls every composer. The small
 * font serves the small skin, and the large one serves the VGA and large landscape layouts.
 */
#include "skin/tools/Previews.h"

#include <algorithm>
#include <string>

namespace qm::skin {

namespace {

// Indexed directly by character code; 256 entries cover every unsigned char.
struct Font {
  std::vector<GlyphArt> glyphs;  // by code, empty where none
  int gap = 1;                   // blank columns after the renderer's overlap
  int lineHeight = 0;
  // A glyph's cell is its width, the gap, and one more column that the next glyph overlaps, since
  // Text advances by Cell - 1.
  int Cell(int code) const { return glyphs[code].Width() + gap + 1; }
  int Width(const std::string& text) const {
    int w = 0;
    for (unsigned char c : text) w += Cell(c);
    // Each character advances Cell - 1, and the last one's overlapped column is counted too:
    // widths 3 and 4 with gap 1 give cells 5 and 6, and 11 - 1 = 10. The empty check also keeps
    // text.size() - 1 from wrapping around.
    return text.empty() ? 0 : w - static_cast<int>(text.size() - 1);
  }
};

Font MakeFont(const GlyphSet& set, bool large) {
  Font f;
  f.glyphs.resize(256);
  // Only codes listed by FontCharacterOrder get a glyph; the small set is read with at(), which
  // throws if a listed code is missing.
  for (int code : FontCharacterOrder()) f.glyphs[code] = large ? LargeGlyph(set, code) : set.small.at(code);
  f.gap = large ? 2 : 1;
  // Glyph rows plus one, used to centre text vertically on keys and controls.
  f.lineHeight = (large ? kLargeGlyphRows : kSmallGlyphRows) + 1;
  return f;
}

struct Scene {
  RgbImage img;
  // Every pixel starts as the backdrop (11, 13, 17), which is not the key colour.
  Scene(int w, int h) : img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, 0)} {
    for (size_t i = 0; i < img.rgb.size(); i += 3) img.rgb[i] = 11, img.rgb[i + 1] = 13, img.rgb[i + 2] = 17;
  }
  void Put(int x, int y, const uint8_t* c) {
    // Clips silently, so composers may place art partly off the scene, as Bars does with negative
    // x.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::copy(c, c + 3, &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3]);
  }
  // A colour-keyed copy of one frame, the way sprites are drawn.
  void Blit(const RgbImage& src, int frame, int frames, int x, int y) {
    // Frames sit side by side in the source, each width / frames wide, so frame n starts at column
    // n * fw.
    const int fw = src.width / frames;
    for (int j = 0; j < src.height; ++j)
      for (int i = 0; i < fw; ++i) {
        const uint8_t* p = &src.rgb[(static_cast<size_t>(j) * src.width + frame * fw + i) * 3];
        // Pixels that reduce to the RGB565 black key are left out, so the backdrop shows through.
        if (!IsBlackKey(p[0], p[1], p[2])) Put(x + i, y + j, p);
      }
  }
  void Text(const Font& f, int x, int y, const std::string& text, uint32_t rgb = 0xFFFFFF) {
    // rgb is packed as 0xRRGGBB.
    const uint8_t c[3] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    for (unsigned char ch : text) {
      const GlyphArt& g = f.glyphs[ch];
      for (int j = 0; j < static_cast<int>(g.rows.size()); ++j)
        for (int i = 0; i < g.Width(); ++i)
          if (g.Ink(i, j)) Put(x + i, y + j, c);
      // Advances by Cell - 1 so the next glyph overlaps this cell's last column; Font::Width
      // counts the same way.
      x += f.Cell(ch) - 1;
    }
  }
};

// Linear search over the files written so far; loose files are looked up under a "loose:" prefix.
// A missing name yields an empty image, so the preview still builds without that piece.
const RgbImage& Find(const SkinOutput& out, const std::string& name) {
  for (const auto& f : out.Files())
    if (f.name == name) return f.image;
  // Static, so the returned reference stays valid after the call.
  static const RgbImage none;
  return none;
}

// The standard pad's layer-0 captions ("\x87" square root, "\xED" pi,
// "\xDC" e, "\x80" exponent mark, "\x85" squared, "\x86" reciprocal).
const char* const kPadLabels[] = {"2nd",  "x",       "sin", "cos", "tan", "Clear", "",   "3rd",  "y",    "asin", "acos",
                                  "atan", "(",       ")",   "Vars", "T",  "7",     "8",  "9",    "/",    "\x87", "List",
                                  "\xED", "4",       "5",   "6",   "*",   "^",     "Matrix", "\xDC^x", "1", "2", "3",
                                  "-",    "x\x85",   "Distr", "\x80", ",", "0",   ".",  "+",    "x\x86"};

// One caption per key, row-major across all 14 columns of each of the six rows, 84 in all.
const char* const kWideLabels[] = {
    "2nd",  "x",      "sin", "cos", "tan", "{{",  "},{",   "}}",    "u",     "sinh",  "cosh",  "tanh",  "Clear",   "",
    "\xF2", "y",      "asin", "acos", "atan", "(", ")",     ",",     "v",     "asinh", "acosh", "atanh", "{",       "}",
    "Vars", "T",      "7",   "8",   "9",   "/",   "\x87",  "atan2", "\xDD",  "csc",   "sec",   "cot",   "ceiling", "floor",
    "List", "\xED",   "4",   "5",   "6",   "*",   "^",     "ln",    "\xED^x", "acsc",  "asec",  "acot",  "sign",    "!",
    "Matrix", "\xDC^x", "1", "2",   "3",   "-",   "x\x85", "log",   "\xDC",   "csch",  "sech",  "coth",  "abs",     "fPart",
    "Distr", "\x80",  ",",   "0",   ".",   "+",   "x\x86", "nPr",   "nCr",   "acsch", "asech", "acoth", "Ans",     "iPart"};

// Nine captions for each of the four rows of the landscape key table, in the same row-major order.
const char* const kLandscapeLabels[] = {"2nd",  "3rd", "sin",  "(",      "7", "8", "9", "/", "Clear",
                                        "Vars", "x",   "cos",  ")",      "4", "5", "6", "*", "",
                                        "List", "y",   "tan",  "^",      "1", "2", "3", "-", "\x87",
                                        "Matrix", "T", "\xED", "\xDC^x", ",", "0", ".", "+", "="};

// The order must match the names array in Pad, which is indexed by the enumerator's value.
enum class PadKind { Standard, Wide, Vga, Landscape, SmallLandscape };

SkinOutput::Written Pad(const SkinOutput& out, const Font& font, PadKind kind) {
  // Vga and Landscape are the large layouts; Landscape and SmallLandscape share the 9 x 4 table.
  const bool vga = kind == PadKind::Vga || kind == PadKind::Landscape;
  const bool landscape = kind == PadKind::Landscape || kind == PadKind::SmallLandscape;
  const RgbImage& pad = kind == PadKind::Standard ? Find(out, "/CalculatorButtonPad.bmp")
                        : kind == PadKind::Wide   ? Find(out, "/CalculatorButtonPad480.bmp")
                        : kind == PadKind::Vga    ? Find(out, "/vga/CalculatorButtonPad.png")
                        : kind == PadKind::SmallLandscape ? Find(out, "/CalculatorButtonPad320.bmp")
                                                  : Find(out, "loose:Landscape/CalculatorButtonPad.png");
  const RgbImage& lit = kind == PadKind::Landscape ? Find(out, "loose:ButtonPadCircuits.png")
                        : vga                      ? Find(out, "/vga/ButtonPadCircuits.png")
                                                   : Find(out, "/ButtonPadCircuits.bmp");
  const char* const* labels = kind == PadKind::Wide ? kWideLabels : landscape ? kLandscapeLabels : kPadLabels;
  const int cols = kind == PadKind::Wide ? 14 : landscape ? 9 : 7;
  const int rows = landscape ? 4 : 6;
  // a and b are taken off the image size before it is divided into keys; m is the left margin of
  // the first key.
  const int a = kind == PadKind::Landscape ? 42 : kind == PadKind::SmallLandscape ? 21 : vga ? 12 : 6, b = vga ? 8 : 1;
  const int m = kind == PadKind::Wide ? 10 : kind == PadKind::Landscape ? 20 : kind == PadKind::SmallLandscape ? 10 : 6;
  Scene s(pad.width, pad.height);
  s.Blit(pad, 0, 1, 0, 0);
  // The standard pad gives kw = (240 - 6) / 7 = 33 and kh = (128 - 1) / 6 = 21. The VGA pad gives
  // (480 - 12) / 7 = 66 and (260 - 8) / 6 = 42, the pitches its faces were drawn at.
  const int kw = (pad.width - a) / cols, kh = (pad.height - b) / rows;
  for (int key : {16, kind == PadKind::Wide ? 40 : 33}) {  // as if pressed
    // Key numbers are row-major: on the standard pad, 16 is column 2 of row 2. On the wide pad,
    // key / 7 is odd for columns 7 to 13, since a row holds 14 keys. Key 40 is column 12 and 40 /
    // 7 = 5, so its highlight moves 2 right with the right half of the faces.
    const int c = key % cols, r = key / cols;
    // VGA highlights step by lit.width - 16 = 66 across and lit.height + 9 = 42 down from the 82 x
    // 33 image, matching the key pitch; small ones sit 5 left of the key rectangle.
    if (vga)
      s.Blit(lit, 0, 1, c * (lit.width - 16), r * (lit.height + 9) + 10);
    else
      s.Blit(lit, 0, 1, c * kw + m - 5 + (kind == PadKind::Wide && (key / 7) % 2 ? 2 : 0), r * kh + 3);
  }
  for (int k = 0; k < cols * rows; ++k) {
    // Key rectangle, with its top 3 below the image top.
    const int left = (k % cols) * kw + m, top = (k / cols) * kh + 3;
    const std::string label = labels[k];
    // Centred on the key rectangle, then nudged for each layout below.
    int x = left + kw / 2 - font.Width(label) / 2, y = top + kh / 2 - font.lineHeight / 2;
    if (kind == PadKind::Wide) {
      y += 2;
      // The same right-half test as for the highlight.
      if ((k / 7) % 2) x += 2;
    } else if (vga) {
      x += kind == PadKind::Landscape ? 0 : 4, y += 8;
    } else {
      y += 2;
    }
    // Key 0 is always yellow; this is the index drawn green, and -1 on the wide pad matches no
    // key.
    const int third = landscape ? 1 : kind == PadKind::Wide ? -1 : 7;
    s.Text(font, x, y - 1, label, k == 0 ? 0xFFFF00 : k == third ? 0x00FF00 : 0xFFFFFF);
  }
  // Indexed by PadKind.
  const char* names[] = {"preview: key pad", "preview: wide key pad", "preview: VGA key pad",
                         "preview: landscape key pad", "preview: small landscape key pad"};
  return {std::string(names[static_cast<int>(kind)]) + ", captions, two keys pressed", s.img, 1};
}

SkinOutput::Written Keys(const SkinOutput& out, const Font& font, bool vga) {
  const RgbImage& kb = Find(out, vga ? "/vga/Keyboard.png" : "/Keyboard.bmp");
  const RgbImage& lit = Find(out, vga ? "/vga/KeyboardCircuits.png" : "/KeyboardCircuits.bmp");
  const RgbImage& space = Find(out, vga ? "/vga/SpacebarCircuits.png" : "/SpacebarCircuits.bmp");
  Scene s(kb.width, kb.height);
  s.Blit(kb, 0, 1, 0, 0);
  // Key pitch.
  const int g = vga ? 42 : 21;
  // Key "h" pressed, caps on, the space bar pressed.
  if (vga) {
    // The first highlight is column 5 of row 2. The second is column 0 of row 4, where 10 + 42 * 4
    // = 178 and 5 + 21 * 4 = 89.
    s.Blit(lit, 0, 1, 2 + 42 * 5, 10 + 42 * 2);
    s.Blit(lit, 0, 1, 2, 178);
  } else {
    s.Blit(lit, 0, 1, 1 + 21 * 5, 5 + 21 * 2);
    s.Blit(lit, 0, 1, 1, 89);
  }
  // Both sizes put the space-bar highlight at x 86, its bottom 4 above the keyboard's bottom.
  s.Blit(space, 0, 1, 86, kb.height - space.height - 4);
  // The leading spaces leave the special keys at the start of the last two rows uncaptioned; the
  // three inner spaces of the last row fall on the space bar.
  const std::string rowsText[6] = {"1234567890", "qwertyuiop-", "asdfghjkl;=", "zxcvbnm,./{",
                                   " \xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7", " \xE8\xE9\xEA   \xEB\xEC\xED\xEE"};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < static_cast<int>(rowsText[i].size()); ++j) {
      const unsigned char ch = rowsText[i][j];
      if (ch == ' ') continue;
      // Small key rectangles start at (j * 21 + 5, i * 21 + 2), VGA ones at (j * 42 + 8, i * 42).
      const int left = j * g + 8 - (vga ? 0 : 3), top = i * g + (vga ? 0 : 2);
      // Centred across the key by the glyph's cell and placed 4 above the key's vertical centre.
      s.Text(font, left + g / 2 - font.Cell(ch) / 2, top + g / 2 - 4, std::string(1, ch));
    }
  s.Text(font, vga ? 14 : 7, vga ? 184 : 92, "Cap", 0xFFFF00);
  return {vga ? "preview: VGA keyboard, h, Caps and space pressed" : "preview: keyboard, h, Caps and space pressed",
          s.img, 1};
}

SkinOutput::Written Bars(const SkinOutput& out, const Font& font, bool vga) {
  // k doubles every offset for VGA; w is the scene width.
  const int k = vga ? 2 : 1, w = 240 * k;
  const std::string ext = vga ? ".png" : ".bmp", dir = vga ? "/vga/" : "/";
  Scene s(w, 110 * k);
  // Program bar: cells 0 and 10 blank, the nine programs, the close cell.
  const RgbImage& cell = Find(out, dir + "SmallButton" + ext);
  const RgbImage& icons = Find(out, dir + "ImageList" + ext);
  const RgbImage& close = Find(out, dir + "CloseButton" + ext);
  // ImageList frame numbers for the nine program cells, left to right.
  const int programIcons[] = {22, 28, 23, 32, 26, 31, 29, 30, 27};
  // SmallButton holds three frames: 0 raised, 1 latched and 2, used here for the blank end cells.
  const int cw = cell.width / 3;
  for (int i = 0; i < 11; ++i) {
    const bool blank = i == 0 || i == 10;
    s.Blit(cell, blank ? 2 : (i == 1 ? 1 : 0), 3, i * cw, 0);
    if (!blank) s.Blit(icons, programIcons[i - 1], 39, i * cw + (vga ? 5 : 2), vga ? 4 : 2);
  }
  // First of the close button's two frames, right after the eleven cells.
  s.Blit(close, 0, 2, 11 * cw, 0);
  // Tab bar under it.
  const RgbImage& left = Find(out, dir + "TabControlLeft" + ext);
  const RgbImage& tab = Find(out, dir + "TabControlButton" + ext);
  const RgbImage& sel = Find(out, dir + "TabControlCircuit" + ext);
  const RgbImage& right = Find(out, dir + "TabControlRight" + ext);
  const int ty = 22 * k;
  s.Blit(left, 0, 1, 0, ty);
  const char* captions[] = {"Graphs", "Window", "Time", "Display", "Table"};
  for (int i = 0; i < 5; ++i) {
    const int x = left.width + i * tab.width;
    // Tab 1 is drawn with the TabControlCircuit image instead of the plain tab.
    s.Blit(i == 1 ? sel : tab, 0, 1, x, ty);
    s.Text(font, x + tab.width / 2 - font.Width(captions[i]) / 2, ty + tab.height / 2 - font.lineHeight / 2 + (vga ? 4 : 1),
           captions[i]);
  }
  // Right cap after all five tabs.
  s.Blit(right, 0, 1, left.width + 5 * tab.width, ty);
  // A text box, a check box, a radio button, buttons.
  const RgbImage& box = Find(out, vga ? "/vga/TextBox.png" : "/Textbox.bmp");
  const int by = 46 * k;
  s.Blit(box, 0, 1, 0, by);
  s.Text(font, 2 * k + 2, by + box.height / 2 - font.lineHeight / 2 + (vga ? 2 : 0), "sin(\xED/4)+\xDC^(2\xDD)");
  const RgbImage& check = Find(out, dir + "CheckBox" + ext);
  const RgbImage& radio = Find(out, dir + "RadioButton" + ext);
  const RgbImage& button = Find(out, dir + "Button" + ext);
  const int cy = 66 * k;
  // The check box strip has two frames on the small skin and three on VGA; frame 1 is shown, and
  // its caption starts one frame width plus 4 to the right.
  s.Blit(check, 1, vga ? 3 : 2, 4 * k, cy);
  s.Text(font, 4 * k + check.width / (vga ? 3 : 2) + 4, cy + check.height / 2 - font.lineHeight / 2 + (vga ? 2 : 0),
         "Degrees");
  s.Blit(radio, 1, 2, 70 * k, cy);
  s.Text(font, 70 * k + radio.width / 2 + 4, cy + radio.height / 2 - font.lineHeight / 2 + (vga ? 3 : 0), "On");
  // bw is one frame's width, used to centre the captions on the two buttons drawn in frame 0 and
  // frame 1.
  const int bw = button.width / 2;
  s.Blit(button, 0, 2, 120 * k, cy - 3 * k);
  s.Blit(button, 1, 2, 180 * k, cy - 3 * k);
  s.Text(font, 120 * k + bw / 2 - font.Width("Save") / 2, cy - 3 * k + button.height / 2 - font.lineHeight / 2 + 1 + (vga ? 2 : 0), "Save");
  s.Text(font, 180 * k + bw / 2 - font.Width("Open") / 2, cy - 3 * k + button.height / 2 - font.lineHeight / 2 + 1 + (vga ? 2 : 0), "Open");
  // The menu bar at the bottom, File open and the keyboard shown.
  const RgbImage& bar = Find(out, dir + "MainMenu" + ext);
  const RgbImage& hi = Find(out, dir + "MainMenuCircuits" + ext);
  const RgbImage& kbd = Find(out, dir + "KeyboardIcon" + ext);
  const RgbImage& divider = Find(out, "/Divider.bmp");
  // The menu bar sits flush with the scene bottom, with the divider 2 rows above it.
  const int h = s.img.height, y = h - bar.height;
  s.Blit(divider, 0, 1, 0, y - 2);
  if (vga) s.Blit(divider, 0, 1, 240, y - 2);
  s.Blit(bar, 0, 1, 0, y);
  // The first highlight starts left of the scene and is clipped by Put.
  s.Blit(hi, 0, 1, vga ? -6 : -3, vga ? h - bar.height + 4 : h - 18);
  s.Blit(hi, 0, 1, vga ? 182 : 91, vga ? h - bar.height + 4 : h - 18);
  s.Blit(kbd, 0, 1, vga ? 210 : 105, h - (vga ? 28 : 14));
  // Title column width is w / 5 - 1 = 95 on VGA and (240 - 50) / 4 = 47 on the small skin; the
  // empty third title leaves its column blank.
  const int c = vga ? w / 5 - 1 : (w - 50) / 4;
  const char* titles[] = {"File", "Edit", "", "Solve"};
  for (int i = 0; i < 4; ++i)
    if (*titles[i])
      s.Text(font, i * c + c / 2 - font.Width(titles[i]) / 2 + 2, y + bar.height / 2 - font.lineHeight / 2 + (vga ? 4 : 2),
             titles[i]);
  s.Text(font, vga ? 404 : 202, y + (vga ? 12 : 7), "?");
  // Frame 1 of the two-frame arrows at the bottom right, on VGA only.
  if (vga) s.Blit(Find(out, "/vga/Arrows.png"), 1, 2, w - 24, h - 28);
  return {vga ? "preview: VGA bars and controls" : "preview: bars and controls", s.img, 1};
}

// The small skin's wide keyboard: the plain half on the left, the shifted
// half on the right, drawn at the wide layout's own offsets.
SkinOutput::Written WideKeys(const SkinOutput& out, const Font& font) {
  const RgbImage& kb = Find(out, "/Keyboard480.bmp");
  const RgbImage& lit = Find(out, "/KeyboardCircuits.bmp");
  const RgbImage& space = Find(out, "/SpacebarCircuits.bmp");
  Scene s(kb.width, kb.height);
  s.Blit(kb, 0, 1, 0, 0);
  // The plain-half highlight sits 6 right of the ordinary keyboard's (7 against 1). "E" is column
  // 2 of row 1 on the shifted half: 238 = 231 + 7.
  s.Blit(lit, 0, 1, 7 + 21 * 5, 5 + 21 * 2);        // "h" on the plain half
  s.Blit(lit, 0, 1, 238 + 21 * 2, 5 + 21 * 1);      // "E" on the shifted half
  // Space-bar highlight on the shifted half: 90 plus the 231-pixel half offset.
  s.Blit(space, 0, 1, 90 + 231, kb.height - space.height - 4);
  const std::string plain[6] = {"1234567890", "qwertyuiop-", "asdfghjkl;=", "zxcvbnm,./{",
                                "\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7", "\xDC\xE8\xE9\xEA   \xEB\xEC\xED\xEE"};
  const std::string shifted[6] = {"!@#$%^&*()", "QWERTYUIOP_", "ASDFGHJKL:+", "ZXCVBNM<>?}",
                                  "\xDD\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8",
                                  "\x80\xF9\xFA\xFB   \xFC\xFD\xFE\xFF"};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < static_cast<int>(plain[i].size()); ++j) {
      const unsigned char ch = plain[i][j];
      // Each plain caption is centred on j * 21 + 20, with its top at i * 21 + 8.
      if (ch != ' ') s.Text(font, j * 21 + 10 + 10 - font.Cell(ch) / 2, i * 21 + 2 + 10 - 4, std::string(1, ch));
    }
    for (int j = 0; j < static_cast<int>(shifted[i].size()); ++j) {
      const unsigned char ch = shifted[i][j];
      // 251 = 231 + 20 puts the same key centre on the shifted half; the top 8 + 21 * i matches
      // the plain half.
      if (ch != ' ') s.Text(font, 251 + 21 * j - font.Cell(ch) / 2, 8 + 21 * i, std::string(1, ch));
    }
  }
  return {"preview: wide keyboard, h, E and the right space bar pressed", s.img, 1};
}

// A pop-up menu, a list with a header, icons, the selector and its scroll
// bar, a drop-down list open over it and a horizontal slider.
SkinOutput::Written Lists(const SkinOutput& out, const Font& font, bool vga) {
  const int k = vga ? 2 : 1;
  const std::string ext = vga ? ".png" : ".bmp", dir = vga ? "/vga/" : "/";
  Scene s(240 * k, 150 * k);
  const RgbImage& header = Find(out, dir + "MenuSystemHeader" + ext);
  const RgbImage& icons = Find(out, dir + "MenuSystemIconList" + ext);
  const RgbImage& selector = Find(out, dir + "MenuSelector" + ext);
  const RgbImage& track = Find(out, vga ? "/vga/VerticalScrollBar.png" : "/VerticalSlideBar.bmp");
  const RgbImage& thumb = Find(out, vga ? "/vga/VerticalSlider.png" : "/VerticalSlider.bmp");
  // Row pitch is the icon height plus 6 on VGA, plus 2 on the small skin.
  const int rowHeight = icons.height + 6 - (vga ? 0 : 4);
  struct Row {
    const char* text;
    int icon;
  } rows[] = {{"Functions", -2}, {"sin", 0}, {"cos", 0}, {"Variables", -2}, {"A", 1}, {"L1", 1}, {"notes.pqc", 3}};
  int extra = 0;
  for (int i = 0; i < 7; ++i) {
    int top = rowHeight * i + extra + 3;
    const int textX = 24 * k;
    if (rows[i].icon == -2) {
      top -= 3;
      // Header rows sit 3 higher, and each header after the first pushes itself and every later
      // row 18 further down.
      if (i > 0) extra += 18, top += 18;
      s.Blit(header, 0, 1, 0, top);
      // Since textX is 24 * k, x works out to header.width + 4 * k.
      s.Text(font, header.width + 4 * k + textX - 24 * k, top + header.height / 2 - font.lineHeight / 2 + 1, rows[i].text,
             0xC8C8C8);
      continue;
    }
    s.Blit(icons, rows[i].icon, 4, 2, top + (vga ? 4 : 0));
    s.Text(font, textX, top + 3 + (vga ? 6 : 0), rows[i].text);
    // The selector covers the "cos" row, starting 3 above its top.
    if (i == 2) s.Blit(selector, 0, 1, 0, top - 3);
  }
  s.Blit(track, 0, 1, s.img.width - track.width, 0);
  s.Blit(thumb, 0, 1, s.img.width - track.width + 2 * k, 20 * k);
  // The File menu, second row under the pen.
  const RgbImage& item = Find(out, dir + "MenuItem" + ext);
  const char* menu[] = {"New", "Open", "Save", "Save As...", "Exit"};
  const int mx = 130 * k, my = 40 * k;
  for (int i = 0; i < 5; ++i) {
    // Menu items overlap by 2 pixels; item 1 is drawn in frame 1.
    const int y = my + i * (item.height - 2);
    s.Blit(item, i == 1 ? 1 : 0, 2, mx, y);
    s.Text(font, mx + 9 * k, y + 9 * k, menu[i]);
  }
  // A horizontal slider along the bottom.
  const RgbImage& bar = Find(out, vga ? "/vga/ScrollBar.png" : "/SlideBar.bmp");
  const RgbImage& knob = Find(out, vga ? "/vga/Slider.png" : "/Slider.bmp");
  const int sy = s.img.height - bar.height;
  s.Blit(bar, 0, 1, 0, sy);
  s.Blit(knob, 0, 1, 60 * k, sy + 2 * k);  // twice the cross offset below the track's top
  return {vga ? "preview: VGA list, menu and sliders" : "preview: list, menu and sliders", s.img, 1};
}

// A drop-down list closed, and one open with the panel the control draws.
SkinOutput::Written DropDowns(const SkinOutput& out, const Font& font, bool vga) {
  const int k = vga ? 2 : 1;
  const RgbImage& box = Find(out, vga ? "/vga/DropDownBox.png" : "/DropDownBox.bmp");
  const RgbImage& big = Find(out, vga ? "/vga/BigDropDownBox.png" : "/BigDropDownBox.bmp");
  Scene s(240 * k, 110 * k);
  s.Blit(big, 0, 2, 0, 0);
  s.Text(font, (vga ? 80 + 10 : 40 + 5), vga ? 2 + 6 : 0 + 3, "Area of a circle");
  const char* items[] = {"Radians", "Degrees", "Grads"};
  for (int open = 0; open < 2; ++open) {
    // The left box stays closed; the right one gets the open panel.
    const int x = (open ? 125 : 5) * k, y = 30 * k;
    s.Blit(box, 0, 1, x, y);
    s.Text(font, x + 5 * k, y + 3 * k, items[1]);
    if (!open) continue;
    // Panel rows are p tall; the panel is w wide, starts one column right of the box and begins on
    // the box's bottom row so the two join.
    const int p = box.height - (vga ? 2 : 0), w = box.width - 3, top = y + box.height - 1;
    const uint8_t grey[3] = {0x7D, 0x7D, 0x7D}, black[3] = {0, 0, 0};
    for (int j = 0; j < 3 * p; ++j)
      for (int i = 0; i < w; ++i)
        s.Put(x + 1 + i, top + j, (i == 0 || j == 0 || i == w - 1 || j == 3 * p - 1) ? grey : black);
    // Item r's text starts 3 * k below y + (r + 1) * p, one panel row per item.
    for (int r = 0; r < 3; ++r) s.Text(font, x + 1 + 2 + 3 + (vga ? 3 : 0), (r + 1) * p + y + 3 * k, items[r]);
  }
  return {vga ? "preview: VGA drop-down lists" : "preview: drop-down lists", s.img, 1};
}

// Every icon on a tool-bar cell: raised, then latched below it.
SkinOutput::Written IconCells(const SkinOutput& out, bool vga) {
  const std::string ext = vga ? ".png" : ".bmp", dir = vga ? "/vga/" : "/";
  const RgbImage& cell = Find(out, dir + "SmallButton" + ext);
  const RgbImage& icons = Find(out, dir + "ImageList" + ext);
  const int cw = cell.width / 3, ch = cell.height;
  // The 39 icons run in rows of 20 cells, and each row takes two cell heights, so the scene is 20
  // cells by 4.
  Scene s(cw * 20, ch * 4);
  for (int i = 0; i < 39; ++i) {
    const int x = (i % 20) * cw, y = (i / 20) * 2 * ch;
    for (int latched = 0; latched < 2; ++latched) {
      s.Blit(cell, latched, 3, x, y + latched * ch);
      // Icon inset of (2, 2) on the small skin and (5, 4) on VGA, as on the program bar.
      s.Blit(icons, i, 39, x + (vga ? 5 : 2), y + latched * ch + (vga ? 4 : 2));
    }
  }
  return {vga ? "preview: VGA icons on cells, raised and latched" : "preview: icons on cells, raised and latched", s.img,
          1};
}

}  // namespace

// Returns 16 previews in this fixed order. out must already hold every image the composers name; a
// missing one is left out of its preview.
std::vector<SkinOutput::Written> ComposePreviews(const SkinOutput& out, const GlyphSet& glyphs) {
  const Font small = MakeFont(glyphs, false), large = MakeFont(glyphs, true);
  return {IconCells(out, false),            IconCells(out, true),
          Bars(out, small, false),          Bars(out, large, true),        Pad(out, small, PadKind::Standard),
          Pad(out, small, PadKind::Wide),  Pad(out, large, PadKind::Vga), Pad(out, large, PadKind::Landscape), Pad(out, small, PadKind::SmallLandscape),
          Keys(out, small, false),         WideKeys(out, small),          Keys(out, large, true),
          Lists(out, small, false),        Lists(out, large, true),       DropDowns(out, small, false),
          DropDowns(out, large, true)};
}

}  // namespace qm::skin
