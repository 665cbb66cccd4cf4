#pragma once
// The reference the 3D benchmarks are measured against: the textbook fill of
// projected triangles with float edges, float depth and a float z-buffer,
// with the rasteriser's pixel convention (rows [top, bottom), columns
// [left, right)).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graph/engine3d/Vertex3D.h"

namespace qm::bench {

struct FloatTriangle {
  float x[3], y[3], z[3];
  uint16_t color;
};

// The triangle of three projected vertices, the depth key as its depth.
inline FloatTriangle TriangleOf(const Vertex3D* const v[3], uint16_t color) {
  FloatTriangle t{};
  for (int k = 0; k < 3; ++k) {
    t.x[k] = static_cast<float>(v[k]->screenX);
    t.y[k] = static_cast<float>(v[k]->screenY);
    t.z[k] = static_cast<float>(v[k]->depthKey);
  }
  t.color = color;
  return t;
}

inline void FloatScanline(const FloatTriangle& t, std::vector<float>& depth, uint16_t* pixels, int width,
                          int height) {
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return t.y[a] < t.y[b]; });
  const float x0 = t.x[order[0]], y0 = t.y[order[0]], z0 = t.z[order[0]];
  const float x1 = t.x[order[1]], y1 = t.y[order[1]], z1 = t.z[order[1]];
  const float x2 = t.x[order[2]], y2 = t.y[order[2]], z2 = t.z[order[2]];
  if (y2 <= y0) return;
  const int top = std::max(0, static_cast<int>(std::ceil(y0)));
  const int bottom = std::min(height, static_cast<int>(std::ceil(y2)));
  for (int y = top; y < bottom; ++y) {
    const float fy = static_cast<float>(y);
    const float tl = (fy - y0) / (y2 - y0);
    float xa = x0 + (x2 - x0) * tl, za = z0 + (z2 - z0) * tl;
    float xb, zb;
    if (fy < y1) {
      const float ts = (fy - y0) / (y1 - y0);
      xb = x0 + (x1 - x0) * ts;
      zb = z0 + (z1 - z0) * ts;
    } else {
      const float ts = y2 > y1 ? (fy - y1) / (y2 - y1) : 0.0f;
      xb = x1 + (x2 - x1) * ts;
      zb = z1 + (z2 - z1) * ts;
    }
    if (xb < xa) {
      std::swap(xa, xb);
      std::swap(za, zb);
    }
    const int left = std::max(0, static_cast<int>(std::ceil(xa)));
    const int right = std::min(width, static_cast<int>(std::ceil(xb)));
    const float dz = xb > xa ? (zb - za) / (xb - xa) : 0.0f;
    float z = za + (static_cast<float>(left) - xa) * dz;
    float* d = depth.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    uint16_t* p = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = left; x < right; ++x) {
      if (z > d[x]) {
        d[x] = z;
        p[x] = t.color;
      }
      z += dz;
    }
  }
}

}  // namespace qm::bench
