#pragma once
// A group of radio items of which at most one is selected (none at first).
//
// The group holds its items by value with positions relative to the group;
// it moves an item by its own position only for the length of a hit test or
// a draw, so the item is back in place on every path. An item's hit area is
// its image.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widget/Widget.h"

namespace qm {

class DataFile;
class Sprite;

class RadioButton : public Widget {
public:
  // Sized to the class image's frame when the image is already set.
  RadioButton();

  void OnPress() override;
  // The caption beside the image, then the image: frame 1 when selected.
  // No modal or active test of its own: the group does that.
  void Draw();

  // The class image ("/RadioButton.bmp", "/vga/RadioButton.png", 2 frames),
  // owned by the class from SetImage until FreeImage.
  static void SetImage(Sprite* image);
  static void FreeImage();
  static Sprite* GetImage();

  bool selected = false;
};

class RadioButtonGroup : public Widget {
public:
  // Appends an item at (itemX, itemY) relative to the group.
  void AddButton(const std::u16string& itemCaption, int32_t itemX, int32_t itemY);
  // Ignored unless 0 <= i < item count.
  void Select(int32_t i);
  // The item selected before loses its mark and becomes the previous
  // selection; -1 clears the selection. An index outside the items is
  // ignored, so no caller can write outside them.
  void SetSelection(int32_t i);
  int32_t GetSelected() const { return selectedIndex_; }
  int32_t GetPreviousSelection() const { return previousSelection_; }
  int32_t GetCount() const { return static_cast<int32_t>(items.size()); }
  // Item i's rectangle on the screen (the items stand relative to the
  // group); empty for an index outside the items.
  Rect GetItemRect(int32_t i) const;
  // Transfers the selection as one int line. A value read from a file is
  // applied only when it names an item or is -1 (no selection); any other
  // value, or a missing line, keeps the current selection. Returns true.
  bool LoadSelection(DataFile& file);

  // The first item hit takes the pen; a tap on the item already selected
  // is refused and changes nothing.
  bool OnPenDown(const Point& point) override;
  // Nothing while a modal window is open.
  void Draw();

  std::vector<RadioButton> items;

private:
  int32_t selectedIndex_ = -1;
  int32_t previousSelection_ = -1;
};

}  // namespace qm
