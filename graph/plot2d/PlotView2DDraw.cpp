#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/PlotView2D.h"
#include "math/Glyphs.h"
#include "math/format/FormatNumber.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// The tick rule never puts more than about twenty ticks on an axis; this
// only stops loops whose float step has been absorbed or whose scale is 0.
constexpr int kMaxTickLines = 256;

constexpr uint32_t kBandBorderColor = 0xC8C8C8;
constexpr uint32_t kBandFillColor = 0x000000;
constexpr uint32_t kSelectionColor = 0x00F000;
constexpr double kShownAsZero = 1e-9;

float ToFloat(double v) {
  if (v > FLT_MAX) return INFINITY;
  if (v < -FLT_MAX) return -INFINITY;
  return static_cast<float>(v);
}

// Visits the ticks v = start + k * step with their pixel offsets from the
// axis's anchor, while visit returns true. From the origin they are taken
// in single precision like the scale (trunc(scale * v)); a window anchored
// at its edge lies where single precision cannot tell its ticks apart, so
// there they are measured in double precision from the anchor.
template <class Visit>
void ForEachTick(const TickSpacing& ticks, const AxisPixels& axis, Visit visit) {
  if (axis.value != 0.0) {
    for (int k = 0; k < kMaxTickLines; ++k) {
      const double v = ticks.start + k * ticks.step;
      if (!visit(v, axis.OffsetOf(v))) return;
    }
    return;
  }
  const float start = ToFloat(ticks.start);
  const float step = ToFloat(ticks.step);
  const float pixelsPerUnit = ToFloat(axis.scale);
  for (int k = 0; k < kMaxTickLines; ++k) {
    const float v = start + static_cast<float>(k) * step;
    if (!visit(static_cast<double>(v), TruncatedOffset(static_cast<double>(pixelsPerUnit * v)))) return;
  }
}

// A tick gets a number at every numbersEvery-th multiple of the step, but
// never at 0, where the axes cross.
bool TickGetsNumber(double v, int32_t numbersEvery, double step) {
  if (v == 0.0) return false;
  const double q = v / (numbersEvery * step);
  return std::isfinite(q) && q == std::floor(q);
}

double ShownValue(double v) { return std::fabs(v) < kShownAsZero ? 0.0 : v; }

// The start of a run of size pixels moved into low .. high (exclusive) by
// the part that would lie outside; a run longer than the room starts at low.
int32_t KeptInside(int64_t start, int32_t size, int32_t low, int64_t high) {
  return SaturatePixel(std::max<int64_t>(low, std::min(start, high - size)));
}

}  // namespace

void PlotView2D::Draw() {
  if (!shown || (width_ == 0 && height_ == 0)) return;
  SetDrawClipBox(left_, top_, width_, height_);
  if (dragging_) DragUpdate();
  if (showGrid) DrawGrid();
  if (showAxis) DrawAxes();
  DrawGraphs();
  if (paused_) advancing_ = false;
  if (advancing_) AdvanceTime();
  DrawSideTicksAndNumbers();
  if (cursor_.shown && !found_.shown) DrawTraceCursor();
  if (found_.shown) DrawFoundPoint();
  DrawPointsOfInterest();
  ResetDrawClip();
}

void PlotView2D::DrawGrid() const {
  const int64_t right = static_cast<int64_t>(left_) + width_;
  const int32_t bottom = top_ + height_;
  ForEachTick(xTicks_, pixels_.x, [&](double, int64_t offset) {
    const int64_t column = pixels_.x.pixel + offset;
    DrawVLine(SaturatePixel(column), top_, bottom, gridColor);
    return column < right;
  });
  ForEachTick(yTicks_, pixels_.y, [&](double, int64_t offset) {
    const int64_t row = pixels_.y.pixel - offset;
    DrawHLine(left_, SaturatePixel(row), left_ + width_, gridColor);
    return row > top_;
  });
}

void PlotView2D::DrawAxes() const {
  DrawHLine(left_, origin_.y, left_ + width_, axisColor);
  DrawVLine(origin_.x, top_, top_ + height_, axisColor);
}

