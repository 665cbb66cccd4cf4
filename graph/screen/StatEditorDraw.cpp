// The statistics plot editor drawn each frame: its controls placed and
// captioned by the plot's type, the choices written back into the plot,
// then the preview (or a scatter plot's report) under its grey line.

#include "graph/screen/GraphScreen.h"

#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace statedit;

namespace {

int32_t V(int32_t n) { return SkinScaled(n); }

// The widths the Part gives; heights come from the skins.
constexpr int32_t kSelectorWidth = 100;
constexpr int32_t kSymbolBoxSize = 16;

}  // namespace

// Runs each frame from DrawStatControls, so the layout follows the orientation and the plot's
// type; landscape hands off entirely.
void GraphScreen::PlaceStatControls(const StatPlot& plot) {
  if (graphsLayout.landscape) {
    PlaceStatControlsLandscape(plot);
    return;
  }
  StatControls& c = statControls;
  const int kind = plot.GetKind();
  const int32_t l = graphsLayout.statTop;
  // The second column's left edge: the symbol picker and connect box stand here, the two colours
  // 65 units further right.
  const int32_t o = V(126);
  c.xList.SetPosition(V(2), l - V(2));
  c.xList.width = V(kSelectorWidth);
  c.yList.SetPosition(V(2), l - V(2) + V(22));
  c.yList.width = V(kSelectorWidth);
  // A histogram draws no symbol picker, so its connect box moves up into the picker's row.
  c.connect.SetPosition(o, kind == GraphHistogram ? l : l + V(22));
  c.firstColor.SetPosition(o + V(65), l - V(1));
  c.lineColor.SetPosition(o + V(65), l + V(21));
  c.symbolPicker.SetPosition(o, l - V(1));
  c.symbolPicker.SetSize(V(kSymbolBoxSize), V(kSymbolBoxSize));
  // Offsets from yList.y, which is already scaled, so the frequency and modified boxes follow the
  // Y selector 28 and 48 units down.
  c.useFrequency.SetPosition(V(2), c.yList.y + V(28));
  c.modified.SetPosition(V(2), c.yList.y + V(48));
  // The data axis stands where the (inactive) Y selector would.
  c.dataAxis.SetPosition(0, 0);
  // Unlike the rows above, the axis buttons, the regression box and the view buttons use fixed
  // positions rather than statTop, so moving statTop leaves them where they are.
  c.dataAxis.items[DataAxisX].SetPosition(V(5), V(64));
  c.dataAxis.items[DataAxisY].SetPosition(V(55), V(64));
  c.regression.SetPosition(V(5), V(96));
  MenuList& list = c.regression.GetList();
  // The regression's list opens across the whole screen width, from one skin spacing down to the
  // screen's bottom, rather than under its box.
  list.SetPosition(0, gSkinSpacing);
  list.SetSize(graphsLayout.screenWidth, screenHeight_ - gSkinSpacing);
  c.view.SetPosition(0, 0);
  c.view.items[kViewGraph].SetPosition(V(170), V(88));
  c.view.items[kViewValues].SetPosition(V(170), V(108));
}

void GraphScreen::PlaceStatControlsLandscape(const StatPlot& plot) {
  // Three rows across the wide screen, in the portrait's columns and
  // offsets: the lists on the left, the symbol and the connect box, the
  // colours, then the Graph/Values view on the right; the frequency
  // options or the regression in the third row.
  StatControls& c = statControls;
  const int kind = plot.GetKind();
  const int32_t r0 = graphsLayout.statTop;
  const int32_t r1 = r0 + V(22);
  const int32_t r2 = r1 + V(22);
  const int32_t o = V(126);
  // Unscaled like the other constants; V scales it where it is used.
  constexpr int32_t kViewX = 250;
  c.xList.SetPosition(V(2), r0);
  c.xList.width = V(kSelectorWidth);
  c.yList.SetPosition(V(2), r1);
  c.yList.width = V(kSelectorWidth);
  // The same histogram rule as portrait: the connect box takes the symbol's row.
  c.connect.SetPosition(o, kind == GraphHistogram ? r0 + V(2) : r1 + V(2));
  c.firstColor.SetPosition(o + V(65), r0 + V(1));
  c.lineColor.SetPosition(o + V(65), r1 + V(1));
  c.symbolPicker.SetPosition(o, r0 + V(1));
  c.symbolPicker.SetSize(V(kSymbolBoxSize), V(kSymbolBoxSize));
  c.useFrequency.SetPosition(V(2), r2 + V(2));
  // Here the modified box shares the third row with the frequency box, in the second column, where
  // portrait stacks them.
  c.modified.SetPosition(o, r2 + V(2));
  c.dataAxis.SetPosition(0, 0);
  c.dataAxis.items[DataAxisX].SetPosition(V(5), r1 + V(2));
  c.dataAxis.items[DataAxisY].SetPosition(V(55), r1 + V(2));
  c.regression.SetPosition(V(5), r2);
  MenuList& list = c.regression.GetList();
  list.SetPosition(0, gSkinSpacing);
  list.SetSize(graphsLayout.screenWidth, screenHeight_ - gSkinSpacing);
  c.view.SetPosition(0, 0);
  c.view.items[kViewGraph].SetPosition(V(kViewX), r0 + V(2));
  c.view.items[kViewValues].SetPosition(V(kViewX), r1 + V(2));
}

