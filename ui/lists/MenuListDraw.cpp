// The list's drawing: rows laid out from the scroll position, only the rows
// inside the list drawn, then the scroll bar.

#include "ui/controls/IconButton.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/lists/MenuList.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kListFrameColor = 0xC8C8C8;
// Headers after the first stand this much lower and push the rows below
// them down by as much, in both skins.
constexpr int32_t kHeaderDrop = 18;

// Doubles a small-skin pixel distance on the VGA skin, e.g. 24 becomes 48.
int32_t Vga(int32_t value) { return gVgaSkin ? value << 1 : value; }

}  // namespace

void MenuList::Draw() {
  if ((!open && !embedded) || items.empty()) return;
  if (pressed && gPenDown) FollowPen();
  Sprite* strip = alternateIcons ? IconButton::GetIconSkin() : gMenuIconStrip.Get();
  // Example: a 16-pixel-high icon strip with the default margin of 6 gives 18-pixel rows on the
  // small skin and 22-pixel rows on VGA.
  rowHeight = FrameHeight(strip) + rowMargin - (gVgaSkin ? 0 : 4);
  rowWidth = width - x;
  // Once the pen lifts, a pop-up stops showing its selector bar, since showSelection needs pressed
  // unless the list is embedded.
  if (IsPenUp()) pressed = false;
  if (frame) DrawBox(x - 1, y - 1, width, height + 1, kListFrameColor, 1, kNoFill);

  const int64_t scroll = scrollBar.GetPosition();
  const int32_t textX = x + itemXOffset + Vga(24);
  int32_t extraSpace = 0;
  int32_t extraHeaders = 0;
  int32_t drawn = 0;
  const bool showSelection = pressed || embedded;
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem& row = items[i];
    // Example: with rowHeight 18, scroll 2, y 40 and no offsets or headers, row 0 gets top 7 and
    // is skipped as not visible. Row 2 gets top 43, and its rectangle ends up as 40..58 after the
    // shift below.
    const int32_t top =
        static_cast<int32_t>(int64_t{rowHeight} * (static_cast<int64_t>(i) - scroll)) + itemYOffset + y + extraSpace + 3;
    row.rect = Rect{x, top, x + rowWidth, top + rowHeight};
    if (!IsRowVisible(static_cast<int32_t>(i))) continue;
    ++drawn;
    // The bar is drawn before the row, so the row's icon and text lie on top of it.
    if (showSelection && static_cast<int32_t>(i) == selection) DrawSelectorBar(top);
    if (row.icon == MenuItem::kHeader) {
      const int32_t before = extraSpace;
      DrawHeaderRow(row, top, textX, i == 0, extraSpace);
      // Counted only when the header added space, which is every header except one in the first
      // row.
      if (extraSpace != before) ++extraHeaders;
    } else {
      DrawOrdinaryRow(row, top, textX, strip);
    }
    row.rect.top -= 3;
    row.rect.bottom -= 3;
  }
  // Rows left undrawn, plus one for each dropped header, make the scroll count. For example, 10
  // rows with one dropped header and 6 drawn give a surplus of 5 and a count of 6; a list that
  // fits gives 1.
  const int32_t surplus = static_cast<int32_t>(items.size()) + extraHeaders - drawn;
  DrawScrollBar(surplus > 0 ? surplus + 1 : 1);
}

void MenuList::DrawHeaderRow(MenuItem& row, int32_t top, int32_t textX, bool first, int32_t& extraSpace) {
  // A header stands half a margin above the row top, the same offset the selector bar uses.
  const int32_t headerTop = top - rowMargin / 2;
  row.rect.top = headerTop;
  int32_t imageY = headerTop;
  if (!first) {
    // The added space moves only the rows after this header, because this row's top was already
    // computed.
    imageY += kHeaderDrop;
    extraSpace += kHeaderDrop;
  }
  Sprite* header = gMenuHeaderSkin.Get();
  DrawImageFrame(header, x, imageY, 0);
  if (gTextRenderer == nullptr) return;
  const int32_t textY = imageY + FrameHeight(header) / 2 - gTextRenderer->GetLineHeight() / 2 + 1;
  // The text starts after the header image and is clipped 50 pixels short of the row's width
  // budget.
  gTextRenderer->DrawTextClipped(row.text, FrameWidth(header) + Vga(4) + textX, textY, rowWidth - textX - 50);
}

void MenuList::DrawOrdinaryRow(const MenuItem& row, int32_t top, int32_t textX, Sprite* strip) {
  if (row.icon != MenuItem::kNoIcon && strip != nullptr) {
    const int32_t iconX = x + itemXOffset + 2;
    const int32_t iconY = top + itemYOffset + (gVgaSkin ? 4 : 0);
    DrawImageFrame(strip, iconX, iconY, row.icon);
    if (iconFrame) DrawBox(iconX - 1, iconY - 1, FrameWidth(strip) + 1, FrameHeight(strip) + 1, iconFrameColor, 1, kNoFill);
  }
  if (gTextRenderer == nullptr) return;
  const int32_t textY = top + rowMargin / 2 + (gVgaSkin ? 6 : 0);
  const bool hasRightText = !row.rightText.empty();
  // Vga(65) pixels are kept free for a right text. The right text starts Vga(60) from the target's
  // right edge and is left out in modal lists.
  gTextRenderer->DrawTextClipped(row.text, textX, textY, rowWidth - textX - (hasRightText ? Vga(65) : 0));
  if (hasRightText && !modal) gTextRenderer->DrawMarkup(row.rightText, GetTargetWidth() - Vga(60), textY);
}

void MenuList::DrawSelectorBar(int32_t rowTop) {
  Sprite* bar = gMenuSelectorSkin.Get();
  if (bar == nullptr) return;
  const int32_t imageWidth = bar->GetFrameWidth() * bar->GetFrameCount();
  // The bar image is placed at the screen's left edge and cropped so that only the list's columns,
  // x to x + width, show.
  bar->SetCropLeftRight(x, imageWidth - (x + width));
  bar->SetPosition(0, rowTop - rowMargin / 2);
  // Tint and frame advance at every draw, so the bar animates for as long as a selected row is
  // drawn.
  bar->PulseTint(0, 200, 16);
  bar->NextFrame();
  bar->Draw();
  // The one small-skin bar spans a VGA screen in two halves.
  const int32_t targetWidth = GetTargetWidth();
  if (gLowResOnVga && x == 0 && width == targetWidth) {
    bar->SetPosition(targetWidth / 2, rowTop - rowMargin / 2);
    bar->Draw();
  }
}

void MenuList::DrawScrollBar(int32_t count) {
  // A list made before the skin was loaded takes the track's width now, so
  // the bar stands at the right edge from the first draw.
  if (scrollBar.GetWidth() == 0) {
    scrollBar.SetVertical();
    scrollBar.SetLength(height);
  }
  // The previous value is restored rather than false, so drawing never releases a flag that
  // another holder has set.
  const bool wasModal = gModalActive;
  if (modal) {
    gModalActive = false;
    // A modal list's scroll bar is one pixel longer.
    scrollBar.SetLength(height + 1);
  }
  scrollBar.SetPosition(x + width - scrollBar.GetWidth(), y);
  if (hasScrollBar) {
    scrollBar.SetCount(count);
    scrollBar.Draw();
  }
  if (modal) gModalActive = wasModal;
}

}  // namespace qm
