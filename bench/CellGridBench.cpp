// A frame of the data editor's grid: CellGrid::Draw of a list set with 8
// visible columns on the VGA back buffer, with the skin's font. The budget
// is 1 ms a frame. Only the visible rows of the visible columns are laid
// out and drawn, so 40 rows a column and 4,000 cost the same, and a frame
// allocates nothing ("allocs_per_frame" counts every allocation made while
// drawing). "PlainVisibleCells" is the floor: the same cell texts drawn as
// plain runs at the same places, with no grid around them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/VgaScreen.h"
#include "bench/support/AllocationCount.h"
#include "ui/controls/Slider.h"
#include "ui/grid/CellGrid.h"
#include "ui/textbox/TextBox.h"

namespace qm {
namespace {

constexpr int kWidth = bench::VgaScreen::kWidth;
constexpr int32_t kGridY = 36;
constexpr int32_t kGridHeight = 560;
constexpr int32_t kColumns = 8;

// The shared screen with the VGA scroll bars.
struct GridScreen : bench::VgaScreen {
  GridScreen() {
    Slider::SetHorizontalSkins(new Sprite(&context, &pack, u"/vga/ScrollBar.png", 1),
                               new Sprite(&context, &pack, u"/vga/Slider.png", 1), 2);
    Slider::SetVerticalSkins(new Sprite(&context, &pack, u"/vga/VerticalScrollBar.png", 1),
                             new Sprite(&context, &pack, u"/vga/VerticalSlider.png", 1), 4);
  }
  ~GridScreen() { Slider::FreeSkins(); }
};

std::u16string CellText(int32_t column, int32_t row) {
  const std::string text = std::to_string(column * 1000 + row) + "." + std::to_string(row % 97);
  return std::u16string(text.begin(), text.end());
}

// A list set of 8 columns of rows values each, 8 columns visible, with a
// focused cell in view, after the few frames that settle its layout.
void FillGrid(CellGrid& grid, int32_t rows, bool middle) {
  grid.Reset(kWidth, kGridHeight);
  grid.SetVisibleColumns(kColumns);
  grid.SetPosition(0, kGridY);
  grid.AddColumns(kColumns);
  grid.AddRows(rows);
  for (int32_t c = 0; c < kColumns; ++c)
    for (int32_t r = 0; r < rows; ++r) grid.columns[c][r + 1].caption = CellText(c, r);
  // AddRows appends after each entry cell: put the entry cells last again.
  for (std::vector<TextBox>& column : grid.columns) std::rotate(column.begin(), column.begin() + 1, column.end());
  for (int frame = 0; frame < 3; ++frame) grid.Draw();
  if (middle) grid.verticalBar.SetPosition(grid.verticalBar.GetCount() / 2);
  for (int frame = 0; frame < 3; ++frame) grid.Draw();
  SetFocusedTextBox(grid.GetCell(3, grid.verticalBar.GetPosition() + 2));
  for (int frame = 0; frame < 3; ++frame) grid.Draw();
}

void GridDraw(benchmark::State& state, int32_t rows, bool middle) {
  GridScreen screen;
  CellGrid grid;
  FillGrid(grid, rows, middle);
  const int64_t before = bench::AllocationCount();
  for (auto _ : state) {
    grid.Draw();
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  int32_t first = 0, end = 0;
  grid.GetVisibleRowRange(0, first, end);
  state.counters["drawn_rows"] = end - first;
}

void Grid8By40(benchmark::State& state) { GridDraw(state, 40, false); }
void Grid8By4000InTheMiddle(benchmark::State& state) { GridDraw(state, 4000, true); }

// The floor: the texts of the cells the grid shows, drawn where it draws
// them, as plain runs.
void PlainVisibleCells(benchmark::State& state) {
  GridScreen screen;
  CellGrid grid;
  FillGrid(grid, 40, false);
  struct Run {
    std::u16string text;
    int32_t x, y;
  };
  std::vector<Run> runs;
  for (int32_t c = 0; c < kColumns; ++c) {
    int32_t first = 0, end = 0;
    grid.GetVisibleRowRange(c, first, end);
    for (int32_t r = first; r < end; ++r) {
      const TextBox& cell = grid.columns[c][r];
      runs.push_back(Run{cell.caption, cell.x + 2, cell.y});
    }
  }
  for (auto _ : state) {
    for (const Run& run : runs) screen.renderer->DrawPlainText(run.text, run.x, run.y);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(Grid8By40)->Unit(benchmark::kMicrosecond);
BENCHMARK(Grid8By4000InTheMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainVisibleCells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
