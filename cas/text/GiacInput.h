#pragma once
// Turns a statement in the calculator's bytes into text that giac reads the
// way the calculator meant it:
// - glyph letters become their stand-in names (GlyphLetters.h);
// - the exponent mark (byte 128) inside a number becomes giac's "e", and
//   elsewhere the operator it is, "*10^";
// - a bare "infinity" becomes "(+infinity)": giac's infinity is unsigned, so
//   int(exp(-x^2),x,-infinity,infinity) would otherwise be undef;
// - brackets must pair up: giac quietly mends "x+1)" and "sin(", which would
//   answer a question the user did not ask.
// Any other byte the calculator cannot mean (control codes, DEL, glyphs that
// it translates itself), inside a string as well, makes the statement
// unreadable.

#include <optional>
#include <string>
#include <string_view>

namespace qm::cas {

// Nothing when the statement cannot be read.
std::optional<std::string> ToGiacInput(std::string_view calculatorText);

}  // namespace qm::cas
