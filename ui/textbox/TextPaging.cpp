#include "ui/textbox/TextPaging.h"

#include "ui/text/RunningWidth.h"

namespace qm {

TextPage FindCaretPage(std::u16string_view text, uint32_t caret, const GlyphFont* font, int32_t textX,
                       int32_t limit) {
  RunningWidth width(font);
  for (const char16_t c : text) width.Append(c);
  if (textX + width.Width() <= limit) return {0, text.size()};

  size_t first = 0;
  width.Reset();
  for (size_t end = 1; end <= text.size(); ++end) {
    // The page is text[first, end).
    width.Append(text[end - 1]);
    if (textX + width.Width() < limit) continue;
    if (first <= caret && static_cast<size_t>(caret) + 1 < end) return {first, end - 1 - first};
    first = end - 1;
    width.Reset();
    width.Append(text[first]);
  }
  return {first, text.size() - first};
}

}  // namespace qm
