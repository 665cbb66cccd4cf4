/*
 * Radio items draw one shared class image: the caption beside it, then frame 0 or frame 1. A group
 * owns its items by value and keeps the selected index and the previous one. For hit tests and
 * draws it shifts each item by its own position inside a MovedByGroup scope, so the items' stored
 * coordinates stay relative to the group.
 */
#include "ui/controls/RadioButton.h"

#include "ui/controls/ControlSkin.h"
#include "ui/files/DataFile.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gRadioImage;

// Moves an item by the group's position for as long as it lives.
class MovedByGroup {
public:
  // The applied shift is recorded, so the destructor undoes exactly that amount even if the group
  // moves in the meantime.
  MovedByGroup(RadioButton& item, const Widget& group) : item_(item) {
    item_.x += group.x;
    item_.y += group.y;
    dx_ = group.x;
    dy_ = group.y;
  }
  ~MovedByGroup() {
    item_.x -= dx_;
    item_.y -= dy_;
  }
  MovedByGroup(const MovedByGroup&) = delete;
  MovedByGroup& operator=(const MovedByGroup&) = delete;

private:
  RadioButton& item_;
  int32_t dx_ = 0;
  int32_t dy_ = 0;
};

}  // namespace

RadioButton::RadioButton() { TakeFrameSize(*this, gRadioImage.Get()); }

// Only this item is marked; clearing the other items is the job of the group's SetSelection.
void RadioButton::OnPress() { selected = true; }

void RadioButton::Draw() {
  Sprite* image = gRadioImage.Get();
  TakeFrameSizeIfUnset(*this, image);
  // The caption is drawn first, so the image is painted over it where the two overlap.
  DrawCaptionBeside(*this, image, 3);
  DrawImageFrame(image, x, y, selected ? 1 : 0);
}

void RadioButton::SetImage(Sprite* image) { gRadioImage.Set(image); }

void RadioButton::FreeImage() { gRadioImage.Free(); }

Sprite* RadioButton::GetImage() { return gRadioImage.Get(); }

void RadioButtonGroup::AddButton(const std::u16string& itemCaption, int32_t itemX, int32_t itemY) {
  RadioButton item;
  item.caption = itemCaption;
  item.x = itemX;
  item.y = itemY;
  // If the class image is already set, the item's constructor has sized it; otherwise the first
  // hit test or draw does.
  items.push_back(std::move(item));
}

void RadioButtonGroup::Select(int32_t i) {
  if (i >= 0 && i < GetCount()) SetSelection(i);
}

Rect RadioButtonGroup::GetItemRect(int32_t i) const {
  if (i < 0 || i >= GetCount()) return {};
  // Offset by the group's position, because items store coordinates relative to the group.
  Rect rect = items[static_cast<size_t>(i)].GetRect();
  rect.left += x;
  rect.right += x;
  rect.top += y;
  rect.bottom += y;
  return rect;
}

void RadioButtonGroup::SetSelection(int32_t i) {
  // -1 passes this check and clears the selection.
  if (i < -1 || i >= GetCount()) return;
  const int32_t old = selectedIndex_;
  // The old index is checked again against the current count, since items is a public vector.
  if (old >= 0 && old < GetCount()) items[static_cast<size_t>(old)].selected = false;
  // The previous selection is recorded even when old is -1 or equals i.
  previousSelection_ = old;
  selectedIndex_ = i;
  if (i >= 0) items[static_cast<size_t>(i)].selected = true;
}

bool RadioButtonGroup::LoadSelection(DataFile& file) {
  // Seeded with the current index, so a transfer that reads nothing leaves value equal and nothing
  // is applied. A value outside the items is dropped by SetSelection.
  int value = selectedIndex_;
  file.TransferInt(value);
  if (value != selectedIndex_) SetSelection(value);
  return true;
}

bool RadioButtonGroup::OnPenDown(const Point& point) {
  if (!AcceptsInput(point)) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    RadioButton& item = items[i];
    // The item is sized before its hit test, so an item added before the image was loaded can
    // still be hit.
    TakeFrameSizeIfUnset(item, gRadioImage.Get());
    bool hit = false;
    {
      // The inner scope moves the item back before the selection changes or the function returns.
      MovedByGroup moved(item, *this);
      hit = item.OnPenDown(point);
    }
    if (!hit) continue;
    // A radio item has no use for its press after the tap.
    item.ClearPressed();
    const int32_t index = static_cast<int32_t>(i);
    // Returning false lets the pen pass on when the tap lands on the item already selected.
    if (index == selectedIndex_) return false;
    SetSelection(index);
    return true;
  }
  return false;
}

void RadioButtonGroup::Draw() {
  if (gModalActive) return;
  for (RadioButton& item : items) {
    // The item is back at its relative position once this loop iteration ends.
    MovedByGroup moved(item, *this);
    item.Draw();
  }
}

}  // namespace qm
