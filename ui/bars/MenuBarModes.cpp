#include "ui/bars/MenuBarModes.h"

namespace qm {

namespace {

constexpr const char16_t* kDocumentFile[] = {u"New", u"Open", u"Save", u"Save As...", u"Exit"};
constexpr const char16_t* kDataFile[] = {u"New List Set...", u"New Matrix...", u"Save All", u"Exit"};
constexpr const char16_t* kNewFile[] = {u"New", u"Exit"};
constexpr const char16_t* kClearFile[] = {u"Clear", u"Exit"};

constexpr const char16_t* kTextEdit[] = {u"Undo", u"Redo", u"Cut", u"Copy", u"Paste", u"Clear"};
constexpr const char16_t* kCellEdit[] = {u"Undo",  u"Redo",  u"Cut",         u"Copy",
                                         u"Paste", u"Clear", u"Insert Cell", u"Delete Cell"};
constexpr const char16_t* kListSetEdit[] = {u"Undo",        u"Redo",        u"Cut",          u"Copy",
                                            u"Paste",       u"Clear",       u"Insert Cell",  u"Delete Cell",
                                            u"Insert Row",  u"Delete Row",  u"Insert Column", u"Delete Column"};
constexpr const char16_t* kMatrixEdit[] = {u"Undo",       u"Redo",       u"Cut",           u"Copy",
                                           u"Paste",      u"Clear",      u"Insert Row",    u"Delete Row",
                                           u"Insert Column", u"Delete Column"};

// The grapher, the calculator, the data editor's list sets and matrices,
// finance and screenshots, formulas.
constexpr MenuBarMode kModes[] = {
    {0, kDocumentFile, kTextEdit, 12, 0}, {1, kDocumentFile, kCellEdit, 15, 0}, {2, kDataFile, kListSetEdit, 23, 0},
    {3, kDataFile, kMatrixEdit, 20, 0},   {5, kNewFile, kTextEdit, 12, 6},      {8, kClearFile, kTextEdit, 12, 0},
};

constexpr int32_t kFallbackMode = 5;

}  // namespace

const MenuBarMode& FindMenuBarMode(int32_t mode) {
  const MenuBarMode* fallback = nullptr;
  for (const MenuBarMode& row : kModes) {
    if (row.mode == mode) return row;
    if (row.mode == kFallbackMode) fallback = &row;
  }
  return *fallback;
}

std::span<const MenuBarMode> MenuBarModes() { return kModes; }

}  // namespace qm
