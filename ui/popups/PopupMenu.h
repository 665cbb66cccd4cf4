#pragma once
// The list of rows that drops from a menu-bar title. It opens on a tap of
// its anchor and holds the pen (gPenCaptured) while open, so that every
// other control refuses input until it closes.
//
// Rows are one image high but placed 2 pixels closer than that, so that
// their frames overlap; a point on the overlap belongs to the upper row. A
// tap outside the rows closes the menu with no row (unless a tutorial
// restricts input, when only the allowed area counts). A pen-up on the
// anchor never picks a row, even where a row reaches over it, so the tap
// that opens a menu cannot also choose its last row.
//
// A menu with more rows than the screen's height holds (the data editor's
// Edit menu on a landscape screen) lies in columns side by side, each as
// wide as the row image, filled top to bottom.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class PopupMenu : public Widget {
public:
  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  bool OnPenMove(const Point& point) override;

  void Open();
  void Close();
  bool IsOpen() const { return open; }
  // The row picked or under the pen; -1 none.
  int32_t GetHighlightedRow() const { return highlightedRow; }
  // The rows of one column x image height.
  int32_t GetListHeight() const;
  // Columns of at most that many rows, as even as they come, so that the
  // menu's list height stays within it; one column when all fit.
  void FitRowsIn(int32_t height);
  Point GetRowOrigin(int32_t i) const;
  Rect GetRowRect(int32_t i) const;
  // Highlights the first row strictly holding the point.
  bool HitTestRow(const Point& point);
  void Draw();

  // "/MenuItem.bmp", "/vga/MenuItem.png", 2 frames: normal, highlighted.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();

  std::vector<std::u16string> items;
  // The area that opens the menu.
  Rect anchor{};
  int32_t highlightedRow = -1;
  bool open = false;
  // Rows in each column; 0 is one column of all the rows.
  int32_t rowsPerColumn = 0;
};

}  // namespace qm
