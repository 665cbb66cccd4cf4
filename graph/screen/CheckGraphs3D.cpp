// Every enabled 3D graph made ready to plot from its editor rows: its
// expressions compiled, its sampling windows and point counts read, and its
// grid allocated, with the message that names the first graph that cannot
// be plotted.

#include <algorithm>
#include <iterator>
#include <string>

#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/screen/GraphScreen.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr int32_t kExpressionRow = 0;

// A parameter window read from three rows (min, max, points).
struct WindowRows3D {
  int32_t firstRow;
  std::u16string_view failureText;
};

// By type (GraphType3D): the word of the compile message and the two
// parameter windows. The function graph's point rows are read on their own.
struct GraphKind3D {
  std::u16string_view word;
  WindowRows3D first;
  WindowRows3D second;
};

constexpr GraphKind3D kKinds3D[] = {
    {u"Function", {}, {}},
    {u"Parametric", {3, u"The parametric window u"}, {6, u"The parametric window v"}},
    {u"Spherical", {1, u"The spherical window \u00E5"}, {4, u"The spherical window \u00F2"}},
    // The misspelling is the message users know.
    {u"Cylindrical", {1, u"The cylidrical window \u00E5"}, {4, u"The cylidrical window \u00F5"}},
};

struct PointsRow {
  int32_t row;
  std::u16string_view failureText;
};
constexpr PointsRow kFunctionPoints[] = {{1, u"PointsX"}, {2, u"PointsY"}};

std::u16string_view RowText(const TextBoxList& editor, int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= editor.rows.size()) return {};
  return editor.rows[static_cast<size_t>(row)].GetText();
}

// The graph's grid as it will be sampled: a function graph's point counts,
// else its two windows' counts.
bool SizeGrid(Graph3D& graph) {
  if (auto* f = dynamic_cast<FunctionGraph3D*>(&graph)) return f->SetGridSize(f->GetPointsX(), f->GetPointsY());
  if (auto* p = dynamic_cast<ParametricGraph3D*>(&graph))
    return p->SetGridSize(p->WindowU().count, p->WindowV().count);
  if (auto* a = dynamic_cast<AngularGraph3D*>(&graph)) return a->SetGridSize(a->Theta().count, a->Second().count);
  return false;
}

ParameterWindow* WindowOf(Graph3D& graph, bool second) {
  if (auto* p = dynamic_cast<ParametricGraph3D*>(&graph)) return second ? &p->WindowV() : &p->WindowU();
  if (auto* a = dynamic_cast<AngularGraph3D*>(&graph)) return second ? &a->Second() : &a->Theta();
  return nullptr;
}

}  // namespace

bool GraphScreen::CheckGraphs3D() {
  for (int32_t i = 0; i < graphs3D.Count(); ++i) {
    Graph3D& graph = *graphs3D.GetGraph(i);
    TextBoxList& editor = *graphs3D.GetEditor(i);
    // A hidden graph is skipped whatever its rows hold.
    if (!graph.IsEnabled()) continue;
    const int type = graph.GetType();
    if (type < 0 || type >= static_cast<int>(std::size(kKinds3D))) continue;
    const GraphKind3D& kind = kKinds3D[type];

    // The failing row takes the focus where the user can see it: the
    // compiler has no error position to place the caret at.
    auto failCompile = [&](int code, int32_t row) {
      ReportGraphError(kind.word, code, i);
      if (tabs->GetSelected() == kTabGraphs) {
        SelectGraph3D(i);
        editor.Select(row);
      }
      return false;
    };

    if (type == GraphType3DParametric) {
      auto& p = static_cast<ParametricGraph3D&>(graph);
      if (!p.Compile(RowText(editor, 0), RowText(editor, 1), RowText(editor, 2))) {
        const int32_t failed = std::max(0, p.FailedExpression());
        return failCompile(p.ExpressionAt(failed).error, failed);
      }
    } else if (!graph.Compile(RowText(editor, kExpressionRow))) {
      return failCompile(graph.GetExpression().error, kExpressionRow);
    }

    if (type == GraphType3DFunction) {
      auto& f = static_cast<FunctionGraph3D&>(graph);
      int32_t counts[2] = {};
      for (size_t k = 0; k < std::size(kFunctionPoints); ++k) {
        const PointsRow& points = kFunctionPoints[k];
        if (static_cast<size_t>(points.row) >= editor.rows.size()) return false;
        TextBox& row = editor.rows[static_cast<size_t>(points.row)];
        double value = 0.0;
        EvalError error = EvalErrorEmptyText;
        if (!row.Evaluate(value, error)) {
          ReportWindowError(points.failureText, error, i);
          return false;
        }
        counts[k] = ClampIntText(kFewestPoints, kMostPoints, value, row);
      }
      f.SetPointsX(counts[0]);
      f.SetPointsY(counts[1]);
    } else {
      for (const WindowRows3D* rows : {&kind.first, &kind.second}) {
        ParameterRange range;
        EvalError error = EvalErrorEmptyText;
        if (!ReadParameterRange(editor, rows->firstRow, range, error)) {
          ReportWindowError(rows->failureText, error, i);
          return false;
        }
        ParameterWindow& window = *WindowOf(graph, rows == &kind.second);
        window.min = range.minimum;
        window.max = range.maximum;
        window.count = range.points;
      }
    }

    // A grid of a million vertices may be more than the system gives.
    if (!SizeGrid(graph)) {
      std::u16string text(kind.word);
      const std::string number = std::to_string(i + 1);
      text += u" #";
      text.append(number.begin(), number.end());
      text += u" could not be graphed.\n[red]Not enough memory.[/]";
      messageBox.caption = text;
      return false;
    }
  }
  return true;
}

}  // namespace qm
