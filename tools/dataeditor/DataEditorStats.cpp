// DataEditorScreen: the one- and two-variable statistics lines of the Stat
// page, and the names a new list set or matrix may not take.

#include <cmath>

#include "math/format/FormatValue.h"
#include "math/format/VariableName.h"
#include "math/statistics/Statistics.h"
#include "math/variables/VariableTable.h"
#include "tools/dataeditor/DataEditorScreen.h"

namespace qm {

namespace {

// Prefix character of the sum and sum-of-squares labels.
constexpr char16_t kSumSign = 252;
// Prefix character of the population deviation label.
constexpr char16_t kSmallSigma = 239;

// Keeps only each value's real part, in order, so the imaginary parts take no part in any
// statistic worked out here.
RealVector RealParts(const ComplexList& list) {
  RealVector values;
  values.reserve(list.size());
  for (const Complex& z : list) values.push_back(z.re);
  return values;
}

}  // namespace

// Works in two passes: sums first, then squared distances from the mean. For {1, 2, 3}: n=3,
// sum=6, sumSquares=14, mean=2 and t=2, so the sample deviation is sqrt(2/2)=1 and the population
// deviation is sqrt(2/3)≈0.816. Because out is reset first, an empty list returns false with every
// field at its default.
bool ComputeMeanAndDeviations(const RealVector& values, MeanAndDeviations& out) {
  out = MeanAndDeviations{};
  if (values.empty()) return false;
  out.n = static_cast<double>(values.size());
  for (double x : values) {
    out.sum += x;
    out.sumSquares += x * x;
  }
  out.mean = out.sum * (1.0 / out.n);
  double t = 0;
  for (double x : values) t += (x - out.mean) * (x - out.mean);
  // With one value n−1 is zero, so NaN is stored instead of dividing by it.
  out.sampleDeviation = values.size() > 1 ? std::sqrt(t / (out.n - 1)) : std::nan("");
  out.populationDeviation = std::sqrt((1.0 / out.n) * t);
  return true;
}

// Appends one read-only row to the output list, labelled with the label followed by "=", and
// formats the value into its caption.
void DataEditorScreen::AddStatLine(const std::u16string& label, double value) {
  AppendTextBoxes(output.rows, 1);
  TextBox& row = output.rows.back();
  row.readOnly = true;
  row.label = label + u"=";
  AppendReal(row.caption, value);
}

namespace {

// The lines of one list, with the list's letter ("x" or "y"). No values
// give no lines; a single value has no sample deviation line.
template <typename AddLine>
void AppendListLines(const RealVector& values, char16_t letter, bool withCount, AddLine add) {
  MeanAndDeviations m;
  if (!ComputeMeanAndDeviations(values, m)) return;
  // Any letter but 'x' gives 'Y'.
  const char16_t upper = letter == u'x' ? u'X' : u'Y';
  const std::u16string small(1, letter), big(1, upper);
  // Only the x lines carry a count. In two-variable mode the y list has the same size, so a count
  // there would repeat it.
  if (withCount) add(u"n", m.n);
  add(u"Mean" + big, m.mean);
  add(std::u16string(1, kSumSign) + small, m.sum);
  add(std::u16string(1, kSumSign) + small + u"^2", m.sumSquares);
  // Skips the NaN that ComputeMeanAndDeviations stores when there is a single value.
  if (values.size() > 1) add(u"S" + small, m.sampleDeviation);
  add(std::u16string(1, kSmallSigma) + small, m.populationDeviation);
  add(u"min" + big, ListMin(values));
  add(u"Q1" + small, FirstQuartile(values));
  add(u"Median" + big, Median(values));
  add(u"Q3" + small, ThirdQuartile(values));
  add(u"max" + big, ListMax(values));
}

}  // namespace

void DataEditorScreen::ShowOneVariableStats(const ComplexList& x) {
  AppendListLines(RealParts(x), u'x', true, [this](const std::u16string& l, double v) { AddStatLine(l, v); });
}

bool DataEditorScreen::ShowTwoVariableStats(const ComplexList& x, const ComplexList& y) {
  // Unequal lengths add nothing and return false, and RecomputeStats then clears the x lines as
  // well.
  if (x.size() != y.size()) return false;
  const RealVector xs = RealParts(x), ys = RealParts(y);
  AppendListLines(ys, u'y', false, [this](const std::u16string& l, double v) { AddStatLine(l, v); });
  // Empty lists give no y lines and no xy line, but they still count as success.
  if (xs.empty()) return true;
  double products = 0;
  // Adds up the pairwise products: x {1, 2} and y {3, 4} give 1·3 + 2·4 = 11.
  for (size_t i = 0; i < xs.size(); ++i) products += xs[i] * ys[i];
  AddStatLine(u"xy", products);
  return true;
}

void DataEditorScreen::RecomputeStats() {
  output.Clear();
  // Each list is reloaded before it is read, so the lines follow the selected lists' current
  // contents.
  xSelector.LoadValues();
  ShowOneVariableStats(xSelector.GetValues());
  // Mode 1 appends the y lines and the xy line after the x lines.
  if (statsMode.GetSelected() == 1) {
    ySelector.LoadValues();
    if (!ShowTwoVariableStats(xSelector.GetValues(), ySelector.GetValues())) output.Clear();
  }
  // Selects the first row, which is the x count whenever any line exists.
  output.Select(0);
}

bool RefuseDataName(const std::u16string& name, std::u16string& message) {
  int kind = -1;
  // A name already in the variable table is refused with a message that names its kind: editor
  // lists and plain lists both give "list.", and both matrix kinds give "matrix.". With no table,
  // only ValidateVariableName decides.
  if (gComplexVariables != nullptr && gComplexVariables->Find(name, kind) >= 0) {
    const char16_t* word = kind == VariableKindEditorList   ? u"list."
                           : kind == VariableKindEditorMatrix ? u"matrix."
                           : kind == VariableKindList         ? u"list."
                           : kind == VariableKindMatrix       ? u"matrix."
                                                              : u"variable.";
    message = std::u16string(u"This is already the name of a ") + word;
    return true;
  }
  return !ValidateVariableName(name, message);
}

}  // namespace qm
