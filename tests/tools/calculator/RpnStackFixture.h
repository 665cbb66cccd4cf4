#pragma once
// A stack on a history list of its own, with the real evaluator and answer
// formatting behind it, driven by key-pad labels.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "math/Settings.h"
#include "math/evaluator/Evaluator.h"
#include "math/format/FormatValue.h"
#include "math/variables/VariableTable.h"
#include "tests/math/compiler/GlyphText.h"
#include "tools/calculator/RpnStack.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::test {

class EvaluatingCalculator : public RpnCalculator {
public:
  bool Evaluate(std::u16string_view text) override { return evaluator.Parse(text) && evaluator.Run(); }
  void StoreAnswer(std::u16string& text) override {
    switch (evaluator.resultKind) {
      case ValueKindMatrix:
        AppendMatrix(text, evaluator.resultMatrix);
        break;
      case ValueKindList:
        AppendList(text, evaluator.resultList);
        break;
      default:
        AppendComplex(text, evaluator.result);
        break;
    }
  }
  int LastError() const override { return evaluator.error; }
  AssignOutcome AssignVariable(const std::u16string& name, std::u16string_view expression, std::u16string&) override {
    ++assignCalls;
    if (!Evaluate(expression)) return kFailed;
    return table->SetNumber(name, evaluator.result) ? kAssigned : kFailed;
  }

  Evaluator evaluator;
  ComplexVariableTable* table = nullptr;
  int assignCalls = 0;
};

class RpnStackTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSettingsToDefaults();
    gEvalVariables = &table;
    calculator.table = &table;
    AppendTextBoxes(history.rows, 1);
    history.Select(0);
  }
  void TearDown() override {
    SetFocusedTextBox(nullptr);
    gEvalVariables = nullptr;
  }

  // "Enter" is the action button; every other word is a key-pad label, with
  // the glyph stand-ins of GlyphText.
  void Keys(std::initializer_list<std::string_view> labels) {
    for (std::string_view label : labels) {
      if (label == "Enter")
        stack.RpnEnter();
      else
        stack.OnPadKey(GlyphText(label));
    }
  }
  // The level texts, deepest first, then the entry line.
  std::vector<std::u16string> Rows() const {
    std::vector<std::u16string> texts;
    for (const TextBox& row : history.rows) texts.push_back(row.GetText());
    return texts;
  }
  // Replaces the history with these rows (levels then the entry line) and
  // focuses the given row.
  void SetRows(std::initializer_list<std::u16string_view> texts, int32_t focused) {
    history.Clear();
    AppendTextBoxes(history.rows, texts.size());
    size_t i = 0;
    for (std::u16string_view text : texts) {
      history.rows[i].caption = text;
      history.rows[i++].MoveCaretToEnd();
    }
    stack.RelabelStack();
    history.Select(focused);
  }

  ComplexVariableTable table;
  EvaluatingCalculator calculator;
  TextBoxList history;
  RpnStack stack{history, calculator};
};

}  // namespace qm::test
