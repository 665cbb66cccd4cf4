// The allowed areas of the tutorial tables, resolved by role on the screen
// as it is laid out this frame.

#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm::tutorial {

namespace {

// kRoot and kPlusMinus are found by their label on layer 0, not through layout.popupKeys.
constexpr char16_t kRootLabel[] = u"\u0087";
constexpr char16_t kPlusMinusLabel[] = u"+/-";

// Returns the first key on layer 0 whose label equals label, or -1. Expects gKeyPad to be
// non-null; FindPadKey checks that before calling.
int32_t FindLabelOnLayer0(std::u16string_view label) {
  for (int32_t i = 0; i < gKeyPad->GetKeyCount(); ++i)
    if (gKeyPad->GetKeyLabel(0, i) == label) return i;
  return -1;
}

// Empty without a menu bar, so the step then allows no area.
Rect MenuBarItem(int32_t item) { return gMenuBar != nullptr ? gMenuBar->GetTitleRect(item) : Rect{}; }

// Gives an empty rect for a row outside the menu's items. Any menu other than kHitFile means the
// Edit menu.
Rect MenuRowRect(MenuBar::Hit menu, int32_t row) {
  if (gMenuBar == nullptr) return {};
  PopupMenu& list = menu == MenuBar::kHitFile ? gMenuBar->GetFileMenu() : gMenuBar->GetEditMenu();
  if (row < 0 || row >= static_cast<int32_t>(list.items.size())) return {};
  return list.GetRowRect(row);
}

// Narrows the row's rect by the trims; crossed edges collapse to zero width. Example: left 10,
// right 50, trims 30 and 25 give left 40 and right 25, clamped to 40, an empty rect.
Rect RowRect(const AreaRef& where, TutorialContext& context) {
  const TextBox* row = RowAt(context, where.index);
  if (row == nullptr) return {};
  Rect rect = row->GetRect();
  rect.left += where.trimLeft;
  rect.right -= where.trimRight;
  if (rect.right < rect.left) rect.right = rect.left;
  return rect;
}

Rect PopupRowRect(int32_t row) {
  // Taken from the pop-up's last lay-out, so it follows the rows it shows
  // now (they change with the variables).
  if (gKeyPad == nullptr || !gKeyPad->IsPopupOpen()) return {};
  // Empty while no pop-up is open, so nothing is allowed until it opens. The row index is passed
  // on unchecked.
  return gKeyPad->GetNamePopup().GetItemRect(row);
}

}  // namespace

// Returns -1 without a key pad or for a key no case names.
int32_t FindPadKey(PadKey key) {
  if (gKeyPad == nullptr) return -1;
  const KeyPadLayout& layout = gKeyPad->GetLayout();
  switch (key) {
    case PadKey::kVars:
      return layout.popupKeys[kPopupVars];
    case PadKey::kList:
      return layout.popupKeys[kPopupList];
    case PadKey::kMatrix:
      return layout.popupKeys[kPopupMatrix];
    case PadKey::kRoot:
      return FindLabelOnLayer0(kRootLabel);
    case PadKey::kPlusMinus:
      return FindLabelOnLayer0(kPlusMinusLabel);
  }
  return -1;
}

// Resolved anew on each call, so the area follows buttons, menus and rows that have moved since
// the last frame. Any missing object gives an empty rect.
Rect ResolveArea(const AreaRef& where, TutorialContext& context) {
  switch (where.area) {
    case Area::kNone:
      return {};
    case Area::kNextButton:
      return context.frame.GetNextButton().GetRect();
    case Area::kCloseBox:
      return context.frame.closeBox.GetRect();
    case Area::kMenuFile:
      return MenuBarItem(MenuBar::kHitFile);
    case Area::kMenuEdit:
      return MenuBarItem(MenuBar::kHitEdit);
    case Area::kMenuKeyboard:
      return MenuBarItem(MenuBar::kHitKeyboard);
    case Area::kMenuAction:
      return MenuBarItem(MenuBar::kHitAction);
    case Area::kMenuHelp:
      return MenuBarItem(MenuBar::kHitHelp);
    case Area::kFileMenuRow:
      return MenuRowRect(MenuBar::kHitFile, where.index);
    case Area::kEditMenuRow:
      return MenuRowRect(MenuBar::kHitEdit, where.index);
    case Area::kRow:
      return RowRect(where, context);
    case Area::kPadKey: {
      const int32_t key = FindPadKey(where.key);
      // gKeyPad is non-null here, since FindPadKey returns -1 without it.
      return key >= 0 ? gKeyPad->GetKeyRect(key) : Rect{};
    }
    case Area::kPopupRow:
      return PopupRowRect(where.index);
    case Area::kTarget:
      return context.host != nullptr ? context.host->TargetRect(where.target, where.index) : Rect{};
    case Area::kCustom:
      return where.custom != nullptr ? where.custom(context) : Rect{};
  }
  return {};
}

}  // namespace qm::tutorial
