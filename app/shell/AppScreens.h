#pragma once
// The nine programs' screens, owned by the application. The calculator,
// general settings, screenshots, button configuration and information
// exist from the start-up on; the grapher, the data editor, formulas and
// finance from their first entry (or from the start when the welcome tour
// is pending). The data editor is also published as gDataEditor, which the
// calculator and the variable table reach it through.

#include <memory>

#include "app/shell/GrapherProgram.h"
#include "tools/buttons/ButtonConfigScreen.h"
#include "tools/calculator/CalculatorScreen.h"
#include "tools/capture/CaptureScreen.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/finance/FinanceScreen.h"
#include "tools/formulas/FormulasScreen.h"
#include "tools/information/InformationScreen.h"
#include "tools/settings/GeneralSettingsScreen.h"

namespace qm {

struct AppScreens {
  std::unique_ptr<CalculatorScreen> calculator;
  std::unique_ptr<GeneralSettingsScreen> settings;
  GraphScreenHandle grapher;
  std::unique_ptr<DataEditorScreen> dataEditor;
  std::unique_ptr<FormulasScreen> formulas;
  std::unique_ptr<FinanceScreen> finance;
  std::unique_ptr<CaptureScreen> capture;
  std::unique_ptr<ButtonConfigScreen> buttons;
  std::unique_ptr<InformationScreen> information;
};

}  // namespace qm
