#pragma once
// Where the cell-grid screen puts its grids, in small-skin pixels (doubled
// with the VGA skin), and what it fills them with. The gallery tests probe
// the same places.

#include <cstdint>
#include <string>
#include <vector>

namespace qm::gallery::grid {

inline constexpr char16_t kTitle[] = u"Cell grid";
constexpr int32_t kTitleY = 2;
// A list set "L" of four columns, three visible: the screen's width.
constexpr int32_t kListY = 18, kListHeight = 150;
inline const std::vector<std::vector<std::u16string>> kListColumns = {
    {u"1", u"2.5", u"3"}, {u"10", u"20"}, {}, {u"7"}};
// A 3 x 3 matrix "M", cell (column c, row r) holding 3 r + c + 1.
constexpr int32_t kMatrixY = 176, kMatrixHeight = 100, kMatrixSize = 3;
// The list columns' cell counts and the current cell of the grid that has one.
constexpr int32_t kStatusX = 4, kStatusY = 284;

inline std::u16string Number(int32_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}
inline std::u16string MatrixText(int32_t column, int32_t row) { return Number(3 * row + column + 1); }
// "Counts 3 2 0 1  Cell 1,0", the cell "-" when no grid has a current cell.
inline std::u16string StatusText(const std::vector<int32_t>& counts, int32_t column, int32_t row) {
  std::u16string text = u"Counts";
  for (int32_t n : counts) text += u" " + Number(n);
  text += u"  Cell ";
  text += column < 0 ? std::u16string(u"-") : Number(column) + u"," + Number(row);
  return text;
}

}  // namespace qm::gallery::grid
