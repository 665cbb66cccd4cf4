#pragma once
// The selected 3D graph's appearance on the Graphs tab: the widget itself is
// a small swatch showing the graph's fill style in its colours, with the
// draw mode's name beside it. A tap on it opens a panel over the key-pad
// area with the draw mode, "Lighting", the fill style, up to four colour
// selectors and a spinning preview cube. While open, the panel writes its
// settings into the graph every frame; the draw mode takes effect at once,
// the faces follow it at the next plot.
//
// Without a graph (none selected, as after a file is read) the pop-up draws
// from its own state and writes nothing. While a colour palette is open,
// its selector takes the pen before every control beneath the palette.

#include <array>
#include <cstdint>

#include "graph/controls/FillStylePicker.h"
#include "graph/graph3d/CubeMesh3D.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/widget/Widget.h"

namespace qm {

class Graph3D;

// The radio items in their order.
enum RenderModeItem : int32_t {
  RenderModePoints = 0,
  RenderModeLines = 1,
  RenderModePolygons = 2,
};

class RenderOptionsPopup : public Widget {
public:
  // Closed, "Polygons", "Lighting" ticked, laid out for the skin in use.
  RenderOptionsPopup();

  // The graph's fill style, colours, lighting and draw mode into the
  // controls; nothing without a graph.
  void Load(const Graph3D* graph);
  // Every frame while the Graphs tab shows a 3D graph (null: none selected).
  // The swatch shows and takes taps only while visible; an open panel
  // shows either way.
  void Draw(Graph3D* graph);
  // Always false: the tap is never reported as taken.
  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  bool OnPenMove(const Point& point) override;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  // The draw mode of a radio item, and the item of a draw mode (-1 for a
  // value that is none of the three).
  static int32_t DrawModeOfItem(int32_t item);
  static int32_t ItemOfDrawMode(int32_t mode);

  // For the tutorials and the tests.
  Rect GetSwatchRect() const { return GetRect(); }
  const FillStylePicker& Picker() const { return picker_; }
  Rect GetPickerRect() const { return picker_.GetRect(); }
  bool IsPickerOpen() const { return picker_.IsOpen(); }
  // Selector k of 1…4.
  const ColorSelector& Selector(int k) const { return selectors_[static_cast<size_t>(k - 1)]; }
  Rect GetColorSelectorRect() const { return selectors_[0].GetRect(); }
  bool IsColorSelectorOpen() const { return selectors_[0].IsOpen(); }
  const RadioButtonGroup& Modes() const { return modes_; }
  // The tutorials open, pick and colour here as the user's taps do; the
  // open panel's draw hands the values to the graph.
  FillStylePicker& EditPicker() { return picker_; }
  // Null for k outside 1…4.
  ColorSelector* EditSelector(int k) { return k >= 1 && k <= 4 ? &selectors_[static_cast<size_t>(k - 1)] : nullptr; }
  const CheckBox& Lighting() const { return lighting_; }
  const CloseButton& CloseBox() const { return close_; }
  const CubeMesh3D& Cube() const { return cube_; }
  const Label& Caption() const { return caption_; }

private:
  // The controls under the key pad's top, which the shell may move.
  void Layout();
  // How many colour selectors the fill style uses: 1, 2 or 4.
  int SelectorsShown() const;
  void DrawSwatch();
  void DrawPanel(Graph3D* graph);

  FillStylePicker picker_;
  std::array<ColorSelector, 4> selectors_;
  RadioButtonGroup modes_;
  FillStylePicker painter_;
  CheckBox lighting_;
  CubeMesh3D cube_;
  Label caption_;
  bool open_ = false;
  CloseButton close_;
};

}  // namespace qm
