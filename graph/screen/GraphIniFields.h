#pragma once
// The fields of "graph.ini" as the tabs' controls hold them, each read or
// written by the file's direction. A line that is missing, or whose value
// no control can take, leaves the control as it was; a text read in
// replaces a row's through the box, so its caret stays inside the new text.

#include <cstdint>

namespace qm {

class CheckBox;
class ColorSelector;
class DataFile;
class RadioButtonGroup;
class Slider;
class TextBox;
class TextBoxList;

void TransferRowText(DataFile& file, TextBox& row);
// The first count rows' texts, without a count line.
void TransferRowTexts(DataFile& file, TextBoxList& list, int32_t count);
// Written as it is, read only within low..high.
void TransferIntInRange(DataFile& file, int32_t& value, int32_t low, int32_t high);
void TransferSelection(DataFile& file, RadioButtonGroup& group);
void TransferSliderPosition(DataFile& file, Slider& slider);
void TransferChecked(DataFile& file, CheckBox& box);
void TransferColor(DataFile& file, ColorSelector& selector);

}  // namespace qm
