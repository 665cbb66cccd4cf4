/*
 * Turns a string into copies of the stroke glyphs, one per character, each shifted along model x
 * by its index times the advance; Draw pushes the text's transform into every copy before drawing
 * it.
 */
#include "graph/engine3d/StrokeText3D.h"

#include "graph/engine3d/StrokeFont.h"

namespace qm {

namespace {

// Codes beyond the table are drawn as the empty glyph of code 0: blank, but
// they still take their place in the line.
const Polyline3D& GlyphFor(char16_t code) { return gStrokeGlyphs[code < kStrokeGlyphCount ? code : 0]; }

int32_t Advance() { return kStrokeAdvanceUnits * gStrokeUnit; }

}  // namespace

void StrokeText3D::Build() {
  if (!gStrokeGlyphs) return;
  Clear();
  gStrokePenOffset = 0;
  for (char16_t code : text) {
    auto& copy = glyphs.emplace_back(std::make_unique<Polyline3D>(GlyphFor(code)));
    // With a unit of 512 each character moves 3072 further, so the third starts at x = 6144.
    copy->Translate(gStrokePenOffset, 0, 0);
    gStrokePenOffset += Advance();
  }
}

void StrokeText3D::Place(int32_t dx, int32_t dy, int32_t dz) {
  if (!gStrokeGlyphs || glyphs.size() != text.size()) return;
  gStrokePenOffset = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    Polyline3D& glyph = *glyphs[i];
    // Each copy is reset to the table shape first, so repeated Place calls do not pile offsets up.
    glyph.CopyShape(GlyphFor(text[i]));
    glyph.Translate(dx, dy, dz);
    glyph.Translate(gStrokePenOffset, 0, 0);
    gStrokePenOffset += Advance();
  }
}

void StrokeText3D::Draw() {
  if (!transform.visible) return;
  for (auto& glyph : glyphs) {
    glyph->transform.color1 = transform.color1;
    glyph->transform.color2 = transform.color2;
    glyph->transform.position = transform.position;
    glyph->transform.rotation = transform.rotation;
    glyph->TransformAndDraw();
  }
}

}  // namespace qm
