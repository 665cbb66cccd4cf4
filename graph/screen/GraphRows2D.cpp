/*
 * Reads a 2D graph's expression text from its editor rows and compiles the graph from it, picking
 * the rows by the graph's kind.
 */
#include "graph/screen/GraphRows2D.h"

#include "graph/plot2d/Graph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

std::u16string_view EditorRowText(const TextBoxList& editor, int32_t row) {
  // A negative or past-the-end row gives an empty view instead of an out-of-range read.
  if (row < 0 || static_cast<size_t>(row) >= editor.rows.size()) return {};
  return editor.rows[static_cast<size_t>(row)].GetText();
}

bool CompileFromRows(Graph2D& graph, const TextBoxList& editor) {
  switch (graph.GetKind()) {
    case GraphParametric:
      return static_cast<ParametricGraph2D&>(graph).SetExpressions(EditorRowText(editor, kExpressionRow),
                                                                   EditorRowText(editor, kParametricYRow));
    case GraphFunction:
    case GraphPolar:
      return graph.SetExpression(EditorRowText(editor, kExpressionRow));
    // Statistics plots and any other kind compile nothing.
    default:
      return false;
  }
}

}  // namespace qm
