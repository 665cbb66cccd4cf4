/*
 * Looks a name up in gEvalVariables and hands the list over only when it passes every check in
 * turn: the name is found, it names a list kind, the list can be read, and it is non-empty and all
 * real. The real-only form runs the same lookup and keeps only the real parts.
 */
#include "ui/lists/ListLookup.h"

#include <algorithm>

#include "math/variables/VariableTable.h"

namespace qm {

ListSelectorState LookUpList(std::u16string_view name, ComplexList& out) {
  out.clear();
  if (name.empty() || gEvalVariables == nullptr) return kListNotFound;
  int kind = -1;
  const int entry = gEvalVariables->Find(name, kind);
  if (entry < 0) return kListNotFound;
  if (kind != VariableKindList && kind != VariableKindEditorList) return kListNotAList;
  ComplexList list;
  if (!gEvalVariables->GetList(entry, list)) return kListUnavailable;
  // An empty list fails the same way as one with a complex element, so a caller never gets kListOk
  // with no values.
  if (list.empty() || std::any_of(list.begin(), list.end(), [](const Complex& v) { return v.im != 0; }))
    return kListNotAllReal;
  out = std::move(list);
  return kListOk;
}

ListSelectorState LookUpRealList(std::u16string_view name, RealVector& out) {
  ComplexList list;
  const ListSelectorState state = LookUpList(name, list);
  // On any failure the list is empty here, so out ends up empty too.
  out.resize(list.size());
  std::transform(list.begin(), list.end(), out.begin(), [](const Complex& v) { return v.re; });
  return state;
}

}  // namespace qm
