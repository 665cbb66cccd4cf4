// The two splash pictures of the information screen: a glowing surface over
// a grid, with a curve and its traced point. No lettering: the screen draws
// its own credit lines. Both are drawn from the same scene at their own size.
#include <algorithm>
#include <cmath>

#include "skin/tools/SkinArt.h"
#include "skin/tools/Theme.h"

namespace qm::skin {

using namespace theme;

namespace {

// A sprite's black is transparent, and JPEG rounding wanders a little, so
// the picture keeps well clear of the darkest colours.
constexpr uint32_t kFloorColor = 0x141A26;

Canvas SplashScene(int w, int h) {
  Canvas c(w, h);
  const float u = std::min(static_cast<float>(w), h * 1.6f) / 240.0f;  // scene unit
  c.Fill(Box(0, 0, w, h), VerticalGradient(0, Rgb(0x1B2B44), h, Rgb(kFloorColor)));
  c.Fill(Circle(w * 0.5f, h * 0.42f, h * 0.55f), [=](float x, float y) {
    const float d = std::hypot(x - w * 0.5f, y - h * 0.42f) / (h * 0.55f);
    return WithAlpha(Rgb(0x2B6F8A), 0.35f * (1 - d) * (1 - d));
  });

  // Perspective grid on the floor.
  const float horizon = h * 0.58f, cx = w * 0.5f;
  for (int i = -10; i <= 10; ++i) {
    const float xb = cx + i * w * 0.12f;
    c.Fill(Line(cx + i * w * 0.02f, horizon, xb, h + 2, 0.8f * u), WithAlpha(Rgb(0x3C6F8F), 0.45f));
  }
  for (int j = 1; j <= 8; ++j) {
    const float t = j / 8.0f;
    const float y = horizon + (h - horizon) * t * t;
    c.Fill(Line(-2, y, w + 2, y, 0.8f * u), WithAlpha(Rgb(0x3C6F8F), 0.25f + 0.3f * t));
  }

  // A sombrero surface z = cos(r) * exp(-r / 6), seen from above the floor.
  auto project = [&](float x, float y, float z) {
    const float depth = 1.0f + (y + 6) * 0.06f;
    return Point{cx + x * w * 0.052f / depth, horizon - z * h * 0.22f + (y * h * 0.028f) / depth - h * 0.04f};
  };
  auto height = [](float x, float y) {
    const float r = std::hypot(x, y);
    return 1.3f * std::cos(r * 0.9f) * std::exp(-r / 6.0f);
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = -6; i <= 6; ++i) {
      std::vector<Point> row, col;
      for (int k = -60; k <= 60; ++k) {
        const float t = k / 10.0f;
        row.push_back(project(t, static_cast<float>(i), height(t, static_cast<float>(i))));
        col.push_back(project(static_cast<float>(i), t, height(static_cast<float>(i), t)));
      }
      const float fade = 1.0f - std::fabs(static_cast<float>(i)) / 8.0f;
      if (pass == 0) {
        c.Fill(Polyline(row, 3.0f * u), WithAlpha(Accent(), 0.12f * fade));
        c.Fill(Polyline(col, 3.0f * u), WithAlpha(Accent(), 0.12f * fade));
      } else {
        c.Fill(Polyline(row, 0.9f * u), WithAlpha(AccentBright(), 0.85f * fade));
        c.Fill(Polyline(col, 0.9f * u), WithAlpha(Rgb(0x3CC6E2), 0.7f * fade));
      }
    }
  }

  // A curve across the front with its traced point.
  std::vector<Point> curve;
  for (int k = 0; k <= 120; ++k) {
    const float x = -0.05f * w + k * w * 1.1f / 120;
    curve.push_back({x, h * 0.86f - h * 0.08f * std::sin(x / w * 9.0f) - h * 0.05f * (x / w)});
  }
  c.Fill(Polyline(curve, 4.0f * u), WithAlpha(Amber(), 0.2f));
  c.Fill(Polyline(curve, 1.4f * u), Amber());
  const Point p = curve[78];
  c.Fill(Circle(p.x, p.y, 5 * u), WithAlpha(Amber(), 0.3f));
  c.Fill(Circle(p.x, p.y, 2.4f * u), Rgb(0xFFE2B0));

  // Nothing may fall into the colour key.
  const Color floor = Rgb(kFloorColor);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color& px = c.At(x, y);
      px = {std::max(px.r, floor.r), std::max(px.g, floor.g), std::max(px.b, floor.b), 1};
    }
  return c;
}

}  // namespace

void DrawSplash(SkinOutput& out) {
  out.AddToPack("/Quenmoral.jpg", Opaque(SplashScene(240, 140)), 1);
  out.AddToPack("/QuenmoralVga.jpg", Opaque(SplashScene(480, 440)), 1);
}

}  // namespace qm::skin
