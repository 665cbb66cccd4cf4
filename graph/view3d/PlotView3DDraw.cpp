// The 3D view's frame: the drag, the graphs, the clock, the axes and the
// zoom read-out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "graph/engine3d/Rasterizer.h"
#include "graph/view3d/PlotView3D.h"
#include "math/format/FormatNumber.h"
#include "ui/draw/Draw.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// A pan moves the camera 1/16 unit a pixel.
constexpr int64_t kPanPerPixel = (int64_t{1} << kFixedShift) >> 4;

constexpr uint32_t kReadoutBorder = 0xC8C8C8;
constexpr int kReadoutDecimals = 5;

// Clamps into the int32 range, for example 3,000,000,000 becomes 2,147,483,647, so a long drag
// added to a saved value cannot wrap.
int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The read-out's texts per axis: min, then max.
constexpr const char16_t* kReadoutNames[3][2] = {
    {u"Xmin= ", u"Xmax= "}, {u"Ymin= ", u"Ymax= "}, {u"Zmin= ", u"Zmax= "}};

}  // namespace

// True only while the clock runs unpaused; Draw rebuilds such graphs right after drawing them.
bool PlotView3D::RebuiltByAnimation(const Graph3D& graph) const {
  return graph.IsAnimated() && running && !paused;
}

// The step d comes from the current span but is applied to the saved windows. For example, with
// height 200, dy 40 and span 20, d = 20 / 200 * 40 * 0.5 = 2, so saved (-10, 10) becomes (-12,
// 12). A downward drag widens the windows and an upward drag narrows them.
bool PlotView3D::ZoomWindows(int32_t dy) {
  // Each frame widens by a share of the current span: at a drag of a view
  // height or more that share reaches the whole span and the spans would
  // grow (or swing) without bound.
  const double h = height_;
  // The height check also keeps h from being zero in the division below.
  if (height_ <= 0 || std::abs(static_cast<int64_t>(dy)) >= height_) return false;
  AxisWindows3D next = windows;
  for (size_t k = 0; k < 3; ++k) {
    const double d = (windows[k].max - windows[k].min) / h * dy * 0.5;
    next[k].min = savedWindows_[k].min - d;
    next[k].max = savedWindows_[k].max + d;
    const double span = next[k].max - next[k].min;
    const double savedSpan = savedWindows_[k].max - savedWindows_[k].min;
    // Narrowing a span of 2 by d = -1.5 on each end gives -1, whose sign differs from the saved
    // span, so the frame is refused.
    if (!std::isfinite(span) || span == 0.0 || (span > 0.0) != (savedSpan > 0.0)) return false;
  }
  // UpdateMapping reads windows, so the new ones go in first; on failure the old ones come back
  // and windows and mapping stay in step.
  const AxisWindows3D before = windows;
  windows = next;
  if (UpdateMapping()) return true;
  windows = before;
  return false;
}

void PlotView3D::Draw() {
  if (!enabled) return;
  // The target's size is taken only when both dimensions are still zero.
  if (width_ == 0 && height_ == 0) {
    width_ = GetTargetWidth();
    height_ = GetTargetHeight();
  }
  SetRasterClip(GetRect());

  // moved_ is required because start_ is only set by the first move of this drag.
  if (dragActive_ && dragEnabled && moved_) {
    const int64_t dx = int64_t{current_.x} - start_.x;
    const int64_t dy = int64_t{current_.y} - start_.y;
    switch (dragMode) {
      case DragMode3DRotate:
        rotation_[0] = Saturate(savedRotationX_ + dy);
        rotation_[1] = Saturate(savedRotationY_ + dx);
        break;
      case DragMode3DPanXY:
        // Each pixel is 1/16 unit, so a 32-pixel drag moves the camera 2 units; dy is subtracted
        // so that an upward drag raises the camera.
        camera_[0] = Saturate(savedCamera_[0] + dx * kPanPerPixel);
        camera_[1] = Saturate(savedCamera_[1] - dy * kPanPerPixel);
        break;
      case DragMode3DPanXZ:
        camera_[0] = Saturate(savedCamera_[0] + dx * kPanPerPixel);
        camera_[2] = Saturate(savedCamera_[2] - dy * kPanPerPixel);
        break;
      case DragMode3DZoomWindow:
        if (ZoomWindows(Saturate(dy))) {
          // Graphs the animation rebuilds after drawing them take the new
          // mapping there; every other one (a finished run's too) now.
          for (auto& graph : graphs) {
            if (graph->IsEnabled() && graph->IsValid() && !RebuiltByAnimation(*graph)) BuildGraph(*graph);
          }
        }
        break;
      default:
        break;
    }
  }

  // Animated graphs are drawn with the vertices built last frame, then rebuilt at the current T
  // for the next one.
  for (auto& graph : graphs) {
    if (!graph->IsEnabled()) continue;
    graph->RenderAt(camera_, rotation_);
    if (RebuiltByAnimation(*graph)) BuildGraph(*graph);
  }

  // A pause stops the clock here; Advance runs only while running and not paused.
  if (paused) {
    running = false;
  } else if (running) {
    Advance();
  }

  DrawAxes();
  if (dragMode == DragMode3DZoomWindow) DrawZoomReadout();
  ResetRasterClip();
}

void PlotView3D::DrawAxes() {
  if (axisMode != AxisMode3DLines) return;
  for (size_t axis = 0; axis < 3; ++axis) {
    if (!axisShown[axis]) continue;
    const uint32_t color = labelColors[axis];
    if (labelsShown) {
      for (size_t i = axis * 2; i < axis * 2 + 2; ++i) {
        Transform3D& t = labels_[i].transform;
        t.color1 = t.color2 = color;
        t.position = camera_;
        t.rotation = rotation_;
        labels_[i].Draw();
      }
    }
    Polyline3D& line = axisLines_[axis];
    line.transform.position = camera_;
    line.transform.rotation = rotation_;
    line.transform.color1 = line.transform.color2 = color;
    line.TransformAndDraw();
  }
}

void PlotView3D::DrawZoomReadout() {
  if (textRenderer_ == nullptr) return;
  const int32_t lineHeight = textRenderer_->GetLineHeight();
  // The box spans the full width with one pixel extra on each side and is three text lines tall.
  DrawBox(-1, y_ - 1, GetTargetWidth() + 2, 3 * lineHeight + 2, kReadoutBorder, 1, 0x000000);
  // On the VGA skin the max column and the clip width are twice their other values.
  const int32_t maxColumn = gVgaSkin ? 244 : 122;
  const int32_t clipWidth = gVgaSkin ? 180 : 90;
  constexpr int32_t kMinColumn = 5;
  // The renderer's colour is saved here and put back after the three rows, so callers find it as
  // they left it.
  const uint32_t savedColor = textRenderer_->GetColor();
  std::u16string text;
  for (size_t k = 0; k < 3; ++k) {
    const int32_t row = y_ + 2 + static_cast<int32_t>(k) * lineHeight;
    textRenderer_->SetColor(labelColors[k]);
    text = kReadoutNames[k][0];
    AppendNumber(text, windows[k].min, kReadoutDecimals, true);
    textRenderer_->DrawTextClipped(text, kMinColumn, row, clipWidth);
    text = kReadoutNames[k][1];
    AppendNumber(text, windows[k].max, kReadoutDecimals, true);
    textRenderer_->DrawTextClipped(text, maxColumn, row, clipWidth);
  }
  textRenderer_->SetColor(savedColor);
}

}  // namespace qm
