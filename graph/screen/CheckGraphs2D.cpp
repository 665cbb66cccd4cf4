// Every 2D graph made ready to plot from its editor rows, and statistics
// plots from their named lists, with the message that names the first
// graph that cannot be plotted.

#include <string>

#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/plot2d/StatPlot.h"
#include "graph/screen/GraphRows2D.h"
#include "graph/screen/GraphScreen.h"
#include "math/complex/ErrorMessages.h"
#include "ui/lists/ListLookup.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

using namespace graphscreen;

namespace {

// The first parameter row of each swept curve in its editor (see
// GraphEditorRows).
constexpr int32_t kParametricRangeRow = 2;
constexpr int32_t kPolarRangeRow = 1;

// An empty row says that nothing was typed, whatever code the expression
// kept from an earlier text.
int RowError(std::u16string_view text, int expressionError) {
  return text.empty() ? EvalErrorEmptyText : expressionError;
}

// word, joint, the graph's number (its index from 1), ending, then the
// code's message in red on a line of its own.
std::u16string FailureText(std::u16string_view word, std::u16string_view joint, int32_t index,
                           std::u16string_view ending, int code) {
  std::u16string text(word);
  text += joint;
  const std::string number = std::to_string(index + 1);
  text.append(number.begin(), number.end());
  text += ending;
  std::u16string message;
  GetErrorMessage(message, code);
  text += u"\n[red]";
  text += message;
  text += u"[/]";
  return text;
}

// The statistics read their lists by name straight from the variable
// table: the Graphs tab's selectors hold the selected plot's names, and a
// load through them would drop a name that names nothing.
void LoadStatPlot(StatPlot& plot) {
  RealVector values;
  LookUpRealList(plot.GetXListName(), values);
  plot.SetListValues(values, 0);
  LookUpRealList(plot.GetYListName(), values);
  plot.SetListValues(values, 1);
  plot.Prepare();
  if (plot.GetKind() != GraphScatter) return;
  auto& scatter = static_cast<ScatterPlot&>(plot);
  // A curve fitted to other data is not drawn over these; the kind stays,
  // so lists that fit again bring it back.
  if (scatter.FitRegression() != RegressionErrorNone) scatter.ClearRegression();
}

}  // namespace

void GraphScreen::ReportGraphError(std::u16string_view kind, int code, int32_t index) {
  messageBox.caption = FailureText(kind, u" #", index, u" could not be graphed.", code);
}

void GraphScreen::ReportWindowError(std::u16string_view window, int code, int32_t index) {
  messageBox.caption = FailureText(window, u" for graph #", index, u" could not be solved.", code);
}

bool GraphScreen::CheckGraphs2D() {
  for (int32_t i = 0; i < graphs2D.Count(); ++i) {
    Graph2D& graph = *graphs2D.GetGraph(i);
    TextBoxList& editor = *graphs2D.GetEditor(i);
    const int kind = graph.GetKind();
    if (kind != GraphFunction && kind != GraphParametric && kind != GraphPolar) {
      LoadStatPlot(static_cast<StatPlot&>(graph));
      continue;
    }
    if (!graph.IsVisible()) continue;
    if (!CompileFromRows(graph, editor)) {
      const std::u16string_view text = EditorRowText(editor, kExpressionRow);
      if (kind == GraphParametric) {
        const auto& curve = static_cast<const ParametricGraph2D&>(graph);
        const int code = text.empty() || EditorRowText(editor, kParametricYRow).empty() ? EvalErrorEmptyText
                         : curve.GetFailedSide() != FailedSideX                         ? curve.GetYError()
                                                                                        : curve.GetError();
        ReportGraphError(u"Parametric", code, i);
      } else {
        ReportGraphError(kind == GraphFunction ? u"Function" : u"Polar", RowError(text, graph.GetError()), i);
      }
      return false;
    }
    if (kind == GraphFunction) continue;
    ParameterRange range;
    EvalError error = EvalErrorEmptyText;
    const bool parametric = kind == GraphParametric;
    if (!ReadParameterRange(editor, parametric ? kParametricRangeRow : kPolarRangeRow, range, error)) {
      ReportWindowError(parametric ? u"The parametric window" : u"The polar window", error, i);
      return false;
    }
    static_cast<SweptGraph2D&>(graph).SetRange(range.minimum, range.maximum, range.points);
  }
  return true;
}

}  // namespace qm
