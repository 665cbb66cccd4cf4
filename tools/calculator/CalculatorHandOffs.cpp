// The hand-offs. The data editor is not part of the build yet: until it
// is, no list or matrix is reported stored.

#include "tools/calculator/CalculatorHandOffs.h"

#include "tools/cas/CasHandOff.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

void HandInputToCas(const std::u16string& input, TextBoxList& history, int32_t resultRow, const CasBand& band) {
  HandToCas(input, history, resultRow, band);
}

bool CreateEditorListSet(const std::u16string&, const ComplexList&) { return false; }
bool CreateEditorMatrix(const std::u16string&, const ComplexMatrix&) { return false; }
bool ReplaceEditorList(const std::u16string&, const ComplexList&) { return false; }
bool ReplaceEditorMatrix(const std::u16string&, const ComplexMatrix&) { return false; }

}  // namespace qm
