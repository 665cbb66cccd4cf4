#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/StrokeFont.h"
#include "graph/engine3d/StrokeText3D.h"

namespace qm {
namespace {

using test::EngineScreen;

// The glyph's vertices as grid cells (column, row).
std::vector<std::pair<int32_t, int32_t>> Cells(const Polyline3D& glyph) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (uint32_t i = 0; i < glyph.VertexCount(); ++i) {
    const Int3& m = glyph.VertexAt(i)->model;
    out.push_back({m[0] / gStrokeUnit, -m[1] / gStrokeUnit});
  }
  return out;
}

TEST(StrokeFont, GlyphsFollowTheirGrids) {
  EngineScreen screen(16, 16);
  struct Case {
    char code;
    std::vector<std::pair<int32_t, int32_t>> cells;
    int closed;
    uint32_t closingIndex;
    int penUp;
  };
  const Case cases[] = {
      {'0', {{1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}, {0, 3}, {0, 1}}, 1, 0, -1},
      {'4', {{3, 4}, {3, 0}, {2, 0}, {0, 2}, {4, 2}}, 0, 0, -1},
      {'9', {{4, 2}, {1, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}}, 0, 0, -1},  // 9 of 10
      {'X', {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 0, 0, 1},
      {'Y', {{2, 4}, {2, 2}, {0, 0}, {4, 0}}, 1, 1, 2},
      {'+', {{1, 1}, {1, 3}, {0, 2}, {2, 2}}, 0, 0, 1},
      {'-', {{0, 2}, {2, 2}}, 0, 0, -1},
      {'A', {}, 0, 0, -1},
  };
  for (const Case& c : cases) {
    const Polyline3D& glyph = gStrokeGlyphs[static_cast<unsigned char>(c.code)];
    EXPECT_EQ(Cells(glyph), c.cells) << c.code;
    EXPECT_EQ(glyph.closed, c.closed) << c.code;
    EXPECT_EQ(glyph.closingIndex, c.closingIndex) << c.code;
    for (uint32_t i = 0; i < glyph.VertexCount(); ++i) {
      EXPECT_EQ(glyph.PenDownAt(i), static_cast<int>(i) != c.penUp) << c.code << i;
    }
  }
  EXPECT_EQ(gStrokeGlyphs['8'].VertexCount(), 10u);
  EXPECT_EQ(gStrokeGlyphs['.'].VertexCount(), 4u);
}

TEST(StrokeText3D, LaysOutOneGlyphCopyPerCharacter) {
  EngineScreen screen(16, 16);
  StrokeText3D text;
  text.text = u"10";
  text.Build();
  ASSERT_EQ(text.glyphs.size(), 2u);
  EXPECT_EQ(text.glyphs[0]->VertexAt(0)->model, (Int3{2 * 512, 0, 0}));
  // The second glyph 3.0 units (six grid units of 512) to the right.
  EXPECT_EQ(text.glyphs[1]->VertexAt(0)->model, (Int3{512 + 3072, 0, 0}));
  EXPECT_NE(text.glyphs[1]->VertexAt(0), gStrokeGlyphs['0'].VertexAt(0));

  // Place lays it out afresh at an offset, however often it is called.
  text.Place(-16384, 1024, 2048);
  text.Place(-16384, 1024, 2048);
  EXPECT_EQ(text.glyphs[0]->VertexAt(1)->model, (Int3{-16384 + 1024, 1024 - 2048, 2048}));
  EXPECT_EQ(text.glyphs[1]->VertexAt(0)->model, (Int3{-16384 + 512 + 3072, 1024, 2048}));

  // Codes beyond the table are blank but keep their place.
  text.text = u"1\u01002";
  text.Place(0, 0, 0);  // built for another text: nothing
  EXPECT_EQ(text.glyphs[0]->VertexAt(0)->model[0], -16384 + 1024);
  text.Build();
  ASSERT_EQ(text.glyphs.size(), 3u);
  EXPECT_EQ(text.glyphs[1]->VertexCount(), 0u);
  EXPECT_EQ(text.glyphs[2]->VertexAt(0)->model, (Int3{2 * 3072, 0, 0}));
  text.Place(0, 0, 0);
  EXPECT_EQ(text.glyphs[2]->VertexAt(0)->model, (Int3{2 * 3072, 0, 0}));
}

TEST(StrokeText3D, WithoutTheGlyphTableTextStaysEmpty) {
  EngineScreen screen(16, 16);
  FreeStrokeGlyphs();
  StrokeText3D text;
  text.text = u"X+";
  text.Build();
  EXPECT_TRUE(text.glyphs.empty());
  text.Place(0, 0, 0);
  text.Draw();
  EXPECT_EQ(screen.CountLit(), 0);
}

// Glyphs of one unit across (four grid units of 512) twenty units in front
// of the viewer: 25 or 26 pixels each way, as the shifts floor.
TEST(StrokeText3D, DrawsStrokesInTheTextColour) {
  EngineScreen screen(240, 320);
  struct Case {
    const char16_t* text;
    int64_t pixels;
  };
  const Case cases[] = {{u"X", 54}, {u"Y", 40}, {u"-", 13}, {u"Z", 77}, {u"A", 0}};
  for (const Case& c : cases) {
    screen.Clear();
    StrokeText3D text;
    text.text = c.text;
    text.Build();
    text.transform.position = {0, 0, -20480};
    text.transform.color1 = 0x00FFFF;  // yellow
    text.Draw();
    EXPECT_EQ(screen.Count(0xFFE0), c.pixels) << static_cast<int>(c.text[0]);
    EXPECT_EQ(screen.CountLit(), c.pixels);
  }
  // The strokes of Y meet at the centre of the cell; the dash lies on its left.
  screen.Clear();
  StrokeText3D y;
  y.text = u"Y-";
  y.Build();
  y.transform.position = {0, 0, -20480};
  y.Draw();
  EXPECT_NE(screen.At(120 + 12, 160 + 13), 0);
  EXPECT_EQ(screen.RowExtent(160 + 13), (std::pair<int32_t, int32_t>{120 + 12, 120 + 51}));
  y.transform.visible = false;
  screen.Clear();
  y.Draw();
  EXPECT_EQ(screen.CountLit(), 0);
}

}  // namespace
}  // namespace qm
