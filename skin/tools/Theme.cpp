/*
 * Builds the layered control looks from shapes. Panel fills the outer box in the edge colour and
 * then paints an inset body over it, so a ring s wide is left as the outline. Field and Chevron
 * follow the same fill-over pattern for sunken fields and arrow marks.
 */
#include "skin/tools/Theme.h"

namespace qm::skin::theme {

void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, float s, Look look) {
  const Shape outer = Box(x0, y0, x1, y1, radius);
  // The inner radius shrinks by the inset so the corners stay concentric, and it stops at 0 for
  // tight corners.
  const Shape inner = Box(x0 + s, y0 + s, x1 - s, y1 - s, radius > s ? radius - s : 0);
  Color edge = Edge(), top = BodyTop(), bottom = BodyBottom(), shine = Shine();
  // Raised keeps the default graphite colours; the other looks only swap the palette.
  switch (look) {
    case Look::Raised:
      break;
    case Look::Pressed:
      edge = Accent();
      top = AccentDeeper();
      bottom = AccentDeep();
      shine = AccentDeep();
      break;
    case Look::Inactive:
      edge = Rgb(0x262B33);
      top = Rgb(0x181C22);
      bottom = Rgb(0x15181D);
      shine = Rgb(0x1E2229);
      break;
    case Look::Accent:
      edge = AccentBright();
      top = Rgb(0x2595B0);
      bottom = AccentDeep();
      shine = AccentBright();
      break;
  }
  c.Fill(outer, edge);
  c.Fill(inner, VerticalGradient(y0, top, y1, bottom));
  // A one-line gloss just inside the top edge.
  c.Fill(Intersect(inner, Box(x0 + s + radius / 2, y0 + s, x1 - s - radius / 2, y0 + 2 * s)),
         WithAlpha(shine, 0.9f));
}

void Field(Canvas& c, float x0, float y0, float x1, float y1, float radius, float s) {
  c.Fill(Box(x0, y0, x1, y1, radius), Rgb(0x434C5A));
  c.Fill(Box(x0 + s, y0 + s, x1 - s, y1 - s, radius > s ? radius - s : 0),
         VerticalGradient(y0, Rgb(0x0C0F13), y1, Well()));
  // Light falls on the lower lip of a sunken field.
  c.Fill(Box(x0 + radius, y1 - s, x1 - radius, y1), Rgb(0x535D6C));
}

void Chevron(Canvas& c, float cx, float cy, float halfWidth, float dir, float width, Color color) {
  // For halfWidth 5 and dir 1, h=3: the ends sit at cy-1.5 and the tip at cy+1.5, below them
  // because y runs down.
  const float h = halfWidth * 0.6f * dir;
  c.Fill(Polyline({{cx - halfWidth, cy - h / 2}, {cx, cy + h / 2}, {cx + halfWidth, cy - h / 2}}, width), color);
}

}  // namespace qm::skin::theme
