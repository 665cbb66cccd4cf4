#pragma once
// The controls' fixture with the list's class images: the tool-bar icon
// strip (16 x 14) as the list icons, so rows are 16 high with the small
// skin; a 240-wide bar as the selector; a small header image; the vertical
// scroll bar. A grid of text columns stands in for the data editor.

#include <string>
#include <vector>

#include "math/variables/CellGridSource.h"
#include "math/variables/VariableTable.h"
#include "tests/ui/controls/ControlTestSupport.h"
#include "ui/lists/MenuList.h"

namespace qm::test {

// A rectangle as {left, top, right, bottom}, for comparisons.
inline std::vector<int32_t> Edges(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The data editor's list-set grid as the variable table reads it.
class TextColumns : public CellGridSource {
public:
  explicit TextColumns(std::vector<std::vector<std::u16string>> cells) : columns(std::move(cells)) {}
  int GetCellCount(int column) const override {
    return column >= 0 && column < GetColumnCount() ? static_cast<int>(columns[static_cast<size_t>(column)].size())
                                                    : 0;
  }
  int GetColumnCount() const override { return static_cast<int>(columns.size()); }
  std::u16string_view GetCellText(int column, int row) const override {
    return columns[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }
  std::vector<std::vector<std::u16string>> columns;
};

class ListTest : public ControlTest {
protected:
  static constexpr uint32_t kSelectorTag = kTrackTag;
  static constexpr uint32_t kHeaderTag = kThumbTag;

  void SetUp() override {
    ControlTest::SetUp();
    MenuList::SetSkin(Strip("/Track.png"), Strip("/Thumb.png"));
    MenuList::SetIconStrip(Strip("/Icons.png"));
    Slider::SetVerticalSkins(Strip("/VTrack.png"), Strip("/VThumb.png"), 2);
    gEvalVariables = &table;
  }
  void TearDown() override {
    MenuList::FreeSkins();
    gEvalVariables = nullptr;
    ControlTest::TearDown();
  }

  // A list at (x, y) of the size with rows "Row 0" .. "Row n-1", icon 3.
  static void Fill(MenuList& list, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      const std::string text = "Row " + std::to_string(i);
      MenuList::AddItem(list.items, std::u16string(text.begin(), text.end()), 3);
    }
  }
  static void Place(MenuList& list, int32_t x, int32_t y, int32_t w, int32_t h) {
    list.SetPosition(x, y);
    list.SetSize(w, h);
  }
  // Down, then up, as the shell delivers them.
  static bool Tap(Widget& w, int32_t x, int32_t y) {
    gPenDown = true;
    gLastPenPoint = Point{x, y};
    w.OnPenDown(Point{x, y});
    gPenDown = false;
    return w.OnPenUp(Point{x, y});
  }
  // Whether the selector bar shows at column 150 on the row drawn at top.
  bool BarOnRow(int32_t rowTop) const { return target.At(150, rowTop + 1) != 0; }

  ComplexVariableTable table;
};

}  // namespace qm::test
