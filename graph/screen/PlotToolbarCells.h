#pragma once
// The cells of the 2D plot tool bar that do something; the close box is
// the bar's last cell (GetCloseCell).

#include <cstdint>

namespace qm::graphscreen {

enum PlotCell2D : int32_t {
  kCellCentreView = 1,
  kCellTracing = 2,
  kCellZooming = 3,
  kCellMoving = 4,
  kCellIntersections = 6,
  kCellZeros = 7,
  kCellMinima = 8,
  kCellMaxima = 9,
};

}  // namespace qm::graphscreen
