/*
 * Sizes both chain tables to one zeroed entry per row; Release swaps in empty vectors to free
 * their memory.
 */
#include "graph/engine3d/EdgeTable.h"

#include <cstddef>

namespace qm {

void EdgeTable::Allocate(int32_t rows) {
  left.assign(static_cast<size_t>(rows), 0);
  right.assign(static_cast<size_t>(rows), 0);
}

void EdgeTable::Release() {
  std::vector<int64_t>().swap(left);
  std::vector<int64_t>().swap(right);
}

}  // namespace qm
