// One picture of the whole skin: every image at its real size on a neutral
// ground, transparent pixels shown as a checker, each with its name above.
#include <algorithm>

#include "skin/tools/GlyphSource.h"
#include "skin/tools/Previews.h"
#include "skin/tools/SkinArt.h"

namespace qm::skin {

namespace {

// Width of the main area; images wrap into a new row before crossing this width minus the margin,
// and the tall slim images stand in a column placed just beyond it.
constexpr int kSheetWidth = 1200;
constexpr int kMargin = 8;
// Pixel rows reserved above each image for its label; images are drawn starting this far below
// their place.
constexpr int kLabelHeight = 14;

struct Sheet {
  RgbImage img;
  // Writes one RGB pixel and silently ignores coordinates outside the image, so callers may draw
  // text or images that run past the sheet's edges.
  void Put(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    // Row-major, three bytes per pixel; the size_t cast keeps y * width from overflowing int on
    // tall sheets.
    uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
    p[0] = r, p[1] = g, p[2] = b;
  }
};

// Measures text the way DrawText advances: each glyph's width plus one spacing column, and 3 + 1 =
// 4 for a character with no small glyph, matching DrawText's skip of 4.
int TextWidth(const GlyphSet& glyphs, const std::string& text) {
  int w = 0;
  for (unsigned char ch : text) {
    auto it = glyphs.small.find(ch);
    w += (it == glyphs.small.end() ? 3 : it->second.Width()) + 1;
  }
  return w;
}

void DrawText(Sheet& sheet, const GlyphSet& glyphs, int x, int y, const std::string& text) {
  for (unsigned char ch : text) {
    auto it = glyphs.small.find(ch);
    if (it == glyphs.small.end()) {
      // Unknown characters leave a four-pixel gap rather than stopping the label.
      x += 4;
      continue;
    }
    const GlyphArt& g = it->second;
    for (int j = 0; j < kSmallGlyphRows; ++j)
      for (int i = 0; i < g.Width(); ++i)
        if (g.Ink(i, j)) sheet.Put(x + i, y + j, 200, 206, 214);
    // One blank column between glyphs, the same spacing TextWidth counts.
    x += g.Width() + 1;
  }
}

// The name, the size and (for strips) the frame count shown above an image.
std::string Label(const SkinOutput::Written& f) {
  // For example a 32x16 image named "x.bmp" with two frames gives "x.bmp  32x16  2 frames";
  // single-frame images get no frame count.
  return f.name + "  " + std::to_string(f.image.width) + "x" + std::to_string(f.image.height) +
         (f.frames > 1 ? "  " + std::to_string(f.frames) + " frames" : "");
}

}  // namespace

bool WriteContactSheet(const std::string& path, const std::string& glyphSource, const SkinOutput& out) {
  const auto glyphs = ReadGlyphSource(glyphSource);
  // Without the glyph source neither labels nor previews can be drawn, so nothing is written.
  if (!glyphs) return false;
  // Lay the images out in rows in the order they were drawn; the tall, slim
  // scroll-bar tracks stand in a column of their own on the right.
  struct Place {
    // Points into the files vector, which is not changed after the layout loop, so these pointers
    // stay valid while drawing.
    const SkinOutput::Written* file;
    int x, y;
  };
  std::vector<Place> places;
  // Previews come first, then every written file in its drawing order.
  std::vector<SkinOutput::Written> files = ComposePreviews(out, *glyphs);
  files.insert(files.end(), out.Files().begin(), out.Files().end());
  int x = kMargin, y = kMargin, rowHeight = 0;
  int sideY = kMargin;
  // The side column starts one margin past the main width, at x = 1208.
  const int sideX = kSheetWidth + kMargin;
  for (const auto& f : files) {
    // An image taller than 250 and narrower than 40 goes to the side column, stacked below the
    // previous one with room for its label and a margin.
    if (f.image.height > 250 && f.image.width < 40) {
      places.push_back({&f, sideX, sideY});
      sideY += f.image.height + kLabelHeight + kMargin;
      continue;
    }
    // A cell is as wide as the wider of its image and its label, so long names never overlap the
    // next image.
    const int w = std::max(f.image.width, TextWidth(*glyphs, Label(f)));
    const int h = f.image.height + kLabelHeight;
    // Wrap only when the row already holds something (x > kMargin); an image wider than the sheet
    // then sits alone on its own row instead of wrapping forever.
    if (x + w > kSheetWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    places.push_back({&f, x, y});
    // Two margins between neighbours in a row; rows are separated by one margin below the tallest
    // cell.
    x += w + 2 * kMargin;
    rowHeight = std::max(rowHeight, h);
  }
  const int widest = std::max_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
                       return a.image.width < b.image.width;
                     })->image.width;
  // At least 1400 wide so the side column fits, wider if a single image needs it; tall enough for
  // whichever of the main rows and the side column ends lower.
  Sheet sheet{{std::max(kSheetWidth + 200, widest + 2 * kMargin), std::max(y + rowHeight, sideY) + kMargin, {}}};
  sheet.img.rgb.assign(static_cast<size_t>(sheet.img.width) * sheet.img.height * 3, 0);
  // Neutral ground behind everything; every pixel is set before any image is drawn.
  for (int j = 0; j < sheet.img.height; ++j)
    for (int i = 0; i < sheet.img.width; ++i) sheet.Put(i, j, 0x3A, 0x3E, 0x45);
  for (const auto& p : places) {
    const auto& f = *p.file;
    DrawText(sheet, *glyphs, p.x, p.y, Label(f));
    // Fonts, JPEGs and images whose names start with "preview" are shown as they are; every other
    // image has its key-coloured pixels replaced by a checker.
    const bool blackKey = f.name.find("Font.bmp") == std::string::npos && f.name.find(".jpg") == std::string::npos &&
                          f.name.rfind("preview", 0) != 0;
    for (int j = 0; j < f.image.height; ++j) {
      for (int i = 0; i < f.image.width; ++i) {
        const uint8_t* px = &f.image.rgb[(static_cast<size_t>(j) * f.image.width + i) * 3];
        if (blackKey && IsBlackKey(px[0], px[1], px[2])) {
          // Squares of 4 x 4 pixels alternate between two dark shades, counted from each image's
          // own top-left corner.
          const bool light = ((i / 4) + (j / 4)) % 2 == 0;
          sheet.Put(p.x + i, p.y + kLabelHeight + j, light ? 0x26 : 0x1E, light ? 0x29 : 0x21, light ? 0x2E : 0x25);
        } else {
          sheet.Put(p.x + i, p.y + kLabelHeight + j, px[0], px[1], px[2]);
        }
      }
    }
  }
  // The result of WritePng is the result of the whole call.
  return WritePng(path, sheet.img);
}

}  // namespace qm::skin
