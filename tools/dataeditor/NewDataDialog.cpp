#include "tools/dataeditor/NewDataDialog.h"

#include <string>

#include "math/format/FormatNumber.h"
#include "ui/draw/Draw.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kSliderPositions = 100;

std::u16string WithValue(const char16_t* text, int32_t value) {
  std::u16string line(text);
  AppendInt(line, value);
  return line;
}

void PlaceSlider(Slider& slider, Label& label, int32_t v, int32_t y, int32_t labelY, const std::u16string& text) {
  slider.SetPosition(0, y);
  label.caption = text;
  label.SetPosition(5 * v, labelY);
  slider.Draw();
  label.Draw();
}

}  // namespace

NewDataDialog::NewDataDialog(int32_t dialogMode) : mode(dialogMode) {
  for (Slider* slider : {&firstSlider, &secondSlider}) {
    slider->SetLength(GetTargetWidth());
    slider->SetCount(kSliderPositions);
    slider->SetPosition(1);
  }
}

void NewDataDialog::OpenFor(int32_t newPurpose) {
  purpose = newPurpose;
  Open();
}

void NewDataDialog::DrawExtras() {
  if (purpose != kDataCreate) return;
  const int32_t v = IsVgaSkin() ? 2 : 1;
  if (mode == kListSetMode) {
    nameBox.SetPosition(nameBox.x, 50 * v);
    PlaceSlider(firstSlider, firstLabel, v, 105 * v, 93 * v, WithValue(u"Number of lists in the set: ", FirstValue()));
    return;
  }
  nameBox.SetPosition(nameBox.x, 34 * v);
  PlaceSlider(secondSlider, secondLabel, v, 115 * v, 103 * v, WithValue(u"Rows: ", Rows()));
  PlaceSlider(firstSlider, firstLabel, v, 77 * v, 65 * v, WithValue(u"Columns: ", FirstValue()));
}

bool NewDataDialog::OnPenDownExtras(const Point& point) {
  if (purpose != kDataCreate) return false;
  if (firstSlider.OnPenDown(point)) return true;
  return mode == kMatrixMode && secondSlider.OnPenDown(point);
}

bool NewDataDialog::OnPenUpExtras(const Point& point) {
  if (purpose != kDataCreate) return false;
  if (firstSlider.OnPenUp(point)) return true;
  return mode == kMatrixMode && secondSlider.OnPenUp(point);
}

bool NewDataDialog::CheckOverwrite(bool& ask) {
  ask = false;
  message.SetPosition(5, saveButton.y + saveButton.GetHeight() + 4);
  std::u16string refusal;
  if (!RefuseDataName(GetName(), refusal)) return false;
  message.caption = refusal;
  return true;
}

}  // namespace qm
