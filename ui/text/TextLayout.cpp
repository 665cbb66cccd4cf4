// TextRenderer::Layout: the one walk behind drawing, line counting and the
// caret's hit tests.

#include "ui/draw/Rect.h"
#include "ui/text/RunningWidth.h"
#include "ui/text/TextPieces.h"
#include "ui/text/TextRenderer.h"

namespace qm {

namespace {

// The width of piece measured only as far as it matters: exact when the
// piece fits in room, else some width above room. A long unbroken text is
// then measured up to the line's end, not to its own end, on every line.
// One pixel of slack covers the spacing a glyph may give back when a
// character the font lacks follows it.
int32_t WidthWithin(const GlyphFont* font, std::u16string_view piece, int32_t room) {
  RunningWidth width(font);
  for (const char16_t c : piece) {
    width.Append(c);
    if (width.Width() > room + 1) break;
  }
  return width.Width();
}

// The longest prefix of piece that still fits in room, grown from the front.
size_t FittingPrefix(const GlyphFont* font, std::u16string_view piece, int32_t room) {
  RunningWidth width(font);
  size_t keep = 0;
  for (size_t k = 0; k < piece.size(); ++k) {
    width.Append(piece[k]);
    if (width.Width() <= room) keep = k + 1;
    else if (width.Width() > room + 1) break;
  }
  return keep;
}

}  // namespace

int32_t TextRenderer::Layout(std::u16string_view text, int32_t x, int32_t y, bool draw,
                             Rect* charRect, int32_t* charIndex, const Point* hitPoint,
                             bool breakLongPieces, int32_t rightMargin, bool colorParentheses,
                             bool markup) {
  if (text.empty() || target_ == nullptr) return 1;

  startX_ = x;
  startY_ = y;
  rightLimit_ = target_->GetWidth() - rightMargin;
  // A text that starts below the bottom limit would lose every line after
  // its first; the limit goes back to the target's height (and stays there
  // until the next SetClip).
  if (GetBottomLimit() < y) SetClip(nullptr);
  const int32_t bottomLimit = GetBottomLimit();
  const int32_t fontHeight = GetLineHeight();
  lineHeight_ = fontHeight + extraLineSpacing_;

  const bool hitTesting = charRect != nullptr;
  bool drawing = draw && !hitTesting;
  int32_t lines = 1;
  int32_t penX = x;
  int32_t penY = y;
  uint32_t color = currentColor_;
  int depth = 0;
  const auto newLine = [&] {
    penX = startX_;
    penY += lineHeight_;
    ++lines;
  };

  size_t next = 0;
  // The rest of a piece broken at the line's end ends where the piece did,
  // so it is not searched for again.
  size_t carriedPieceEnd = 0;
  while (next < text.size()) {
    size_t pieceStart = next;
    const size_t pieceEnd = carriedPieceEnd > next ? carriedPieceEnd
                                                   : FindPieceEnd(text, pieceStart, colorParentheses);
    if (pieceEnd == pieceStart) break;
    next = pieceEnd;
    std::u16string_view piece = text.substr(pieceStart, pieceEnd - pieceStart);

    // The new line comes before the fit test, so a line break at the right
    // edge never leaves a blank line behind it.
    if (piece.front() == u'\n') {
      newLine();
      piece.remove_prefix(1);
      ++pieceStart;
      if (piece.empty()) continue;
    }

    uint32_t tagColor = 0;
    const MarkupTag tag = markup ? ParseColorTag(piece, tagColor) : MarkupTag::None;
    int32_t width = tag == MarkupTag::None ? WidthWithin(GetFont(), piece, rightLimit_ - penX) : 0;

    if (penX + width > rightLimit_ && penX != startX_) {
      if (bottomLimit - 2 * lineHeight_ < penY) {
        if (hitTesting) {
          *charRect = Rect{-1, -1, -1, -1};
          return lines;
        }
        drawing = false;
      }
      newLine();
      if (piece.front() == u' ') {
        piece.remove_prefix(1);
        ++pieceStart;
        if (piece.empty()) continue;
      }
      width = tag == MarkupTag::None ? WidthWithin(GetFont(), piece, rightLimit_ - penX) : 0;
    }
    if (penX + width > rightLimit_) {
      // Alone on its line and still too wide.
      if (!breakLongPieces) return lines;
      const size_t keep = FittingPrefix(GetFont(), piece, rightLimit_ - penX);
      if (keep == 0) return lines;
      piece = piece.substr(0, keep);
      next = pieceStart + keep;
      carriedPieceEnd = pieceEnd;
      width = GetTextWidth(piece);
    }

    if (tag == MarkupTag::Color) {
      color = tagColor;
      continue;
    }
    if (tag == MarkupTag::Reset) {
      color = currentColor_;
      continue;
    }

    if (hitTesting) {
      int32_t left = penX;
      for (size_t k = 0; k < piece.size(); ++k) {
        const char16_t c = piece[k];
        if (k > 0) {
          int32_t pair = 0;
          if (font_) font_->GetPairSpacing(piece[k - 1], c, pair);
          left += GetGlyphWidth(piece[k - 1]) + pair;
        }
        *charRect = Rect{left, penY, left + GetGlyphWidth(c) + 2,
                         penY + fontHeight + extraLineSpacing_ + 1};
        const int32_t index = static_cast<int32_t>(pieceStart + k);
        if (hitPoint != nullptr) {
          if (IsStrictlyInside(*charRect, *hitPoint)) {
            if (charIndex != nullptr) *charIndex = index;
            return lines;
          }
        } else if (charIndex == nullptr || index >= *charIndex) {
          return lines;
        }
      }
    } else {
      uint32_t pieceColor = color;
      if (colorParentheses && piece == u"(") {
        if (depth >= 0) pieceColor = ParenthesisColor(depth, currentColor_);
        ++depth;
        color = currentColor_;
      } else if (colorParentheses && piece == u")") {
        --depth;
        if (depth >= 0) pieceColor = ParenthesisColor(depth, currentColor_);
        color = currentColor_;
      }
      if (drawing) DrawRun(piece, penX, penY, pieceColor);
    }
    penX += width;
  }
  return lines;
}

}  // namespace qm