void PlotView2D::DrawSideTicksAndNumbers() const {
  TextRenderer* text = showNumbers ? GetPlotTextRenderer() : nullptr;
  if (!showSideTicks && text == nullptr) return;
  const int64_t right = static_cast<int64_t>(left_) + width_;
  const int32_t bottom = top_ + height_;
  const int32_t lineHeight = text != nullptr ? text->GetLineHeight() : 0;
  const int32_t inkHeight = text != nullptr && text->GetFont() != nullptr ? text->GetFont()->GetGlyphHeight() : 0;
  const int32_t xNumbersTop = IsVgaSkin() ? bottom - lineHeight : bottom - lineHeight - 2;
  // Where the x axis's number of a tick stands: centred on its mark, and
  // moved inward by whatever part of it the plot's sides would cut off.
  auto xNumberBox = [&](double v, int64_t column, std::u16string& label) {
    label = FormatFixedTrimmed(v, -1);
    const int32_t width = text->GetTextWidth(label);
    const int32_t x = KeptInside(SaturatePixel(column) - width / 2 + 1, width, left_, right);
    return Rect{x, xNumbersTop, x + width, xNumbersTop + inkHeight};
  };
  // Whether a box would cover one of the x axis's numbers; only a box at
  // their height, in a corner, can.
  auto coversAnXNumber = [&](const Rect& box) {
    if (box.top >= xNumbersTop + inkHeight || box.bottom <= xNumbersTop) return false;
    bool covers = false;
    std::u16string label;
    ForEachTick(xTicks_, pixels_.x, [&](double v, int64_t offset) {
      const int64_t column = pixels_.x.pixel + offset;
      if (TickGetsNumber(v, numbersEvery, xTicks_.step)) {
        const Rect number = xNumberBox(v, column, label);
        covers = number.left < box.right && box.left < number.right;
      }
      return !covers && column < right;
    });
    return covers;
  };
  if (text != nullptr) text->SetColor(numbersColor);
  std::u16string label;
  ForEachTick(xTicks_, pixels_.x, [&](double v, int64_t offset) {
    const int64_t column = pixels_.x.pixel + offset;
    const int32_t x = SaturatePixel(column);
    if (showSideTicks) DrawVLine(x, bottom, bottom - 3, sideTicksColor);
    if (text != nullptr && TickGetsNumber(v, numbersEvery, xTicks_.step)) {
      const Rect box = xNumberBox(v, column, label);
      text->DrawPlainText(label, box.left, box.top);
    }
    return column < right;
  });
  ForEachTick(yTicks_, pixels_.y, [&](double v, int64_t offset) {
    const int64_t row = pixels_.y.pixel - offset;
    const int32_t y = SaturatePixel(row);
    if (showSideTicks) DrawHLine(left_, y, left_ + 2, sideTicksColor);
    if (text != nullptr && TickGetsNumber(v, numbersEvery, yTicks_.step)) {
      // Beside its mark, moved inward at the top and the bottom like the x
      // axis's; where it would meet the x axis's number in a corner, that
      // one is shown alone.
      label = TextRenderer::NumberText(v, -1);
      const int32_t x = left_ + 6;
      const int32_t top = KeptInside(y + SkinScaled(1) - lineHeight / 2, inkHeight, top_, bottom);
      const Rect box{x, top, x + text->GetTextWidth(label), top + inkHeight};
      if (!coversAnXNumber(box)) text->DrawPlainText(label, x, top);
    }
    return row > top_;
  });
  if (text != nullptr) text->ResetColor();
}

void PlotView2D::DrawReadoutBand(int lines) const {
  TextRenderer* text = GetPlotTextRenderer();
  const int32_t lineHeight = text != nullptr ? text->GetLineHeight() : 0;
  DrawBox(-1, top_ - 1, GetTargetWidth() + 1, lines * lineHeight + 2, kBandBorderColor, 1, kBandFillColor);
}

// Line 1 holds x and y; parametric and polar graphs add their parameter on
// line 2. The lines start at top + 1.
void PlotView2D::DrawTraceCursor() {
  DrawHLine(cursor_.column - 5, cursor_.row, cursor_.column + 5, tracerColor);
  DrawVLine(cursor_.column, cursor_.row - 5, cursor_.row + 5, tracerColor);
  const bool withParameter = cursor_.kind == GraphParametric || cursor_.kind == GraphPolar;
  DrawReadoutBand(withParameter ? 2 : 1);
  if (TextRenderer* text = GetPlotTextRenderer()) {
    const int32_t y = top_ + 1;
    text->DrawPlainText(u"x=", 5, y);
    text->DrawNumber(cursor_.value, -1, text->GetTextWidth(u"x=") + 7, y);
    const int32_t yLabel = SkinScaled(125);
    text->DrawPlainText(u"y=", yLabel, y);
    text->DrawNumber(cursor_.y, -1, yLabel + text->GetTextWidth(u"y=") + 2, y);
    if (withParameter) {
      const std::u16string label = cursor_.kind == GraphParametric ? u"u=" : std::u16string{kGlyphTheta, u'='};
      const int32_t y2 = y + text->GetLineHeight();
      text->DrawPlainText(label, 5, y2);
      text->DrawNumber(cursor_.parameter, -1, text->GetTextWidth(label) + 6, y2);
    }
  }
  if (dragMode == PlotDragTrace && TracedGraphUsesTime()) DragUpdate();
}

void PlotView2D::DrawFoundPoint() const {
  DrawReadoutBand(1);
  TextRenderer* text = GetPlotTextRenderer();
  if (text == nullptr) return;
  const int32_t y = top_ + 1;
  text->DrawPlainText(u"x=", 5, y);
  text->DrawNumber(ShownValue(found_.x), 4, text->GetTextWidth(u"x=") + 6, y);
  const int32_t yLabel = SkinScaled(125);
  text->DrawPlainText(u"y=", yLabel, y);
  text->DrawNumber(ShownValue(found_.y), 4, yLabel + text->GetTextWidth(u"y=") + 1, y);
}

void PlotView2D::DrawPointList(const std::vector<Point>& points, uint32_t color, int selectedPoint) const {
  const int32_t radius = SkinScaled(5);
  for (const Point& p : points) DrawCircle(p.x, p.y, radius, color);
  if (selectedPoint >= 0 && static_cast<size_t>(selectedPoint) < points.size()) {
    const Point& p = points[static_cast<size_t>(selectedPoint)];
    const int32_t half = SkinScaled(6);
    DrawBox(p.x - half, p.y - half, 2 * half, 2 * half, kSelectionColor, 1, kNoFill);
  }
}

}  // namespace qm
