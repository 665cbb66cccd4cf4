#pragma once
// The calculator screen in this process, over a scratch device root and a
// variable table of its own; every global it touches is put back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/ui/frame/FrameTestSupport.h"
#include "tools/calculator/CalculatorScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

class CalculatorFixture : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = FreshDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name());
    root_ = std::make_unique<ScopedEnv>("QUENMORAL_ROOT", (dir_ / "root").string());
    std::filesystem::create_directories(HistoryFile().parent_path());
    gComplexVariables = gEvalVariables = &variables;
    gCalculatorMode = 0;
    gResultColor = 0x0000FF;
    Make();
  }
  void TearDown() override {
    screen.reset();
    gComplexVariables = gEvalVariables = nullptr;
    gCalculatorMode = 0;
    gInputRestricted = false;
  }

  void Make() {
    screen.reset();
    screen = std::make_unique<CalculatorScreen>(Rect{0, 18, 240, 250});
  }
  std::filesystem::path HistoryFile() const { return dir_ / "root" / "My Documents" / "Velmorant" / "calculator.dat"; }
  TextBoxList& History() { return screen->History(); }
  std::u16string Row(size_t i) { return History().rows.at(i).GetText(); }

  // Types the text into the last row and solves it; the result row's text.
  std::u16string Solve(const std::u16string& text) {
    TextBox& last = History().rows.back();
    last.caption = text;
    History().Select(static_cast<int32_t>(History().rows.size()) - 1);
    screen->SolveInput();
    return Row(History().rows.size() - 2);
  }

  ComplexVariableTable variables;
  std::unique_ptr<CalculatorScreen> screen;
  std::filesystem::path dir_;

private:
  std::unique_ptr<ScopedEnv> root_;
};

}  // namespace qm::test
