#pragma once
// How the text renderer cuts text into pieces, the units it wraps by. A
// piece ends before a character that opens something (a space, a new line,
// a tag's "[", a minus sign) and after one that closes or joins ("]", "+",
// "*", "^", "(", ")", ","), so operators stay with what precedes them and a
// colour tag is always a piece of its own.

#include <cstddef>
#include <string_view>

namespace qm {

// The end (exclusive) of the piece that starts at start; start itself when
// start is at or past the end of the text. With parenthesesAlone, "(" and
// ")" are one-character pieces.
size_t FindPieceEnd(std::u16string_view text, size_t start, bool parenthesesAlone);

}  // namespace qm
