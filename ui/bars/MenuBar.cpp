/*
 * Draws the bottom menu bar and routes its taps. LayOut recomputes the six rectangles, the mark
 * positions and both menus' anchors from the bar image, the screen width and the orientation on
 * every move, mode change, pen-down and draw, so they follow any change of skin or orientation. A
 * pen-down records the area it hit in lastHit, may flip the pad-fold or keyboard flag, and is
 * passed to both popup menus. Pen-up and pen-move go to the menus only and are ignored while a
 * modal is active. The skin images are file-scope holders that SetSkins and FreeSkins replace for
 * every bar at once.
 */
#include "ui/bars/MenuBar.h"

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

MenuBar* gMenuBar = nullptr;

namespace {

// These images are file-scope, so every MenuBar lays out and draws with the same ones, and a bar
// picks up new ones at its next LayOut or Draw.
ClassImage gBarImage;
ClassImage gKeyboardIcon;
ClassImage gMenuHighlight;
ClassImage gFoldArrows;

// The action title's index in titles and rects, the same value as kHitAction.
constexpr int32_t kTitleAction = 3;
constexpr uint32_t kChevronColor = 0xFFFFFF;

// Falls back to the bar's own width when the target width is zero or negative.
int32_t ScreenWidth(const Widget& bar) {
  const int32_t target = GetTargetWidth();
  return target > 0 ? target : bar.width;
}

// One chevron of the small skin's fold toggle: from (x, tipSide) through
// (x + 3, tipSide + dy) to (x + 6, tipSide).
void DrawChevron(int32_t x, int32_t y, int32_t dy) {
  // A negative dy puts the middle point above the two ends, so the chevron points up; a positive
  // dy points it down.
  DrawLine(x, y, x + 3, y + dy, kChevronColor);
  DrawLine(x + 3, y + dy, x + 6, y, kChevronColor);
}

}  // namespace

// TakeFrameSize comes before SetMode because SetMode already runs LayOut, which needs the bar's
// size.
MenuBar::MenuBar() {
  titles = {u"File", u"Edit", u"", u"Plot"};
  TakeFrameSize(*this, gBarImage.Get());
  SetMode(MenuMode::Grapher);
  LayOut();
}

void MenuBar::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  LayOut();
}

// Only the captions are copied into the menus; FileCommand and EditCommand read the commands from
// the table by the current mode. The offsets must be stored before LayOut, which places the menus
// from them.
void MenuBar::SetMode(MenuMode newMode) {
  mode = newMode;
  const MenuBarMode& row = FindMenuBarMode(newMode);
  fileMenu.items.clear();
  for (const MenuRow& file : row.fileRows) fileMenu.items.emplace_back(file.caption);
  editMenu.items.clear();
  for (const MenuRow& edit : row.editRows) editMenu.items.emplace_back(edit.caption);
  editOffset = row.editOffset;
  fileOffset = row.fileOffset;
  LayOut();
}

// The mode's rows are looked up on each call, so a row index maps to the command whose caption
// SetMode put at that index.
std::optional<MenuCommand> MenuBar::FileCommand(int32_t row) const {
  return CommandOfRow(FindMenuBarMode(mode).fileRows, row);
}

std::optional<MenuCommand> MenuBar::EditCommand(int32_t row) const {
  return CommandOfRow(FindMenuBarMode(mode).editRows, row);
}

Rect MenuBar::GetTitleRect(int32_t i) const {
  return i >= 0 && i < kRectCount ? rects[static_cast<size_t>(i)] : Rect{};
}

void MenuBar::SetTitles(std::u16string_view file, std::u16string_view edit) {
  titles[kHitFile] = file;
  titles[kHitEdit] = edit;
}

void MenuBar::SetActionCaption(std::u16string_view text) { titles[kTitleAction] = text; }

// Answers a reference to a static empty string for any out-of-range index, so the reference stays
// valid.
const std::u16string& MenuBar::GetTitle(int32_t i) const {
  static const std::u16string kNone;
  return i >= 0 && i < static_cast<int32_t>(titles.size()) ? titles[static_cast<size_t>(i)] : kNone;
}

