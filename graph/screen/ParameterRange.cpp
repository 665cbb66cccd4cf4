/*
 * Reads a parameter range from three consecutive rows of a text box list: minimum, maximum, then a
 * point count. The count is truncated and clamped into kFewestPoints..kMostPoints, and the row's
 * text is rewritten to the kept integer only when that differs from the typed value.
 */
#include "graph/screen/GraphScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/textbox/TextBoxList.h"

namespace qm {

using namespace graphscreen;

int32_t GraphScreen::ClampIntText(int32_t low, int32_t high, double value, TextBox& text) {
  // Kept within the bounds while still a double: a row such as "1ᴇ10"
  // evaluates, and its value does not fit an int.
  int32_t result = low;
  if (!std::isnan(value)) result = static_cast<int32_t>(std::trunc(std::clamp(value, double(low), double(high))));
  const double truncated = std::isnan(value) ? value : std::trunc(value);
  // A fraction alone never rewrites the row: 2.7 gives 2, and trunc(2.7) is 2, so they match. 500
  // with high 100 gives 100 and the row is rewritten. NaN yields low and is always rewritten,
  // since NaN compares unequal.
  if (truncated != static_cast<double>(result)) {
    const std::string digits = std::to_string(result);
    text.SetTextKeepingCaretValid(std::u16string(digits.begin(), digits.end()));
  }
  return result;
}

bool GraphScreen::ReadParameterRange(TextBoxList& editor, int32_t firstRow, ParameterRange& out, EvalError& error) {
  // The three rows starting at firstRow must all exist.
  if (firstRow < 0 || static_cast<size_t>(firstRow) + 3 > editor.rows.size()) {
    error = EvalErrorEmptyText;
    return false;
  }
  TextBox* rows = &editor.rows[static_cast<size_t>(firstRow)];
  // The rows are read in order, and the first that fails stops the read with its error.
  // out.minimum may already be overwritten by then.
  double points = 0.0;
  if (!rows[0].Evaluate(out.minimum, error) || !rows[1].Evaluate(out.maximum, error) ||
      !rows[2].Evaluate(points, error))
    return false;
  out.points = ClampIntText(kFewestPoints, kMostPoints, points, rows[2]);
  return true;
}

}  // namespace qm
