#pragma once
// The name page for a new, copied or renamed list set or matrix: the save
// dialog without folder or extension (its result is the typed name), with
// sliders for the number of lists, or the rows and columns, when creating.
// A name is refused, with its reason on the message line, when the variable
// table holds it or it cannot name a variable.

#include <cstdint>
#include <string>

#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/dialogs/SaveDialog.h"

namespace qm {

// What the create, copy and rename of a list set or matrix do with a name.
enum DataPurpose : int32_t { kDataCreate = 0, kDataCopy = 1, kDataRename = 2 };

// True when a new list set or matrix may not take the name: one in the
// variable table, or one ValidateVariableName rejects (an empty name is
// refused without a message).
bool RefuseDataName(const std::u16string& name, std::u16string& message);

class NewDataDialog : public SaveDialog {
public:
  enum Mode : int32_t { kListSetMode = 0, kMatrixMode = 1 };

  explicit NewDataDialog(int32_t dialogMode);

  // Sets the purpose (create, copy, rename) and opens.
  void OpenFor(int32_t newPurpose);
  // Number of lists, or of matrix columns.
  int32_t FirstValue() const { return firstSlider.GetPosition() + 1; }
  int32_t Rows() const { return secondSlider.GetPosition() + 1; }

  void DrawExtras() override;
  bool OnPenDownExtras(const Point& point) override;
  bool OnPenUpExtras(const Point& point) override;
  bool CheckOverwrite(bool& ask) override;

  int32_t mode;
  int32_t purpose = kDataCreate;
  Slider firstSlider;
  Slider secondSlider;
  Label firstLabel;
  Label secondLabel;
};

}  // namespace qm
