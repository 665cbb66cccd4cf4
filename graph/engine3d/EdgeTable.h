#pragma once
// One attribute of a polygon (screen x, depth key) interpolated down its
// edges: for every scan line the value on the left chain and on the right
// chain. Values and steps are 64-bit so that an edge spanning thousands of
// pixels (a vertex just in front of the camera) steps exactly; within the
// 32-bit range the results are those of the 32-bit forms.

#include <cstdint>
#include <vector>

namespace qm {

struct ClipRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct EdgeTable {
  // The attribute at the polygon's points i and j.
  using ValueCallback = void (*)(const void* context, int i, int j, int64_t& valueI, int64_t& valueJ);

  ValueCallback values = nullptr;
  const void* context = nullptr;
  int64_t spanStep = 0;
  int64_t spanValue = 0;
  std::vector<int64_t> left;
  std::vector<int64_t> right;
  int64_t edgeValue = 0;
  int64_t edgeStep = 0;

  void Allocate(int32_t rows);
  void Release();
  // Rows y0…y1 of one chain, limited to firstRow…lastRow; each row gets the
  // current value before it steps.
  void WalkEdge(bool leftChain, int i, int j, int32_t y0, int32_t y1, int32_t firstRow, int32_t lastRow);
};

}  // namespace qm
