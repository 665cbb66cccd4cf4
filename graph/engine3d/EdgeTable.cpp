#include "graph/engine3d/EdgeTable.h"

#include <algorithm>

namespace qm {

void EdgeTable::Allocate(int32_t rows) {
  left.assign(static_cast<size_t>(rows), 0);
  right.assign(static_cast<size_t>(rows), 0);
}

void EdgeTable::Release() {
  std::vector<int64_t>().swap(left);
  std::vector<int64_t>().swap(right);
}

void EdgeTable::WalkEdge(bool leftChain, int i, int j, int32_t y0, int32_t y1, int32_t firstRow,
                         int32_t lastRow) {
  if (y1 < y0) return;  // only a concave outline climbs; it has no rows to fill here
  int64_t valueI = 0;
  int64_t valueJ = 0;
  values(context, i, j, valueI, valueJ);
  if (y1 != y0) {
    // The magnitude is divided and the sign put back: truncation toward zero.
    const int64_t difference = valueJ - valueI;
    const int64_t magnitude = (difference < 0 ? -difference : difference) / (int64_t{y1} - y0);
    edgeStep = difference < 0 ? -magnitude : magnitude;
  }
  const int32_t first = std::max(y0, firstRow);
  const int32_t last = std::min(y1, lastRow);
  edgeValue = valueI + (int64_t{first} - y0) * edgeStep;
  int64_t* table = (leftChain ? left : right).data();
  for (int32_t row = first; row <= last; ++row) {
    table[row] = edgeValue;
    edgeValue += edgeStep;
  }
}

}  // namespace qm
