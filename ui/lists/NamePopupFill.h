#pragma once
// The filling of a name pop-up from the variable table, shared by the key
// pad's Vars, List, Matrix and Distr pop-ups and by the list selectors'
// picker, so that both offer exactly the same names.

#include <cstdint>
#include <span>
#include <string>

#include "ui/lists/MenuList.h"

namespace qm {

class CellGridSource;

// What an open name pop-up without rows shows.
inline constexpr char16_t kNoVariablesText[] = u"No variables have been created.";

// Places the pop-up at (0, gSkinSpacing), sizes it to the target width and
// down to bottom (the key pad's top + 1), empties it and scrolls it back to
// its first row, adds the extra names with icon 0 and then, unless kind is
// -1, every variable of the table gEvalVariables designates that has that
// kind, is not "Ans" and, for a data-editor list column, holds some
// content; those get icon 1. A pop-up that ends up with rows opens. Without
// a table only the extra names come.
void FillNamePopup(MenuList& popup, int32_t kind, std::span<const std::u16string> extraNames, int32_t bottom);

// A data-editor column holds content when one of its value cells is neither
// empty nor a single space.
bool EditorColumnHasContent(const CellGridSource& grid, int column);

// For a pop-up the owner shows without rows (a fill that found no names
// does not open it, so the owner keeps its own record of what is shown):
// kNoVariablesText with mark-up at (5, pop-up y + 5). Nothing for a pop-up
// with rows or without a renderer.
void DrawNoVariablesNotice(const MenuList& popup);

}  // namespace qm
