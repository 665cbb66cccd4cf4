// The graph files' records: the two counts, each side's records in list
// order, and how a read that meets a damaged file ends.
//
// A read never trusts a count: each side keeps at most 16 graphs, and past
// them (or under a negative count) only what the file really holds is read.
// A record's length depends on its type, so a record of an unknown type, or
// one whose row count is refused, ends the read: nothing after it can be
// followed.

#include "graph/screen/GraphScreen.h"

#include "graph/graph3d/Graph3D.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "ui/files/DataFile.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr int kMostRegressionLineStyle = LineStyleOriginShade;
constexpr int kNoRegression = -1;
constexpr int kLastRegression = 11;

bool IsKnownCode2D(int code) {
  return (code >= GraphFunction && code <= GraphPolar) || (code >= GraphScatter && code <= GraphNormalProbability);
}

bool IsStatPlotCode(int code) { return code >= GraphScatter; }

bool IsKnownCode3D(int code) { return code >= GraphType3DFunction && code <= GraphType3DCylindrical; }

// An int field: a stored value outside low..high reads as the field's
// default, the value it holds before the read.
void TransferRanged(DataFile& file, int& value, int low, int high) {
  if (file.IsWriting()) {
    file.WriteInt(value);
    return;
  }
  int stored = value;
  if (file.ReadInt(stored) && stored >= low && stored <= high) value = stored;
}

void TransferStatFields(DataFile& file, StatPlot& plot) {
  std::u16string xName = plot.GetXListName();
  file.TransferString(xName);
  plot.SetXListName(std::move(xName));
  std::u16string yName = plot.GetYListName();
  file.TransferString(yName);
  plot.SetYListName(std::move(yName));
  bool option = plot.GetCheckOption();
  file.TransferBool(option);
  plot.SetCheckOption(option);
  bool frequency = plot.GetUseFrequency();
  file.TransferBool(frequency);
  plot.SetUseFrequency(frequency);
  uint32_t lineColor = plot.GetLineColor();
  file.TransferColor(lineColor);
  plot.SetLineColor(lineColor);

  switch (plot.GetKind()) {
    case GraphScatter: {
      auto& scatter = static_cast<ScatterPlot&>(plot);
      FunctionGraph2D& curve = scatter.GetFittedCurve();
      uint32_t curveColor = curve.GetColor();
      file.TransferColor(curveColor);
      curve.SetColor(curveColor);
      int curveStyle = curve.GetStyle();
      TransferRanged(file, curveStyle, LineStyleDotted, kMostRegressionLineStyle);
      curve.SetStyle(curveStyle);
      int regression = scatter.GetRegressionKind();
      TransferRanged(file, regression, kNoRegression, kLastRegression);
      scatter.SetRegressionKind(regression);
      break;
    }
    case GraphBoxPlot: {
      auto& box = static_cast<BoxPlot&>(plot);
      bool modified = box.IsModified();
      file.TransferBool(modified);
      box.SetModified(modified);
      break;
    }
    case GraphNormalProbability: {
      auto& normal = static_cast<NormalProbabilityPlot&>(plot);
      int axis = normal.GetDataAxis();
      TransferRanged(file, axis, DataAxisX, DataAxisY);
      normal.SetDataAxis(axis);
      break;
    }
    default:  // a histogram stores nothing more
      break;
  }
}

// A stored render mode is one of the three draw modes.
void TransferRenderMode(DataFile& file, Graph3D& graph) {
  if (file.IsWriting()) {
    file.WriteInt(graph.GetDrawMode());
    return;
  }
  int stored = 0;
  if (file.ReadInt(stored) && IsDrawMode3D(stored)) graph.SetDrawMode(stored);
}

// How a read went, side by side.
struct ReadState {
  explicit ReadState(GraphScreen::GraphFileRules r) : strict(r == GraphScreen::GraphFileRules::kWholeOrNothing) {}
  bool strict;
  // Reading stops: a record could not be followed, or (strict) the file is
  // refused.
  bool stopped = false;
  bool refused = false;
  bool overLimit = false;
  // Something stored was left out (kept reads).
  bool inPart = false;

  void Refuse() { refused = stopped = true; }
  void StopInPart() { inPart = stopped = true; }
};

