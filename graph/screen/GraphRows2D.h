#pragma once
// A 2D equation graph's expressions as its editor rows hold them (the row
// order is GraphEditorRows'), and the compile of a graph from them: the
// plot's check and the value table compile through the same steps.

#include <cstdint>
#include <string_view>

namespace qm {

class Graph2D;
class TextBoxList;

// The main expression's row of every curve type, and a parametric
// graph's y row.
inline constexpr int32_t kExpressionRow = 0;
inline constexpr int32_t kParametricYRow = 1;

// Empty for a row the editor does not have.
std::u16string_view EditorRowText(const TextBoxList& editor, int32_t row);

// The graph's expressions compiled from the rows: a function's or a polar
// graph's main row, a parametric graph's x and y rows. False for a failed
// compile and for a graph that is not a curve (a statistics plot).
bool CompileFromRows(Graph2D& graph, const TextBoxList& editor);

}  // namespace qm
