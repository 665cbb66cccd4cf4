#pragma once
// The one look of the skin: a graphite body, cool cyan accents, amber and
// coral for the few things that must stand out. Every image is drawn in
// small-skin units times a scale s (1 for the small skin, 2 for VGA).
#include "skin/tools/Canvas.h"
#include "skin/tools/ImageFiles.h"
#include "skin/tools/Shapes.h"

namespace qm::skin::theme {

// What the screens behind the controls are filled with; anti-aliased edges
// are finished against it.
inline Color Screen() { return Rgb(0x0B0D11); }
inline Color Well() { return Rgb(0x12161C); }        // sunken fields
inline Color Body() { return Rgb(0x2A3039); }        // raised controls
inline Color BodyTop() { return Rgb(0x3A424E); }
inline Color BodyBottom() { return Rgb(0x232830); }
inline Color Edge() { return Rgb(0x4D5664); }        // control outlines
inline Color EdgeDark() { return Rgb(0x161A20); }
inline Color Shine() { return Rgb(0x5C6676); }       // top highlight lines
inline Color Ink() { return Rgb(0xE8EDF3); }         // drawn marks (arrows, ticks)
inline Color InkDim() { return Rgb(0x8A94A3); }
inline Color Accent() { return Rgb(0x2BB8D6); }
inline Color AccentBright() { return Rgb(0x8BE6F7); }
inline Color AccentDeep() { return Rgb(0x155A6C); }
inline Color AccentDeeper() { return Rgb(0x0F3C49); }
inline Color Amber() { return Rgb(0xF2A23C); }
inline Color AmberDeep() { return Rgb(0x7A4A12); }
inline Color Coral() { return Rgb(0xE5655A); }
inline Color CoralDeep() { return Rgb(0x6E2620); }
inline Color Green() { return Rgb(0x5BCB7A); }

enum class Look { Raised, Pressed, Inactive, Accent };

// A rounded control body between pixel edges x0..x1, y0..y1 (already scaled).
void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, float s, Look look);
// A sunken field (text boxes, tracks).
void Field(Canvas& c, float x0, float y0, float x1, float y1, float radius, float s);
// A chevron pointing down (dir 1) or up (dir -1), centred at (cx, cy).
void Chevron(Canvas& c, float cx, float cy, float halfWidth, float dir, float width, Color color);

inline RgbImage Finish(const Canvas& c) { return KeyedOnBlack(c, Screen()); }

}  // namespace qm::skin::theme
