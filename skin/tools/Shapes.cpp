/*
 * Builds signed-distance shapes. Each Shape pairs a function that is negative inside, zero on the
 * edge and positive outside with a bounding box padded by at least a pixel. Primitives capture
 * their numbers by value in a lambda, and the combinators capture whole Shapes, so each evaluation
 * of a composed shape re-runs every part it was built from. Line and Arc become polylines;
 * Outline, Grow and the set operations reshape another shape's distance and recompute its box.
 */
#include "skin/tools/Shapes.h"

#include <algorithm>
#include <cmath>

namespace qm::skin {

namespace {

// Projects the point onto the segment, clamping to the ends. A zero-length segment measures to a.
// For a=(0,0), b=(10,0), p=(15,3): t=1.5 clamps to 1, giving the distance to (10,0),
// sqrt(25+9)≈5.83.
float SegmentDistance(float px, float py, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

Bounds Around(float x0, float y0, float x1, float y1, float margin) {
  return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
}

Bounds Grown(Bounds b, float d) { return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d}; }

}  // namespace

Shape Box(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Half extents shrink by the radius so that rounding the inner box back out by radius lands on
  // the original edges.
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return {[=](float x, float y) {
            // For Box(0,0,10,10) at (5,5): qx=qy=-5, so the result is -5 (inside). At (12,5):
            // qx=2, qy=-5, so the result is 2.
            const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          Around(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 1)};
}

Shape Circle(float cx, float cy, float radius) {
  return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; },
          Around(cx - radius, cy - radius, cx + radius, cy + radius, 1)};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  // Scaled circle distance: exact on the axes, close enough elsewhere for
  // the mildly elliptic shapes of the art.
  const float m = std::min(rx, ry);
  return {[=](float x, float y) {
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            // The value is zero exactly where u²+v²=1, so the edge lies on the ellipse. Scaling by
            // the smaller radius keeps interior values from overstating the distance.
            return (std::sqrt(u * u + v * v) - 1.0f) * m;
          },
          Around(cx - rx, cy - ry, cx + rx, cy + ry, 1)};
}

Shape Line(float x0, float y0, float x1, float y1, float width) {
  return Polyline({{x0, y0}, {x1, y1}}, width);
}

Shape Polyline(const std::vector<Point>& points, float width) {
  // Inverted start bounds let the first point set the box.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Point& p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  const float reach = width / 2 + 1;
  return {[points, width, reach](float x, float y) {
            float d = 1e9f;
            // A single point has no segments and draws as a round dot of the stroke width.
            if (points.size() == 1) d = std::hypot(x - points[0].x, y - points[0].y);
            for (size_t i = 1; i < points.size(); ++i) {
              const Point a = points[i - 1], c = points[i];
              // Segments whose box is out of reach cannot be the nearest one
              // that matters for coverage.
              if (x < std::min(a.x, c.x) - reach || x > std::max(a.x, c.x) + reach ||
                  y < std::min(a.y, c.y) - reach || y > std::max(a.y, c.y) + reach)
                continue;
              d = std::min(d, SegmentDistance(x, y, a, c));
            }
            // Subtracting the half width turns the centre-line distance into the stroke's edge.
            return d - width / 2;
          },
          Grown(b, reach)};
}

Shape Polygon(const std::vector<Point>& pts) {
  Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Point& p : pts)
    bounds = {std::min(bounds.x0, p.x), std::min(bounds.y0, p.y), std::max(bounds.x1, p.x), std::max(bounds.y1, p.y)};
  return {[pts](float x, float y) {
            float d = 1e9f;
            bool inside = false;
            // j trails i, so the first pass covers the closing edge from the last point back to
            // the first.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              d = std::min(d, SegmentDistance(x, y, pts[j], pts[i]));
              const Point a = pts[i], b = pts[j];
              // Even-odd crossing test: each edge that straddles y to the right of the point flips
              // inside.
              if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
          },
          Grown(bounds, 1)};
}

Shape Outline(const Shape& shape, float width) {
  // The absolute distance is zero on the shape's edge, so the band is centred there. The box grows
  // by half the band width.
  return {[=](float x, float y) { return std::fabs(shape(x, y)) - width / 2; }, Grown(shape.bounds, width / 2)};
}

Shape Grow(const Shape& shape, float d) {
  // Only growth widens the box; a shrunken shape still fits the original bounds.
  return {[=](float x, float y) { return shape(x, y) - d; }, Grown(shape.bounds, std::max(d, 0.0f))};
}

Shape Union(const Shape& a, const Shape& b) {
  const Bounds u{std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
                 std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)};
  return {[=](float x, float y) { return std::min(a(x, y), b(x, y)); }, u};
}

Shape Intersect(const Shape& a, const Shape& b) {
  const Bounds i{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                 std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
  // Disjoint shapes give an inverted box.
  return {[=](float x, float y) { return std::max(a(x, y), b(x, y)); }, i};
}

Shape Subtract(const Shape& a, const Shape& b) {
  // Keeps a's box, because nothing outside a can survive the cut.
  return {[=](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.bounds};
}

Shape Arc(float cx, float cy, float radius, float a0, float a1, float width) {
  std::vector<Point> pts;
  // Roughly one point per pixel of arc length, never fewer than 8 steps. Radius 10 over a quarter
  // turn (1.571) gives 15 steps and 16 points.
  const int steps = std::max(8, static_cast<int>(std::fabs(a1 - a0) * radius));
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return Polyline(pts, width);
}

}  // namespace qm::skin
