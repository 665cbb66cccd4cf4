#pragma once
// One row of a MenuList, held by value in the list.

#include <cstdint>
#include <string>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

struct MenuItem {
  // No icon is drawn for the row.
  static constexpr int32_t kNoIcon = -1;
  // The row is a header: drawn with the header image, never selected.
  static constexpr int32_t kHeader = -2;

  std::u16string text;
  // Drawn right-aligned by lists that are not modal; may be empty.
  std::u16string rightText;
  int32_t icon = kNoIcon;
  // Computed at each draw; visible rows end up 3 pixels above where they
  // were drawn, which is where hit tests look.
  Rect rect{};
};

}  // namespace qm
