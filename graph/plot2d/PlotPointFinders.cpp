#include <algorithm>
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

// The candidates of one run of neighbouring columns, each with the point it
// would be marked at, after the column before the run.
class CandidateRun {
public:
  bool Empty() const { return marks_.empty(); }
  void Start(int32_t columnBefore) {
    columns_.assign(1, columnBefore);
    marks_.clear();
  }
  void Add(const Point& mark) {
    columns_.push_back(mark.x);
    marks_.push_back(mark);
  }
  // The run's marks into out, and the run emptied. The search also looks
  // past the run to the next column (columnAfter, where the curves go on):
  // where the rows are equal up to the run's end, the curves may cross
  // just after it.
  void Close(const int32_t* columnAfter, const MeetingSearch& search, std::vector<Point>& out) {
    const std::size_t first = out.size();
    if (!search) {
      out.push_back(marks_.front());
    } else {
      if (columnAfter != nullptr) columns_.push_back(*columnAfter);
      search(columns_.data(), columns_.size(), at_);
      for (const std::size_t k : at_) {
        if (k == 0 || k >= columns_.size()) continue;
        const Point& mark = marks_[std::min(k, marks_.size()) - 1];
        if (out.size() == first || out.back().x != mark.x) out.push_back(mark);
      }
    }
    marks_.clear();
  }

private:
  std::vector<int32_t> columns_;
  std::vector<Point> marks_;
  std::vector<std::size_t> at_;
};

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
                       std::vector<Point>& out, const MeetingSearch& search) {
  out.clear();
  CandidateRun run;
  bool havePrevious = false;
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
    if (havePrevious) {
      const Point& aNow = a[ia];
      const Point& bNow = b[ib];
      const Point* mark = nullptr;
      if (aNow.y == bNow.y || Straddles(a[previousA].y, aNow.y, bNow.y)) {
        mark = &bNow;
      } else if (Straddles(b[previousB].y, bNow.y, aNow.y)) {
        mark = &aNow;
      }
      if (mark != nullptr) {
        if (run.Empty()) run.Start(a[previousA].x);
        run.Add(*mark);
      } else if (!run.Empty()) {
        run.Close(&aNow.x, search, out);
      }
    }
    havePrevious = true;
    previousA = ia++;
    previousB = ib++;
  }
  if (!run.Empty()) run.Close(nullptr, search, out);
}

}  // namespace qm
