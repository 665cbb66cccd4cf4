/*
 * Reads a line-based glyph source in which a "= name" header (with an optional " vga" suffix for a
 * hand-drawn large glyph) is followed by rows of '.' and '#', checks that every block has the
 * right row count and width and that every code in FontCharacterOrder has a small glyph, and
 * returns the set. LargeGlyph then gives each code its large form: the override when one exists,
 * otherwise a glyph derived by stroking the small glyph's centre lines at twice the size. Errors
 * are printed as "path:line: reason" and turn the whole read into an empty result.
 */
#include "skin/tools/GlyphSource.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace qm::skin {

namespace {

// Returns false so closeBlock can report and return in one expression.
bool Fail(const std::string& path, int line, const std::string& why) {
  std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
  return false;
}

// "space" names code 32; any other one-character name is that character's byte, so "5" means code
// 53, not 5.
std::optional<int> ParseCode(const std::string& name) {
  if (name == "space") return 32;
  if (name.size() == 1) return static_cast<unsigned char>(name[0]);
  int code = 0;
  for (char c : name) {
    // Longer names must be all decimal digits; "200" gives 200, while "256" or "ab" give no code.
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
    if (code > 255) return std::nullopt;
  }
  return code;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // Projection of the point onto the segment, clamped to [0, 1] so the nearest point stays between
  // the ends; LargeGlyph sends zero-length segments to hypot instead, so the length here is never
  // zero.
  float t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// 95 printable ASCII codes, '_' a second time, 8 codes from 128, code 140 and 37 codes from 219:
// 142 entries.
std::vector<int> FontCharacterOrder() {
  std::vector<int> order;
  for (int c = 32; c <= 126; ++c) order.push_back(c);
  order.push_back('_');
  for (int c = 128; c <= 135; ++c) order.push_back(c);
  order.push_back(140);
  for (int c = 219; c <= 255; ++c) order.push_back(c);
  return order;
}

std::optional<GlyphSet> ReadGlyphSource(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Fail(path, 0, "cannot be read");
    return std::nullopt;
  }
  GlyphSet set;
  std::string line;
  int lineNo = 0;
  GlyphArt* current = nullptr;
  // Rows required of the open block: 12 for small glyphs, 24 for large ones.
  int wantRows = 0;
  int headerLine = 0;
  auto closeBlock = [&]() {
    // Checked when the next header or the end of the file closes a block; the error cites the
    // header's line, not the current one.
    if (current && static_cast<int>(current->rows.size()) != wantRows)
      return Fail(path, headerLine, "glyph has " + std::to_string(current->rows.size()) + " rows, not " +
                                        std::to_string(wantRows));
    current = nullptr;
    return true;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Blank lines and lines starting with ';' are skipped everywhere, so a pixel row can never be
    // empty.
    if (line.empty() || line[0] == ';') continue;
    if (line.rfind("= ", 0) == 0) {
      if (!closeBlock()) return std::nullopt;
      std::string name = line.substr(2);
      bool large = false;
      // A trailing " vga" routes the block to the large overrides; the check needs more than four
      // characters, so a name of just " vga" is not stripped.
      if (name.size() > 4 && name.compare(name.size() - 4, 4, " vga") == 0) {
        large = true;
        name.resize(name.size() - 4);
      }
      const auto code = ParseCode(name);
      if (!code) {
        Fail(path, lineNo, "bad glyph name '" + name + "'");
        return std::nullopt;
      }
      auto& table = large ? set.largeOverrides : set.small;
      // Each code may appear once per table; the same code may still have both a small and a large
      // block.
      if (table.count(*code)) {
        Fail(path, lineNo, "glyph '" + name + "' drawn twice");
        return std::nullopt;
      }
      // Keeps a pointer into the map; std::map nodes do not move when later glyphs are inserted,
      // so it stays valid.
      current = &table[*code];
      wantRows = large ? kLargeGlyphRows : kSmallGlyphRows;
      headerLine = lineNo;
      continue;
    }
    if (!current) {
      Fail(path, lineNo, "pixel row outside a glyph block");
      return std::nullopt;
    }
    // Every row must match the first row's width, which becomes the glyph's Width().
    if (line.find_first_not_of(".#") != std::string::npos ||
        (!current->rows.empty() && line.size() != current->rows.front().size())) {
      Fail(path, lineNo, "rows must be '.' and '#' and all of one width");
      return std::nullopt;
    }
    current->rows.push_back(line);
  }
  if (!closeBlock()) return std::nullopt;

  // Only small glyphs are checked against the character order; overrides for codes outside it are
  // kept unchecked.
  for (int code : FontCharacterOrder()) {
    auto it = set.small.find(code);
    if (it == set.small.end()) {
      Fail(path, 0, "no glyph for code " + std::to_string(code));
      return std::nullopt;
    }
    bool ink = false;
    for (const auto& row : it->second.rows) ink = ink || row.find('#') != std::string::npos;
    // The space must be blank and every other code must have ink.
    if (ink != (code != ' ')) {
      Fail(path, 0, "glyph " + std::to_string(code) + (ink ? " must be blank" : " has no ink"));
      return std::nullopt;
    }
    // Row 0 exists here because the row count was checked to be 12.
    if (it->second.rows[0].find('#') != std::string::npos) {
      Fail(path, 0, "glyph " + std::to_string(code) + " uses row 0");
      return std::nullopt;
    }
  }
  return set;
}

GlyphArt LargeGlyph(const GlyphSet& set, int code) {
  if (auto it = set.largeOverrides.find(code); it != set.largeOverrides.end()) return it->second;
  const GlyphArt& small = set.small.at(code);
  const int w = small.Width();
  // The centre line joins each ink pixel to its ink neighbours: always across
  // an edge, across a corner only where no edge neighbour already links them.
  struct Seg {
    float ax, ay, bx, by;
  };
  std::vector<Seg> segs;
  // Small pixel (i, j) maps to the large point (2i + 1, 2j − 1): the centre of its 2 x 2 block,
  // raised by one small row. Row 0 holds no ink, so every node has y of at least 1.
  auto node = [](int i, int j) { return std::pair<float, float>(2.0f * i + 1.0f, 2.0f * j - 1.0f); };
  auto ink = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < kSmallGlyphRows && small.Ink(i, j); };
  for (int j = 0; j < kSmallGlyphRows; ++j) {
    for (int i = 0; i < w; ++i) {
      if (!ink(i, j)) continue;
      auto [ax, ay] = node(i, j);
      // A zero-length segment makes a lone pixel still draw a dot.
      segs.push_back({ax, ay, ax, ay});
      // Only forward neighbours (right, down, and the two lower diagonals) are looked at, so each
      // linked pair is added once.
      const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
      for (const auto& s : steps) {
        const int ni = i + s[0], nj = j + s[1];
        if (!ink(ni, nj)) continue;
        const bool diagonal = s[0] != 0 && s[1] != 0;
        // A diagonal is dropped when either pixel sharing an edge with both ends is ink; the edge
        // links already join them, and skipping avoids a thicker corner.
        if (diagonal && (ink(i + s[0], j) || ink(i, j + s[1]))) continue;
        auto [bx, by] = node(ni, nj);
        segs.push_back({ax, ay, bx, by});
      }
    }
  }
  GlyphArt large;
  large.rows.assign(kLargeGlyphRows, std::string(2 * w, '.'));
  for (int y = 0; y < kLargeGlyphRows; ++y) {
    for (int x = 0; x < 2 * w; ++x) {
      float d = 1e9f;
      for (const auto& s : segs) {
        const float px = x + 0.5f, py = y + 0.5f;
        // Distance from each large pixel's centre to the nearest segment, checked against every
        // segment.
        d = std::fmin(d, (s.ax == s.bx && s.ay == s.by) ? std::hypot(px - s.ax, py - s.ay)
                                                        : SegmentDistance(px, py, s.ax, s.ay, s.bx, s.by));
      }
      // A distance under one pixel gives a stroke about two pixels wide along each centre line.
      if (d < 1.0f) large.rows[y][x] = '#';
    }
  }
  return large;
}

}  // namespace qm::skin
