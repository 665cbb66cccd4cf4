#pragma once
// Signed-distance shapes for Canvas::Fill. Coordinates are pixel edges: a box
// from 0 to 2 covers pixels 0 and 1 exactly; a 1-pixel line through pixel
// centres (x.5) is crisp.
#include <vector>

#include "skin/tools/Canvas.h"

namespace qm::skin {

struct Point {
  float x = 0, y = 0;
};

Shape Box(float x0, float y0, float x1, float y1, float radius = 0.0f);
Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
// A stroke of the given width between two points, with round ends.
Shape Line(float x0, float y0, float x1, float y1, float width);
Shape Polyline(const std::vector<Point>& points, float width);
Shape Polygon(const std::vector<Point>& points);
// The outline band of a shape, width wide, centred on its edge.
Shape Outline(const Shape& shape, float width);
// The shape grown (positive) or shrunk (negative) by d pixels.
Shape Grow(const Shape& shape, float d);
Shape Union(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
// An arc of a circle from angle a0 to a1 (radians, y down, clockwise on
// screen), stroked with round ends.
Shape Arc(float cx, float cy, float radius, float a0, float a1, float width);

}  // namespace qm::skin
