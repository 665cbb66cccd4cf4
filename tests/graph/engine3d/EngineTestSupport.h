#pragma once
// A back buffer with the 3D engine set up over it (trig tables, stroke
// glyphs, rasteriser of the buffer's size), and ways to look at the result.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/StrokeFont.h"
#include "graph/engine3d/TrigTables.h"
#include "graph/engine3d/Vertex3D.h"
#include "ui/draw/Draw.h"

namespace qm::test {

// The 3D engine's global state (trig tables, stroke glyphs, rasteriser)
// over a target of that size, for the life of the object; the drawing
// layer's target must be set first.
class EngineSetUp {
public:
  EngineSetUp(int32_t w, int32_t h, int32_t yPitch) {
    BuildTrigTables();
    BuildStrokeGlyphs(512);
    InitRasterizer(w, h, 1, yPitch);
  }
  ~EngineSetUp() {
    EndRaster();
    FreeRasterizer();
    FreeStrokeGlyphs();
    FreeTrigTables();
  }
  EngineSetUp(const EngineSetUp&) = delete;
  EngineSetUp& operator=(const EngineSetUp&) = delete;
};

class EngineScreen {
public:
  // ownBuffer: the rasteriser is told the back buffer is not row-contiguous.
  EngineScreen(int32_t w, int32_t h, bool ownBuffer = false) : surface(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(w, h);
    SetDrawTarget(&surface);
    engine_.emplace(w, h, ownBuffer ? w + 1 : w);
  }
  ~EngineScreen() {
    engine_.reset();
    SetDrawTarget(nullptr);
  }

  int32_t Width() const { return surface.GetWidth(); }
  int32_t Height() const { return surface.GetHeight(); }
  uint16_t At(int32_t x, int32_t y) const {
    return surface.PixelData()[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)];
  }
  uint32_t DepthAt(int32_t x, int32_t y) const {
    return gDepthBuffer[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)];
  }
  // Pixels equal to colour; with colour 0 omitted, every pixel that is not black.
  int64_t Count(uint16_t color) const {
    int64_t n = 0;
    for (int32_t y = 0; y < Height(); ++y) {
      for (int32_t x = 0; x < Width(); ++x) n += At(x, y) == color ? 1 : 0;
    }
    return n;
  }
  int64_t CountLit() const { return static_cast<int64_t>(Width()) * Height() - Count(0); }
  // The first and last lit column of a row, {-1, -1} for an empty row.
  std::pair<int32_t, int32_t> RowExtent(int32_t y) const {
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < Width(); ++x) {
      if (At(x, y) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }
  int32_t RowCount(int32_t y) const {
    int32_t n = 0;
    for (int32_t x = 0; x < Width(); ++x) n += At(x, y) != 0 ? 1 : 0;
    return n;
  }
  void Clear() {
    surface.FillArea(nullptr, 0);
    ComposeRaster();
  }
  bool Save(const std::string& file) const { return surface.SaveImageFileHost(file, kImageFormatPng) == kKitOk; }

  KitContext context;
  KitSurface surface;

private:
  std::optional<EngineSetUp> engine_;
};

// A vertex already in camera space and projected: screen position and depth
// key given directly, as the rasteriser sees it.
inline Vertex3D ScreenVertex(int32_t x, int32_t y, uint32_t key = 1000) {
  Vertex3D v;
  v.screenX = x;
  v.screenY = y;
  v.depthKey = key;
  v.projected = true;
  return v;
}

// A face over screen vertices at one depth key (or one key per point).
struct ScreenPolygon {
  explicit ScreenPolygon(const std::vector<Point>& points, const std::vector<uint32_t>& keys = {}) {
    vertices.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      vertices.push_back(ScreenVertex(points[i].x, points[i].y, keys.empty() ? 1000 : keys[i]));
    }
    for (Vertex3D& v : vertices) face.AddVertex(&v);
  }
  ScreenPolygon(const ScreenPolygon&) = delete;
  ScreenPolygon& operator=(const ScreenPolygon&) = delete;
  // One filled face in its own raster frame.
  void Fill(uint16_t color = 0xFFFF) {
    SetRasterMode(kRasterFilled);
    BeginRaster();
    RasterizeFace(face, color);
    EndRaster();
  }
  std::vector<Vertex3D> vertices;
  Face3D face;
};

}  // namespace qm::test
