/*
 * Keeps the Graphs tab's two icon strips, one for 2D graphs and one for 3D graphs, in step with
 * their graph lists. Each strip shows one page of graph cells, with paging arrows only when the
 * list runs past a page, and a latch on the selected graph. RefreshStrip rebuilds icons and
 * enabled states from a GraphSide's first, page and selected fields on every call. StripPenDown
 * turns a tap into a selection, a page turn or an add-menu toggle, then refreshes. SideOf tells
 * the strips apart by address, so only the screen's own strip2D and strip3D map to their sides.
 */
#include "graph/screen/GraphScreen.h"

namespace qm {

using namespace graphscreen;

namespace {

// The shared icon strip's frame for each 2D kind (3 is never made) and
// each 3D type.
constexpr int32_t kIcons2D[] = {15, 16, 17, -1, 33, 34, 35, 36};
constexpr int32_t kIcons3D[] = {18, 19, 20, 21};

// A type outside the table gives -1, the same as a table entry of -1. For example, type 9 of the
// 2D table has no icon.
template <typename Table>
int32_t IconOf(const Table& icons, int type) {
  return type >= 0 && type < static_cast<int>(std::size(icons)) ? icons[type] : -1;
}

}  // namespace

GraphSide& GraphScreen::SideOf(const ToolBar& strip) { return &strip == &strip3D ? side3D : side2D; }

void GraphScreen::RefreshStrip(ToolBar& strip, const GraphSide& side, int32_t count, bool threeD) {
  // The cell indexes below assume the full set of cells, so a strip not yet built is left as it
  // is.
  if (strip.GetCellCount() < kStripCells) return;
  // There are at most two pages. The previous arrow shows only on page 1 and the next arrow only
  // on page 0, and neither shows for a list that fits one page.
  const bool paged = count > GraphSide::kGraphsPerPage;
  strip.GetCell(kCellPreviousPage)->iconIndex = paged && side.page == 1 ? kIconPreviousPage : -1;
  strip.GetCell(kCellNextPage)->iconIndex = paged && side.page == 0 ? kIconNextPage : -1;
  for (int32_t cell = kCellFirstGraph; cell <= kCellLastGraph; ++cell) {
    // The cell's offset from the first graph cell is added to the page's first index. With first =
    // 8, the third graph cell shows graph 10.
    const int32_t index = side.first + cell - kCellFirstGraph;
    IconButton& button = *strip.GetCell(cell);
    button.enabled = index < count;
    button.iconIndex = -1;
    if (!button.enabled) continue;
    button.iconIndex = threeD ? IconOf(kIcons3D, TypeOf3D(index)) : IconOf(kIcons2D, graphs2D.GetGraph(index)->GetKind());
  }
  // A selection of 10 with first = 8 maps to the third graph cell. A selection off the page, or
  // past the list, leaves no cell latched.
  const int32_t selectedCell = side.selected - side.first + kCellFirstGraph;
  const bool onPage = side.selected < count && selectedCell >= kCellFirstGraph && selectedCell <= kCellLastGraph;
  // Only a change of the latch touches the cells, so a press keeps showing.
  const IconButton* latched = nullptr;
  for (int32_t cell = kCellFirstGraph; cell <= kCellLastGraph; ++cell)
    if (!strip.GetCell(cell)->raised) latched = strip.GetCell(cell);
  const IconButton* wanted = onPage ? strip.GetCell(selectedCell) : nullptr;
  // A wanted cell of -1 clears the group's latch.
  if (latched != wanted) strip.SelectInGroup(stripGroup, onPage ? selectedCell : -1);
}

void GraphScreen::RefreshIcons2D() { RefreshStrip(strip2D, side2D, graphs2D.Count(), false); }

void GraphScreen::RefreshIcons3D() { RefreshStrip(strip3D, side3D, Count3D(), true); }

void GraphScreen::ShowPage(ToolBar& strip, int32_t count, int32_t page, bool takeFocus) {
  GraphSide& side = SideOf(strip);
  // Page 1 exists only for a list of more than eight.
  side.ShowPageIndex(count > GraphSide::kGraphsPerPage && page == 1 ? 1 : 0);
  if (&strip == &strip3D) {
    // Turning the page moves the selection to the page's first graph.
    SelectGraph3D(side.first, takeFocus);
    RefreshIcons3D();
  } else {
    SelectGraph2D(side.first, takeFocus);
    RefreshIcons2D();
  }
}

bool GraphScreen::StripPenDown(ToolBar& strip, const Point& point) {
  // A tap outside the strip returns false so the caller can try its other controls.
  if (!strip.OnPenDown(point)) return false;
  GraphSide& side = SideOf(strip);
  const bool threeD = &strip == &strip3D;
  const int32_t count = threeD ? Count3D() : graphs2D.Count();
  const int32_t cell = strip.GetLastPressed();
  const bool paged = count > GraphSide::kGraphsPerPage;
  if (cell >= kCellFirstGraph && cell <= kCellLastGraph) {
    const int32_t index = side.first + cell - kCellFirstGraph;
    if (threeD) {
      SelectGraph3D(index);
    } else {
      SelectGraph2D(index);
    }
  } else if (cell == kCellNextPage && paged && side.page == 0) {
    ShowPage(strip, count, 1);
  } else if (cell == kCellPreviousPage && paged && side.page == 1) {
    ShowPage(strip, count, 0);
  } else if (cell == kCellAdd) {
    // The cell has flipped the side's flag.
    if (threeD) {
      side.addMenuOpen ? menu3D.Open() : menu3D.Close();
    } else {
      side.addMenuOpen ? OpenAddMenus2D() : CloseAddMenus2D();
    }
  }
  // Whatever the tap did, the latch follows the selection.
  RefreshStrip(strip, side, count, threeD);
  return true;
}

void GraphScreen::OpenAddMenus2D() {
  // The flag and both 2D menus change together, because the "+" cell's state and the drawing both
  // read the flag.
  side2D.addMenuOpen = true;
  equationMenu.Open();
  statMenu.Open();
}

void GraphScreen::CloseAddMenus2D() {
  side2D.addMenuOpen = false;
  equationMenu.Close();
  statMenu.Close();
}

// Both sides' add menus close, whichever side is shown.
void GraphScreen::CloseMenus() {
  CloseAddMenus2D();
  side3D.addMenuOpen = false;
  menu3D.Close();
}

}  // namespace qm
