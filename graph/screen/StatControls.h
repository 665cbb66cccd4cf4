#pragma once
// The controls the Graphs tab shows for a selected statistics plot in place
// of an equation editor: the two list selectors, the colours, the symbol,
// the connect or fill box, the frequency and modified options, the data
// axis, and for scatter plots the regression and the Graph/Values view.
// The graph screen places, draws and routes them (StatEditor*.cpp); they
// hold no plot, so a removed plot can never be written through them.

#include <array>
#include <cstdint>
#include <string_view>

#include "graph/controls/ModeSelector.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/lists/ListSelector.h"
#include "ui/popups/DropDownList.h"

namespace qm {

namespace statedit {

// The regression list, index = RegressionKind; "None" last. Glyph 220 is e.
inline constexpr std::array<std::u16string_view, 12> kRegressionItems = {
    u"Cubic",    u"\u00DC",       u"Exponential", u"Linear",    u"Logarithmic", u"Logistic",
    u"Median-Median", u"Quadratic", u"Quartic",     u"Power",     u"Sinusoidal",  u"None"};
inline constexpr std::u16string_view kRegressionPlaceholder = u"Select a Regression";
inline constexpr std::u16string_view kNoneItem = u"None";

inline constexpr std::array<std::u16string_view, 4> kSymbolItems = {u"None", u"Box", u"Cross", u"Dot"};

enum View : int32_t { kViewGraph = 0, kViewValues = 1 };

// The refresh's messages.
inline constexpr std::u16string_view kLengthMessage = u"Lists must be the same length.";
inline constexpr std::u16string_view kNegativeMessage = u"Negative numbers cannot be used with this regression.";
inline constexpr std::u16string_view kTooFewMessage = u"Not enough data points to calculate the regression.";
inline constexpr std::u16string_view kNegativeFrequencyMessage = u"The frequency list cannot have negative values.";

// The line one pixel above the preview.
inline constexpr uint32_t kPreviewRuleColor = 0xC8C8C8;

}  // namespace statedit

// The real parts of what a selector loaded: the statistics plots' data.
inline RealVector SelectorValues(const ListSelector& selector) {
  RealVector out;
  out.reserve(selector.GetValues().size());
  for (const Complex& value : selector.GetValues()) out.push_back(value.re);
  return out;
}

struct StatControls {
  StatControls();

  ListSelector xList;
  // The frequency list of histograms and box plots ("Fq").
  ListSelector yList;
  // "Point", "Bar" or "Fill": the plot's colour.
  ColorSelector firstColor;
  ColorSelector lineColor;
  // "Connect" or "Fill".
  CheckBox connect;
  // A bare box the editor draws the sample in, and the item's name.
  DropDownList symbolPicker;
  Label symbolName;
  CheckBox useFrequency;
  CheckBox modified;
  RadioButtonGroup dataAxis;
  ModeSelector regression;
  RadioButtonGroup view;
  // The preview was drawn in the last frame of the Graphs tab.
  bool previewShown = false;
};

}  // namespace qm
