#pragma once
// Short builders for real lists and matrices in test tables.

#include <initializer_list>

#include "math/values/Values.h"

namespace qm::test {

inline ComplexList RealList(std::initializer_list<double> values) {
  ComplexList list;
  for (double v : values) list.push_back({v, 0.0});
  return list;
}

inline ComplexMatrix RealMatrix(std::initializer_list<std::initializer_list<double>> rows) {
  ComplexMatrix m;
  for (const auto& row : rows) m.push_back(RealList(row));
  return m;
}

}  // namespace qm::test
