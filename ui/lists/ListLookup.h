#pragma once
// A list variable looked up by name with the list selector's rules: the
// table gEvalVariables designates, a list or a data-editor list column, at
// least one element and every element real. Shared by the selector and by
// the grapher's statistics plots, which read their named lists on every
// plot without touching the selectors or the names they hold.

#include <string_view>

#include "math/values/Values.h"
#include "ui/lists/ListSelector.h"

namespace qm {

// kListOk with the values; kListNotFound for an empty name or one that
// names nothing (also when there is no table); kListNotAList,
// kListUnavailable or kListNotAllReal as the selector reports them. out is
// emptied unless the lookup succeeds.
ListSelectorState LookUpList(std::u16string_view name, ComplexList& out);

// The same lookup, keeping the real parts only: what the statistics read.
ListSelectorState LookUpRealList(std::u16string_view name, RealVector& out);

}  // namespace qm
