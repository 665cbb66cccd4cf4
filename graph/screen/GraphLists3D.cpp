// The 3D side's list: graphs by type (function, parametric, spherical,
// cylindrical), each with its editor rows; every read by index is checked.

#include <iterator>
#include <memory>

#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/screen/GraphEditorRows.h"
#include "graph/screen/GraphScreen.h"
#include "graph/view3d/PlotView3D.h"

namespace qm {

namespace {

template <typename G>
std::unique_ptr<Graph3D> Make() {
  return std::make_unique<G>();
}

using Maker3D = std::unique_ptr<Graph3D> (*)();

// By type 0-3 (GraphType3D).
constexpr Maker3D kSurfaceMakers[] = {Make<FunctionGraph3D>, Make<ParametricGraph3D>, Make<SphericalGraph3D>,
                                      Make<CylindricalGraph3D>};

}  // namespace

int32_t GraphScreen::Count3D() const { return graphs3D.Count(); }

GraphEntry<Graph3D>* GraphScreen::AppendGraphToList3D(GraphList3D& list, int type) {
  const EditorRowsLayout* rows = EditorRows3D(type);
  // EditorRows3D and kSurfaceMakers both cover types 0-3, so a type must pass both checks before
  // anything is made.
  if (rows == nullptr || type < 0 || type >= static_cast<int>(std::size(kSurfaceMakers)) || list.IsFull())
    return nullptr;
  // The entry is never null here, because fullness was checked and the maker always returns a
  // graph.
  GraphEntry<Graph3D>* entry = list.Append(kSurfaceMakers[type]());
  // Unlike the 2D side, no report row is added, so the editor rows are exactly the layout's.
  FillEditorRows(entry->editor, *rows);
  PlaceEditor(entry->editor);
  return entry;
}

bool GraphScreen::CreateGraph3D(int type) { return AppendGraphToList3D(graphs3D, type) != nullptr; }

// The graph and its editor go together; an index outside the list changes nothing.
void GraphScreen::RemoveGraphFromList3D(int32_t index) { graphs3D.RemoveAt(index); }

int32_t GraphScreen::TypeOf3D(int32_t index) const {
  const Graph3D* graph = graphs3D.GetGraph(index);
  // -1 stands for an index outside the list, which no 3D type uses.
  return graph != nullptr ? graph->GetType() : -1;
}

bool GraphScreen::IsShown3D(int32_t index) const {
  const Graph3D* graph = graphs3D.GetGraph(index);
  return graph != nullptr && graph->IsEnabled();
}

void GraphScreen::SetShown3D(int32_t index, bool shown) {
  if (Graph3D* graph = graphs3D.GetGraph(index)) graph->SetEnabled(shown);
}

uint32_t GraphScreen::SerialAt3D(int32_t index) const { return graphs3D.SerialAt(index); }

// side3D.selected can lie outside the list, in which case the result is null.
TextBoxList* GraphScreen::SelectedEditor3D() const { return graphs3D.GetEditor(side3D.selected); }

// The display options are closed before the graphs they may refer to are released.
void GraphScreen::ClearGraphs3D() {
  CloseDisplayOptions3D();
  // The view refers to the graphs; it lets go of them first.
  if (view3D) view3D->graphs.clear();
  graphs3D.Clear();
}

}  // namespace qm
