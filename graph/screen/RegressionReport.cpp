/*
 * Builds the text report for a fitted regression from a table indexed by kind, holding a formula,
 * a letter count and a correlation flag. RegressionReport looks up the kind and refuses a
 * coefficient list shorter than the kind reads. It then writes the header and one line per letter.
 * For kinds with a correlation, it also writes the value after the letters as r squared and as r.
 */
#include "graph/screen/RegressionReport.h"

#include <array>

#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/format/FormatNumber.h"

namespace qm {

namespace {

// The trailing 0 ends the string view built from this array, which holds the kGlyphE constant
// among plain letters.
constexpr char16_t kNaturalExponentialFormula[] = {u'A', kGlyphE, u'^', u'B', u'x', 0};

// The report of one kind: its formula and the names of the values it
// prints, in the order of the fit's coefficient list. With a correlation
// the third value is r, printed as "r^2" (r * r) and "r".
struct ReportFormula {
  std::u16string_view formula;
  // How many leading coefficients are printed as A, B and so on; at most 5, the size of
  // kLetterNames.
  std::size_t letters;
  bool correlation;
};

// Indexed by RegressionKind.
constexpr std::array<ReportFormula, RegressionKindNone> kReportFormulas{{
    {u"Ax^3+Bx^2+Cx+Dx", 4, false},
    {kNaturalExponentialFormula, 2, true},
    {u"A*B^x", 2, true},
    {u"Ax+B", 2, true},
    {u"A+B*ln(x)", 2, true},
    {u"C/(1+A*e^(-B*x))", 3, false},
    {u"Ax+B", 2, false},
    {u"Ax^2+Bx+C", 3, false},
    {u"Ax^4+Bx^3+Cx^2+Dx+E", 5, false},
    {u"Ax^B", 2, true},
    {u"Asin(Bx+C)+D", 4, false},
}};

constexpr std::u16string_view kLetterNames[] = {u"A", u"B", u"C", u"D", u"E"};

const ReportFormula* FormulaOf(int kind) {
  // Negative kinds and kinds at or past the table size, RegressionKindNone among them, give
  // nullptr.
  if (kind < 0 || kind >= static_cast<int>(kReportFormulas.size())) return nullptr;
  return &kReportFormulas[static_cast<std::size_t>(kind)];
}

}  // namespace

ReportSettings CurrentReportSettings() { return ReportSettings{gPrecision, gShowZeros}; }

std::size_t ReportedValueCount(int kind) {
  const ReportFormula* formula = FormulaOf(kind);
  if (formula == nullptr) return 0;
  // Example: linear reads 2 letters plus r, so 3 values; logistic reads 3.
  return formula->letters + (formula->correlation ? 1 : 0);
}

void AppendReportHeader(std::u16string& text, std::u16string_view formula, std::u16string_view equation) {
  text += u"y = ";
  text += formula;
  text += u"\ny = ";
  text += equation;
  text += u"\n\n";
}

void AppendCoefficient(std::u16string& text, std::u16string_view name, double value,
                       const ReportSettings& settings) {
  text += name;
  text += u" = ";
  AppendNumberWithNotation(text, value, settings.precision, settings.showZeros, NotationNormal);
  text += u'\n';
}

std::u16string RegressionReport(int kind, const RegressionResult& result, const ReportSettings& settings) {
  const ReportFormula* formula = FormulaOf(kind);
  const RealVector& values = result.coefficients;
  // Example: a linear result with only 2 coefficients gives the empty string.
  if (formula == nullptr || values.size() < ReportedValueCount(kind)) return {};
  std::u16string text;
  AppendReportHeader(text, formula->formula, result.equation);
  for (std::size_t i = 0; i < formula->letters; ++i) AppendCoefficient(text, kLetterNames[i], values[i], settings);
  if (formula->correlation) {
    // r sits right after the letters; for Ax+B it is values[2].
    const double r = values[formula->letters];
    AppendCoefficient(text, u"r^2", r * r, settings);
    AppendCoefficient(text, u"r", r, settings);
  }
  return text;
}

}  // namespace qm
