#include "ui/textbox/TextPaging.h"

#include "ui/text/RunningWidth.h"
#include "ui/text/TextPieces.h"

namespace qm {

namespace {

// The width of text[first, end) as the renderer lays it out on one line:
// piece after piece, each as wide as it measures alone (no pair spacing
// across a piece's end). Grows one character at a time.
class LaidOutWidth {
public:
  LaidOutWidth(std::u16string_view text, const GlyphFont* font, bool colorParentheses)
      : text_(text), piece_(font), colorParentheses_(colorParentheses) {}

  // Starts again at first (nothing laid out yet).
  void Restart(size_t first) {
    done_ = 0;
    piece_.Reset();
    pieceEnd_ = FindPieceEnd(text_, first, colorParentheses_);
  }
  // Lays out the character at index, the next one after the last.
  void Append(size_t index) {
    if (index >= pieceEnd_) {
      done_ += piece_.Width();
      piece_.Reset();
      pieceEnd_ = FindPieceEnd(text_, index, colorParentheses_);
    }
    piece_.Append(text_[index]);
  }
  int32_t Width() const { return done_ + piece_.Width(); }

private:
  std::u16string_view text_;
  RunningWidth piece_;
  bool colorParentheses_;
  int32_t done_ = 0;
  size_t pieceEnd_ = 0;
};

}  // namespace

TextPage FindCaretPage(std::u16string_view text, uint32_t caret, const GlyphFont* font, int32_t textX,
                       int32_t limit, bool colorParentheses) {
  LaidOutWidth width(text, font, colorParentheses);
  width.Restart(0);
  for (size_t k = 0; k < text.size(); ++k) width.Append(k);
  if (textX + width.Width() <= limit) return {0, text.size()};

  size_t first = 0;
  width.Restart(0);
  for (size_t end = 1; end <= text.size(); ++end) {
    // The page is text[first, end).
    width.Append(end - 1);
    if (textX + width.Width() < limit) continue;
    if (first <= caret && static_cast<size_t>(caret) + 1 < end) return {first, end - 1 - first};
    first = end - 1;
    width.Restart(first);
    width.Append(first);
  }
  return {first, text.size() - first};
}

}  // namespace qm
