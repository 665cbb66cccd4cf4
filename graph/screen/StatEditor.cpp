// The statistics plot editor: its controls loaded from the selected plot,
// and the preview's refresh with the regression fit and its messages.
//
// The controls speak for the selected plot only: every call starts from the
// 2D list's selection, so a plot that was removed is never reached.

#include "graph/screen/GraphScreen.h"

#include <cmath>

#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/RegressionReport.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

using namespace statedit;

namespace {

// A window the preview can show: finite, and the maximum above the minimum.
bool UsableAxis(const AxisRecord& axis) {
  return std::isfinite(axis.minimum) && std::isfinite(axis.maximum) && axis.maximum > axis.minimum;
}

// No list to read: none chosen yet, or one that is gone.
bool NamesNothing(const ListSelector& selector) {
  return selector.GetListName().empty() || selector.GetState() == kListNotFound;
}

int32_t ClampSymbol(int style) {
  return style >= 0 && style < static_cast<int>(kSymbolItems.size()) ? style : 0;
}

}  // namespace

StatControls::StatControls() {
  xList.caption = u"X";
  yList.caption = u"Y";
  firstColor.caption = u"Point";
  lineColor.caption = u"Line";
  connect.caption = u"Connect";
  connect.checked = true;
  for (std::u16string_view item : kSymbolItems) symbolPicker.items.emplace_back(item);
  symbolPicker.selected = 1;
  // The editor draws the sample itself.
  symbolPicker.visible = false;
  useFrequency.caption = u"Use Frequency List";
  modified.caption = u"Modified Box Plot";
  dataAxis.AddButton(u"X", 0, 0);
  dataAxis.AddButton(u"Y", 0, 0);
  dataAxis.Select(DataAxisX);
  regression.caption = std::u16string(kRegressionPlaceholder);
  for (std::u16string_view item : kRegressionItems) MenuList::AddItem(regression.GetList().items, item, -1);
  view.AddButton(u"Graph", 0, 0);
  view.AddButton(u"Values", 0, 0);
  view.Select(kViewGraph);
}

StatPlot* GraphScreen::SelectedStatPlot() const {
  return IsStatPlotSelected() ? static_cast<StatPlot*>(SelectedGraph2D()) : nullptr;
}

ScatterPlot* GraphScreen::SelectedScatter() const {
  StatPlot* plot = SelectedStatPlot();
  return plot != nullptr && plot->GetKind() == GraphScatter ? static_cast<ScatterPlot*>(plot) : nullptr;
}

TextBox* GraphScreen::ReportBox() const {
  if (SelectedScatter() == nullptr) return nullptr;
  TextBoxList* editor = SelectedEditor2D();
  return editor != nullptr && !editor->rows.empty() ? &editor->rows.front() : nullptr;
}

void GraphScreen::LoadListSelectors(StatPlot& plot) {
  // The names stay as stored even when they name nothing now: the plot
  // keeps them until the user picks another list.
  statControls.xList.SelectStoredList(plot.GetXListName());
  statControls.yList.SelectStoredList(plot.GetYListName());
  plot.SetListValues(SelectorValues(statControls.xList), 0);
  plot.SetListValues(SelectorValues(statControls.yList), 1);
}

void GraphScreen::LoadStatControls(StatPlot& plot) {
  StatControls& c = statControls;
  LoadListSelectors(plot);
  c.connect.checked = plot.GetCheckOption();
  c.lineColor.selectedColor = plot.GetLineColor();
  c.firstColor.selectedColor = plot.GetColor();
  c.symbolPicker.selected = ClampSymbol(plot.GetStyle());
  c.yList.active = true;
  c.useFrequency.active = true;
  // The type's own controls before the refresh, so that it fits and
  // prepares with this plot's choices, not the previous plot's.
  switch (plot.GetKind()) {
    case GraphScatter: {
      const auto& scatter = static_cast<const ScatterPlot&>(plot);
      c.regression.GetList().SetSelection(scatter.GetRegressionKind());
      // The Graphs tab's colour and line style are the fitted curve's.
      graphColor.selectedColor = scatter.GetFittedCurve().GetColor();
      stylePicker.selected = scatter.GetFittedCurve().GetStyle();
      break;
    }
    case GraphHistogram: c.useFrequency.checked = plot.GetUseFrequency(); break;
    case GraphBoxPlot:
      c.useFrequency.checked = plot.GetUseFrequency();
      c.modified.checked = static_cast<BoxPlot&>(plot).IsModified();
      break;
    case GraphNormalProbability:
      c.yList.active = false;
      c.useFrequency.active = false;
      c.dataAxis.Select(static_cast<NormalProbabilityPlot&>(plot).GetDataAxis() == DataAxisY ? DataAxisY
                                                                                             : DataAxisX);
      break;
    default: break;
  }
  RefreshStatPreview();
}

