#pragma once
// Turns giac's printed answer into bytes the calculator can show and read
// back (its back translation maps "sqrt", "pi", "exp(", "infinity", "[", "(i)"
// and "log" to its own glyphs and names):
// - lists, sets and matrices lose giac's prefixes: "list[-2,2]" is "[-2,2]";
// - the imaginary unit is "(i)", since a bare i would read as a variable;
// - a float's exponent is written with the exponent mark (byte 128) and
//   without "+" or leading zeros, as the calculator writes its own numbers;
// - glyph letters' stand-in names become their bytes again.
// The result holds only printable ASCII and glyph bytes: any other
// character becomes "?", and line breaks become spaces.

#include <string>
#include <string_view>

namespace qm::cas {

std::string FromGiacAnswer(std::string_view giacText);

// giac's message text (UTF-8) cleaned to the same bytes, with no other change.
std::string CleanGiacMessage(std::string_view text);

// Text in the calculator's own bytes (a statement echoed in a comment line)
// with line breaks and bytes the calculator cannot show replaced.
std::string CleanCalculatorText(std::string_view text);

}  // namespace qm::cas
