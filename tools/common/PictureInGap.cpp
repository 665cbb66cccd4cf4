#include "tools/common/PictureInGap.h"

#include <string_view>

#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

int32_t PictureInGapX(const Label& label, int32_t pictureWidth, int32_t layoutX) {
  const std::u16string_view text = label.caption;
  const size_t start = text.find(u"  ");
  if (gTextRenderer == nullptr || start == std::u16string_view::npos) return layoutX;
  const size_t end = text.find_first_not_of(u' ', start);
  const std::u16string_view before = text.substr(0, start);
  const std::u16string_view gap = text.substr(start, (end == std::u16string_view::npos ? text.size() : end) - start);
  const int32_t gapLeft = label.x + gTextRenderer->GetTextWidth(before);
  return gapLeft + (gTextRenderer->GetTextWidth(gap) - pictureWidth) / 2;
}

}  // namespace qm
