#pragma once
// The editor rows a new graph gets, by side and type: each row's label and
// initial text, and the rows a separator line is drawn above. The graph
// files store only the texts, so these labels and this row order are what
// a stored record is read back into.

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

class TextBoxList;

struct EditorRowSpec {
  std::u16string_view label;
  std::u16string_view text;
};

struct EditorRowsLayout {
  std::span<const EditorRowSpec> rows;
  std::span<const int32_t> separators;
};

// Types 0-2 (function, parametric, polar); null for any other type.
const EditorRowsLayout* EditorRows2D(int type);
// Types 0-3 (function, parametric, spherical, cylindrical); null otherwise.
const EditorRowsLayout* EditorRows3D(int type);

// The list's rows and separators become the layout's; no row takes the
// focus.
void FillEditorRows(TextBoxList& editor, const EditorRowsLayout& layout);

}  // namespace qm
