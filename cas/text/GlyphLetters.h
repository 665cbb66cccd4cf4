#pragma once
// The calculator's glyph letters (theta, phi and the other codes 222-255 but
// pi) are single bytes that giac cannot read. They travel through giac as
// ASCII names of a fixed shape, "qmglyph" and three digits, so that a name
// made of several glyph letters and other characters keeps its boundaries
// and every byte comes back unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::cas {

bool IsGlyphLetterByte(unsigned char byte);

// Appends the stand-in name of a glyph letter.
void AppendGlyphStandIn(std::string& out, unsigned char byte);

// When `text` starts with a stand-in name, the glyph byte it stands for.
std::optional<unsigned char> GlyphStandInAt(std::string_view text);

inline constexpr std::size_t kGlyphStandInLength = 10;

}  // namespace qm::cas