// Runs each frame after the placing: it resets the Y selector and the modified box to their
// defaults, then sets captions and active flags by kind and writes some control states back into
// the plot.
void GraphScreen::CaptionStatControls(StatPlot& plot) {
  StatControls& c = statControls;
  c.yList.active = true;
  c.modified.active = false;
  c.lineColor.caption = u"Line";
  c.firstColor.caption = u"Point";
  switch (plot.GetKind()) {
    case GraphScatter:
      c.xList.caption = u"X";
      c.yList.caption = u"Y";
      c.connect.caption = u"Connect";
      c.useFrequency.active = false;
      break;
    case GraphHistogram:
    case GraphBoxPlot:
      c.xList.caption = u"X";
      c.yList.caption = u"Fq";
      c.firstColor.caption = u"Bar";
      c.connect.caption = u"Fill";
      c.useFrequency.active = true;
      // For histograms and box plots the Y selector holds frequencies, so it is usable only while
      // "Use Frequency List" is checked.
      c.yList.active = c.useFrequency.checked;
      plot.SetUseFrequency(c.useFrequency.checked);
      plot.SetCheckOption(c.connect.checked);
      if (plot.GetKind() == GraphBoxPlot) {
        c.firstColor.caption = u"Fill";
        c.modified.active = true;
      }
      break;
    case GraphNormalProbability:
      c.xList.caption = u"X";
      c.yList.caption = u"Y";
      c.yList.active = false;
      c.useFrequency.active = false;
      c.connect.caption = u"Connect";
      // Any selection but DataAxisY becomes DataAxisX, so the plot only ever receives one of the
      // two axes.
      static_cast<NormalProbabilityPlot&>(plot).SetDataAxis(c.dataAxis.GetSelected() == DataAxisY ? DataAxisY
                                                                                                   : DataAxisX);
      break;
    default: break;
  }
}

void GraphScreen::DrawStatControls() {
  StatControls& c = statControls;
  // Cleared first, so every early return below leaves IsStatPreviewShown false and the preview
  // refuses the pen.
  c.previewShown = false;
  StatPlot* plot = SelectedStatPlot();
  if (plot == nullptr) return;
  PlaceStatControls(*plot);
  CaptionStatControls(*plot);
  const int kind = plot->GetKind();

  // Drawn while a modal window is open too: each control shows only its
  // own open panel then, so the one that holds the modal flag shows alone.
  if (kind == GraphNormalProbability) c.dataAxis.Draw();
  c.useFrequency.Draw();
  c.connect.Draw();
  c.lineColor.Draw();
  c.firstColor.Draw();
  c.xList.Draw();
  c.yList.Draw();
  if (c.modified.active) c.modified.Draw();
  if (kind != GraphHistogram) DrawSymbolPreview();

  ScatterPlot* scatter = SelectedScatter();
  if (scatter != nullptr) {
    c.regression.Draw();
    c.view.Draw();
    // Written back each frame; the fitted curve takes the Graphs tab's colour and style, the
    // reverse of LoadStatControls, which loaded those controls from the curve.
    scatter->SetRegressionKind(c.regression.GetList().GetSelection());
    scatter->GetFittedCurve().SetColor(graphColor.selectedColor);
    scatter->GetFittedCurve().SetStyle(stylePicker.selected);
  }

  // Every plot type gets its names, colours, check and style from the controls each frame, so the
  // plot holds what the controls show.
  plot->SetXListName(c.xList.GetListName());
  plot->SetYListName(c.yList.GetListName());
  plot->SetColor(c.firstColor.selectedColor);
  plot->SetLineColor(c.lineColor.selectedColor);
  plot->SetCheckOption(c.connect.checked);
  plot->SetStyle(c.symbolPicker.selected);

  // No preview under the input pad or a modal window.
  if (!gInputPadHidden || IsModalActive() || !statPreview) return;
  c.previewShown = true;
  const Rect preview = statPreview->GetRect();
  DrawHLine(0, preview.top - 1, graphsLayout.screenWidth - 1, kPreviewRuleColor);
  // A scatter plot's Values view shows the report box in the preview's place.
  if (scatter != nullptr && c.view.GetSelected() == kViewValues) {
    if (TextBox* report = ReportBox()) report->Draw();
    return;
  }
  // The view paints no background of its own.
  DrawBoxRect(preview, 0, 0, statPreview->backgroundColor);
  statPreview->Draw();
}

void GraphScreen::DrawSymbolPreview() {
  // Skipped under a modal window, so the picker's own panel is not drawn then.
  if (IsModalActive()) return;
  StatControls& c = statControls;
  DropDownList& picker = c.symbolPicker;
  picker.Draw();
  const uint32_t color = c.firstColor.selectedColor;
  const int32_t left = picker.x, top = picker.y;
  const int32_t right = left + picker.width - 1, bottom = top + picker.height - 1;
  // For a 16×16 picker at (126, 40): centre (134, 48); the cross runs from 128 to 139 across and
  // 42 to 53 down.
  const int32_t cx = left + picker.width / 2, cy = top + picker.height / 2;
  switch (picker.selected) {
    case MarkStyleBox: DrawFrame(left + 2, top + 2, picker.width - 4, picker.height - 4, color, 1); break;
    case MarkStyleCross:
      DrawVLine(cx, top + 2, bottom - 2, color);
      DrawHLine(left + 2, cy, right - 2, color);
      break;
    case MarkStyleDot: DrawCircle(cx, cy, 2, color); break;
    default: break;
  }
  // Clamped as in ClampSymbol, so an out-of-range selection shows the first item's name.
  const int32_t shown = picker.selected >= 0 && picker.selected < static_cast<int32_t>(kSymbolItems.size())
                            ? picker.selected
                            : 0;
  c.symbolName.caption = std::u16string(kSymbolItems[static_cast<size_t>(shown)]);
  c.symbolName.SetPosition(left + picker.width + SkinPick(5, 7), top + SkinPick(4, 8));
  c.symbolName.Draw();
}

}  // namespace qm
