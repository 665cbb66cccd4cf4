#pragma once
// Named variables: numbers, lists and matrices held here, and the data
// editor's list columns and matrices, read from their grids on demand. One
// design in two forms: complex numbers for the calculator and the evaluators,
// doubles for the graph expressions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "math/variables/CellGridSource.h"
#include "math/values/Complex.h"
#include "math/values/Values.h"

namespace qm {

enum VariableKind : std::uint8_t {
  VariableKindNumber = 0,
  VariableKindList = 1,
  VariableKindMatrix = 2,
  VariableKindEditorList = 3,    // one column of a data-editor list-set grid
  VariableKindEditorMatrix = 4,  // a whole data-editor matrix grid
};

struct VariableEntry {
  std::uint8_t kind = VariableKindNumber;
  CellGridSource* owner = nullptr;  // kinds 3 and 4; not owned
  // Kinds 0-2: position of the value in the sequence of its kind; kind 3: the
  // column in the owner grid; kind 4: 0.
  std::int32_t index = 0;
};

template <typename Number>
class VariableTable {
 public:
  // Entry index of the name (exact, case-sensitive), -1 when absent. kind
  // receives the entry's kind on a match and is left untouched otherwise.
  int Find(std::u16string_view name, int& kind) const;

  // Appends {kind, owner, index} under a new name (true). For a name of the
  // same kind the owner is replaced and index receives the entry's value
  // index; for a name of another kind nothing changes (both false).
  bool AddOrUpdate(std::u16string_view name, CellGridSource* owner, int kind, int& index);

  // True when the variable is new. A name that holds another kind is refused
  // (false, nothing changes): its index belongs to another sequence.
  bool SetNumber(std::u16string_view name, const Number& value);
  bool SetList(std::u16string_view name, const ComplexList& value);
  bool SetMatrix(std::u16string_view name, const ComplexMatrix& value);

  // False for -1, an index outside the table or an entry of another kind.
  bool GetNumber(int entry, Number& out) const;
  bool GetList(int entry, ComplexList& out) const;
  bool GetMatrix(int entry, ComplexMatrix& out) const;

  void Remove(std::u16string_view name);
  void RemoveKind(int kind);
  void RemoveAt(int entry);
  void Clear();

  int Count() const { return static_cast<int>(entries_.size()); }
  const VariableEntry& Entry(int entry) const { return entries_[entry]; }
  const std::u16string& Name(int entry) const { return names_[entry]; }
  // The held value counts of kinds 0, 1 and 2.
  std::size_t NumberCount() const { return numbers_.size(); }
  std::size_t ListCount() const { return lists_.size(); }
  std::size_t MatrixCount() const { return matrices_.size(); }

 private:
  template <typename Value>
  bool SetValue(std::u16string_view name, int kind, std::vector<Value>& values, const Value& value);
  bool IsValidEntry(int entry) const { return entry >= 0 && entry < Count(); }

  std::vector<VariableEntry> entries_;
  std::vector<std::u16string> names_;
  std::vector<Number> numbers_;
  std::vector<ComplexList> lists_;
  std::vector<ComplexMatrix> matrices_;
};

using ComplexVariableTable = VariableTable<Complex>;
using RealVariableTable = VariableTable<double>;

extern template class VariableTable<Complex>;
extern template class VariableTable<double>;

// The one complex table (created by the shell), the table the evaluators
// resolve names in (may be null), and the calculator's real table.
extern ComplexVariableTable* gComplexVariables;
extern ComplexVariableTable* gEvalVariables;
extern RealVariableTable* gRealVariables;

}  // namespace qm
