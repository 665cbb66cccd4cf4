#pragma once
// Where the list screens put their lists, in small-skin pixels (doubled
// with the VGA skin), and what they hold. The gallery tests probe the same
// places.

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "math/values/Values.h"

namespace qm::gallery::lists {

// The file list: an embedded list of documents, sorted, icon 3, below a
// title; the picked name is shown under it.
inline constexpr char16_t kFilesTitle[] = u"Documents";
constexpr int32_t kFilesTitleY = 3;
constexpr int32_t kFilesY = 18, kFilesHeight = 200;
constexpr int32_t kFileIcon = 3;
inline const std::vector<std::u16string> kFileNames = {
    u"trig", u"Budget", u"notes", u"homework", u"Alpha", u"zeta", u"loan", u"circle", u"orbit", u"Physics",
    u"areas", u"roots", u"series", u"matrix", u"Week 2", u"Week 10", u"primes", u"vectors"};
constexpr int32_t kPickedY = 226;
inline std::u16string PickedText(const std::u16string& name) { return u"Open: " + name; }

// The catalogue: an embedded list of headed groups, functions with icon 0
// and variables with icon 1 and a right text, framed.
struct CatalogueRow {
  const char16_t* text;
  const char16_t* rightText;
  int32_t icon;  // -2: header
};
inline constexpr CatalogueRow kCatalogue[] = {
    {u"Trigonometry", u"", -2}, {u"sin", u"", 0},   {u"cos", u"", 0},         {u"tan", u"", 0},
    {u"Lists", u"", -2},        {u"cumSum", u"", 0}, {u"sum", u"", 0},        {u"Variables", u"", -2},
    {u"Data", u"3", 1},         {u"M", u"2x2", 1},   {u"r", u"[yellow]1.5[/]", 1},
};
constexpr int32_t kCatalogueY = 20, kCatalogueHeight = 280, kCatalogueSelection = 2;

// The picker: two list selectors over a grid of three columns, of which
// "L3" holds only blanks; "n" is a number.
constexpr int32_t kSelectorX = 2, kSelectorY[2] = {30, 52}, kSelectorWidth = 100;
inline constexpr const char16_t* kSelectorCaptions[2] = {u"X", u"Y"};
inline constexpr const char16_t* kSelectorStart[2] = {u"L1", u"n"};
struct PickerColumn {
  const char16_t* name;
  std::vector<std::u16string> cells;
};
inline const std::array<PickerColumn, 3> kPickerColumns = {
    PickerColumn{u"L1", {u"1", u"2", u"3"}}, PickerColumn{u"L2", {u"4", u"5.5", u"6"}},
    PickerColumn{u"L3", {u" ", u" "}}};
constexpr int32_t kValuesY = 80;
// "X: 1 2 3" for the values the X selector holds, "X: none" without.
inline std::u16string ValuesText(const ComplexList& values, bool has) {
  std::u16string text = u"X:";
  if (!has) return text + u" none";
  for (const Complex& value : values) {
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, value.re).ptr;
    text += u' ';
    for (const char* p = digits; p != end; ++p) text += static_cast<char16_t>(*p);
  }
  return text;
}

}  // namespace qm::gallery::lists
