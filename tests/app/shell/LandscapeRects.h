#pragma once
// Where a screen's controls stand, as rectangles with their captions, and
// the room the shell leaves a view on a landscape screen: the pieces the
// landscape tables of the grapher and of the other programs share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/shell/InProcessApplication.h"
#include "ui/bars/MenuBar.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/draw/Draw.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/lists/MenuList.h"
#include "ui/popups/DropDownList.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm::test {

struct Placed {
  std::string name;
  Rect rect;
};

inline int32_t TextWidth(std::u16string_view text) { return gTextRenderer ? gTextRenderer->GetTextWidth(text) : 0; }
inline int32_t LineHeight() { return gTextRenderer ? gTextRenderer->GetLineHeight() : 0; }

// A check box or radio item with its caption to the right of the image.
inline Rect WithCaption(Rect box, std::u16string_view caption) {
  if (!caption.empty()) box.right += 4 + TextWidth(caption);
  box.bottom = std::max(box.bottom, box.top + LineHeight());
  return box;
}
inline Rect Extent(const CheckBox& box) { return WithCaption(box.GetRect(), box.caption); }
inline Rect Extent(const ColorSelector& selector) {
  Rect r = selector.GetRect();
  if (!selector.caption.empty()) r.right += 8 + TextWidth(selector.caption);
  return r;
}
inline void AddItems(std::vector<Placed>& out, const std::string& name, const RadioButtonGroup& group) {
  for (int32_t i = 0; i < group.GetCount(); ++i)
    out.push_back({name + " " + std::to_string(i),
                   WithCaption(group.GetItemRect(i), group.items[static_cast<size_t>(i)].caption)});
}
inline Rect ListRect(const TextBoxList& list) {
  return Rect{list.x, list.y, list.x + list.width + list.scrollBar.width, list.y + list.height};
}
// The rows a list draws (the ones inside its view).
inline void AddShownRows(std::vector<Placed>& out, const std::string& name, const TextBoxList& list) {
  for (size_t r = 0; r < list.rows.size(); ++r)
    if (list.rows[r].active) out.push_back({name + " row " + std::to_string(r), list.rows[r].GetRect()});
}
inline void AddMenu(std::vector<Placed>& out, const std::string& name, const MenuList& menu) {
  for (int32_t row = 0; row < static_cast<int32_t>(menu.items.size()); ++row)
    out.push_back({name + " row " + std::to_string(row), menu.GetItemRect(row)});
}
inline void AddVisibleRows(std::vector<Placed>& out, const MenuList& list) {
  out.push_back({"list", list.GetRect()});
  for (int32_t row = 0; row < static_cast<int32_t>(list.items.size()); ++row)
    if (list.IsRowVisible(row)) out.push_back({"row " + std::to_string(row), list.GetItemRect(row)});
}
inline void AddDropDown(std::vector<Placed>& out, const std::string& name, const DropDownList& list) {
  out.push_back({name, list.GetRect()});
  for (int32_t row = 0; row < static_cast<int32_t>(list.items.size()); ++row)
    out.push_back({name + " row " + std::to_string(row), list.GetRowRect(row)});
}
// A label as drawn: centred on the target's width or at its place, its
// lines wrapped to the target's width.
inline Rect LabelRect(const Label& label) {
  const int32_t width = TextWidth(label.caption);
  int32_t left = label.x;
  if (label.centred) left = (GetTargetWidth() >> 1) + label.x - (width >> 1);
  const int32_t lines = gTextRenderer ? std::max(1, gTextRenderer->CountLines(label.caption, left, label.y)) : 1;
  const int32_t right = lines > 1 ? GetTargetWidth() : left + width;
  return Rect{left, label.y, right, label.y + lines * LineHeight()};
}

// ---- The room the shell leaves -----------------------------------------

enum class Room {
  // The work area (to the screen's foot while the menu bar is inactive).
  kWork,
  // An open drop-down list or a question band lies over the pad (which
  // refuses the pen while it is open), above the menu bar.
  kAboveMenuBar,
  // A modal page: below the program bar, over the pad, the keyboard and
  // the menu bar (which draws nothing while the page is open).
  kModal,
  // A page that types with the keyboard it shows: below the program bar,
  // above the keyboard.
  kAboveKeyboard,
  // The menu bar's open menus: below the program bar, to the screen's foot.
  kMenus,
  // A plot mode hides every bar.
  kScreen,
};

inline Rect RoomOf(Room room, WatchedApplication& app, int32_t width, int32_t height) {
  Rect area = app.WorkArea();
  switch (room) {
    case Room::kWork:
      if (!gMenuBar->active) area.bottom = height;
      return area;
    case Room::kAboveMenuBar: return Rect{0, area.top, width, gMenuBar->y};
    case Room::kModal:
    case Room::kMenus: return Rect{0, area.top, width, height};
    case Room::kAboveKeyboard: return Rect{0, area.top, width, gKeyboard->y};
    case Room::kScreen: return Rect{0, 0, width, height};
  }
  return area;
}

// Every control is a real rectangle inside the room.
inline void ExpectInside(const std::vector<Placed>& controls, const Rect& room) {
  EXPECT_FALSE(controls.empty()) << "the steps did not reach the view";
  for (const Placed& placed : controls) {
    const Rect& r = placed.rect;
    EXPECT_TRUE(r.left < r.right && r.top < r.bottom) << placed.name << " is empty";
    EXPECT_TRUE(r.left >= room.left && r.top >= room.top && r.right <= room.right && r.bottom <= room.bottom)
        << placed.name << " {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "} is not inside {"
        << room.left << ", " << room.top << ", " << room.right << ", " << room.bottom << "}";
  }
}

}  // namespace qm::test
