#pragma once
// The three key-pad layouts as data: each layer is one table of key
// definitions, and each layout names the keys that act rather than insert.
//
// A layer table lists its keys row by row with its own column count; a
// table narrower than its pad (the wide pad's "2nd" layer) puts its row r,
// column c on key r x pad columns + c, and every key it does not reach is
// empty. The action keys are found by role, not by index, so a layout
// without a key of some role (the landscape pad has no shift, clear or
// backspace key) simply lacks that action.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

struct KeyDefinition {
  std::u16string_view label;
  // What a press inserts; empty for the action keys and the blank keys.
  std::u16string_view text;
};

struct KeyLayerTable {
  std::span<const KeyDefinition> keys;
  int32_t columns = 0;
};

// The pop-ups, in the order of the pad's pop-up kind codes.
enum KeyPadPopupKind : int32_t {
  kPopupNone = -1,
  kPopupVars = 0,
  kPopupList = 1,
  kPopupMatrix = 2,
  kPopupDistr = 3,
};

struct KeyPadLayout {
  const char* name;
  int32_t keyCount, rows, columns;
  int32_t layerCount;
  std::array<KeyLayerTable, 3> layers;
  // -1 where the layout has no such key.
  int32_t secondKey, thirdKey, clearKey, backspaceKey;
  // By pop-up kind; these keys open their pop-up in layer 0 only.
  std::array<int32_t, 4> popupKeys;
  // Drawn in yellow in layer 1 (the answer key of the standard pad).
  int32_t yellowKeyInLayer1;
};

// 42 keys in 6 x 7 with three layers.
const KeyPadLayout& StandardKeyPadLayout();
// 84 keys in 6 x 14 with two layers (the small skin on a 480 x 640 screen).
const KeyPadLayout& WideKeyPadLayout();
// 42 key records in 4 x 9, one layer.
const KeyPadLayout& LandscapeKeyPadLayout();

}  // namespace qm
