/*
 * Fills a menu list with names to pick: first the given extra names with the function icon, then
 * each variable of the requested kind in gEvalVariables, in the table's order, with the variable
 * icon. "Ans" is never offered, and a data-editor list column is offered only when its cells hold
 * something. The list is placed from the skin spacing down to bottom, cleared, scrolled to its
 * top, and opened only if it received rows.
 */
#include "ui/lists/NamePopupFill.h"

#include "math/variables/VariableTable.h"
#include "ui/draw/Draw.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kFunctionIcon = 0;
constexpr int32_t kVariableIcon = 1;

bool OffersVariable(const ComplexVariableTable& table, int entry, int32_t kind) {
  const VariableEntry& e = table.Entry(entry);
  if (e.kind != kind || table.Name(entry) == u"Ans") return false;
  if (kind != VariableKindEditorList) return true;
  return e.owner != nullptr && EditorColumnHasContent(*e.owner, e.index);
}

}  // namespace

bool EditorColumnHasContent(const CellGridSource& grid, int column) {
  const int cells = grid.GetCellCount(column);
  for (int row = 0; row < cells; ++row) {
    const std::u16string_view text = grid.GetCellText(column, row);
    // A cell holding only a single space counts as empty.
    if (!text.empty() && text != u" ") return true;
  }
  return false;
}

void FillNamePopup(MenuList& popup, int32_t kind, std::span<const std::u16string> extraNames, int32_t bottom) {
  popup.SetPosition(0, gSkinSpacing);
  popup.SetSize(GetTargetWidth(), bottom - gSkinSpacing);
  popup.Clear();
  // A fresh fill starts at its first row, not where the last pop-up was
  // scrolled to.
  popup.GetScrollBar().SetPosition(0);
  for (const std::u16string& name : extraNames) MenuList::AddItem(popup.items, name, kFunctionIcon);
  // Kind -1 offers only the extra names.
  if (kind != -1 && gEvalVariables != nullptr) {
    const ComplexVariableTable& table = *gEvalVariables;
    for (int entry = 0; entry < table.Count(); ++entry)
      if (OffersVariable(table, entry, kind)) MenuList::AddItem(popup.items, table.Name(entry), kVariableIcon);
  }
  if (!popup.items.empty()) popup.Open();
}

void DrawNoVariablesNotice(const MenuList& popup) {
  // The notice is drawn only when the pop-up has no rows.
  if (!popup.items.empty() || gTextRenderer == nullptr) return;
  gTextRenderer->DrawMarkup(kNoVariablesText, 5, popup.y + 5);
}

}  // namespace qm
