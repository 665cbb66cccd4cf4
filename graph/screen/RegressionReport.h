#pragma once
// The text a scatter plot shows under "Values": the model's formula, the
// fitted equation, a blank line, then one line per coefficient. It depends
// only on the regression kind, the fit's result and the display settings,
// so it is built and tested without a screen.
//
// A report is written only from a result that holds every value its kind
// prints; anything else (kind none, an unknown kind, a short or empty
// coefficient list) gives no report at all, never a line read past the
// list.

#include <cstddef>
#include <string>
#include <string_view>

#include "math/regressions/Regression.h"

namespace qm {

// How the coefficients are written: normal notation with this many
// decimals (-1 as many as fit), trailing zeros kept or not.
struct ReportSettings {
  int precision = -1;
  bool showZeros = false;
};

// The user's answer settings (gPrecision, gShowZeros).
ReportSettings CurrentReportSettings();

// How many values of the coefficient list the kind's report reads (the
// correlation r included); 0 for kind none and any other value.
std::size_t ReportedValueCount(int kind);

// "y = " + formula, "y = " + equation, then the blank line.
void AppendReportHeader(std::u16string& text, std::u16string_view formula, std::u16string_view equation);
// name + " = " + the value + a line break.
void AppendCoefficient(std::u16string& text, std::u16string_view name, double value,
                       const ReportSettings& settings);

// The whole report, or "" when the result cannot give one.
std::u16string RegressionReport(int kind, const RegressionResult& result, const ReportSettings& settings);

}  // namespace qm
