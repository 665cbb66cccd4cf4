#pragma once
// A line of stroke text placed in 3D: one copy of its glyph for each
// character, laid out left to right along model x.

#include <memory>
#include <string>
#include <vector>

#include "graph/engine3d/Polyline3D.h"
#include "graph/engine3d/Transform3D.h"

namespace qm {

class StrokeText3D {
public:
  // The glyph copies for the text (nothing while the glyph table is missing).
  void Build();
  // The label at an offset in its own model space, the top of the glyphs at
  // y = dy; only when built for the current text.
  void Place(int32_t dx, int32_t dy, int32_t dz);
  void Draw();
  void Clear() { glyphs.clear(); }

  Transform3D transform;
  std::u16string text;
  std::vector<std::unique_ptr<Polyline3D>> glyphs;
};

}  // namespace qm
