/*
 * Implements the colour helpers, paint functions and Canvas compositing. Fill samples a shape's
 * signed distance at each pixel centre inside its bounds and blends the paint over that pixel with
 * straight alpha.
 */
#include "skin/tools/Canvas.h"

#include <algorithm>
#include <cmath>

namespace qm::skin {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Color Rgb(uint32_t rgb, float alpha) {
  // Each byte is scaled to 0..1, e.g. 0x336699 gives 0.2, 0.4 and 0.6.
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Color Mix(Color from, Color to, float t) {
  t = Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color Lighter(Color c, float amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Color Darker(Color c, float amount) { return Mix(c, {0, 0, 0, c.a}, amount); }
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Paint Solid(Color c) {
  return [c](float, float) { return c; };
}

Paint VerticalGradient(float y0, Color c0, float y1, Color c1) {
  return [=](float, float y) { return Mix(c0, c1, (y - y0) / (y1 - y0)); };
}

Paint HorizontalGradient(float x0, Color c0, float x1, Color c1) {
  return [=](float x, float) { return Mix(c0, c1, (x - x0) / (x1 - x0)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  const Bounds& b = shape.bounds;
  // The scan covers the bounds widened by about a pixel on each side for anti-aliasing, clipped to
  // the canvas.
  const int xa = std::max(0, static_cast<int>(std::floor(b.x0 - 1))), xb = std::min(width_, static_cast<int>(b.x1 + 2));
  const int ya = std::max(0, static_cast<int>(std::floor(b.y0 - 1))), yb = std::min(height_, static_cast<int>(b.y1 + 2));
  for (int y = ya; y < yb; ++y) {
    for (int x = xa; x < xb; ++x) {
      const float cx = x + 0.5f;
      const float cy = y + 0.5f;
      // Coverage is 0.5 minus the distance: a centre on the outline is half covered, one at
      // distance -0.2 is 0.7 covered, and one half a pixel inside is fully covered.
      const float coverage = Clamp01(0.5f - shape(cx, cy));
      if (coverage <= 0.0f) continue;
      Color src = paint(cx, cy);
      const float sa = src.a * coverage;
      if (sa <= 0.0f) continue;
      Color& dst = At(x, y);
      // Source-over with straight alpha: out is the combined alpha, and the colour is divided by
      // it to stay unpremultiplied; out is above 0 because sa is.
      const float out = sa + dst.a * (1.0f - sa);
      auto blend = [&](float s, float d) { return (s * sa + d * dst.a * (1.0f - sa)) / out; };
      dst = {blend(src.r, dst.r), blend(src.g, dst.g), blend(src.b, dst.b), out};
    }
  }
}

void Canvas::Set(int x, int y, Color c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) At(x, y) = c;
}

void Canvas::Paste(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.Height(); ++j)
    for (int i = 0; i < src.Width(); ++i) Set(x + i, y + j, src.At(i, j));
}

Canvas Strip(const std::vector<Canvas>& frames) {
  // Every frame is placed at i times the first frame's width, so frames must share its size.
  if (frames.empty()) return {};
  const int w = frames.front().Width();
  Canvas strip(w * static_cast<int>(frames.size()), frames.front().Height());
  for (size_t i = 0; i < frames.size(); ++i) strip.Paste(frames[i], static_cast<int>(i) * w, 0);
  return strip;
}

}  // namespace qm::skin
