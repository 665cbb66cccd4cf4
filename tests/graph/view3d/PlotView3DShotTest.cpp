#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "View3DFixture.h"

namespace qm {
namespace {

using test::View3DTest;

constexpr uint32_t kAxisColors[3] = {0x4040FF, 0x40FF40, 0xFF8040};

// The view as the plot shows it: a lit surface, the axes and their labels.
class ViewShotTest : public View3DTest {
protected:
  PlotView3D& Scene(double xMin = -10, double xMax = 10) {
    PlotView3D& v = MakeView();
    v.axisMode = AxisMode3DLines;
    for (size_t k = 0; k < 3; ++k) v.labelColors[k] = kAxisColors[k];
    v.windows[0].min = xMin;
    v.windows[0].max = xMax;
    AddFunction(u"4sin(x/2.5)cos(y/3)", 0x0080FF);
    EXPECT_TRUE(v.PrepareGraphs());
    return v;
  }
  void Frame() {
    Clear();
    view->Draw();
  }
  // The pixels of each axis colour.
  std::array<int32_t, 3> AxisPixels() const {
    return {Count(ViewRect(), kAxisColors[0]), Count(ViewRect(), kAxisColors[1]), Count(ViewRect(), kAxisColors[2])};
  }
  // Whether two frames differ anywhere in the view.
  static bool Differ(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) { return a != b; }
  std::vector<uint16_t> Pixels() const {
    const uint16_t* p = skin.back.PixelData();
    return std::vector<uint16_t>(p, p + static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
  }
};

TEST_P(ViewShotTest, SurfaceAxesAndTheDrags) {
  PlotView3D& v = Scene();
  Frame();
  Save("view3d-surface");
  EXPECT_GT(Lit(ViewRect()), Width() * Height() / 10);
  for (int32_t n : AxisPixels()) EXPECT_GT(n, 20);
  const std::vector<uint16_t> still = Pixels();

  struct Step {
    const char* name;
    uint8_t mode;
    Point move;
  };
  const Step steps[] = {{"view3d-rotated", DragMode3DRotate, {40, 30}},
                        {"view3d-panned", DragMode3DPanXY, {U(30), U(20)}},
                        {"view3d-zoomed", DragMode3DZoomWindow, {0, U(40)}}};
  std::vector<uint16_t> before = still;
  for (const Step& s : steps) {
    v.dragMode = s.mode;
    const Point from{Width() / 2, Height() / 2};
    ASSERT_NO_FATAL_FAILURE(Drag(from, {from.x + s.move.x, from.y + s.move.y}, false));
    Frame();
    v.OnPenUp(from);
    Save(s.name);
    const std::vector<uint16_t> after = Pixels();
    EXPECT_TRUE(Differ(before, after)) << s.name;
    before = after;
  }
  // The zoomed window shows in the read-out, and the surface shrinks in the
  // wider window while the axes stay.
  EXPECT_GT(v.windows[0].max, 10.0);
  EXPECT_TRUE(Is(0, ViewTop() - 1, 0xC8C8C8));
}

// With the window x 5 … 15 the y and z axes stand on the box's left face
// and "X-" is gone.
TEST_P(ViewShotTest, LabelsHiddenBeyondTheBox) {
  PlotView3D& v = Scene(5, 15);
  Frame();
  Save("view3d-labels-hidden");
  EXPECT_FALSE(v.Label(AxisLabelXMinus).transform.visible);
  // Nothing of the x colour lies left of the x axis' left end; with the
  // default window "X-" stands there (where that end is on the screen).
  const int32_t end = v.AxisLine(0).VertexAt(0)->screenX;
  EXPECT_GE(Bounds(ViewRect(), kAxisColors[0]).left, end - 1);
  EXPECT_GT(AxisPixels()[1], 20);
  PlotView3D& shown = Scene();
  Frame();
  const int32_t shownEnd = shown.AxisLine(0).VertexAt(0)->screenX;
  if (shownEnd > 10) {
    EXPECT_LT(Bounds(ViewRect(), kAxisColors[0]).left, shownEnd - 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, ViewShotTest, ::testing::ValuesIn(test::kBothSkins), test::SkinCaseName);

}  // namespace
}  // namespace qm
