#include <algorithm>

#include "ui/lists/MenuList.h"

namespace qm {

namespace {

// The texts compared as their characters' low bytes, unsigned, so that
// "A" < "a" < "b" and a prefix comes before the longer text.
bool LowBytesBefore(const std::u16string& a, const std::u16string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char16_t l, char16_t r) {
    return static_cast<unsigned char>(l & 0xFF) < static_cast<unsigned char>(r & 0xFF);
  });
}

template <typename Before>
void SortRows(std::vector<MenuItem>& rows, Before before) {
  std::vector<Rect> rects;
  rects.reserve(rows.size());
  for (const MenuItem& row : rows) rects.push_back(row.rect);
  std::stable_sort(rows.begin(), rows.end(), before);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rect = rects[i];
}

}  // namespace

void MenuList::SortAscending(std::vector<MenuItem>& rows) {
  SortRows(rows, [](const MenuItem& a, const MenuItem& b) { return LowBytesBefore(a.text, b.text); });
}

void MenuList::SortDescending(std::vector<MenuItem>& rows) {
  SortRows(rows, [](const MenuItem& a, const MenuItem& b) { return LowBytesBefore(b.text, a.text); });
}

}  // namespace qm
