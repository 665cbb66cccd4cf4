// The 39 icons of the tool-bar strip and the four of the list strip. Each
// icon is drawn once, in a 16 x 14 design grid, and rendered at both sizes:
// 16 x 14 for the small skin and 30 x 28 for VGA (twice the size, one column
// trimmed on each side). Lines through half-pixel coordinates stay crisp.
#include <cmath>
#include <functional>

#include "skin/tools/SkinArt.h"
#include "skin/tools/SkinSizes.h"
#include "skin/tools/Theme.h"

namespace qm::skin {

using namespace theme;
namespace sz = size;

namespace {

constexpr float kPi = 3.14159265f;

// Design coordinates to pixels.
class Pen {
 public:
  Pen(Canvas& c, float s, float ox) : c_(c), s_(s), ox_(ox) {}
  // Design x is scaled and shifted by ox, y only scaled; with s = 2 and ox = −1, design x = 0.5
  // lands on pixel 0.
  Point P(float x, float y) const { return {x * s_ + ox_, y * s_}; }
  float S() const { return s_; }

  void Line(float x0, float y0, float x1, float y1, float w, Color col) {
    Poly({{x0, y0}, {x1, y1}}, w, col);
  }
  // Takes the points by value and converts them in place, so callers may pass temporary lists.
  void Poly(std::vector<Point> pts, float w, Color col) {
    for (auto& p : pts) p = P(p.x, p.y);
    // Stroke width is given in design units and scaled with the coordinates.
    c_.Fill(Polyline(pts, w * s_), col);
  }
  void Fill(std::vector<Point> pts, Color col) {
    for (auto& p : pts) p = P(p.x, p.y);
    c_.Fill(Polygon(pts), col);
  }
  void Dot(float x, float y, float r, Color col) {
    const Point p = P(x, y);
    c_.Fill(Circle(p.x, p.y, r * s_), col);
  }
  void Ring(float x, float y, float r, float w, Color col) {
    const Point p = P(x, y);
    c_.Fill(Outline(Circle(p.x, p.y, r * s_), w * s_), col);
  }
  void Oval(float x, float y, float rx, float ry, float w, Color col) {
    const Point p = P(x, y);
    c_.Fill(Outline(Ellipse(p.x, p.y, rx * s_, ry * s_), w * s_), col);
  }
  void FillOval(float x, float y, float rx, float ry, Color col) {
    const Point p = P(x, y);
    c_.Fill(Ellipse(p.x, p.y, rx * s_, ry * s_), col);
  }
  void Rect(float x0, float y0, float x1, float y1, Color col, float r = 0) {
    const Point a = P(x0, y0), b = P(x1, y1);
    c_.Fill(Box(a.x, a.y, b.x, b.y, r * s_), col);
  }
  void Frame(float x0, float y0, float x1, float y1, float w, Color col, float r = 0) {
    const Point a = P(x0, y0), b = P(x1, y1);
    c_.Fill(Outline(Box(a.x, a.y, b.x, b.y, r * s_), w * s_), col);
  }
  void ArcLine(float x, float y, float r, float a0, float a1, float w, Color col) {
    const Point p = P(x, y);
    c_.Fill(Arc(p.x, p.y, r * s_, a0, a1, w * s_), col);
  }
  // A curve y = f(x) sampled across [x0, x1].
  void Curve(float x0, float x1, const std::function<float(float)>& f, float w, Color col) {
    std::vector<Point> pts;
    // 25 samples, 24 segments, across the range; f must give design y for design x.
    for (int i = 0; i <= 24; ++i) {
      const float x = x0 + (x1 - x0) * i / 24;
      pts.push_back({x, f(x)});
    }
    Poly(pts, w, col);
  }
  void Arrowhead(float tipX, float tipY, float dx, float dy, float size, Color col) {
    const float len = std::hypot(dx, dy);
    const float ux = dx / len, uy = dy / len;
    // The tip is pushed 0.6 past the given point along the direction; the base corners lie size
    // back and 0.7·size to either side. For (8, 0.8) pointing up with size 2.6 the corners are at
    // (9.82, 3.4) and (6.18, 3.4).
    Fill({{tipX + ux * 0.6f, tipY + uy * 0.6f},
          {tipX - ux * size - uy * size * 0.7f, tipY - uy * size + ux * size * 0.7f},
          {tipX - ux * size + uy * size * 0.7f, tipY - uy * size - ux * size * 0.7f}},
         col);
  }

