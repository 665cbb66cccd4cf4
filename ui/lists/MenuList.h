#pragma once
// The scrolling list of rows with icons: file list, name picker, function
// catalogue and option list, either a modal pop-up or embedded in a page.
//
// Rows are laid out at each draw; hit tests use the rectangles of the last
// draw, moved up 3 pixels from where the rows were drawn. A row is taken
// only strictly inside its rectangle, so a tap on the edge two rows share
// takes neither. A modal list holds gModalActive from Open until Close or a
// pick, and lets go of it around its own scroll bar (which would otherwise
// refuse to draw). An embedded list answers without being opened and keeps
// its selection when a tap misses every row; a pop-up loses it.
// A pick is a release inside the row the pen went down on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/ControlSkin.h"
#include "ui/controls/Slider.h"
#include "ui/lists/MenuItem.h"
#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

// The pulsing bar behind the selected row ("/MenuSelector.bmp",
// "/vga/MenuSelector.png"), the header-row image ("/MenuSystemHeader.bmp",
// "/vga/MenuSystemHeader.png") and the list's own icon strip
// ("/MenuSystemIconList.bmp", "/vga/MenuSystemIconList.png", 4 frames).
extern ClassImage gMenuSelectorSkin;
extern ClassImage gMenuHeaderSkin;
extern ClassImage gMenuIconStrip;

class MenuList : public Widget {
public:
  MenuList();
  MenuList(const MenuList&) = default;
  MenuList& operator=(const MenuList&) = default;
  // An open modal list lets go of gModalActive.
  ~MenuList() override;

  // Also the scroll bar's length.
  void SetSize(int32_t newWidth, int32_t newHeight) override;
  // Any index is kept; one outside the rows selects nothing that is shown.
  void SetSelection(int32_t i) { selection = i; }
  int32_t GetSelection() const { return selection; }
  // "" when the selection is not a row.
  void GetSelectedText(std::u16string& out) const;
  // The row's rectangle from the last draw; empty for an index outside the
  // rows.
  Rect GetItemRect(int32_t i) const;
  // The row's rectangle lies vertically inside the list.
  bool IsRowVisible(int32_t i) const;
  int32_t GetRowHeight() const { return rowHeight; }
  Slider& GetScrollBar() { return scrollBar; }

  void Open();
  void Close();
  bool IsOpen() const { return open; }
  // No selection and no rows.
  void Clear();

  static void AddItem(std::vector<MenuItem>& rows, std::u16string_view text, int32_t icon);
  static void AddItemWithValue(std::vector<MenuItem>& rows, std::u16string_view text, std::u16string_view rightText,
                               int32_t icon);
  // Orders rows by their texts' low bytes compared unsigned, a prefix
  // before the longer text. Whole rows move: the icon and right text stay
  // with their text, and the text is never rewritten (a file list opens and
  // deletes by it). The rectangles stay with the row positions.
  static void SortAscending(std::vector<MenuItem>& rows);
  static void SortDescending(std::vector<MenuItem>& rows);

  void Draw();
  bool OnPenDown(const Point& point) override;
  // True when a row was picked; the owner then reads the selection.
  bool OnPenUp(const Point& point) override;

  static void SetSkin(Sprite* selector, Sprite* header);
  static void SetIconStrip(Sprite* strip);
  static void FreeSkins();

  std::vector<MenuItem> items;
  // Shift of the rows' contents.
  int32_t itemXOffset = 0;
  int32_t itemYOffset = 0;
  // Added to the icon height to give the row height.
  int32_t rowMargin = 6;
  bool embedded = false;
  // While open, holds gModalActive; the right texts are not drawn.
  bool modal = false;
  bool hasScrollBar = true;
  // Icons from the tool-bar strip instead of the list's own.
  bool alternateIcons = false;
  // A 1-pixel 0xC8C8C8 frame around the list.
  bool frame = false;
  // A 1-pixel frame around each icon.
  bool iconFrame = false;
  uint32_t iconFrameColor = 0xFFFFFF;
  // Vertical; its positions are rows.
  Slider scrollBar;
  // -1 until the first draw.
  int32_t rowWidth = -1;
  int32_t rowHeight = 0;
  // -1: none.
  int32_t selection = 0;
  bool open = false;

private:
  bool HasRow(int32_t i) const { return i >= 0 && static_cast<size_t>(i) < items.size(); }
  bool CaptureRefuses() const;
  // The first visible ordinary row strictly holding the point, each row
  // taken as reaching extraBottom pixels lower; -1 for none.
  int32_t RowAt(const Point& point, int32_t extraBottom) const;
  void FollowPen();
  void DrawHeaderRow(MenuItem& row, int32_t top, int32_t textX, bool first, int32_t& extraSpace);
  void DrawOrdinaryRow(const MenuItem& row, int32_t top, int32_t textX, Sprite* strip);
  void DrawSelectorBar(int32_t rowTop);
  void DrawScrollBar(int32_t count);
};

}  // namespace qm
