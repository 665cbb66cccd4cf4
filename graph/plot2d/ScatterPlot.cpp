/*
 * Holds paired x and y lists drawn as marks, plus an embedded function graph that shows a fitted
 * regression curve. AllocatePoints and ComputePoints size and place the marks and forward to the
 * fitted curve; Draw paints that curve first, then any connecting lines, then the marks.
 * FitRegression stores the kind and lists of its last call so a repeated call returns the stored
 * error without fitting again, and ClearRegression drops that store only after a success.
 */
#include "graph/plot2d/ScatterPlot.h"

#include "graph/plot2d/FittedCurveText.h"
#include "graph/plot2d/PixelConversion.h"

namespace qm {

ScatterPlot::ScatterPlot() {
  kind_ = GraphScatter;
  connect_ = false;
  valid_ = true;
}

void ScatterPlot::AllocatePoints(int32_t width) {
  // Lists of unequal length get no marks; 3 x values with 3 y values give a count of 3.
  if (xValues_.size() != yValues_.size()) {
    count_ = 0;
    return;
  }
  count_ = static_cast<int32_t>(xValues_.size());
  fittedCurve_.AllocatePoints(width);
  ReservePoints(count_);
}

void ScatterPlot::ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                                double t) {
  // The fitted curve is computed first, so it follows the window even when no mark can be placed.
  fittedCurve_.ComputePoints(pixels, left, width, xAxis, t);
  count_ = 0;
  if (!valid_ || xValues_.size() != yValues_.size()) return;
  for (std::size_t i = 0; i < xValues_.size(); ++i) {
    // A false AppendPoint ends the loop and keeps the marks placed so far.
    if (!AppendPoint(pixels.Column(xValues_[i]), pixels.Row(yValues_[i]))) break;
  }
}

void ScatterPlot::Draw(int32_t bottomRow, int32_t width, int32_t height, int32_t originRow) {
  if (!visible_ || !valid_) return;
  fittedCurve_.Draw(bottomRow, width, height, originRow);
  if (connect_) DrawConnectingLines(lineColor_);
  DrawMarks();
}

bool ScatterPlot::GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const {
  if (xValues_.empty() || xValues_.size() != yValues_.size()) return false;
  DataRange(xValues_, xAxis.minimum, xAxis.maximum, 0.0);
  DataRange(yValues_, yAxis.minimum, yAxis.maximum, 0.0);
  return true;
}

bool ScatterPlot::AskedAsLastTime() const {
  return lastFit_.known && lastFit_.kind == regressionKind_ && lastFit_.x == xValues_ && lastFit_.y == yValues_;
}

RegressionError ScatterPlot::FitRegression() {
  if (xValues_.size() != yValues_.size()) return RegressionErrorLengthMismatch;
  if (regressionKind_ < RegressionKindCubic || regressionKind_ >= RegressionKindNone) return RegressionErrorNone;
  // A failed fit changes nothing, so its answer stands whatever happened to
  // the result since; a success stands until the result is cleared.
  if (AskedAsLastTime()) return lastFit_.error;
  RegressionResult fitted;
  const RegressionError error = qm::FitRegression(regressionKind_, fitted, xValues_, yValues_, -1);
  // Stored before the error check, so a failed fit is remembered too.
  lastFit_.known = true;
  lastFit_.kind = regressionKind_;
  lastFit_.x = xValues_;
  lastFit_.y = yValues_;
  lastFit_.error = error;
  if (error != RegressionErrorNone) return error;
  regression_ = std::move(fitted);
  fittedCurve_.SetExpression(FittedCurveText(regressionKind_, regression_.coefficients));
  return RegressionErrorNone;
}

void ScatterPlot::ClearRegression() {
  ResetRegressionResult(regression_);
  fittedCurve_.SetExpression(u"");
  if (lastFit_.error == RegressionErrorNone) lastFit_.known = false;
}

}  // namespace qm
