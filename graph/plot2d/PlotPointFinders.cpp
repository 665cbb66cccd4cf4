#include <cstdint>

#include "graph/plot2d/PlotPoints.h"

namespace qm {
namespace {

// Minima and maxima are one scan: a turn is recorded where the curve starts
// to go the "toward" way after going the other. A flat run before the turn
// moves the point back to the run's middle.
void FindTurns(const Point* points, std::size_t count, bool minima, std::vector<Point>& out) {
  out.clear();
  if (count < 2) return;
  bool goingToward = true;
  std::ptrdiff_t runStart = -1;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const int32_t row = points[i].y;
    const int32_t next = points[i + 1].y;
    // A minimum turns where the curve rises on screen (rows get smaller).
    const bool toward = minima ? next < row : next > row;
    const bool away = minima ? next > row : next < row;
    if (toward) {
      if (!goingToward) {
        Point turn = points[i];
        if (runStart != -1) turn.x -= static_cast<int32_t>((static_cast<std::ptrdiff_t>(i) - runStart) / 2);
        out.push_back(turn);
      }
      runStart = -1;
      goingToward = true;
    } else if (away) {
      runStart = -1;
      goingToward = false;
    } else if (runStart == -1) {
      runStart = static_cast<std::ptrdiff_t>(i);
    }
  }
}

// The two rows lie strictly on opposite sides of the row between them.
bool Straddles(int32_t before, int32_t after, int32_t row) {
  return (static_cast<int64_t>(before) - row) * (static_cast<int64_t>(after) - row) < 0;
}

}  // namespace

void FindMinima(const Point* points, std::size_t count, std::vector<Point>& out) {
  FindTurns(points, count, true, out);
}

void FindMaxima(const Point* points, std::size_t count, std::vector<Point>& out) {
  FindTurns(points, count, false, out);
}

void FindZeros(const Point* points, std::size_t count, int32_t originRow, std::vector<Point>& out,
               const CrossingCheck& confirm) {
  out.clear();
  std::size_t j = 1;
  while (j < count) {
    if (points[j].y == originRow) {
      std::size_t i = j;
      while (i < count && points[i].y == originRow) ++i;
      out.push_back(Point{points[j + (i - j) / 2].x, originRow});
      j = i + 1;
    } else if (Straddles(points[j - 1].y, points[j].y, originRow) &&
               (!confirm || confirm(points[j - 1].x, points[j].x))) {
      out.push_back(Point{points[j].x, originRow});
      j += 2;
    } else {
      ++j;
    }
  }
}

// The columns both curves have are walked in rising x as one merge; each is
// tested against the one before it, as the index rule does without gaps.
void FindIntersections(const Point* a, std::size_t countA, const Point* b, std::size_t countB,
                       std::vector<Point>& out, const CrossingCheck& confirm) {
  out.clear();
  bool havePrevious = false;
  bool skip = false;
  std::size_t previousA = 0;
  std::size_t previousB = 0;
  for (std::size_t ia = 0, ib = 0; ia < countA && ib < countB;) {
    if (a[ia].x < b[ib].x) {
      ++ia;
      continue;
    }
    if (b[ib].x < a[ia].x) {
      ++ib;
      continue;
    }
    if (havePrevious && !skip) {
      const Point& aNow = a[ia];
      const Point& bNow = b[ib];
      const auto crosses = [&] { return !confirm || confirm(a[previousA].x, aNow.x); };
      if (aNow.y == bNow.y) {
        out.push_back(bNow);
        skip = true;  // the next column is not tested
      } else if (Straddles(a[previousA].y, aNow.y, bNow.y)) {
        if (crosses()) out.push_back(bNow);
      } else if (Straddles(b[previousB].y, bNow.y, aNow.y)) {
        if (crosses()) out.push_back(aNow);
      }
    } else {
      skip = false;
    }
    havePrevious = true;
    previousA = ia++;
    previousB = ib++;
  }
}

}  // namespace qm
