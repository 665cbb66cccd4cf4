#include "math/format/FormatNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace qm {
namespace {

// The integer digits, a minus sign and the decimals of a fixed-point text
// share this many characters, which keeps answers inside a result row.
constexpr int kFixedBudget = 11;

// Infinities become the infinity glyph (with a minus sign when negative) and
// not-a-number "NaN"; false for a finite x. Every formatter asks this first,
// because the stepwise exponent scaling would never end on an infinity.
bool AppendNonFinite(std::u16string& text, double x) {
  if (std::isnan(x)) {
    text += u"NaN";
    return true;
  }
  if (std::isinf(x)) {
    if (x < 0) text.push_back(u'-');
    text.push_back(kGlyphInfinity);
    return true;
  }
  return false;
}

// One printed number; the terminator's place is left free so that the
// buffer holds what the caller's 100-character buffer would.
struct NumberChars {
  char chars[kNumberBufferSize];
  std::size_t size = 0;

  std::string_view View() const { return {chars, size}; }

  bool Print(double x, int decimals) {
    const auto [end, ec] = std::to_chars(chars, chars + kNumberBufferSize - 1, x,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc()) return false;
    size = static_cast<std::size_t>(end - chars);
    return true;
  }

  // Drops trailing zeros after the point, then a point left bare.
  void TrimZeros() {
    if (View().find('.') == std::string_view::npos) return;
    while (size > 0 && chars[size - 1] == '0') --size;
    if (size > 0 && chars[size - 1] == '.') --size;
  }
};

// The decimal digits of x truncated toward zero; -1 < x < 0 gives "0" with
// no sign. False when they do not fit the number buffer.
bool PrintIntegerPart(NumberChars& out, double x) {
  double whole = std::trunc(x);
  if (whole == 0) whole = 0;  // -0 prints without its sign
  return out.Print(whole, 0);
}

// The value of a fixed-point text that AppendFixed wrote (digits, a sign and
// a point only).
double ParsePrintedNumber(const std::u16string& text) {
  char chars[kNumberBufferSize];
  std::size_t size = 0;
  for (char16_t c : text) {
    if (size + 1 >= sizeof chars) break;
    chars[size++] = static_cast<char>(c);
  }
  double value = 0.0;
  std::from_chars(chars, chars + size, value);
  return value;
}

// Brings x into [1, bound) (or (-bound, -1]) one factor at a time, so that
// the mantissa carries the rounding of every step the way users have always
// seen it, then writes it with its exponent.
void AppendScaled(std::u16string& text, double x, int d, bool keepZeros, double shrink,
                  double grow, double bound, int step) {
  if (AppendNonFinite(text, x)) return;
  double m = x;
  int e = 0;
  if (x >= bound) {
    while (m >= bound) {
      m *= shrink;
      e += step;
    }
  } else if (x > 0 && x < 1) {
    while (m < 1) {
      m *= grow;
      e -= step;
    }
  } else if (x <= -bound) {
    while (m <= -bound) {
      m *= shrink;
      e += step;
    }
  } else if (x < 0 && x > -1) {
    while (m > -1) {
      m *= grow;
      e -= step;
    }
  }
  // The mantissa can round up to the bound itself (9.99999999999 with ten
  // decimals is 10): it then reads 1 at the next exponent.
  std::u16string mantissa;
  AppendFixed(mantissa, m, d, keepZeros);
  if (std::fabs(ParsePrintedNumber(mantissa)) >= bound) {
    mantissa.clear();
    AppendFixed(mantissa, m < 0 ? -1.0 : 1.0, d, keepZeros);
    e += step;
  }
  text += mantissa;
  text.push_back(kGlyphExponentMark);
  AppendInt(text, e);
}

}  // namespace

