#pragma once
// The data editor run through the screen host in one skin, as a user drives
// it: the program bar's cells, the tabs, the File menu's rows, the name
// dialog with its sliders and buttons, the Options page's buttons and the
// grid's cells, all placed from the skin's images; the files and the
// calculator's history a run leaves behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/tools/HistoryFileTexts.h"
#include "tests/ui/frame/ProcessSupport.h"
#include "tests/ui/gallery/GalleryTestSupport.h"

namespace qm::test {

inline constexpr char kDataFolder[] = "My Documents/Velmorant";
// The colour of the dialog's message line (0x00BBGGRR).
inline constexpr uint32_t kMessageRed = 0x0000FF;

// One grid record as the editor saves it: the title, the place and size it
// was laid out in, the visible columns and each column's cells (headers
// empty).
struct GridRecord {
  std::string name;
  int32_t y = 0, width = 0, height = 0;
  std::vector<std::vector<std::string>> columns;
};

inline std::string StringLine(const std::string& text) {
  return text.empty() ? "0\n" : std::to_string(text.size()) + "\n" + text + "\n";
}

// A whole file: the records, then the reserved field, page, insert groups,
// slider position 3 and the chooser's selection.
inline std::string GridFile(const std::vector<GridRecord>& grids, int32_t page, int32_t selection) {
  std::string out = std::to_string(grids.size()) + "\n";
  for (const GridRecord& g : grids) {
    out += StringLine(g.name) + "0\n" + std::to_string(g.y) + "\n" + std::to_string(g.width) + "\n" +
           std::to_string(g.height) + "\n4\n" + std::to_string(g.columns.size()) + "\n";
    for (const std::vector<std::string>& column : g.columns) {
      out += "0\n" + std::to_string(column.size()) + "\n";
      for (const std::string& cell : column) out += StringLine(cell);
    }
  }
  return out + "0\n" + std::to_string(page) + "\n0\n0\n0\n3\n" + std::to_string(selection) + "\n";
}

class DataEditorHost : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    tab = &Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
    left = &Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
    bar = &Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
    menuRow = &Image(u"/MenuItem.bmp", u"/vga/MenuItem.png", 2);
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
    track = &Image(u"/SlideBar.bmp", u"/vga/ScrollBar.png", 1);
    verticalTrack = &Image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1);
    pad = &Image(u"/CalculatorButtonPad.bmp", u"/vga/CalculatorButtonPad.png", 1);
  }
  // The files to start with (empty: none) in the data folder.
  AppRun RunHost(const std::string& name, const std::string& script, const std::string& tables = {},
                 const std::string& matrices = {}) {
    return RunProgram(name + "-" + GetParam().screen, script, {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}},
                       [&](const std::filesystem::path& root) {
                         std::filesystem::create_directories(root / kDataFolder);
                         if (!tables.empty()) WriteText(root / kDataFolder / "tables.dat", tables);
                         if (!matrices.empty()) WriteText(root / kDataFolder / "matrix.dat", matrices);
                       });
  }
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t Height() const { return GetParam().height; }
  int32_t BarHeight() const { return U(18); }
  int32_t TabBottom() const { return BarHeight() + tab->GetHeight(); }
  static std::string Tap(int32_t x, int32_t y) { return "tap " + Point2(x, y) + "\nframes 1\n"; }

  // The program bar: 0 the calculator, 3 the data editor; 11 the close box.
  std::string TapCell(int32_t c) const {
    return Tap(c * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9));
  }
  std::string TapProgram(int32_t program) const { return TapCell(program + 1); }
  // The last line of a script: nothing may follow the close.
  std::string TapCloseBox() const {
    return "tap " + Point2(11 * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9)) + "\n";
  }
  std::string TapTab(int32_t i) const {
    return Tap(left->GetFrameWidth() + i * tab->GetFrameWidth() + tab->GetFrameWidth() / 2,
               BarHeight() + tab->GetHeight() / 2);
  }
  // The menu bar's titles: 0 File, 3 the action button.
  std::string TapTitle(int32_t i) const {
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return Tap(i * title + title / 2, Height() - bar->GetHeight() / 2);
  }
  // Rows of the data editor's four-row File menu: 0 "New List Set...",
  // 1 "New Matrix...", 2 "Save All", 3 "Exit".
  std::string PickFileRow(int32_t row) const {
    const int32_t rowHeight = menuRow->GetHeight();
    const int32_t top = Height() - bar->GetHeight() - 4 * rowHeight + 10 + row * (rowHeight - 2);
    return TapTitle(0) + Tap(U(30), top + rowHeight / 2);
  }
  // The calculator's row solved with the action button.
  std::string Solve(const std::string& input) const { return "type " + input + "\n" + TapTitle(3); }

  // The name dialog.
  std::string TapSave() const { return Tap(U(40) + button->GetFrameWidth() / 2, U(136) + button->GetHeight() / 2); }
  std::string TapCancel() const {
    return Tap(U(200) - button->GetFrameWidth() / 2, U(136) + button->GetHeight() / 2);
  }
  // One position up on the slider whose top is at y (the track's right end).
  std::string StepSlider(int32_t y) const { return Tap(Width() - U(6), y + track->GetHeight() / 2); }
  static std::string Erase(size_t characters) {
    std::string out;
    for (size_t i = 0; i < characters; ++i) out += "press backspace\n";
    return out;
  }
  // A new list set of that many lists, or a matrix of rows x columns, made
  // through the File menu and the dialog (both sliders start at 2).
  std::string NewListSet(const std::string& name, int32_t lists) const {
    std::string out = PickFileRow(0) + "type " + name + "\n";
    for (int32_t n = 2; n < lists; ++n) out += StepSlider(U(105));
    return out + TapSave();
  }
  std::string NewMatrix(const std::string& name, int32_t rows, int32_t columns) const {
    std::string out = PickFileRow(1) + "type " + name + "\n";
    for (int32_t n = 2; n < columns; ++n) out += StepSlider(U(77));
    for (int32_t n = 2; n < rows; ++n) out += StepSlider(U(115));
    return out + TapSave();
  }
  int32_t MessageY() const { return U(136) + button->GetHeight() + 4; }
  bool ShowsMessage(const DecodedImage& shot, std::u16string_view text) {
    TextLook look;
    look.color = kMessageRed;
    look.background = 0;
    return ShowsTextLike(shot, 5, MessageY(), text, look);
  }

  // The Options page's buttons: 0 Copy, 1 Rename, 2 Delete.
  std::string TapOptionsButton(int32_t i) const {
    const int32_t ys[3] = {72, 117, 162};
    return Tap(U(5) + button->GetFrameWidth() / 2, U(ys[i]) + button->GetHeight() / 2);
  }
  // The prompt's "Yes": the first of its two buttons, found on the shot
  // below the band's top (100 in both skins).
  std::string TapPromptYes(const DecodedImage& shot) {
    const int32_t x = (Width() - 2 * button->GetFrameWidth()) / 3;
    for (int32_t y = 100; y + button->GetHeight() <= shot.height; ++y)
      if (BestFrame(shot, x, y, *button).share > 0.9)
        return Tap(x + button->GetFrameWidth() / 2, y + button->GetHeight() / 2);
    ADD_FAILURE() << "no Yes button on the shot";
    return "";
  }

  // Cell (column, row) of the edited grid when it shows that many columns
  // (at most the four visible ones) across the width left of its scroll bar.
  int32_t RowHeight() const { return font_->GetLineHeight() + 2; }
  std::string TapGridCell(int32_t column, int32_t row, int32_t shownColumns) const {
    const int32_t columnWidth = GridWidth() / shownColumns;
    return Tap(column * columnWidth + columnWidth / 2, TabBottom() + (row + 1) * RowHeight() + 2 + RowHeight() / 2);
  }
  int32_t GridWidth() const { return Width() - verticalTrack->GetFrameWidth(); }
  // A grid's record fields as the Editor page last laid it out: under the
  // tabs down to the key pad, which that page shows.
  GridRecord Record(const std::string& name, std::vector<std::vector<std::string>> columns) const {
    const int32_t padTop = Height() - bar->GetHeight() - pad->GetHeight();
    return GridRecord{name, TabBottom(), GridWidth(), padTop - TabBottom(), std::move(columns)};
  }

  // White text over the screen's black, at the left margin.
  bool ShowsWhite(const DecodedImage& shot, int32_t x, int32_t y, std::u16string_view text) {
    TextLook look;
    look.background = 0;
    return ShowsTextLike(shot, x, y, text, look);
  }
  int32_t LabelY() const { return TabBottom() + 8; }
  bool ShowsLabel(const DecodedImage& shot, std::u16string_view text) { return ShowsWhite(shot, U(5), LabelY(), text); }
  static std::string File(const AppRun& run, const char* name) { return ReadText(run.dir / "root" / kDataFolder / name); }
  static bool AllBlack(const DecodedImage& shot, int32_t top, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = 0; x < shot.width; ++x)
        if (shot.pixels[static_cast<size_t>(y * shot.width + x)] != 0) return false;
    return true;
  }

  Sprite* cell = nullptr;
  Sprite* tab = nullptr;
  Sprite* left = nullptr;
  Sprite* bar = nullptr;
  Sprite* menuRow = nullptr;
  Sprite* button = nullptr;
  Sprite* track = nullptr;
  Sprite* verticalTrack = nullptr;
  Sprite* pad = nullptr;
};

inline auto SkinName = [](const auto& info) { return std::string(info.param.vga ? "vga" : "small"); };

}  // namespace qm::test
