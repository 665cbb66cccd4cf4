#pragma once
// A box showing the selected item that opens a panel of items below it
// (above it where the owner says the room below is too short).
// While open it holds the pen (gPenCaptured); a pick closes it, as does a
// tap on the box itself, which leaves the selection as it was. A press on
// the box, a drag onto a row and a release there picks that row too.
//
// Rows are one box height apart, and are drawn exactly where they are
// picked (GetRowRect), whatever the box image's height. A panel that would
// pass the target's right edge is moved left to end 10 pixels inside it.
//
// Without the box image (visible cleared) the list is a bare box of its own
// size and the panel is as wide as its widest item plus 16; the owner draws
// the box's content.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class DropDownList : public Widget {
public:
  DropDownList();
  ~DropDownList() override;

  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  // Opens the list.
  void OnPress() override;
  // Nothing: the list opens on the press.
  void OnClick() override;

  // Every row is listed, at each draw.
  void ListAllRows();
  // Only rows first to last (last clamped to the last item); the panel
  // places rows by their own index, so callers start at 0.
  void SetRowRange(int32_t first, int32_t last);
  // Selects and closes on the first listed row strictly holding the point.
  bool PickRowAt(const Point& point);
  Rect GetRowRect(int32_t i) const;
  void Open();
  void Close();
  bool IsOpen() const { return open; }
  virtual void Draw();
  void DrawWithSkin(Sprite* image);

  // "/DropDownBox.bmp", "/vga/DropDownBox.png", 1 frame.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();

  int32_t selected = 0;
  std::vector<std::u16string> items;
  // Narrow the panel and shift the box's text.
  int32_t leftInset = 0;
  int32_t rightInset = 0;
  // Added to the selected text's y.
  int32_t textYOffset = 0;
  int32_t firstListedRow = 0;
  int32_t lastListedRow = -1;
  bool rangeFixed = false;
  bool open = false;
  // The panel stands above the box, its last row on the box's top.
  bool opensUpward = false;

protected:
  // The image this list draws and measures its panel with.
  virtual Sprite* BoxImage() const;

private:
  bool UsesImage() const;
  // The panel's width before the insets.
  int32_t PanelWidth() const;
  // How far the panel moves left to stay inside the target (0: it fits).
  int32_t PanelShift(int32_t panelWidth) const;
  // The rows listed now: all of them unless a range is fixed (so a list is
  // right before its first draw too), clamped to the items.
  int32_t ListedBegin() const;
  int32_t ListedEnd() const;
  int32_t WidestListedText() const;
  void DrawPanel();
};

}  // namespace qm
