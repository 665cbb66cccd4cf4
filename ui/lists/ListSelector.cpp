/*
 * Lets the user pick a list variable through one picker that every selector shares, then copies
 * the named list's values through LookUpList. A press and release on the box opens the picker. A
 * pen-up that the picker takes as a pick closes the picker, stores the name, loads the values and
 * raises the changed flag. open_ marks the selector that opened the shared picker, so only that
 * selector draws it, passes pen events to it or closes it.
 */
#include "ui/lists/ListSelector.h"

#include "math/variables/VariableTable.h"
#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/lists/ListLookup.h"
#include "ui/lists/NamePopupFill.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

MenuList* gListPicker = nullptr;

namespace {

constexpr uint32_t kErrorColor = 0x0000FF;
constexpr char16_t kNoListText[] = u"Select a list";
constexpr char16_t kNotFoundText[] = u"Error: Not Found";

int32_t Vga(int32_t value) { return gVgaSkin ? value << 1 : value; }

}  // namespace

// The static weak pointer keeps no picker alive by itself. The picker lasts while some selector
// holds it, and a selector made after the last one has gone makes a new picker. The deleter clears
// gListPicker only if it still points at this list.
std::shared_ptr<MenuList> ListSelector::SharedPicker() {
  static std::weak_ptr<MenuList> shared;
  if (std::shared_ptr<MenuList> picker = shared.lock()) return picker;
  std::shared_ptr<MenuList> picker(new MenuList, [](MenuList* list) {
    if (gListPicker == list) gListPicker = nullptr;
    delete list;
  });
  picker->modal = true;
  shared = picker;
  gListPicker = picker.get();
  return picker;
}

ListSelector::ListSelector() : picker_(SharedPicker()) { height = box_.GetHeight(); }

// A copy never owns the other's open picker.
ListSelector::ListSelector(const ListSelector& other)
    : Widget(other),
      values_(other.values_),
      box_(other.box_),
      listName_(other.listName_),
      state_(other.state_),
      hasValues_(other.hasValues_),
      changed_(other.changed_),
      picker_(other.picker_) {}

// open_ is not taken from other; a picker this selector has open is closed first, leaving open_
// false, so no open picker is left without its owner.
ListSelector& ListSelector::operator=(const ListSelector& other) {
  if (this == &other) return *this;
  if (open_) ClosePicker();
  Widget::operator=(other);
  values_ = other.values_;
  box_ = other.box_;
  listName_ = other.listName_;
  state_ = other.state_;
  hasValues_ = other.hasValues_;
  changed_ = other.changed_;
  return *this;
}

ListSelector::~ListSelector() {
  if (open_) ClosePicker();
}

// A selector made before the skin was loaded takes the cell's size at its
// first draw or tap.
void ListSelector::PlaceBox() {
  TakeFrameSizeIfUnset(box_, IconButton::GetFrameSkin());
  height = box_.GetHeight();
  box_.caption = caption;
  box_.SetPosition(x, y);
}

bool ListSelector::OnPenDown(const Point& point) {
  if (!active) return false;
  if (open_ && picker_->OnPenDown(point)) return true;
  PlaceBox();
  return box_.OnPenDown(point);
}

bool ListSelector::OnPenMove(const Point& point) { return open_ && picker_->OnPenMove(point); }

bool ListSelector::OnPenUp(const Point& point) {
  if (!active) return false;
  // Cleared at every pen-up, so TakeChanged reports only a pick made by this release.
  changed_ = false;
  if (open_ && picker_->OnPenUp(point)) {
    std::u16string picked;
    picker_->GetSelectedText(picked);
    SelectList(picked);
    return true;
  }
  PlaceBox();
  // A release that the box does not take opens no picker.
  if (!box_.OnPenUp(point)) return false;
  OpenPicker();
  return true;
}

void ListSelector::OpenPicker() {
  MenuList& picker = *picker_;
  // The key pad's top is no concern of the picker: it is sized again below.
  FillNamePopup(picker, VariableKindEditorList, {}, GetTargetHeight());
  // Example: on the VGA skin the picker stops Vga(18) = 36 pixels above the target's bottom; on
  // the small skin it stops 18 pixels above.
  picker.SetSize(GetTargetWidth(), GetTargetHeight() - Vga(18));
  picker.modal = true;
  // When no list column holds content, the picker stays closed and open_ stays false, so a tap on
  // the box opens nothing.
  if (picker.items.empty()) return;
  picker.Open();
  open_ = true;
}

// Only the selector that opened the shared picker closes it: a load by name
// must not close another selector's picker or let go of a modal flag that a
// message box holds.
void ListSelector::ClosePicker() {
  if (open_) picker_->Close();
  open_ = false;
}

void ListSelector::SelectList(std::u16string_view name) {
  ClosePicker();
  listName_ = name;
  LoadValues();
  changed_ = true;
}

void ListSelector::SelectStoredList(std::u16string_view name) {
  ClosePicker();
  listName_ = name;
  LoadValuesKeepingName();
  changed_ = true;
}

bool ListSelector::LoadValuesKeepingName() {
  ClearValues();
  // An empty name means no lookup and counts as ok with no values. Otherwise the lookup's state
  // stands, kListNotFound included, and the name is kept.
  state_ = listName_.empty() ? kListOk : LookUpList(listName_, values_);
  hasValues_ = state_ == kListOk && !values_.empty();
  return hasValues_;
}

bool ListSelector::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

void ListSelector::ClearValues() {
  values_.clear();
  hasValues_ = false;
}

bool ListSelector::LoadValues() {
  state_ = kListOk;
  ClearValues();
  if (listName_.empty()) return false;
  const ListSelectorState found = LookUpList(listName_, values_);
  // An unknown name is forgotten and the state is left ok, so the selector shows "Select a list"
  // rather than an error.
  if (found == kListNotFound) {
    listName_.clear();
    return false;
  }
  state_ = found;
  hasValues_ = found == kListOk;
  return hasValues_;
}

void ListSelector::Draw() {
  PlaceBox();
  // An open picker covers the box, so only the picker is drawn.
  if (open_) {
    picker_->Draw();
    return;
  }
  // While some other holder has gModalActive set, or the selector is inactive, the box is not
  // drawn.
  if (gModalActive || !active) return;
  box_.Draw();
  TextRenderer* renderer = gTextRenderer;
  if (renderer == nullptr) return;
  const int32_t textX = x + box_.GetWidth();
  // Only the two naming errors replace the name. Not-a-list draws the caption in the error colour;
  // not-found draws the caption raised, with the notice below it. The other failing states still
  // show the name.
  if (state_ == kListNotAList || state_ == kListNotFound) {
    renderer->SetColor(kErrorColor);
    if (state_ == kListNotAList) {
      renderer->DrawMarkup(caption, textX + 2, y + 3);
    } else {
      renderer->DrawMarkup(caption, textX + 2, y - 3);
      renderer->DrawMarkup(kNotFoundText, textX + 2, y + 9);
    }
    renderer->ResetColor();
    return;
  }
  const std::u16string_view shown = listName_.empty() ? std::u16string_view(kNoListText) : listName_;
  // The name is clipped to the selector's width left over after the box and a 5-pixel gap.
  renderer->DrawTextClipped(shown, textX + 5, y + (gVgaSkin ? 10 : 4), width - box_.GetWidth() - 5);
}

}  // namespace qm
