#pragma once
// The three key-pad layouts as data: each layer is one table of key
// definitions, and each layout names the keys that act rather than insert.
//
// A layer table lists its keys row by row with its own column count; a
// table narrower than its pad (the wide pad's "2nd" layer) puts its row r,
// column c on key r x pad columns + c, and every key it does not reach is
// empty. The action keys, and the keys that screens relabel, are found by
// role, not by index, so a layout without a key of some role (the wide pad
// has no "3rd" key) simply lacks it, and a screen never relabels a key of
// another role on a pad whose keys stand elsewhere.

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
  // By pop-up kind; each opens its pop-up on its layer only (on the other
  // layers the key inserts that layer's text).
  std::array<int32_t, 4> popupKeys;
  std::array<int32_t, 4> popupLayers;
  // Drawn in yellow in layer 1 (the answer key).
  int32_t yellowKeyInLayer1;
  // Layer-0 keys that screens relabel: the grapher's two graph letters and
  // its time letter; the calculator's "=" key, and its comma and bracket
  // keys that RPN mode turns into "+/-", "swap" and "last".
  int32_t firstLetterKey, secondLetterKey, timeLetterKey;
  int32_t equalsKey, commaKey, openBracketKey, closeBracketKey;
};

// 42 keys in 6 x 7 with three layers.
const KeyPadLayout& StandardKeyPadLayout();
// 84 keys in 6 x 14 with two layers (the small skin on a 480 x 640 screen).
const KeyPadLayout& WideKeyPadLayout();
// 36 keys in 4 x 9 with three layers (both landscape screens).
const KeyPadLayout& LandscapeKeyPadLayout();

}  // namespace qm
