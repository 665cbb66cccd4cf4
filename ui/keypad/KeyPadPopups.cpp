// The Vars, List, Matrix and Distr pop-ups: one menu list filled by the
// fill the list selectors' picker uses too.
#include "math/variables/VariableTable.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/NamePopupFill.h"

namespace qm {

namespace {

// The variable kind each pop-up lists (-1: names only) by pop-up kind.
constexpr int32_t kPopupVariableKinds[] = {VariableKindNumber, VariableKindEditorList, VariableKindEditorMatrix, -1};

}  // namespace

void CalculatorKeyPad::FillNamePopup(MenuList& popup, int32_t kind,
                                     std::span<const std::u16string> extraNames) const {
  qm::FillNamePopup(popup, kind, extraNames, y + 1);
}

void CalculatorKeyPad::OpenPopup(int32_t kind) {
  static const std::vector<std::u16string> kNoNames;
  const std::vector<std::u16string>* const names[] = {&kNoNames, &listNames, &matrixNames, &distrNames};
  FillNamePopup(namePopup, kPopupVariableKinds[kind], *names[kind]);
  popupKind = kind;
}

void CalculatorKeyPad::OpenVarsPopup() { OpenPopup(kPopupVars); }
void CalculatorKeyPad::OpenListPopup() { OpenPopup(kPopupList); }
void CalculatorKeyPad::OpenMatrixPopup() { OpenPopup(kPopupMatrix); }
void CalculatorKeyPad::OpenDistrPopup() { OpenPopup(kPopupDistr); }

void CalculatorKeyPad::ClosePopup() {
  popupKind = kPopupNone;
  namePopup.Close();
}

}  // namespace qm
