#include "skin/tools/Shapes.h"

#include <algorithm>
#include <cmath>

namespace qm::skin {

namespace {

float SegmentDistance(float px, float py, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Shape Box(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Shape Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  // Scaled circle distance: exact on the axes, close enough elsewhere for
  // the mildly elliptic shapes of the art.
  const float m = std::min(rx, ry);
  return [=](float x, float y) {
    const float u = (x - cx) / rx, v = (y - cy) / ry;
    return (std::sqrt(u * u + v * v) - 1.0f) * m;
  };
}

Shape Line(float x0, float y0, float x1, float y1, float width) {
  return Polyline({{x0, y0}, {x1, y1}}, width);
}

Shape Polyline(const std::vector<Point>& points, float width) {
  return [points, width](float x, float y) {
    float d = 1e9f;
    if (points.size() == 1) d = std::hypot(x - points[0].x, y - points[0].y);
    for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(x, y, points[i - 1], points[i]));
    return d - width / 2;
  };
}

Shape Polygon(const std::vector<Point>& pts) {
  return [pts](float x, float y) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      d = std::min(d, SegmentDistance(x, y, pts[j], pts[i]));
      const Point a = pts[i], b = pts[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Shape Outline(const Shape& shape, float width) {
  return [=](float x, float y) { return std::fabs(shape(x, y)) - width / 2; };
}

Shape Grow(const Shape& shape, float d) {
  return [=](float x, float y) { return shape(x, y) - d; };
}

Shape Union(const Shape& a, const Shape& b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Intersect(const Shape& a, const Shape& b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(const Shape& a, const Shape& b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Arc(float cx, float cy, float radius, float a0, float a1, float width) {
  std::vector<Point> pts;
  const int steps = std::max(8, static_cast<int>(std::fabs(a1 - a0) * radius));
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return Polyline(pts, width);
}

}  // namespace qm::skin
