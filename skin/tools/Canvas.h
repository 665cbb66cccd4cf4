#pragma once
// A small floating-point RGBA canvas with anti-aliased shape filling. All skin
// art is drawn on it from code, so every image can be regenerated exactly.
#include <cstdint>
#include <functional>
#include <vector>

namespace qm::skin {

// Straight (not premultiplied) colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB as written in design tools.
Color Rgb(uint32_t rgb, float alpha = 1.0f);
Color Mix(Color from, Color to, float t);
Color Lighter(Color c, float amount);  // towards white
Color Darker(Color c, float amount);   // towards black
Color WithAlpha(Color c, float alpha);

// Signed distance in pixels from a point to a shape's outline, negative
// inside, with the rectangle outside which the shape surely covers nothing
// (fills skip the rest of the canvas).
struct Bounds {
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
};
struct Shape {
  std::function<float(float x, float y)> distance;
  Bounds bounds;
  float operator()(float x, float y) const { return distance(x, y); }
};
// Colour of a fill at a point.
using Paint = std::function<Color(float x, float y)>;

Paint Solid(Color c);
// Linear blend from c0 at y0 to c1 at y1 (clamped outside).
Paint VerticalGradient(float y0, Color c0, float y1, Color c1);
Paint HorizontalGradient(float x0, Color c0, float x1, Color c1);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Composites paint over the canvas, weighted by the shape's coverage of each
  // pixel (estimated from the distance at the pixel centre).
  void Fill(const Shape& shape, const Paint& paint);
  void Fill(const Shape& shape, Color color) { Fill(shape, Solid(color)); }
  // Sets one pixel exactly (pixel-art details that must not be smoothed).
  void Set(int x, int y, Color c);
  // Copies another canvas in at (x, y), replacing what is there.
  void Paste(const Canvas& src, int x, int y);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

// Frames of equal size laid side by side, the way strips are stored.
Canvas Strip(const std::vector<Canvas>& frames);

}  // namespace qm::skin
