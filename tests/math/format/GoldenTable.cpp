/*
 * Reads the plain-text golden tables and converts between their bracketed glyph names and 16-bit
 * character codes. ReadGoldenTable splits each line at bars into trimmed columns and skips blank
 * and # lines. The tests then pass those columns through ParseInt, ParseDouble and DecodeGlyphs.
 * EncodeGlyphs turns results back into the same notation, so expected and actual text compare and
 * print readably. kGlyphNames is the single name table that both directions use.
 */
#include "GoldenTable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string_view>

#include "math/Glyphs.h"

namespace qm::test {
namespace {

struct GlyphName {
  std::string_view name;
  char16_t code;
};

// Names are compared whole, so "sq" never matches the start of "sqrt"; when encoding, the last
// entry whose code matches gives the name.
constexpr GlyphName kGlyphNames[] = {
    {"E", kGlyphExponentMark}, {"sq", kGlyphSquared},  {"sqrt", kGlyphSquareRoot},
    {"inf", kGlyphInfinity},   {"e", kGlyphE},         {"i", kGlyphImaginaryUnit},
    {"pi", kGlyphPi},
};

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A line of only blanks trims to empty, and the reader then skips it.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::vector<GoldenRow> ReadGoldenTable(const std::string& fileName, std::size_t columnCount) {
  std::vector<GoldenRow> rows;
  // Paths are built from the macro QM_TEST_SOURCE_DIR, not the working directory.
  const std::string path = std::string(QM_TEST_SOURCE_DIR) + "/" + fileName;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return rows;
  }
  std::string line;
  // number counts every line in the file, including skipped ones, so failure messages point at the
  // right line.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    GoldenRow row{number, {}};
    std::string_view rest = trimmed;
    for (;;) {
      const auto bar = rest.find('|');
      // A trailing bar gives an empty last column, and a line with no bar gives a single column;
      // both count toward the column check.
      row.columns.push_back(Trim(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    if (row.columns.size() != columnCount) {
      ADD_FAILURE() << fileName << ":" << number << ": " << row.columns.size()
                    << " columns, expected " << columnCount;
      // One bad row discards all rows read so far, so the caller sees an empty table and its own
      // non-empty check fails as well.
      return {};
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::u16string DecodeGlyphs(const std::string& column) {
  std::u16string text;
  for (std::size_t i = 0; i < column.size(); ++i) {
    if (column[i] == '[') {
      const auto close = column.find(']', i);
      if (close != std::string::npos) {
        const std::string_view name(column.data() + i + 1, close - i - 1);
        int code = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
        // A bracket that holds only digits is a decimal code, so [128] gives character 128.
        if (!name.empty() && ec == std::errc() && end == name.data() + name.size()) {
          text.push_back(static_cast<char16_t>(code));
          i = close;
          continue;
        }
        for (const GlyphName& glyph : kGlyphNames) {
          if (glyph.name == name) {
            text.push_back(glyph.code);
            i = close;
            break;
          }
        }
        // i equals close only when a name matched. For an unknown name or a missing ], the [ is
        // copied as an ordinary character and reading goes on after it.
        if (i == close) continue;
      }
    }
    text.push_back(static_cast<unsigned char>(column[i]));
  }
  return text;
}

std::string EncodeGlyphs(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    // Printable ASCII is copied as it is. Every other code becomes its bracketed name if the table
    // has one, otherwise its decimal value.
    if (c >= 32 && c < 127) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    std::string name = std::to_string(static_cast<int>(c));
    for (const GlyphName& glyph : kGlyphNames) {
      if (glyph.code == c) name = glyph.name;
    }
    out += "[" + name + "]";
  }
  return out;
}

double ParseDouble(const std::string& column) {
  double value = 0;
  // from_chars must consume the whole column. On failure the test records an error but still
  // returns a value, either as parsed or 0 when nothing was parsed, so the run can continue.
  const auto [end, ec] = std::from_chars(column.data(), column.data() + column.size(), value);
  EXPECT_TRUE(ec == std::errc() && end == column.data() + column.size())
      << "not a number: " << column;
  return value;
}

int ParseInt(const std::string& column) {
  int value = 0;
  const auto [end, ec] = std::from_chars(column.data(), column.data() + column.size(), value);
  EXPECT_TRUE(ec == std::errc() && end == column.data() + column.size())
      << "not an integer: " << column;
  return value;
}

}  // namespace qm::test
