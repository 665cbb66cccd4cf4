// Every power of ten times 1, 2 and 5 from 1e-300 to 1e300, and their
// negatives, in each notation at the default precision: the mantissa must be
// exactly the digit (or the digit and zeros in engineering notation) and the
// exponent exactly the power, whatever rounding the stepwise scaling left.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GoldenTable.h"
#include "math/format/FormatNumber.h"

namespace qm {
namespace {

std::string Expected(bool negative, int digit, int power, int notation) {
  std::string sign = negative ? "-" : "";
  if (notation == NotationEngineering) {
    int exponent = power - ((power % 3) + 3) % 3;
    std::string mantissa = std::to_string(digit) + std::string(static_cast<std::size_t>(power - exponent), '0');
    return sign + mantissa + "[E]" + std::to_string(exponent);
  }
  // Normal notation is fixed from 1e-9 to 1e9, both included.
  const bool fixed = notation == NotationNormal && ((power >= -9 && power <= 8) || (power == 9 && digit == 1));
  if (!fixed) return sign + std::to_string(digit) + "[E]" + std::to_string(power);
  if (power >= 0) return sign + std::to_string(digit) + std::string(static_cast<std::size_t>(power), '0');
  return sign + "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + std::to_string(digit);
}

TEST(FormatNumber, PowersOfTenKeepTheirMantissaInRange) {
  for (int notation : {NotationNormal, NotationScientific, NotationEngineering}) {
    for (int power = -300; power <= 300; ++power) {
      for (int digit : {1, 2, 5}) {
        for (bool negative : {false, true}) {
          char literal[32];
          std::snprintf(literal, sizeof literal, "%s%de%d", negative ? "-" : "", digit, power);
          const double x = std::strtod(literal, nullptr);
          std::u16string text;
          AppendNumberWithNotation(text, x, -1, false, notation);
          EXPECT_EQ(test::EncodeGlyphs(text), Expected(negative, digit, power, notation))
              << literal << " in notation " << notation;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm
