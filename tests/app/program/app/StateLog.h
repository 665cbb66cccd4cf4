#pragma once
// For the tutorial tests: when QUENMORAL_STATE_LOG names a file, each frame
// whose state differs from the last one appends it there (the tutorial's
// step, the program shown, the calculator's history and focus, the open menus and pop-up,
// whether the keyboard shows, and while the data editor is shown its page,
// list-set dialog, choosers, sets, cells and published names, while the
// finance or formulas screen is shown its rows, and while the grapher is
// shown its state, GraphStateLog.h), so that a run can be checked step by
// step without a tutorial saving anything of its own.

namespace qm {
class CalculatorScreen;
class DataEditorScreen;
class FinanceScreen;
class FormulasScreen;
class GraphScreen;
}

namespace qm::test {

// dataEditor, grapher, finance and formulas: null unless that is the
// program shown; program: the program shown.
void RecordFrameState(CalculatorScreen* calculator, DataEditorScreen* dataEditor, int program,
                      const GraphScreen* grapher = nullptr, FinanceScreen* finance = nullptr,
                      FormulasScreen* formulas = nullptr);

}  // namespace qm::test
