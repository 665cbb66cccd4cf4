#pragma once
// A box that picks a list variable by name through the one shared picker
// (gListPicker) and copies the list's numbers for its owner: the statistics
// plots and regressions read them.
//
// Every load starts from nothing: a load that fails leaves no values and
// HasValues false, so an owner never plots the previous list under a new
// name. The changed flag reports only the last pen-up's pick.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "math/values/Values.h"
#include "ui/controls/IconButton.h"
#include "ui/lists/MenuList.h"
#include "ui/widget/Widget.h"

namespace qm {

// The one picker all selectors share, modal; made by the first selector
// when none exists and deleted with the last one. Null while no selector
// exists.
extern MenuList* gListPicker;

// What the last load found.
enum ListSelectorState : int32_t {
  kListOk = 0,
  kListNotFound = 1,
  kListNotAList = 2,
  kListUnavailable = 3,
  kListNotAllReal = 4,
};

class ListSelector : public Widget {
public:
  // Takes the box's height; the owner gives the width.
  ListSelector();
  ListSelector(const ListSelector& other);
  ListSelector& operator=(const ListSelector& other);
  // A selector that goes while its picker is open closes it.
  ~ListSelector() override;

  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  bool OnPenMove(const Point& point) override;

  // Offers the data editor's list columns that hold something; opens only
  // when there is at least one.
  void OpenPicker();
  // Nothing unless this selector has the picker open.
  void ClosePicker();
  bool IsOpen() const { return open_; }
  void GetListName(std::u16string& out) const { out = listName_; }
  const std::u16string& GetListName() const { return listName_; }
  static MenuList* GetPicker() { return gListPicker; }

  // Closes the picker, takes the name and loads it; counts as a change.
  void SelectList(std::u16string_view name);
  // The same for a name the owner has kept (a graph's stored list name):
  // a name that names nothing stays, with kListNotFound, so that showing
  // the selector never erases what the owner saved.
  void SelectStoredList(std::u16string_view name);
  // The changed flag, cleared by asking.
  bool TakeChanged();
  // Looks the name up in the table gEvalVariables designates. An unknown
  // name is dropped (state stays ok); a variable that is not a list gives
  // kListNotAList, an unreadable one kListUnavailable, an empty list or one
  // with a complex element kListNotAllReal. True when values were copied.
  bool LoadValues();
  // As LoadValues, but an unknown name is kept and gives kListNotFound.
  bool LoadValuesKeepingName();
  int32_t GetState() const { return state_; }
  const ComplexList& GetValues() const { return values_; }
  bool HasValues() const { return hasValues_; }
  void ClearValues();
  IconButton& GetBox() { return box_; }

  void Draw();

private:
  void PlaceBox();
  static std::shared_ptr<MenuList> SharedPicker();

  ComplexList values_;
  bool open_ = false;
  IconButton box_;
  std::u16string listName_;
  int32_t state_ = kListOk;
  bool hasValues_ = false;
  bool changed_ = false;
  std::shared_ptr<MenuList> picker_;
};

}  // namespace qm
