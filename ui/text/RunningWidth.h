#pragma once
// The width of a text that grows one character at a time, kept as a running
// sum so that long texts are measured once, not once per prefix. It is the
// very sum GlyphFont::MeasureText makes: the pen moves by a glyph's pre
// offset before it (not for the first character), by its width, and by its
// post offset plus the spacing only once another character follows it.

#include <cstdint>

#include "ui/text/GlyphFont.h"

namespace qm {

class RunningWidth {
public:
  // A null font, or one without a map, measures every text as 0.
  explicit RunningWidth(const GlyphFont* font) : font_(font) {}

  void Append(char16_t code) {
    if (font_ == nullptr) return;
    if (!empty_) width_ += pendingAdvance_ + font_->GlyphPre(code);
    empty_ = false;
    pendingAdvance_ = 0;
    const int32_t glyph = font_->GlyphWidth(code);
    if (glyph == 0) return;
    width_ += glyph;
    pendingAdvance_ = font_->GlyphPost(code) + font_->GetSpacing();
  }
  void Reset() {
    width_ = 0;
    pendingAdvance_ = 0;
    empty_ = true;
  }
  int32_t Width() const { return width_; }

private:
  const GlyphFont* font_;
  int32_t width_ = 0;
  int32_t pendingAdvance_ = 0;
  bool empty_ = true;
};

}  // namespace qm