 private:
  Canvas& c_;
  float s_;
  float ox_;
};

const Color kAxis = Rgb(0x7C8696);

// The x axis runs along y = 12.5 and the y axis along x = 2.5; both are on half-pixel lines so
// they stay one pixel wide at scale 1.
void Axes(Pen& p) {
  p.Line(1.5f, 12.5f, 14.5f, 12.5f, 1, kAxis);
  p.Line(2.5f, 1.5f, 2.5f, 13.5f, 1, kAxis);
}

using IconDraw = std::function<void(Pen&)>;

std::vector<IconDraw> ToolIcons() {
  // Every slot starts as a no-op, so indices never assigned below (10 to 12, 24 and 25) come out
  // as blank frames and later icons keep their positions in the strip.
  std::vector<IconDraw> icons(39, [](Pen&) {});
  icons[0] = [](Pen& p) {  // centre view
    p.Ring(8, 7, 4.5f, 1, Ink());
    p.Line(8, 0.5f, 8, 3.5f, 1, Ink());
    p.Line(8, 10.5f, 8, 13.5f, 1, Ink());
    p.Line(1, 7, 4, 7, 1, Ink());
    p.Line(12, 7, 15, 7, 1, Ink());
    p.Dot(8, 7, 1.6f, Accent());
  };
  icons[1] = [](Pen& p) {  // trace
    Axes(p);
    p.Curve(3, 15, [](float x) { return 7.5f - 4.0f * std::sin((x - 3) * 0.55f); }, 1.1f, Accent());
    // The marker uses the curve's own formula at x = 10, so the ring sits on the curve, near y =
    // 10.1.
    const float x = 10, y = 7.5f - 4.0f * std::sin((10 - 3) * 0.55f);
    p.Line(x, 1, x, 12, 1, WithAlpha(Amber(), 0.55f));
    p.Ring(x, y, 2.2f, 1, Amber());
  };
  icons[2] = [](Pen& p) {  // zoom
    p.Ring(6.5f, 6, 4.2f, 1.2f, Ink());
    p.Line(9.6f, 9.2f, 14, 13, 2.2f, Amber());
    p.Line(4.5f, 6, 8.5f, 6, 1, Accent());
    p.Line(6.5f, 4, 6.5f, 8, 1, Accent());
  };
  icons[3] = [](Pen& p) {  // move
    p.Line(8, 2.5f, 8, 11.5f, 1.2f, Ink());
    p.Line(3, 7, 13, 7, 1.2f, Ink());
    p.Arrowhead(8, 0.8f, 0, -1, 2.6f, Accent());
    p.Arrowhead(8, 13.2f, 0, 1, 2.6f, Accent());
    p.Arrowhead(1.3f, 7, -1, 0, 2.6f, Accent());
    p.Arrowhead(14.7f, 7, 1, 0, 2.6f, Accent());
  };
  icons[4] = [](Pen& p) {  // depth move
    p.Frame(8.5f, 1.5f, 14.5f, 7.5f, 1, InkDim());
    p.Frame(1.5f, 5.5f, 9.5f, 12.5f, 1, Ink());
    p.Line(4.5f, 10, 11.5f, 4, 1.2f, Accent());
    p.Arrowhead(13, 2.7f, 1, -0.86f, 2.4f, Accent());
    p.Arrowhead(3, 11.3f, -1, 0.86f, 2.4f, Accent());
  };
  icons[5] = [](Pen& p) {  // rotate: a clockwise arc ending in its arrowhead
    // The arc sweeps from 1.05π to 2.72π, about 300 degrees, leaving a gap for the arrowhead.
    const float cx = 8, cy = 7, r = 4.6f, a0 = 1.05f * kPi, a1 = 2.72f * kPi;
    p.ArcLine(cx, cy, r, a0, a1, 1.3f, Ink());
    const float ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    // (−sin a, cos a) points the way the angle grows, which with y pointing down is clockwise on
    // screen.
    const float tx = -std::sin(a1), ty = std::cos(a1);  // clockwise tangent
    // The tip is placed 2.2 units past the arc's end so the head continues the stroke rather than
    // covering it.
    p.Arrowhead(ex + tx * 2.2f, ey + ty * 2.2f, tx, ty, 3.0f, Accent());
    p.Dot(cx, cy, 1.4f, Accent());
  };
  icons[6] = [](Pen& p) {  // intersections: a line across a valley, its two crossings ringed
    auto line = [](float x) { return 10.5f - 0.55f * (x - 1); };
    auto valley = [](float x) { return 11.5f - 0.2f * (x - 8) * (x - 8); };
    p.Curve(1, 15, line, 1.1f, Ink());
    p.Curve(1.5f, 14.5f, valley, 1.1f, Accent());
    // Scans in steps of 0.05; a sign change (or zero) of line − valley between two samples marks a
    // crossing, ringed at the line's height.
    for (float x = 1; x < 15; x += 0.05f) {
      if ((line(x) - valley(x)) * (line(x + 0.05f) - valley(x + 0.05f)) <= 0) p.Ring(x, line(x), 1.9f, 1, Amber());
    }
  };
  icons[7] = [](Pen& p) {  // zeros
    p.Line(0.5f, 8.5f, 15.5f, 8.5f, 1, kAxis);
    // The sine is zero at x = 5.5 and at 5.5 + π/0.62 ≈ 10.57, which is where the two dots are
    // placed on the axis.
    p.Curve(1, 15, [](float x) { return 8.5f - 2.6f * std::sin((x - 5.5f) * 0.62f) - 0.0f; }, 1.1f, Accent());
    p.Dot(5.5f, 8.5f, 1.9f, Amber());
    p.Dot(10.57f, 8.5f, 1.9f, Amber());
  };
  icons[8] = [](Pen& p) {  // minima
    p.Curve(1.5f, 14.5f, [](float x) { return 11.5f - 0.2f * (x - 8) * (x - 8); }, 1.1f, Accent());
    p.Line(5, 1.5f, 11, 1.5f, 1, kAxis);
    // The parabola's lowest point is (8, 11.5); the ring is centred just above it.
    p.Ring(8, 11.3f, 1.9f, 1, Amber());
  };
  icons[9] = [](Pen& p) {  // maxima
    p.Curve(1.5f, 14.5f, [](float x) { return 2.5f + 0.2f * (x - 8) * (x - 8); }, 1.1f, Accent());
    p.Line(5, 12.5f, 11, 12.5f, 1, kAxis);
    // The peak is (8, 2.5); the ring is centred just below it.
    p.Ring(8, 2.7f, 1.9f, 1, Amber());
  };
  icons[13] = [](Pen& p) {  // render mode: a shaded solid
    // Top, left and right faces of a cube in three shades of one hue, lightest on top.
    p.Fill({{8, 1}, {14, 4}, {8, 7}, {2, 4}}, Rgb(0x8BE6F7));
    p.Fill({{2, 4}, {8, 7}, {8, 13.5f}, {2, 10.5f}}, Rgb(0x2BB8D6));
    p.Fill({{8, 7}, {14, 4}, {14, 10.5f}, {8, 13.5f}}, Rgb(0x155A6C));
  };
  icons[14] = [](Pen& p) {  // axes
    // All three axes start at (6, 9); each has its own colour.
    p.Line(6, 9, 6, 2.5f, 1.1f, Accent());
    p.Arrowhead(6, 0.8f, 0, -1, 2.2f, Accent());
    p.Line(6, 9, 12.5f, 11.3f, 1.1f, Coral());
    p.Arrowhead(14.6f, 12.1f, 1, 0.36f, 2.2f, Coral());
    p.Line(6, 9, 2.3f, 12, 1.1f, Green());
    p.Arrowhead(1, 13, -1, 0.8f, 2.2f, Green());
  };
  icons[15] = [](Pen& p) {  // 2D function
    Axes(p);
    p.Curve(3, 15, [](float x) {
      // A cubic in t = (x − 9)/5, giving a rise and a fall across the plot.
      const float t = (x - 9) / 5.0f;
      return 7 - 5.0f * (t * t * t - 0.6f * t);
    }, 1.2f, Accent());
  };
  icons[16] = [](Pen& p) {  // parametric
    std::vector<Point> pts;
    // x follows sin t and y sin 2t, tracing a figure eight; 49 points so t = 0 and t = 2π close
    // the loop.
    for (int i = 0; i <= 48; ++i) {
      const float t = 2 * kPi * i / 48;
      pts.push_back({8 + 6.2f * std::sin(t), 7 + 5.2f * std::sin(2 * t)});
    }
    p.Poly(pts, 1.2f, Accent());
    p.Dot(8 + 6.2f * std::sin(0.4f), 7 + 5.2f * std::sin(0.8f), 1.5f, Amber());
  };
  icons[17] = [](Pen& p) {  // polar
    p.Ring(8, 7, 6, 1, Rgb(0x4A5464));
    p.Ring(8, 7, 3, 1, Rgb(0x4A5464));
    std::vector<Point> pts;
    for (int i = 0; i <= 72; ++i) {
      const float t = 2 * kPi * i / 72;
      // r = 6 cos 2t is a four-petal rose; negative r draws the petal on the opposite side, and 73
      // points close the curve.
      const float r = 6.0f * std::cos(2 * t);
      pts.push_back({8 + r * std::cos(t), 7 + r * std::sin(t)});
    }
    p.Poly(pts, 1.1f, Accent());
  };
  icons[18] = [](Pen& p) {  // 3D function: a wavy mesh in perspective
    auto pt = [](float u, float v) {
      const float h = 1.6f * std::sin(u * 1.4f) * std::cos(v * 1.2f);
      // u and v are laid out as a tilted grid; the wave height h is subtracted so peaks rise on
      // screen.
      return Point{8 + (u - v) * 2.6f, 8.5f + (u + v) * 1.1f - h - 1.5f};
    };
    // At scale 1 only i = −2, 0 and 2 are drawn in each direction; at VGA all five.
    const int step = p.S() < 2 ? 2 : 1;  // fewer lines where pixels are few
    for (int i = -2; i <= 2; i += step) {
      std::vector<Point> a, b;
      for (int j = -20; j <= 20; ++j) {
        a.push_back(pt(i, j / 10.0f));
        b.push_back(pt(j / 10.0f, i));
      }
      // The front line (i = 2) of each family is brighter so the near edge stands out.
      p.Poly(a, 0.9f, i == 2 ? AccentBright() : Accent());
      p.Poly(b, 0.9f, i == 2 ? AccentBright() : Rgb(0x1F93AE));
    }
  };
  icons[19] = [](Pen& p) {  // 3D parametric: a torus
    // An outer oval for the ring, a small inner oval for the hole, and an arc for the upper
    // shading.
    p.Oval(8, 7, 6.5f, 3.6f, 1.2f, Accent());
    p.Oval(8, 7.2f, 2.6f, 1.1f, 1.0f, AccentBright());
    p.ArcLine(8, 2.8f, 5.4f, 0.25f * kPi, 0.75f * kPi, 0.9f, Rgb(0x1F93AE));
  };
  icons[20] = [](Pen& p) {  // spherical
    p.Ring(8, 7, 6, 1.1f, Accent());
    // A flat oval for the equator and a tall one for a meridian inside the outline.
    p.Oval(8, 7, 6, 2, 0.9f, Rgb(0x1F93AE));
    p.Oval(8, 7, 2.4f, 6, 0.9f, Rgb(0x1F93AE));
    p.Dot(5.6f, 4.6f, 1.0f, AccentBright());
  };
  icons[21] = [](Pen& p) {  // cylindrical
    p.Line(3, 3.5f, 3, 10.5f, 1.1f, Accent());
    p.Line(13, 3.5f, 13, 10.5f, 1.1f, Accent());
    p.Oval(8, 3.5f, 5, 2, 1.1f, AccentBright());
    p.ArcLine(8, 10.5f, 5, 0, kPi, 1.1f, Accent());
    p.Line(8, 3.5f, 11.5f, 3.5f, 0.9f, Amber());
  };
  icons[22] = [](Pen& p) {  // calculator
    // Light casing, dark face, an accent display and a 3 x 3 key grid whose right column is amber.
    p.Rect(3, 0.5f, 13, 13.5f, Rgb(0x9AA5B5), 1.5f);
    p.Rect(4, 1.5f, 12, 12.5f, Rgb(0x20252D), 1);
    p.Rect(5, 2.5f, 11, 5, Accent());
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        p.Rect(5 + c * 2.2f, 6.2f + r * 2.1f, 6.4f + c * 2.2f, 7.4f + r * 2.1f, c == 2 ? Amber() : Ink());
  };
  icons[23] = [](Pen& p) {  // graphing
    p.Rect(1, 1, 15, 13, Rgb(0x5E6878), 1.5f);
    p.Rect(2, 2, 14, 12, Rgb(0x12161C), 1);
    // Three vertical and three horizontal grid lines divide the screen before the two curves are
    // drawn over them.
    for (int i = 1; i < 4; ++i) {
      p.Line(2 + i * 3, 2.5f, 2 + i * 3, 11.5f, 0.6f, Rgb(0x2C3440));
      p.Line(2.5f, 2 + i * 2.5f, 13.5f, 2 + i * 2.5f, 0.6f, Rgb(0x2C3440));
    }
    p.Curve(2.5f, 13.5f, [](float x) { return 7 - 3.5f * std::sin((x - 2.5f) * 0.6f); }, 1.2f, Accent());
    p.Curve(2.5f, 13.5f, [](float x) { return 10.5f - 0.7f * (x - 2.5f); }, 1.0f, Amber());
  };
  icons[26] = [](Pen& p) {  // formulas: a right triangle with its angle and square mark
    // The first point is repeated so the polyline closes the triangle.
    p.Poly({{2.5f, 12.5f}, {13.5f, 12.5f}, {2.5f, 2.5f}, {2.5f, 12.5f}}, 1.1f, Ink());
    p.Poly({{2.5f, 9.5f}, {5.5f, 9.5f}, {5.5f, 12.5f}}, 1, Accent());
    p.ArcLine(13.5f, 12.5f, 4, 1.0f * kPi, 1.23f * kPi, 1, Amber());
  };
  icons[27] = [](Pen& p) {  // information
    // Two stacked discs make an accent ring around a dark centre, with the "i" drawn on top.
    p.Dot(8, 7, 6.3f, Accent());
    p.Dot(8, 7, 5.3f, Rgb(0x114B5A));
    p.Dot(8, 3.8f, 1.1f, Ink());
    p.Rect(7, 5.8f, 9, 11, Ink(), 0.4f);
  };
  icons[28] = [](Pen& p) {  // settings: a gear
    // Eight teeth at 45 degree steps, each a thick line from radius 3.5 to 5.7, then a hub over
    // their inner ends.
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      p.Line(8 + 3.5f * std::cos(a), 7 + 3.5f * std::sin(a), 8 + 5.7f * std::cos(a), 7 + 5.7f * std::sin(a), 2.2f,
             Rgb(0xB8C1CD));
    }
    p.Dot(8, 7, 4.5f, Rgb(0xB8C1CD));
    p.Dot(8, 7, 2.0f, Rgb(0x20252D));
    p.Ring(8, 7, 2.0f, 0.8f, Accent());
  };
  icons[29] = [](Pen& p) {  // camera
    p.Rect(1, 3.5f, 15, 12.5f, Rgb(0xB8C1CD), 1.5f);
    p.Rect(5, 1.5f, 10, 4, Rgb(0xB8C1CD), 0.8f);
    p.Dot(8, 8, 3.4f, Rgb(0x20252D));
    p.Dot(8, 8, 2.4f, Accent());
    p.Dot(7.2f, 7.2f, 0.8f, AccentBright());
    p.Rect(12, 5, 14, 6, Amber());
  };
  icons[30] = [](Pen& p) {  // button configuration: a handheld's keys
    p.Rect(0.5f, 2.5f, 15.5f, 11.5f, Rgb(0x7C8696), 3);
    p.Rect(1.5f, 3.5f, 14.5f, 10.5f, Rgb(0x20252D), 2);
    p.Rect(2.5f, 6, 7.5f, 8, Ink());
    p.Rect(4, 4.5f, 6, 9.5f, Ink());
    p.Dot(10.5f, 8, 1.4f, Accent());
    p.Dot(12.8f, 5.8f, 1.4f, Amber());
  };
  icons[31] = [](Pen& p) {  // finance: coins and a rising arrow
    for (int i = 0; i < 3; ++i) {
      // Three coins stacked 2.3 units apart upward; a darker oval 0.6 lower shows each coin's
      // edge.
      p.FillOval(5.5f, 11.2f - i * 2.3f, 4.3f, 1.7f, Rgb(0xA8621C));
      p.FillOval(5.5f, 10.6f - i * 2.3f, 4.3f, 1.7f, Amber());
    }
    p.Poly({{9.5f, 10}, {12, 6.5f}, {14, 3}}, 1.2f, Green());
    p.Arrowhead(14.8f, 1.6f, 0.5f, -1, 2.4f, Green());
  };
  icons[32] = [](Pen& p) {  // data editor: a table
    p.Rect(1.5f, 1.5f, 14.5f, 12.5f, Rgb(0x9AA5B5), 1);
    p.Rect(2.5f, 4.5f, 13.5f, 11.5f, Rgb(0x1A1F26));
    p.Rect(2.5f, 2.5f, 13.5f, 4.5f, Accent());
    p.Line(6.5f, 4.5f, 6.5f, 11.5f, 1, Rgb(0x9AA5B5));
    p.Line(10.5f, 4.5f, 10.5f, 11.5f, 1, Rgb(0x9AA5B5));
    p.Line(2.5f, 7.5f, 13.5f, 7.5f, 1, Rgb(0x4A5464));
    p.Line(2.5f, 9.5f, 13.5f, 9.5f, 1, Rgb(0x4A5464));
  };
  icons[33] = [](Pen& p) {  // scatter plot
    Axes(p);
    const float pts[][2] = {{5, 10}, {6.5f, 8}, {8, 9}, {9, 6}, {10.5f, 6.5f}, {12, 4}, {13.5f, 3}, {7, 4.5f}};
    for (auto& q : pts) p.Dot(q[0], q[1], 1.1f, Accent());
  };
  icons[34] = [](Pen& p) {  // histogram
    Axes(p);
    const float h[] = {9, 5.5f, 3, 6, 9.5f};
    for (int i = 0; i < 5; ++i) {
      // Bars 2 units wide spaced 2.3 apart, all ending on the x axis at 12; the tallest, in the
      // middle, is brighter.
      p.Rect(3.5f + i * 2.3f, h[i], 5.5f + i * 2.3f, 12, i == 2 ? AccentBright() : Accent());
    }
  };
  icons[35] = [](Pen& p) {  // box plot
    p.Line(1.5f, 7, 4.5f, 7, 1, Ink());
    p.Line(11.5f, 7, 14.5f, 7, 1, Ink());
    p.Line(1.5f, 4.5f, 1.5f, 9.5f, 1, Ink());
    p.Line(14.5f, 4.5f, 14.5f, 9.5f, 1, Ink());
    p.Rect(4.5f, 3, 11.5f, 11, Accent());
    p.Rect(5.5f, 4, 10.5f, 10, Rgb(0x114B5A));
    p.Line(8, 3.5f, 8, 10.5f, 1.2f, Amber());
  };
  icons[36] = [](Pen& p) {  // normal probability plot
    Axes(p);
    p.Line(3.5f, 11.5f, 14.5f, 1.5f, 1, Amber());
    const float pts[][2] = {{4.5f, 11}, {6, 9}, {7.5f, 8}, {9, 6.3f}, {10.5f, 5.5f}, {12, 3.6f}, {13.5f, 2.2f}};
    // Dots are drawn 0.4 below their listed points, scattered about the amber reference line.
    for (auto& q : pts) p.Dot(q[0], q[1] + 0.4f, 1.0f, Accent());
  };
  icons[37] = [](Pen& p) {  // next page
    // A thick chevron with a thinner one ahead of it; the previous-page icon mirrors it about x =
    // 8.
    p.Poly({{5, 2.5f}, {10.5f, 7}, {5, 11.5f}}, 2.0f, Ink());
    p.Poly({{9, 2.5f}, {14.5f, 7}, {9, 11.5f}}, 1.2f, Accent());
  };
  icons[38] = [](Pen& p) {  // previous page
    p.Poly({{11, 2.5f}, {5.5f, 7}, {11, 11.5f}}, 2.0f, Ink());
    p.Poly({{7, 2.5f}, {1.5f, 7}, {7, 11.5f}}, 1.2f, Accent());
  };
  return icons;
}

std::vector<IconDraw> ListIcons() {
  // Four frames; their order is their index in the list strip.
  return {
      [](Pen& p) {  // function
        p.Rect(1.5f, 1.5f, 14.5f, 12.5f, Rgb(0x3A4350), 1.5f);
        p.Curve(3, 13, [](float x) { return 7 - 3.5f * std::sin((x - 3) * 0.63f); }, 1.3f, Accent());
      },
      [](Pen& p) {  // variable, list set or matrix
        p.Rect(2.5f, 1.5f, 13.5f, 12.5f, Rgb(0x5E6878), 1);
        p.Rect(3.5f, 2.5f, 12.5f, 11.5f, Rgb(0x1A1F26));
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) p.Rect(4.5f + c * 2.7f, 3.5f + r * 2.7f, 6.3f + c * 2.7f, 5.3f + r * 2.7f, Amber());
      },
      [](Pen& p) { p.Dot(8, 7, 2, InkDim()); },  // not used by the lists
      [](Pen& p) {                               // file
        p.Fill({{3.5f, 1}, {9.5f, 1}, {12.5f, 4}, {12.5f, 13}, {3.5f, 13}}, Rgb(0xB8C1CD));
        p.Fill({{9.5f, 1}, {12.5f, 4}, {9.5f, 4}}, Rgb(0x6A7484));
        for (int i = 0; i < 3; ++i) p.Line(5, 6.5f + i * 2, 11, 6.5f + i * 2, 1, Rgb(0x4A5464));
      },
  };
}

