// The program as the tutorial tests run it: the application itself, with an
// observer after each frame that logs the state the tests read back (the
// program keeps no test hook of its own).

#include <memory>

#include "StateLog.h"
#include "app/shell/Application.h"
#include "app/shell/ProgramEntry.h"

namespace qm::test {
namespace {

class ObservedApplication : public Application {
public:
  using Application::Application;

  KitStatus DrawFrame(KitSurface& back, uint32_t flags) override {
    const KitStatus status = Application::DrawFrame(back, flags);
    DataEditorScreen* shownEditor =
        CurrentProgram() == kProgramDataEditor ? Screens().dataEditor.get() : nullptr;
    const GraphScreen* shownGrapher = CurrentProgram() == kProgramGraphing ? Screens().grapher.get() : nullptr;
    FinanceScreen* shownFinance = CurrentProgram() == kProgramFinance ? Screens().finance.get() : nullptr;
    FormulasScreen* shownFormulas = CurrentProgram() == kProgramFormulas ? Screens().formulas.get() : nullptr;
    RecordFrameState(Screens().calculator.get(), shownEditor, CurrentProgram(), shownGrapher, shownFinance,
                     shownFormulas);
    return status;
  }
};

}  // namespace
}  // namespace qm::test

int main() {
  auto application = std::make_unique<qm::test::ObservedApplication>(qm::QuenmoralConfig());
  const int status = application->Run();
  application.reset();
  return status == 0 ? 0 : 1;
}
