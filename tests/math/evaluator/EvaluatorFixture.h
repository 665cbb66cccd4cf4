/*
 * A fake data-editor grid and a fixture for evaluator tests. ColumnGrid serves cell text from a
 * vector of columns. EvaluatorTest resets settings, fills a ComplexVariableTable with x, L1, L2, M
 * and an empty editor list E, and installs that table as gEvalVariables. TearDown clears the
 * pointer and resets settings again. Evaluate parses glyph-converted text, runs it, and then
 * either records the evaluator's error code or formats the result by its kind. ExpectOutcome
 * compares that Outcome with a TextCase row.
 */
#pragma once
// A variable table with lists, matrices and data-editor columns, and a
// helper that evaluates a text and writes the result the way the calculator
// shows it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/variables/CellGridSource.h"
#include "math/evaluator/Evaluator.h"
#include "math/format/FormatValue.h"
#include "math/Settings.h"
#include "math/variables/VariableTable.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm::test {

class ColumnGrid : public CellGridSource {
 public:
  explicit ColumnGrid(std::vector<std::vector<std::u16string>> columns) : columns_(std::move(columns)) {}
  int GetCellCount(int column) const override {
    // A column outside the grid reports 0 cells instead of indexing. GetCellText does no bounds
    // check, so callers must stay within GetCellCount.
    return column >= 0 && column < GetColumnCount() ? static_cast<int>(columns_[column].size()) : 0;
  }
  int GetColumnCount() const override { return static_cast<int>(columns_.size()); }
  std::u16string_view GetCellText(int column, int row) const override { return columns_[column][row]; }

 private:
  std::vector<std::vector<std::u16string>> columns_;
};

struct Outcome {
  int error = -1;  // -1: success
  int kind = 0;
  std::u16string text;  // the formatted result on success
};

class EvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettingsToDefaults();
    table.SetNumber(u"x", {3, 0});
    table.SetList(u"L1", {{1, 0}, {2, 0}});
    table.SetList(u"L2", {{1, 0}, {2, 0}, {3, 0}});
    table.SetMatrix(u"M", {{{1, 0}, {2, 0}}, {{3, 0}, {4, 0}}});
    int index = 0;
    // E is backed by emptyColumn, one column with no cells, so E is an empty editor list. The list
    // tests rely on this: sum(E) gives 0, product(E) gives 1, and E alone gives error 18.
    table.AddOrUpdate(u"E", &emptyColumn, VariableKindEditorList, index);
    // The evaluator reads variables through this global at run time. TearDown resets it so that it
    // never points at this fixture's table after the test.
    gEvalVariables = &table;
  }
  void TearDown() override {
    gEvalVariables = nullptr;
    ResetSettingsToDefaults();
  }

  Outcome Evaluate(const std::string& text) {
    Outcome out;
    // A parse failure skips Run. In either failure the code comes from evaluator.error, and kind
    // and text keep their defaults.
    if (!evaluator.Parse(GlyphText(text)) || !evaluator.Run()) {
      out.error = evaluator.error;
      return out;
    }
    out.kind = evaluator.resultKind;
    // Any kind other than list or matrix is formatted from evaluator.result as one complex number.
    switch (evaluator.resultKind) {
      case ValueKindList: AppendList(out.text, evaluator.resultList); break;
      case ValueKindMatrix: AppendMatrix(out.text, evaluator.resultMatrix); break;
      default: AppendComplex(out.text, evaluator.result); break;
    }
    return out;
  }

  ComplexVariableTable table;
  // The inner braces make one column holding no cells.
  ColumnGrid emptyColumn{{{}}};
  Evaluator evaluator;
};

// error -1: the text evaluates to expected (glyph stand-ins allowed).
struct TextCase {
  const char* text;
  int error;
  const char* expected;
};

// Readable in failure messages: glyph codes as <n>.
inline std::string Narrow(const std::u16string& text) {
  std::string out;
  // Characters below 128 are copied as they are; any other code unit is written as "<n>", so a
  // glyph mismatch stays legible in a failure message.
  for (char16_t c : text) out += c < 128 ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
  return out;
}

inline void ExpectOutcome(const Outcome& got, const TextCase& c) {
  EXPECT_EQ(got.error, c.error) << c.text;
  // The text is compared only when both the row and the run succeed. A wrong error code has
  // already been reported above, so this avoids a second, noisy failure.
  if (c.error < 0 && got.error < 0) {
    EXPECT_EQ(Narrow(got.text), Narrow(GlyphText(c.expected))) << c.text;
  }
}

}  // namespace qm::test