// Draw copies this answer into keyboardShown every frame, so the bar's own flag only decides while
// no keyboard panel exists.
bool MenuBar::IsKeyboardShown() const { return gKeyboardPanel ? gKeyboardPanel->active : keyboardShown; }

void MenuBar::LayOut() {
  TakeFrameSize(*this, gBarImage.Get());
  const int32_t screenWidth = ScreenWidth(*this);
  if (gLandscape) {
    LayOutLandscape(screenWidth);
  } else {
    LayOutPortrait(screenWidth);
  }

  fileMenu.anchor = rects[kHitFile];
  editMenu.anchor = rects[kHitEdit];
  // A landscape screen is too low for the longest menus (the data
  // editor's twelve Edit rows): they take columns rather than run off the
  // screen's top, and leave the program bar free.
  if (gLandscape) {
    // The limit given is the menu's bottom, as placed below, less the spacing: the height from the
    // screen's top down to where the list ends.
    fileMenu.FitRowsIn(fileMenu.anchor.top - fileOffset + 10 - gSkinSpacing);
    editMenu.FitRowsIn(editMenu.anchor.top + editOffset - gSkinSpacing);
  } else {
    // Portrait clears any column split that an earlier landscape layout set.
    fileMenu.rowsPerColumn = editMenu.rowsPerColumn = 0;
  }
  // The File list sits with its bottom 10 pixels below its title's top, raised by fileOffset; the
  // Edit list's bottom sits editOffset below its title's top. With the calculator's editOffset of
  // 15, the Edit list ends 15 pixels below the title's top.
  fileMenu.SetPosition(fileMenu.anchor.left, fileMenu.anchor.top - fileMenu.GetListHeight() - fileOffset + 10);
  editMenu.SetPosition(editMenu.anchor.left - 2, editMenu.anchor.top + editOffset - editMenu.GetListHeight());
}

void MenuBar::LayOutPortrait(int32_t screenWidth) {
  int32_t titleWidth = 0;
  if (gLowResOnVga) {
    // Worked widths for a screen width of 480: the low-res-on-VGA case gives ((240 - 50) >> 2) =
    // 47, the VGA case 480 / 5 - 1 = 95; a 240 width on the small skin gives (240 - 50) >> 2 = 47.
    titleWidth = ((screenWidth >> 1) - 50) >> 2;
  } else if (IsVgaSkin()) {
    titleWidth = screenWidth / 5 - 1;
  } else {
    titleWidth = (screenWidth - 50) >> 2;
  }
  // Titles 0-3 stand side by side from the bar's left, each titleWidth wide and the bar's full
  // height.
  for (int32_t i = 0; i < 4; ++i)
    rects[static_cast<size_t>(i)] = Rect{x + i * titleWidth, y, x + (i + 1) * titleWidth, y + height};
  rects[kHitHelp] = Rect{x + SkinScaled(190), y, x + SkinScaled(190 + 25), y + height};
  rects[kHitFold] = Rect{x + SkinScaled(215), y, x + SkinScaled(215 + 25), y + height};
  // Fixed offsets that fit the portrait bar images.
  marks.helpTextX = x + SkinScaled(202);
  marks.keyboardIconX = x + SkinScaled(105);
  marks.highlightX = IsVgaSkin() ? std::array<int32_t, 3>{x - 6, x + 88, x + 182}
                                 : std::array<int32_t, 3>{x - 3, x + 44, x + 91};
  // On the VGA skin the fold arrows are placed from the screen's right edge, not from the bar's
  // left.
  marks.foldX = IsVgaSkin() ? screenWidth - 24 : x + 227;
}