Canvas IconStrip(const std::vector<IconDraw>& icons, float s) {
  // Any scale other than 1 uses the VGA cell size.
  const int w = s == 1 ? sz::kIconWidth : sz::kVgaIconWidth;
  const int h = s == 1 ? sz::kIconHeight : sz::kVgaIconHeight;
  std::vector<Canvas> frames;
  for (const auto& draw : icons) {
    Canvas c(w, h);
    // At VGA the 16-unit design is 32 pixels wide; shifting left by 1 in a 30-pixel cell trims one
    // column from each side, while 14 × 2 = 28 fits the height exactly.
    Pen pen(c, s, s == 1 ? 0.0f : -1.0f);
    draw(pen);
    frames.push_back(std::move(c));
  }
  // Frames are joined left to right in vector order.
  return Strip(frames);
}

}  // namespace

void DrawIcons(SkinOutput& out) {
  const auto tool = ToolIcons();
  // The frame count passed must match the 39 draw functions; the tool strips are keyed against
  // Body().
  out.AddToPack("/ImageList.bmp", KeyedOnBlack(IconStrip(tool, 1), Body()), 39);
  out.AddToPack("/vga/ImageList.png", KeyedOnBlack(IconStrip(tool, 2), Body()), 39);
  const auto list = ListIcons();
  // The list strips hold 4 frames and are keyed against Screen().
  out.AddToPack("/MenuSystemIconList.bmp", KeyedOnBlack(IconStrip(list, 1), Screen()), 4);
  out.AddToPack("/vga/MenuSystemIconList.png", KeyedOnBlack(IconStrip(list, 2), Screen()), 4);
}

}  // namespace qm::skin
