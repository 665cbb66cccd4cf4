#pragma once
// The menu bar's modes: which rows the File and Edit menus hold for each
// program and how far each menu is moved from its title.

#include <cstdint>
#include <span>

namespace qm {

struct MenuBarMode {
  int32_t mode;
  std::span<const char16_t* const> fileRows;
  std::span<const char16_t* const> editRows;
  // Added to the Edit menu's top and taken from the File menu's top.
  int32_t editOffset;
  int32_t fileOffset;
};

// The row of that mode; any mode the table lacks behaves like mode 5.
const MenuBarMode& FindMenuBarMode(int32_t mode);
std::span<const MenuBarMode> MenuBarModes();

}  // namespace qm
