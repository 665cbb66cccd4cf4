// The hand-offs as they stand until the algebra program's bridge and the
// data editor are part of the build: nothing is handed anywhere, and
// nothing is reported stored.

#include "tools/calculator/CalculatorHandOffs.h"

#include "tools/cas/CasHandOff.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

// Becomes HandToCas (input, history, resultRow, band) once the hand-off
// is built; until then the result row is left empty.
void HandInputToCas(const std::u16string&, TextBoxList& history, int32_t resultRow, const CasBand&) {
  if (resultRow < 0 || resultRow >= static_cast<int32_t>(history.rows.size())) return;
  TextBox& result = history.rows[static_cast<size_t>(resultRow)];
  result.caption.clear();
  result.UpdateCaret();
}

bool CreateEditorListSet(const std::u16string&, const ComplexList&) { return false; }
bool CreateEditorMatrix(const std::u16string&, const ComplexMatrix&) { return false; }
bool ReplaceEditorList(const std::u16string&, const ComplexList&) { return false; }
bool ReplaceEditorMatrix(const std::u16string&, const ComplexMatrix&) { return false; }

}  // namespace qm