// One side: its count, then its records through readRecord(code, keep),
// which answers whether the record could be followed. Returns the count as
// stored (0 when missing or negative).
template <typename ReadRecord>
int32_t ReadSide(DataFile& file, ReadState& state, bool (*isKnownCode)(int), ReadRecord readRecord) {
  constexpr int32_t kMost = GraphList<Graph2D>::kMaxGraphs;
  int count = 0;
  if (state.strict) {
    // Negative, missing, or more than the file could hold.
    if (!file.ReadCount(count)) {
      state.Refuse();
      return 0;
    }
    if (count > kMost) {
      state.overLimit = true;
      state.Refuse();
      return count;
    }
  } else if (file.ReadInt(count) && count < 0) {
    state.inPart = true;
    count = 0;
  }
  for (int32_t i = 0; i < count; ++i) {
    const bool keep = i < kMost;
    // Past the kept graphs only what the file holds is read.
    if (!keep && file.HasEnded()) break;
    // A missing type line counts as 0 in a kept file.
    int code = 0;
    if (!file.ReadInt(code) && state.strict) {
      state.Refuse();
      break;
    }
    if (!isKnownCode(code)) {
      state.strict ? state.Refuse() : state.StopInPart();
      break;
    }
    if (!keep) state.inPart = true;
    if (!readRecord(code, keep)) {
      state.strict ? state.Refuse() : state.StopInPart();
      break;
    }
  }
  return count;
}

}  // namespace

bool GraphScreen::Transfer2DGraph(DataFile& file, Graph2D& graph, TextBoxList& editor) {
  bool shown = graph.IsVisible();
  file.TransferBool(shown);
  graph.SetVisible(shown);
  uint32_t color = graph.GetColor();
  file.TransferColor(color);
  graph.SetColor(color);
  const bool statPlot = IsStatPlotCode(graph.GetKind());
  int style = graph.GetStyle();
  TransferRanged(file, style, 0, statPlot ? static_cast<int>(MarkStyleDot) : static_cast<int>(LineStyleOriginShade));
  graph.SetStyle(style);
  if (statPlot) {
    TransferStatFields(file, static_cast<StatPlot&>(graph));
    return true;
  }
  // A file that ends here keeps the rows' texts; a count it holds but that
  // cannot be right leaves the rest of the file out of step.
  return editor.TransferTexts(file) || file.HasEnded();
}

bool GraphScreen::Transfer3DGraph(DataFile& file, Graph3D& graph, TextBoxList& editor) {
  bool shown = graph.IsEnabled();
  file.TransferBool(shown);
  graph.SetEnabled(shown);
  for (int k = 1; k <= 4; ++k) {
    uint32_t color = graph.GetColor(k);
    file.TransferColor(color);
    graph.SetColor(k, color);
  }
  int style = graph.GetFillStyle();
  TransferRanged(file, style, FillStyle3DNone, FillStyle3DFourColorGradient);
  graph.SetFillStyle(style);
  TransferRenderMode(file, graph);
  return editor.TransferTexts(file) || file.HasEnded();
}

bool GraphScreen::TransferGraphFile(std::u16string_view path, int direction, GraphFileRules rules) {
  DataFile file;
  if (!file.Open(path, direction)) return false;
  if (file.IsWriting()) {
    file.WriteInt(graphs2D.Count());
    for (int32_t i = 0; i < graphs2D.Count(); ++i) {
      GraphEntry<Graph2D>& entry = *graphs2D.GetEntry(i);
      file.WriteInt(entry.graph->GetKind());
      Transfer2DGraph(file, *entry.graph, entry.editor);
    }
    file.WriteInt(graphs3D.Count());
    for (int32_t i = 0; i < graphs3D.Count(); ++i) {
      GraphEntry<Graph3D>& entry = *graphs3D.GetEntry(i);
      file.WriteInt(entry.graph->GetType());
      Transfer3DGraph(file, *entry.graph, entry.editor);
    }
    return file.Close();
  }

  ReadState state(rules);
  GraphList2D read2D;
  // Records past the 16th are read into this one and dropped.
  GraphList2D dropped2D;
  ReadSide(file, state, IsKnownCode2D, [&](int code, bool keep) {
    GraphList2D& list = keep ? read2D : dropped2D;
    GraphEntry<Graph2D>* entry = AppendGraphToList2D(list, code);
    const bool followed = Transfer2DGraph(file, *entry->graph, entry->editor);
    dropped2D.Clear();
    return followed;
  });
  GraphList3D read3D;
  GraphList3D dropped3D;
  int32_t count3D = 0;
  if (!state.stopped) {
    count3D = ReadSide(file, state, IsKnownCode3D, [&](int code, bool keep) {
      GraphList3D& list = keep ? read3D : dropped3D;
      GraphEntry<Graph3D>* entry = AppendGraphToList3D(list, code);
      const bool followed = Transfer3DGraph(file, *entry->graph, entry->editor);
      dropped3D.Clear();
      return followed;
    });
  }
  if (state.strict && file.HasEnded()) state.Refuse();
  if (state.refused) {
    if (state.overLimit) ShowMessage(kLimitMessage);
    return false;
  }
  if (!state.strict) graphFileReadInPart = state.inPart;

  ClearAllGraphs();
  graphs2D = std::move(read2D);
  graphs3D = std::move(read3D);
  SyncViews2D();
  SelectFirstGraphs();
  if (count3D > 0) modeGroup.Select(kMode2D);
  return true;
}

}  // namespace qm