void AppendNumberWithNotation(std::u16string& text, double x, int d, bool keepZeros,
                              int notation) {
  if (x == 0) {
    text.push_back(u'0');
    return;
  }
  switch (notation) {
    case NotationNormal: {
      const double magnitude = std::fabs(x);
      if (magnitude > 1e9 || magnitude < 1e-9) {
        AppendScientific(text, x, d, keepZeros);
      } else {
        AppendFixed(text, x, d, keepZeros);
      }
      return;
    }
    case NotationScientific:
      AppendScientific(text, x, d, keepZeros);
      return;
    case NotationEngineering:
      AppendEngineering(text, x, d, keepZeros);
      return;
    default:
      AppendFixed(text, x, d, keepZeros);
      return;
  }
}

void AppendNumber(std::u16string& text, double x, int d, bool keepZeros) {
  AppendNumberWithNotation(text, x, d, keepZeros, NotationNormal);
}

void SetNumberText(std::u16string& text, double x, int d, bool keepZeros) {
  text.clear();
  AppendNumber(text, x, d, keepZeros);
}

void SetNumberTextWithNotation(std::u16string& text, double x, int d, bool keepZeros,
                               int notation) {
  text.clear();
  AppendNumberWithNotation(text, x, d, keepZeros, notation);
}

void AppendFixed(std::u16string& text, double x, int d, bool keepZeros) {
  if (AppendNonFinite(text, x)) return;
  NumberChars whole;
  if (!PrintIntegerPart(whole, x)) {
    // Only plain fixed notation asked for directly reaches magnitudes whose
    // digits overrun the number buffer; the scientific form keeps them short.
    AppendScientific(text, x, d, keepZeros);
    return;
  }
  if (d == 0) {
    AppendAscii(text, whole.View());
    return;
  }
  if (d < 0 || d > kMaxDecimals) d = kMaxDecimals;
  const int room = kFixedBudget - static_cast<int>(whole.size);
  if (room <= 0) {
    AppendAscii(text, whole.View());
    return;
  }
  NumberChars fixed;
  fixed.Print(x, std::min(room, d));  // at most 10 integer digits: always fits
  if (!keepZeros) fixed.TrimZeros();
  if (fixed.View() == "-0") {
    text.push_back(u'0');
    return;
  }
  AppendAscii(text, fixed.View());
}

void AppendScientific(std::u16string& text, double x, int d, bool keepZeros) {
  AppendScaled(text, x, d, keepZeros, 0.1, 10.0, 10.0, 1);
}

void AppendEngineering(std::u16string& text, double x, int d, bool keepZeros) {
  AppendScaled(text, x, d, keepZeros, 0.001, 1000.0, 1000.0, 3);
}

std::u16string FormatFixedTrimmed(double x, int n) {
  std::u16string text;
  if (AppendNonFinite(text, x)) return text;
  if (n < 0) n = 9;
  NumberChars fixed;
  if (!fixed.Print(x, n)) {
    AppendScientific(text, x, n, false);
    return text;
  }
  fixed.TrimZeros();
  // A negative value that rounds to zero is written without its sign.
  if (fixed.View() == "-0") {
    text.push_back(u'0');
    return text;
  }
  AppendAscii(text, fixed.View());
  return text;
}

void AppendInt(std::u16string& text, std::int32_t value) { AppendIntRadix(text, value, 10); }

void AppendIntRadix(std::u16string& text, std::int32_t value, int radix) {
  if (radix < 2 || radix > 36) radix = 10;
  char chars[40];  // 32 binary digits and a sign
  const auto [end, ec] = std::to_chars(chars, chars + sizeof chars, value, radix);
  (void)ec;  // 40 characters always hold a 32-bit value
  AppendAscii(text, std::string_view(chars, static_cast<std::size_t>(end - chars)));
}

void SetIntText(std::u16string& text, std::int32_t value) {
  text.clear();
  AppendInt(text, value);
}

void AppendChar(std::u16string& text, char16_t c) { text.push_back(c); }

void AppendAscii(std::u16string& text, std::string_view ascii) {
  for (char c : ascii) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

bool IsSingleChar(const std::u16string& text, char16_t c) {
  return text.size() == 1 && text[0] == c;
}

}  // namespace qm
