#include "tools/dataeditor/NewDataDialog.h"

#include <string>

#include "math/format/FormatNumber.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kSliderPositions = 100;

std::u16string WithValue(const char16_t* text, int32_t value) {
  std::u16string line(text);
  AppendInt(line, value);
  return line;
}

void PlaceSlider(Slider& slider, Label& label, int32_t x, int32_t y, int32_t labelY, const std::u16string& text) {
  slider.SetPosition(x, y);
  label.caption = text;
  label.SetPosition(x + SkinScaled(5), labelY);
  slider.Draw();
  label.Draw();
}

// On a landscape screen the keyboard leaves a band under the program bar:
// the sliders stand under the message line, the matrix's two side by side
// (small-skin units, doubled with the VGA skin).
constexpr int32_t kLandscapeSliderLabelY = 66;
constexpr int32_t kLandscapeSliderY = 78;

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
  const int32_t v = SkinScaled(1);
  const std::u16string lists = WithValue(u"Number of lists in the set: ", FirstValue());
  if (gLandscape) {
    // The box stays where the save dialog put it.
    const int32_t labelY = kLandscapeSliderLabelY * v, sliderY = kLandscapeSliderY * v;
    if (mode == kListSetMode) {
      PlaceSlider(firstSlider, firstLabel, 0, sliderY, labelY, lists);
      return;
    }
    const int32_t half = GetTargetWidth() / 2;
    for (Slider* slider : {&firstSlider, &secondSlider}) slider->SetLength(half);
    PlaceSlider(firstSlider, firstLabel, 0, sliderY, labelY, WithValue(u"Columns: ", FirstValue()));
    PlaceSlider(secondSlider, secondLabel, half, sliderY, labelY, WithValue(u"Rows: ", Rows()));
    return;
  }
  if (mode == kListSetMode) {
    nameBox.SetPosition(nameBox.x, 50 * v);
    PlaceSlider(firstSlider, firstLabel, 0, 105 * v, 93 * v, lists);
    return;
  }
  nameBox.SetPosition(nameBox.x, 34 * v);
  PlaceSlider(secondSlider, secondLabel, 0, 115 * v, 103 * v, WithValue(u"Rows: ", Rows()));
  PlaceSlider(firstSlider, firstLabel, 0, 77 * v, 65 * v, WithValue(u"Columns: ", FirstValue()));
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
  // Under the buttons; in landscape they stand beside the box, and the
  // line under the box is the message's.
  if (gLandscape) {
    message.SetPosition(5, nameBox.y + nameBox.GetHeight() + 4);
  } else {
    message.SetPosition(5, saveButton.y + saveButton.GetHeight() + 4);
  }
  std::u16string refusal;
  if (!RefuseDataName(GetName(), refusal)) return false;
  message.caption = refusal;
  return true;
}

}  // namespace qm
