/*
 * A gallery screen that places a program bar, a tab bar, two copies of the 2D plot tool bar, a
 * vertical column of cells and the menu bar. It shows what they did in two labels whose captions
 * are rebuilt on every Draw. A pen-down goes to the menu bar first, then to the program bar, the
 * tabs and the tool bars, and the first one to take it ends the search. Pen-ups count close
 * requests, and pen moves reach only the menu bar.
 */
#include "BarsScreen.h"

#include <array>

#include "BarsLayout.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/TabControl.h"
#include "ui/bars/ToolBar.h"
#include "ui/controls/Label.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace bars;

// The grapher's 2D plot tool bar: blank, centre, three drag modes in one
// group (moving latched), blank, four find toggles, blank, close; 24 cells
// with the small skin on a 480-wide screen.
ToolBar MakePlotBar(std::array<bool, 4>& findFlags) {
  ToolBar bar;
  // -1 marks a blank cell.
  const int32_t icons[] = {-1, 0, 1, 2, 3, -1, 6, 7, 8, 9, -1};
  for (int32_t icon : icons) bar.AddCell(icon);
  // The close cell sits at 23 (24 cells) with the low-res skin on VGA, and at 11 otherwise.
  const int32_t closeCell = gLowResSkinOnVga ? 23 : 11;
  while (bar.GetCellCount() <= closeCell) bar.AddCell();
  bar.SetInactive(0, 0);
  bar.SetInactive(5, 5);
  // This range is empty of icons, from cell 10 up to the cell before close.
  bar.SetInactive(10, closeCell - 1);
  bar.SetCloseCell(closeCell);
  // Cells 2 to 4 form one group, with cell 4 (moving) latched; the column passes -1 for none
  // latched.
  bar.AddGroup(2, 4, 4);
  for (int32_t j = 0; j < 4; ++j) bar.GetCell(6 + j)->BindFlag(&findFlags[static_cast<size_t>(j)]);
  return bar;
}

class BarsScreen : public GalleryScreen {
public:
  // findFlags_ is declared before plotBar_, so it already exists when MakePlotBar binds to it.
  // copyBar_ is copied only after plotBar_ is built.
  BarsScreen(int32_t screenWidth, int32_t screenHeight) : plotBar_(MakePlotBar(findFlags_)), copyBar_(plotBar_) {
    tabs_.captions.assign(std::begin(kTabCaptions), std::end(kTabCaptions));
    tabs_.SetPosition(0, gSkinSpacing);
    plotBar_.SetPosition(0, SkinScaled(kPlotBarY));
    // The copy keeps the cells and groups and gets flags of its own.
    for (int32_t j = 0; j < 4; ++j) copyBar_.GetCell(6 + j)->BindFlag(&copyFlags_[static_cast<size_t>(j)]);
    copyBar_.SetPosition(0, SkinScaled(kCopyBarY));
    column_.vertical = true;
    for (int32_t icon : kColumnIcons) column_.AddCell(icon);
    column_.AddGroup(0, kColumnCells - 1, -1);
    // The column's right edge meets the screen's right edge.
    column_.SetPosition(screenWidth - column_.cellWidth, SkinScaled(kColumnY));
    status_.SetPosition(SkinScaled(kStatusX), SkinScaled(kStatusY));
    menuStatus_.SetPosition(SkinScaled(kStatusX), SkinScaled(kStatusY + kStatusPitch));
    menuBar_.SetPosition(0, screenHeight - menuBar_.GetHeight());
    // The input pad is shown and expanded, so it stands beside the bars.
    gInputPadHidden = false;
    gInputPadCollapsed = false;
  }

  void Draw() override {
    tabs_.Draw();
    plotBar_.Draw();
    copyBar_.Draw();
    column_.Draw();
    status_.caption = BarsStatus(programBar_.GetSelectedProgram(), tabs_.GetSelected(), lastCell_);
    status_.Draw();
    menuStatus_.caption = MenuStatus(menuHit_, menuRow_, closes_);
    menuStatus_.Draw();
    // The program bar and the menu bar are drawn last, over anything drawn before them.
    programBar_.Draw();
    menuBar_.Draw();
  }

  void OnPenDown(const Point& point) override {
    if (menuBar_.OnPenDown(point)) {
      TakeMenuHit();
      return;
    }
    if (programBar_.OnPenDown(point)) return;
    if (tabs_.OnPenDown(point)) return;
    for (ToolBar* bar : {&plotBar_, &copyBar_, &column_}) {
      if (bar->OnPenDown(point)) {
        // lastCell_ records whichever bar took the press.
        lastCell_ = bar->GetLastPressed();
        return;
      }
    }
  }

  void OnPenUp(const Point& point) override {
    if (menuBar_.OnPenUp(point)) {
      TakeMenuHit();
      return;
    }
    // A close is counted only when the program bar takes the pen-up and also hands over a close
    // request.
    if (programBar_.OnPenUp(point) && programBar_.TakeCloseRequest()) ++closes_;
    for (ToolBar* bar : {&plotBar_, &copyBar_}) {
      // Only the two plot bars have a close button; the column is not asked.
      if (bar->closeButton.OnPenUp(point)) ++closes_;
    }
  }

  void OnPenMove(const Point& point) override { menuBar_.OnPenMove(point); }

private:
  // menuRow_ changes only on File or Edit hits. Any other hit keeps the last row.
  void TakeMenuHit() {
    menuHit_ = menuBar_.GetLastHit();
    if (menuHit_ == MenuBar::kHitFile) menuRow_ = menuBar_.GetFileMenu().GetHighlightedRow();
    if (menuHit_ == MenuBar::kHitEdit) menuRow_ = menuBar_.GetEditMenu().GetHighlightedRow();
  }

  ProgramBar programBar_;
  TabControl tabs_;
  std::array<bool, 4> findFlags_{};
  std::array<bool, 4> copyFlags_{};
  ToolBar plotBar_;
  ToolBar copyBar_;
  ToolBar column_;
  Label status_;
  Label menuStatus_;
  MenuBar menuBar_;
  // These stay at -1 until the first press or menu hit.
  int32_t lastCell_ = -1;
  int32_t menuHit_ = -1;
  int32_t menuRow_ = -1;
  int32_t closes_ = 0;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeBarsScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<BarsScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
