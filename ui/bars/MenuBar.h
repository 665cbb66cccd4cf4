#pragma once
// The bar along the bottom of the screen: the "File" and "Edit" menus, the
// keyboard toggle, the current program's action button, a "?" area and the
// pad's fold toggle. Every tap it takes is reported as the last hit, which
// the shell dispatches.
//
// In portrait its places are fixed offsets that fit the skin's bar images
// (titles a quarter or a fifth of the width, "?" and the fold toggle at 190
// and 215, doubled with the VGA skin). In landscape the four titles share
// the width left of the "?" area and the fold toggle, which stand at the
// bar's right end, and the keyboard icon, "?", the highlights and the fold
// arrows are centred in their areas, so that nothing touches its
// neighbour.
//
// The keyboard highlight shows the keyboard's own active flag once the
// keyboard exists (gKeyboardPanel), so it cannot drift from what shows,
// whoever toggled the keyboard.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/bars/MenuBarModes.h"
#include "ui/controls/Divider.h"
#include "ui/popups/PopupMenu.h"
#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class MenuBar : public Widget {
public:
  enum Hit : int32_t {
    kHitNone = -1,
    kHitFile = 0,
    kHitEdit = 1,
    kHitKeyboard = 2,
    kHitAction = 3,
    kHitHelp = 4,
    kHitFold = 5,
  };
  // Titles 0-3, then the "?" area and the fold toggle.
  static constexpr int32_t kRectCount = 6;

  // Size from the bar image, the grapher's mode, "File", "Edit", "" and
  // "Plot".
  MenuBar();

  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  bool OnPenMove(const Point& point) override;
  void SetPosition(int32_t newX, int32_t newY) override;

  // Fills both menus with the mode's rows; any mode the table lacks
  // behaves like MenuMode::FinanceAndScreenshots.
  void SetMode(MenuMode newMode);
  MenuMode GetMode() const { return mode; }
  // The command of the File or Edit menu's row in the mode shown; none for
  // -1 (nothing picked) or a row the menu does not have.
  std::optional<MenuCommand> FileCommand(int32_t row) const;
  std::optional<MenuCommand> EditCommand(int32_t row) const;
  int32_t GetLastHit() const { return lastHit; }
  // Rectangles 0-5; an empty one for any other index.
  Rect GetTitleRect(int32_t i) const;
  PopupMenu& GetFileMenu() { return fileMenu; }
  PopupMenu& GetEditMenu() { return editMenu; }
  // The two menu titles (the screens that name them otherwise set them).
  void SetTitles(std::u16string_view file, std::u16string_view edit);
  // The action button's caption ("Plot", "Solve", "Enter").
  void SetActionCaption(std::u16string_view text);
  const std::u16string& GetTitle(int32_t i) const;
  bool IsKeyboardShown() const;
  void Draw();

  // The bar, the keyboard icon, the menu highlight and the fold arrows (2
  // frames; VGA skin only, null otherwise).
  static void SetSkins(Sprite* bar, Sprite* keyboardIcon, Sprite* highlight, Sprite* arrows);
  static void FreeSkins();
  // The key pad takes its height from it.
  static Sprite* GetBarSkin();

  bool topLine = true;
  std::array<std::u16string, 4> titles;
  int32_t editOffset = 0;
  int32_t fileOffset = 0;
  std::array<Rect, kRectCount> rects{};
  bool keyboardShown = false;
  MenuMode mode = MenuMode::Grapher;
  PopupMenu fileMenu;
  PopupMenu editMenu;
  Divider divider;
  int32_t lastHit = kHitNone;

private:
  // Where the marks inside the areas are drawn.
  struct Marks {
    int32_t helpTextX = 0;
    int32_t keyboardIconX = 0;
    // The highlight's left under titles 0, 1 and 2.
    std::array<int32_t, 3> highlightX{};
    // The fold arrows' left (VGA) or the chevrons' (small skin).
    int32_t foldX = 0;
  };

  // Places the six rectangles and the marks and anchors the menus on
  // titles 0 and 1.
  void LayOut();
  void LayOutPortrait(int32_t screenWidth);
  void LayOutLandscape(int32_t screenWidth);
  void DrawHighlight(int32_t title) const;
  void DrawFoldToggle() const;

  Marks marks;
};

// The one menu bar, created by the shell.
extern MenuBar* gMenuBar;

}  // namespace qm
