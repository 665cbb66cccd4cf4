#pragma once
// The calculator's glyph letters (theta, phi and the other codes 222-255 but
// pi) are single bytes that giac cannot read. They travel through giac as
// ASCII names of a fixed shape, "qmglyph" and three digits, so that a name
// made of several glyph letters and other characters keeps its boundaries
// and every byte comes back unchanged. A user's own name can hold "qmglyph"
// too; that text travels as "qmglyph000", so whatever giac gives back in
// that shape is always one of ours.

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::cas {

bool IsGlyphLetterByte(unsigned char byte);

// Appends a name in the calculator's bytes (ASCII name characters and glyph
// letters) as the giac name that stands for it.
void AppendGiacName(std::string& out, std::string_view calculatorName);

// When `text` starts with a stand-in, appends the calculator's bytes it
// stands for and returns the stand-in's length; otherwise appends nothing
// and returns 0.
std::size_t AppendStandInAt(std::string& out, std::string_view text);

}  // namespace qm::cas
