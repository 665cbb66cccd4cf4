#pragma once
// A small back buffer to draw graphs into, the window arithmetic of the
// plot area (so that a graph can be computed the way a plot would), and
// pictures and shots of what was drawn.

#include <cmath>
#include <cstdint>
#include <string>

#include "graph/plot2d/Graph2D.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {

class PlotTarget {
 public:
  PlotTarget(int w, int h) : surface(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(w, h);
    SetDrawTarget(&surface);
  }
  ~PlotTarget() { SetDrawTarget(nullptr); }
  uint32_t At(int x, int y) const {
    uint32_t c = 0;
    surface.ReadPixel(x, y, c);
    return c;
  }
  bool Lit(int x, int y) const { return At(x, y) != 0; }
  // '.' for black, '#' for white, '+' for anything else.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < surface.GetHeight(); ++y) {
      for (int x = 0; x < surface.GetWidth(); ++x) {
        const uint16_t p = surface.PixelData()[y * surface.GetWidth() + x];
        out += p == 0 ? '.' : p == 0xFFFF ? '#' : '+';
      }
      out += '\n';
    }
    return out;
  }
  int CountLit() const {
    int n = 0;
    for (int y = 0; y < surface.GetHeight(); ++y)
      for (int x = 0; x < surface.GetWidth(); ++x) n += Lit(x, y) ? 1 : 0;
    return n;
  }
  bool Save(const std::string& name) { return surface.SaveImageFileHost(name, kImageFormatPng) == kKitOk; }

  KitContext context;
  KitSurface surface;
};

// The plot area's layout of a window on a width x height plot at (0, 0).
struct PlotWindow {
  int32_t width;
  int32_t height;
  double xMin, xMax, yMin, yMax;

  double XScale() const { return (1.0 / (xMax - xMin)) * width; }
  double YScale() const { return (1.0 / (yMax - yMin)) * height; }
  int32_t OriginX() const { return static_cast<int32_t>((-(xMin / (xMax - xMin))) * width); }
  int32_t OriginY() const { return static_cast<int32_t>(height + yMin * height / (yMax - yMin)); }
  AxisRecord XAxis() const { return AxisRecord{xMin, xMax, 0.0, width}; }

  void Compute(Graph2D& graph, double t = 0.0) const {
    graph.AllocatePoints(width);
    graph.ComputePoints(OriginX(), OriginY(), XScale(), YScale(), 0, width, XAxis(), t);
  }
  // Draws the graph clipped to the plot, the way the plot area does.
  void Draw(Graph2D& graph, int32_t firstArgument) const {
    SetDrawClipBox(0, 0, width, height);
    graph.Draw(firstArgument, width, height, OriginY());
    ResetDrawClip();
  }
  void Draw(Graph2D& graph) const { Draw(graph, height); }
};

}  // namespace qm::test
