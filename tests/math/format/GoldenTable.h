#pragma once
// Plain-text tables of cases: one case per line, columns separated by "|",
// "#" starts a comment line. Glyphs are written by name in brackets: [E]
// exponent mark, [e], [i], [pi], [inf], [sqrt], [sq], or a decimal code [128].

#include <string>
#include <vector>

namespace qm::test {

struct GoldenRow {
  int line = 0;
  std::vector<std::string> columns;  // trimmed
};

// Fails the current test (and returns no rows) when the file cannot be read
// or a row does not have columnCount columns.
std::vector<GoldenRow> ReadGoldenTable(const std::string& fileName, std::size_t columnCount);

// Column text with its bracketed glyph names turned into their codes.
std::u16string DecodeGlyphs(const std::string& column);
// The other way, for readable failure messages.
std::string EncodeGlyphs(const std::u16string& text);

double ParseDouble(const std::string& column);
int ParseInt(const std::string& column);

}  // namespace qm::test
