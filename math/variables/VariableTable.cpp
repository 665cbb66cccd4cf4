/*
 * Keeps named variables in two parallel sequences, names_ and entries_. Each entry points by index
 * into the value sequence of its kind or, for the editor kinds, at a grid that is read on every
 * get. Setters go through SetValue and AddOrUpdate, which either append a value or overwrite the
 * slot the entry already holds. RemoveAt keeps those indexes equal to positions after an erase.
 */
#include "math/variables/VariableTable.h"

#include "math/scalar/ScalarEvaluator.h"

namespace qm {

ComplexVariableTable* gComplexVariables = nullptr;
ComplexVariableTable* gEvalVariables = nullptr;
RealVariableTable* gRealVariables = nullptr;

namespace {

// AddOrUpdate takes the value index from its caller; a wrong one must not
// become a read outside the sequence.
template <typename Value>
bool HasValue(const std::vector<Value>& values, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size();
}

// A cell whose text yields no value keeps its 0; the error code is not wanted.
void ReadCell(const CellGridSource& grid, int column, int row, Complex& out) {
  EvalError ignored;
  EvaluateComplexText(grid.GetCellText(column, row), out, ignored);
}

}  // namespace

template <typename Number>
int VariableTable<Number>::Find(std::u16string_view name, int& kind) const {
  // A linear scan in entry order. Names are unique, because only AddOrUpdate appends and it does
  // so only when Find misses.
  for (int i = 0; i < Count(); ++i) {
    if (names_[i] == name) {
      kind = entries_[i].kind;
      return i;
    }
  }
  return -1;
}

template <typename Number>
bool VariableTable<Number>::AddOrUpdate(std::u16string_view name, CellGridSource* owner, int kind, int& index) {
  int foundKind = -1;
  const int entry = Find(name, foundKind);
  if (entry < 0) {
    // The caller's index is stored as given. SetValue passes the size of the value sequence, which
    // is the slot its push_back then fills.
    entries_.push_back({static_cast<std::uint8_t>(kind), owner, index});
    names_.emplace_back(name);
    return true;
  }
  if (foundKind == kind) {
    // The stored index wins and is handed back, so the caller overwrites the existing slot rather
    // than appending.
    entries_[entry].owner = owner;
    index = entries_[entry].index;
  }
  return false;
}

template <typename Number>
template <typename Value>
bool VariableTable<Number>::SetValue(std::u16string_view name, int kind, std::vector<Value>& values,
                                     const Value& value) {
  // A name of another kind is refused by AddOrUpdate, which then leaves
  // index past the last value, so nothing below is stored.
  int index = static_cast<int>(values.size());
  if (AddOrUpdate(name, nullptr, kind, index)) {
    values.push_back(value);
    return true;
  }
  if (HasValue(values, index)) values[index] = value;
  return false;
}

template <typename Number>
bool VariableTable<Number>::SetNumber(std::u16string_view name, const Number& value) {
  return SetValue(name, VariableKindNumber, numbers_, value);
}

template <typename Number>
bool VariableTable<Number>::SetList(std::u16string_view name, const ComplexList& value) {
  return SetValue(name, VariableKindList, lists_, value);
}

template <typename Number>
bool VariableTable<Number>::SetMatrix(std::u16string_view name, const ComplexMatrix& value) {
  return SetValue(name, VariableKindMatrix, matrices_, value);
}

template <typename Number>
bool VariableTable<Number>::GetNumber(int entry, Number& out) const {
  if (!IsValidEntry(entry) || entries_[entry].kind != VariableKindNumber) return false;
  if (!HasValue(numbers_, entries_[entry].index)) return false;
  out = numbers_[entries_[entry].index];
  return true;
}

template <typename Number>
bool VariableTable<Number>::GetList(int entry, ComplexList& out) const {
  if (!IsValidEntry(entry)) return false;
  const VariableEntry& e = entries_[entry];
  if (e.kind == VariableKindList) {
    if (!HasValue(lists_, e.index)) return false;
    out = lists_[e.index];
    return true;
  }
  if (e.kind != VariableKindEditorList) return false;
  out.clear();
  // An editor list without a grid reads as empty, not as a failure.
  if (!e.owner) return true;
  const int n = e.owner->GetCellCount(e.index);
  // A negative cell count becomes 0, which gives an empty list and skips the loop.
  ListAppendZeros(out, n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int r = 0; r < n; ++r) ReadCell(*e.owner, e.index, r, out[r]);
  return true;
}

template <typename Number>
bool VariableTable<Number>::GetMatrix(int entry, ComplexMatrix& out) const {
  if (!IsValidEntry(entry)) return false;
  const VariableEntry& e = entries_[entry];
  if (e.kind == VariableKindMatrix) {
    if (!HasValue(matrices_, e.index)) return false;
    out = matrices_[e.index];
    return true;
  }
  if (e.kind != VariableKindEditorMatrix) return false;
  out.clear();
  if (!e.owner) return true;
  const int columns = e.owner->GetColumnCount();
  // Rows follow column 0. With 2 columns where column 0 has 3 cells and column 1 has 2, the result
  // is 3 by 2 and out[2][1] stays 0.
  const int rows = e.owner->GetCellCount(0);
  if (rows <= 0 || columns <= 0) {
    // With no columns the result is that many empty rows, and none when the count is not positive.
    MatrixAppendRows(out, rows > 0 ? static_cast<std::size_t>(rows) : 0);
    return true;
  }
  MatrixAppendRows(out, static_cast<std::size_t>(rows));
  MatrixAppendZeroColumns(out, static_cast<std::size_t>(columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // A column shorter than column 0 leaves its missing cells at 0.
      if (r < e.owner->GetCellCount(c)) ReadCell(*e.owner, c, r, out[r][c]);
    }
  }
  return true;
}

template <typename Number>
void VariableTable<Number>::Remove(std::u16string_view name) {
  int kind = 0;
  const int entry = Find(name, kind);
  if (entry >= 0) RemoveAt(entry);
}

template <typename Number>
void VariableTable<Number>::RemoveKind(int kind) {
  // The index advances only when nothing is erased, because the next entry slides into position i.
  for (int i = 0; i < Count();) {
    if (entries_[i].kind == kind)
      RemoveAt(i);
    else
      ++i;
  }
}

template <typename Number>
void VariableTable<Number>::RemoveAt(int entry) {
  if (!IsValidEntry(entry)) return;
  const int kind = entries_[entry].kind;
  const int value = entries_[entry].index;
  auto erase = [&](auto& values) {
    if (!HasValue(values, value)) return;
    // Later values of the same kind move down one slot, so their indexes drop by one. With numbers
    // at 0, 1 and 2, removing 1 turns index 2 into 1.
    values.erase(values.begin() + value);
    for (VariableEntry& e : entries_)
      if (e.kind == kind && e.index > value) --e.index;
  };
  // Editor kinds hold no value here, so only their entry and name are removed.
  if (kind == VariableKindNumber) erase(numbers_);
  else if (kind == VariableKindList) erase(lists_);
  else if (kind == VariableKindMatrix) erase(matrices_);
  entries_.erase(entries_.begin() + entry);
  names_.erase(names_.begin() + entry);
}

template <typename Number>
void VariableTable<Number>::Clear() {
  entries_.clear();
  names_.clear();
  numbers_.clear();
  lists_.clear();
  matrices_.clear();
}

// Only these two forms are compiled; they match the extern declarations in the header.
template class VariableTable<Complex>;
template class VariableTable<double>;

}  // namespace qm