void GraphScreen::ResetRegression(ScatterPlot& plot) {
  statControls.regression.GetList().SetSelection(-1);
  plot.SetRegressionKind(-1);
  plot.ClearRegression();
  if (TextBox* report = ReportBox()) report->SetTextKeepingCaretValid(u"");
}

void GraphScreen::RefreshScatterRegression(ScatterPlot& plot) {
  StatControls& c = statControls;
  // A list that is not there, or not chosen yet, is no bad fit: nothing is
  // fitted, shown or reset until both names name lists, so a stored
  // regression stays as the user left it; only a fit of lists the user can
  // see fail resets it.
  if (NamesNothing(c.xList) || NamesNothing(c.yList)) return;
  std::u16string picked;
  c.regression.GetList().GetSelectedText(picked);
  if (picked == kNoneItem) {
    ResetRegression(plot);
    return;
  }
  const int kind = c.regression.GetList().GetSelection();
  plot.SetRegressionKind(kind);
  RegressionError error = plot.FitRegression();
  // A fit that claims success without every value its report prints (a
  // logistic fit that cannot start) failed for want of usable points.
  if (error == RegressionErrorNone && ReportedValueCount(kind) > 0 &&
      plot.GetRegressionResult().coefficients.size() < ReportedValueCount(kind))
    error = RegressionErrorTooFewPoints;
  switch (error) {
    case RegressionErrorNone: {
      std::u16string report;
      BuildRegressionReport(kind, report);
      if (TextBox* box = ReportBox()) box->SetTextKeepingCaretValid(report);
      return;
    }
    case RegressionErrorLengthMismatch:
      // Only right after both lists were chosen (the plot's selection): one
      // list changed on its way to matching the other is no error yet.
      if (!(c.xList.TakeChanged() && c.yList.TakeChanged())) return;
      ShowMessage(kLengthMessage);
      break;
    case RegressionErrorNonPositive: ShowMessage(kNegativeMessage); break;
    default: ShowMessage(kTooFewMessage); break;
  }
  ResetRegression(plot);
}

void GraphScreen::RefreshStatPreview() {
  StatPlot* plot = SelectedStatPlot();
  if (plot == nullptr || !statPreview) return;
  statPreview->graphs.assign(1, plot);
  if (ScatterPlot* scatter = SelectedScatter()) {
    RefreshScatterRegression(*scatter);
  } else {
    plot->Prepare();
    if (plot->GetError() == kNegativeFrequencyError) {
      ShowMessage(kNegativeFrequencyMessage);
    } else if (messageBox.IsShown()) {
      // Hide lets go of the pen; a box that is not shown holds nothing.
      messageBox.Hide();
    }
  }
  FitPreviewToData();
  PlotView2D::CopyDisplaySettings(*plotView, *statPreview);
  statPreview->backgroundColor = plotView->backgroundColor;
  statPreview->RecomputeAll();
}

void GraphScreen::FitPreviewToData() {
  StatPlot* plot = SelectedStatPlot();
  if (plot == nullptr || !statPreview) return;
  AxisRecord xAxis = statPreview->xAxis;
  AxisRecord yAxis = statPreview->yAxis;
  if (!plot->GetDataRange(xAxis, yAxis) || !UsableAxis(xAxis) || !UsableAxis(yAxis)) return;
  statPreview->xAxis.minimum = xAxis.minimum;
  statPreview->xAxis.maximum = xAxis.maximum;
  statPreview->yAxis.minimum = yAxis.minimum;
  statPreview->yAxis.maximum = yAxis.maximum;
}

void GraphScreen::BuildRegressionReport(int kind, std::u16string& out) const {
  out.clear();
  if (const ScatterPlot* plot = SelectedScatter())
    out = RegressionReport(kind, plot->GetRegressionResult(), CurrentReportSettings());
}

bool GraphScreen::IsStatPreviewShown() const {
  return statControls.previewShown && !plotted && tabs->GetSelected() == graphscreen::kTabGraphs &&
         IsStatPlotSelected();
}

bool GraphScreen::IsListSelectorOpen() const {
  return statControls.xList.IsOpen() || statControls.yList.IsOpen();
}

}  // namespace qm
