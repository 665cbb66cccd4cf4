#pragma once
// Which part of a one-line text box's text is shown: the text is paged, not
// slid. Pages are cut from the front: a page grows while its end stays left
// of the limit; a page that no longer fits is shown when the caret lies
// inside it (the caret's page), else the next page starts at its last
// character. So typing at the end of a long text jumps to a new page when
// the line overflows.
//
// A page is measured as the renderer lays it out, piece after piece (with
// parentheses as pieces of their own when they are coloured), so a page
// that fits is drawn on one line. Widths are summed as the page grows, so a
// long text costs one pass.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qm {

class GlyphFont;

struct TextPage {
  size_t first = 0;
  size_t length = 0;
};

// textX is where the text starts on screen, limit the x it must stay left of.
TextPage FindCaretPage(std::u16string_view text, uint32_t caret, const GlyphFont* font, int32_t textX,
                       int32_t limit, bool colorParentheses = false);

}  // namespace qm
