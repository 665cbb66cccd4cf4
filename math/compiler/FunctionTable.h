#pragma once
// The built-in functions of the expression language and the character rules
// of names. The ids are stored in compiled items of every evaluator and graph;
// names are case-sensitive.

#include <string_view>

#include "math/Glyphs.h"

namespace qm {

enum FunctionId : int {
  FunctionSin = 0,
  FunctionCos = 1,
  FunctionTan = 2,
  FunctionSec = 3,
  FunctionCsc = 4,
  FunctionCot = 5,
  FunctionAcos = 6,
  FunctionAsin = 7,
  FunctionAtan = 8,
  FunctionAcsc = 9,
  FunctionAsec = 10,
  FunctionAcot = 11,
  FunctionCosh = 12,
  FunctionSinh = 13,
  FunctionTanh = 14,
  FunctionSech = 15,
  FunctionCsch = 16,
  FunctionCoth = 17,
  FunctionAcosh = 18,
  FunctionAsinh = 19,
  FunctionAtanh = 20,
  FunctionAsech = 21,
  FunctionAcsch = 22,
  FunctionAcoth = 23,
  FunctionLog = 24,
  FunctionLn = 25,
  FunctionCeiling = 26,
  FunctionFloor = 27,
  FunctionSign = 28,
  FunctionFPart = 29,
  FunctionIPart = 30,
  FunctionAbs = 31,
  FunctionSqrt = 32,
  FunctionNPr = 33,
  FunctionNCr = 34,
  // 35, 36 and 37 are unused.
  FunctionCumSum = 38,
  FunctionSum = 39,
  FunctionProduct = 40,
  FunctionDet = 41,
  FunctionTranspose = 42,
  // 43 is unused.
  FunctionReducedEchelon = 44,
  // 45 is unused.
  FunctionAtan2 = 46,
  FunctionNormalPdf = 47,
  FunctionNormalCdf = 48,
  FunctionInverseNormal = 49,
  FunctionStudentTPdf = 50,
  FunctionStudentTCdf = 51,
  FunctionChiSquarePdf = 52,
  FunctionChiSquareCdf = 53,
  FunctionFPdf = 54,
  FunctionFCdf = 55,
  FunctionBinomialPdf = 56,
  FunctionBinomialCdf = 57,
  FunctionPoissonPdf = 58,
  FunctionPoissonCdf = 59,
  FunctionGeometricPdf = 60,
  FunctionGeometricCdf = 61,
  FunctionWave = 62,
  FunctionWavelet = 63,
  FunctionUnitStep = 64,
  FunctionRe = 65,
  FunctionIm = 66,
};

inline constexpr int kFunctionIdCount = 67;
inline constexpr int kFirstDistributionId = FunctionNormalPdf;
inline constexpr int kLastDistributionId = FunctionGeometricCdf;

// The id of a function name, or -1. argCount receives the function's argument
// count, 1 for a name that is not a function (the RPN stack takes that many
// entries either way).
int LookupFunction(std::u16string_view name, int& argCount);

// The argument count of a function id; 0 for an id without a function.
int FunctionArity(int id);

// The name of a function id; empty for an id without a function.
std::u16string_view FunctionName(int id);

// Character rules of the expression language.
constexpr bool IsDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsGlyphLetter(char16_t c) { return c >= 222 && c <= 255; }
// The pi glyph (237) lies among the glyph letters but is a constant; the e and
// i glyphs (220, 221) lie below them and are constants too.
constexpr bool IsNameStartChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
         (IsGlyphLetter(c) && c != kGlyphPi);
}
constexpr bool IsNameChar(char16_t c) { return IsNameStartChar(c) || IsDigitChar(c); }

}  // namespace qm
