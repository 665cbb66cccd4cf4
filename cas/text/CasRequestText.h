#pragma once
// What the calculator writes into Cas.txt: one line without a line end,
// "angle_radian:=D;EXPR;", in the calculator's bytes (ASCII and glyph codes).
// The first statement sets giac up; everything after it is the user's
// expression, answered as one unit so that its answer is always the fourth
// line of Out.txt, even when the user's text holds a ";" of its own.

#include <string>
#include <string_view>
#include <vector>

namespace qm::cas {

// The statements of a request in order: the set-up statement (empty when the
// file has no ";" outside strings and brackets) and the user's expression,
// without the ";" that ends the file.
std::vector<std::string> SplitCasRequest(std::string_view fileBytes);

}  // namespace qm::cas