// The portrait offsets would put the keyboard icon over "Edit" and "?" on
// the action title, and leave the right end of the wider bar empty: here
// the four titles share the width left of the "?" area and the fold
// toggle, which close the bar at its right end, and every mark is centred
// in its own area.
void MenuBar::LayOutLandscape(int32_t screenWidth) {
  const int32_t area = SkinScaled(25);
  // For example, with an area of 25 and a width of 320, each title is (320 - 50) / 4 = 67 wide,
  // "?" spans 270-295 and the fold toggle 295-320 from the bar's left.
  const int32_t titleWidth = (screenWidth - 2 * area) / 4;
  for (int32_t i = 0; i < 4; ++i)
    rects[static_cast<size_t>(i)] = Rect{x + i * titleWidth, y, x + (i + 1) * titleWidth, y + height};
  rects[kHitHelp] = Rect{x + screenWidth - 2 * area, y, x + screenWidth - area, y + height};
  rects[kHitFold] = Rect{x + screenWidth - area, y, x + screenWidth, y + height};

  const auto middle = [&](int32_t i) {
    const Rect& r = rects[static_cast<size_t>(i)];
    return (r.left + r.right) / 2;
  };
  // Centred by half the text's width; without a text renderer the mark starts at the area's
  // middle.
  marks.helpTextX = middle(kHitHelp) - (gTextRenderer ? gTextRenderer->GetTextWidth(u"?") / 2 : 0);
  marks.keyboardIconX = middle(kHitKeyboard) - FrameWidth(gKeyboardIcon.Get()) / 2;
  // The highlight's lit pill starts 3 (6) pixels into its image and ends
  // 1 (2) before its right edge.
  const int32_t pillMiddle = FrameWidth(gMenuHighlight.Get()) / 2 + SkinScaled(1);
  marks.highlightX = {middle(kHitFile) - pillMiddle, middle(kHitEdit) - pillMiddle, middle(kHitKeyboard) - pillMiddle};
  // The small skin's chevrons are 6 wide.
  marks.foldX = middle(kHitFold) - (IsVgaSkin() ? FrameWidth(gFoldArrows.Get()) / 2 : 3);
}

// A tap outside the bar is still taken while a menu is open, so that menu can act on it. The
// layout is refreshed first so the hit test uses current rectangles. "?" is tested first, then the
// fold toggle, and both return before the titles or menus see the tap. The fold toggle is ignored
// while the pad is hidden.
bool MenuBar::OnPenDown(const Point& point) {
  if (!active) return false;
  if (!AcceptsInput(point) && !fileMenu.IsOpen() && !editMenu.IsOpen()) return false;
  LayOut();
  if (IsStrictlyInside(rects[kHitHelp], point)) {
    lastHit = kHitHelp;
    return true;
  }
  if (IsStrictlyInside(rects[kHitFold], point) && !gInputPadHidden) {
    gInputPadCollapsed = !gInputPadCollapsed;
    lastHit = kHitFold;
    return true;
  }
  bool onTitle = false;
  // Stops at the first title that holds the point.
  for (int32_t i = 0; i < 4 && !onTitle; ++i) {
    if (!IsStrictlyInside(rects[static_cast<size_t>(i)], point)) continue;
    // The keyboard title flips the flag only while the pad is not collapsed, but lastHit records
    // the tap either way.
    if (i == kHitKeyboard && !gInputPadCollapsed) keyboardShown = !keyboardShown;
    lastHit = i;
    onTitle = true;
  }
  // Both menus see the tap, so that a tap on "Edit" closes an open File
  // menu and opens the Edit menu at once.
  const bool file = fileMenu.OnPenDown(point);
  const bool edit = editMenu.OnPenDown(point);
  return file || edit || onTitle;
}

// The titles take no part in pen-up; only the menus answer it.
bool MenuBar::OnPenUp(const Point& point) {
  if (IsModalActive()) return false;
  const bool file = fileMenu.OnPenUp(point);
  const bool edit = editMenu.OnPenUp(point);
  return file || edit;
}

bool MenuBar::OnPenMove(const Point& point) {
  if (IsModalActive()) return false;
  const bool file = fileMenu.OnPenMove(point);
  const bool edit = editMenu.OnPenMove(point);
  return file || edit;
}

void MenuBar::DrawHighlight(int32_t title) const {
  const int32_t screenHeight = GetTargetHeight();
  const int32_t left = marks.highlightX[static_cast<size_t>(title)];
  // The VGA skin places the highlight from the bar's height; the small skin uses a fixed 18 from
  // the screen's bottom.
  DrawImageFrame(gMenuHighlight.Get(), left, IsVgaSkin() ? screenHeight - height + 4 : screenHeight - 18, 0);
}

