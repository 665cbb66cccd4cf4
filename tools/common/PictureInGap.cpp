#include "tools/common/PictureInGap.h"

#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Spaces a gap may gain; far more than any picture of a control needs.
constexpr int32_t kMaxAddedSpaces = 64;

// The gap: the first run of two or more spaces, as [start, end).
bool FindGap(std::u16string_view text, size_t& start, size_t& end) {
  start = text.find(u"  ");
  if (start == std::u16string_view::npos) return false;
  end = text.find_first_not_of(u' ', start);
  if (end == std::u16string_view::npos) end = text.size();
  return true;
}

// The rectangle of character index of the text drawn at (x, y), as the
// renderer lays it out; false without a target to lay it out on.
bool LaidOutRect(std::u16string_view text, int32_t x, int32_t y, size_t index, Rect& rect) {
  if (gTextRenderer->GetTarget() == nullptr) return false;
  int32_t at = static_cast<int32_t>(index);
  rect = Rect{-1, -1, -1, -1};
  gTextRenderer->Layout(text, x, y, false, &rect, &at, nullptr, false, 0, false);
  return rect.left >= 0;
}

// Where the gap begins (after the word before it) and ends (where the word
// after it begins) on the label's line. The layout places the words one
// piece at a time, which the width of the whole text does not account for,
// so it is asked first; the measure serves when it cannot answer or the
// word after the gap went to the next line.
bool GapEdges(const Label& label, std::u16string_view text, int32_t& left, int32_t& right) {
  size_t start = 0, end = 0;
  if (gTextRenderer == nullptr || !FindGap(text, start, end)) return false;
  Rect first, after;
  if (end < text.size() && LaidOutRect(text, label.x, label.y, start, first) &&
      LaidOutRect(text, label.x, label.y, end, after) && after.top == first.top) {
    left = first.left;
    right = after.left;
    return true;
  }
  left = label.x + gTextRenderer->GetTextWidth(text.substr(0, start));
  right = left + gTextRenderer->GetTextWidth(text.substr(start, end - start));
  return true;
}

}  // namespace

int32_t PictureInGapX(const Label& label, int32_t pictureWidth, int32_t layoutX) {
  int32_t left = 0, right = 0;
  if (!GapEdges(label, label.caption, left, right)) return layoutX;
  return left + (right - left - pictureWidth) / 2;
}

std::u16string TextWithRoomForPicture(const Label& label, std::u16string_view text, int32_t pictureWidth) {
  std::u16string out(text);
  size_t start = 0, end = 0;
  if (gTextRenderer == nullptr || !FindGap(out, start, end)) return out;
  const int32_t space = gTextRenderer->GetTextWidth(u" ");
  if (space <= 0) return out;
  for (int32_t added = 0; added < kMaxAddedSpaces; ++added) {
    int32_t left = 0, right = 0;
    if (!GapEdges(label, out, left, right) || right - left >= pictureWidth + 2 * space) break;
    out.insert(start, 1, u' ');
  }
  return out;
}

}  // namespace qm
