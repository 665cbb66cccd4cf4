#pragma once
// Cell grids with the small skin's own font and scroll bars (from the built
// resource pack), so that layout numbers are those of the program: rows 15
// high, a vertical bar 10 wide, a horizontal bar 12 high. Drawing goes to a
// 240 x 320 target; no box is focused at the start of a test, and every
// global the grid and its cells read is put back afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/ui/draw/DrawTestSupport.h"
#include "ui/controls/Slider.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitBlend.h"
#include "ui/grid/CellGrid.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {

constexpr KeyList kGridKeys{0x26, 0x28, 0x25, 0x27, 0xC4, 0xC1, 0xC2, 0xC3};

class GridTest : public ::testing::Test {
protected:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kHeight = 320;

  void SetUp() override {
    platform::UseVirtualClock(true);
    ASSERT_EQ(pack.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk)
        << "the build writes app/manifold";
    renderer = std::make_unique<TextRenderer>(&target.context, &pack, u"/Font.bmp", 0xFF00FFu,
                                              ApplicationFontCharacters(), -1, 0xFFFFFF);
    ASSERT_EQ(renderer->GetFontStatus(), kKitOk);
    renderer->SetTarget(&target.surface);
    gTextRenderer = renderer.get();
    Slider::SetHorizontalSkins(new Sprite(&target.context, &pack, u"/SlideBar.bmp", 1),
                               new Sprite(&target.context, &pack, u"/Slider.bmp", 1), 1);
    Slider::SetVerticalSkins(new Sprite(&target.context, &pack, u"/VerticalSlideBar.bmp", 1),
                             new Sprite(&target.context, &pack, u"/VerticalSlider.bmp", 1), 2);
    gFocusedTextBox = nullptr;
    gCurrentCellGrid = nullptr;
    gInsertCellAfter = gInsertRowAfter = gInsertColumnAfter = 0;
  }
  void TearDown() override {
    Slider::FreeSkins();
    gTextRenderer = nullptr;
    gFocusedTextBox = nullptr;
    gCurrentCellGrid = nullptr;
    gInsertCellAfter = gInsertRowAfter = gInsertColumnAfter = 0;
    gModalActive = gPenCaptured = gInputRestricted = gPenDown = false;
    gAllowedInputRect = Rect{};
    gLastPenPoint = Point{};
  }

  // A list set of the given columns at (0, 38) in 240 x 200: each column's
  // texts, then its empty entry cell.
  static void FillListSet(CellGrid& grid, const std::vector<std::vector<std::u16string>>& texts) {
    grid.Reset(240, 200);
    grid.SetPosition(0, 38);
    grid.AddColumns(static_cast<int32_t>(texts.size()));
    for (size_t c = 0; c < texts.size(); ++c) {
      for (size_t r = 0; r < texts[c].size(); ++r) grid.AppendCell(static_cast<int32_t>(c));
      for (size_t r = 0; r < texts[c].size(); ++r) grid.columns[c][r].caption = texts[c][r];
    }
  }
  // A matrix of columns x rows cells "c,r" at (0, 38) in 240 x 200.
  static void FillMatrix(CellGrid& grid, int32_t columnCount, int32_t rowCount) {
    grid.Reset(240, 200);
    grid.SetPosition(0, 38);
    grid.entryCellMode = false;
    grid.AddColumns(columnCount);
    grid.AddRows(rowCount);
    for (int32_t c = 0; c < columnCount; ++c)
      for (int32_t r = 0; r < rowCount; ++r)
        grid.columns[c][r].caption = std::u16string(1, u'0' + c % 10) + u"," + std::u16string(1, u'0' + r % 10);
  }
  // The texts of a column.
  static std::vector<std::u16string> Texts(const CellGrid& grid, int32_t column) {
    std::vector<std::u16string> out;
    for (const TextBox& cell : grid.columns[column]) out.push_back(cell.caption);
    return out;
  }
  // Focuses a cell and draws, as a tap would, so that it is the current cell.
  void Focus(CellGrid& grid, int32_t column, int32_t row) {
    SetFocusedTextBox(grid.GetCell(column, row));
    grid.Draw();
  }
  void ClearTarget() { target.surface.FillArea(nullptr, 0); }

  DrawTarget target{kWidth, kHeight};
  ResourcePack pack;
  std::unique_ptr<TextRenderer> renderer;
};

}  // namespace qm::test