void MenuBar::DrawFoldToggle() const {
  const int32_t screenHeight = GetTargetHeight();
  if (IsVgaSkin()) {
    // Frame 0 shows when the pad is collapsed and frame 1 when it is open.
    DrawImageFrame(gFoldArrows.Get(), marks.foldX, screenHeight - 28, gInputPadCollapsed ? 0 : 1);
    return;
  }
  const int32_t left = marks.foldX;
  // Two chevrons 3 pixels apart: pointing up while collapsed, down while open.
  if (gInputPadCollapsed) {
    DrawChevron(left, screenHeight - 9, -3);
    DrawChevron(left, screenHeight - 6, -3);
  } else {
    DrawChevron(left, screenHeight - 12, 3);
    DrawChevron(left, screenHeight - 9, 3);
  }
}

// Nothing is laid out or drawn while a modal is active or the bar is inactive. The menus are drawn
// last so an open list covers the bar. lastHit is then set to the open menu's title, and Edit wins
// when both are open.
void MenuBar::Draw() {
  if (IsModalActive() || !active) return;
  LayOut();
  keyboardShown = IsKeyboardShown();
  const bool vga = IsVgaSkin();
  const int32_t screenHeight = GetTargetHeight();
  // The divider line is drawn only in portrait, 2 pixels above the bar.
  if (topLine && !gLandscape) {
    divider.SetPosition(x, y - 2);
    divider.Draw();
  }
  DrawImageFrame(gBarImage.Get(), x, y, 0);
  if (gTextRenderer) gTextRenderer->DrawMarkup(u"?", marks.helpTextX, y + (vga ? 12 : 7));

  if (fileMenu.IsOpen()) DrawHighlight(kHitFile);
  if (editMenu.IsOpen()) DrawHighlight(kHitEdit);
  if (keyboardShown) {
    // The highlight is shown for this draw whatever its own flag says.
    if (Sprite* highlight = gMenuHighlight.Get()) {
      const bool wasVisible = highlight->visible;
      highlight->visible = true;
      DrawHighlight(kHitKeyboard);
      highlight->visible = wasVisible;
    }
  }
  DrawImageFrame(gKeyboardIcon.Get(), marks.keyboardIconX, screenHeight - SkinScaled(14), 0);

  if (gTextRenderer) {
    const int32_t lineHeight = gTextRenderer->GetLineHeight();
    // Only File, Edit and the action title get text; the keyboard title shows its icon instead.
    // Each text is centred in its rectangle, then moved 2 pixels right and 4 (VGA) or 2 pixels
    // down.
    for (const int32_t i : {int32_t{kHitFile}, int32_t{kHitEdit}, kTitleAction}) {
      const Rect& r = rects[static_cast<size_t>(i)];
      const std::u16string& title = titles[static_cast<size_t>(i)];
      const int32_t textX = r.left + (r.right - r.left) / 2 - gTextRenderer->GetTextWidth(title) / 2 + 2;
      const int32_t textY = r.top + (r.bottom - r.top) / 2 - lineHeight / 2 + (vga ? 4 : 2);
      gTextRenderer->DrawMarkup(title, textX, textY);
    }
  }
  DrawFoldToggle();

  fileMenu.Draw();
  editMenu.Draw();
  if (fileMenu.IsOpen()) lastHit = kHitFile;
  if (editMenu.IsOpen()) lastHit = kHitEdit;
}

void MenuBar::SetSkins(Sprite* bar, Sprite* keyboardIcon, Sprite* highlight, Sprite* arrows) {
  gBarImage.Set(bar);
  gKeyboardIcon.Set(keyboardIcon);
  gMenuHighlight.Set(highlight);
  gFoldArrows.Set(arrows);
}

void MenuBar::FreeSkins() {
  gBarImage.Free();
  gKeyboardIcon.Free();
  gMenuHighlight.Free();
  gFoldArrows.Free();
}

Sprite* MenuBar::GetBarSkin() { return gBarImage.Get(); }

}  // namespace qm
