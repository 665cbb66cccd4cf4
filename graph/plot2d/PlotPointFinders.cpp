#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Where the two curves' points at one column make a candidate, the point
// it is marked at: the second curve's where the rows are equal or the first
// curve's segment (from the column before) passes the second's row, else
// the first's where the second's segment passes the first's row; null where
// neither.
const Point* MarkOf(int32_t aBefore, const Point& aNow, int32_t bBefore, const Point& bNow) {
  if (aNow.y == bNow.y || Straddles(aBefore, aNow.y, bNow.y)) return &bNow;
  if (Straddles(bBefore, bNow.y, aNow.y)) return &aNow;
  return nullptr;
}

// The rows of four neighbouring columns as one vector, so that the test of
// four columns is a few compares without a branch; the build's optimisation
// level does not vectorise the plain loop by itself.
typedef int32_t FourRows __attribute__((vector_size(16)));

// The rows of points[0 .. 3].
FourRows RowsOf(const Point* points) {
  FourRows first;
  FourRows second;
  std::memcpy(&first, points, sizeof first);        // x0 y0 x1 y1
  std::memcpy(&second, points + 2, sizeof second);  // x2 y2 x3 y3
  return __builtin_shuffle(first, second, FourRows{1, 3, 5, 7});
}

// MarkOf's test on four columns at once: whether any of them is a candidate.
bool AnyCandidate(FourRows aBefore, FourRows aNow, FourRows bBefore, FourRows bNow) {
  const FourRows aPasses = ((aBefore < bNow) & (aNow > bNow)) | ((aBefore > bNow) & (aNow < bNow));
  const FourRows bPasses = ((bBefore < aNow) & (bNow > aNow)) | ((bBefore > aNow) & (bNow < aNow));
  const FourRows any = (aNow == bNow) | aPasses | bPasses;
  uint64_t halves[2];
  std::memcpy(halves, &any, sizeof halves);
  return (halves[0] | halves[1]) != 0;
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

// The curves have a point at every column from the same first column on, so
// column i of one meets column i of the other: the test runs four columns
// at a time, and only a group of four with a candidate, or a run to close,
// is looked at column by column.
void FindInLockstep(const Point* a, const Point* b, std::size_t count, std::vector<Point>& out,
                    const MeetingSearch& search) {
  CandidateRun run;
  auto visit = [&](std::size_t i) {
    if (const Point* mark = MarkOf(a[i - 1].y, a[i], b[i - 1].y, b[i])) {
      if (run.Empty()) run.Start(a[i - 1].x);
      run.Add(*mark);
    } else if (!run.Empty()) {
      run.Close(&a[i].x, search, out);
    }
  };
  std::size_t i = 1;
  for (; i + 4 <= count; i += 4) {
    if (run.Empty() && !AnyCandidate(RowsOf(a + i - 1), RowsOf(a + i), RowsOf(b + i - 1), RowsOf(b + i))) continue;
    for (std::size_t k = i; k < i + 4; ++k) visit(k);
  }
  for (; i < count; ++i) visit(i);
  if (!run.Empty()) run.Close(nullptr, search, out);
}

// One point at every column from the first point's on.
bool HasEveryColumn(const CurvePoints& curve) {
  return curve.count > 0 &&
         static_cast<int64_t>(curve.points[curve.count - 1].x) - curve.points[0].x ==
             static_cast<int64_t>(curve.count) - 1;
}

}  // namespace

CurvePoints DescribeCurve(const Point* points, std::size_t count) {
  CurvePoints curve{points, count, 0, -1};
  if (count == 0) return curve;
  curve.topRow = curve.bottomRow = points[0].y;
  for (std::size_t i = 1; i < count; ++i) {
    curve.topRow = std::min(curve.topRow, points[i].y);
    curve.bottomRow = std::max(curve.bottomRow, points[i].y);
  }
  return curve;
}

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

void FindIntersections(const Point* a, std::size_t countA, const Point* b, std::size_t countB,
                       std::vector<Point>& out, const MeetingSearch& search) {
  FindIntersections(DescribeCurve(a, countA), DescribeCurve(b, countB), out, search);
}

// A candidate needs a row of one curve within the other's rows, so curves
// whose rows do not overlap are skipped. Curves with a point at every column
// from the same first one are compared in lockstep; any others (a gap, a
// later start) walk the columns both have in rising x as one merge, each
// tested against the one before it, as the index rule does without gaps.
void FindIntersections(const CurvePoints& first, const CurvePoints& second, std::vector<Point>& out,
                       const MeetingSearch& search) {
  out.clear();
  if (first.count == 0 || second.count == 0) return;
  if (first.bottomRow < second.topRow || second.bottomRow < first.topRow) return;
  if (first.count == second.count && first.points[0].x == second.points[0].x && HasEveryColumn(first) &&
      HasEveryColumn(second)) {
    FindInLockstep(first.points, second.points, first.count, out, search);
    return;
  }
  const Point* a = first.points;
  const Point* b = second.points;
  const std::size_t countA = first.count;
  const std::size_t countB = second.count;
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
      if (const Point* mark = MarkOf(a[previousA].y, a[ia], b[previousB].y, b[ib])) {
        if (run.Empty()) run.Start(a[previousA].x);
        run.Add(*mark);
      } else if (!run.Empty()) {
        run.Close(&a[ia].x, search, out);
      }
    }
    havePrevious = true;
    previousA = ia++;
    previousB = ib++;
  }
  if (!run.Empty()) run.Close(nullptr, search, out);
}

}  // namespace qm
