#pragma once
// The Window tab: the 2D and the 3D window rows, and the "Standard",
// "Zoom +", "Zoom -" and "Trig" buttons, which act on the rows of the
// current mode.
//
// What holds:
//  - The rows are typed expressions, evaluated only when a plot starts
//    (Read2D, Read3D), which refuse a window the views cannot lay out.
//  - A plot's window comes back into the rows in full precision, and a
//    narrow pair as the shortest texts that read back as its values
//    (WindowTexts.h); a pair with a value that is not finite keeps its
//    texts.
//  - A shown tab holds the focus on the current mode's rows, also when a
//    tutorial switches the mode under it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls/TextButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

class DataFile;
class RadioButtonGroup;

namespace graphscreen {

// The rows of both window lists, in the order they are read and stored.
enum WindowRow : int32_t { kRowXMin = 0, kRowXMax, kRowYMin, kRowYMax, kRowZMin, kRowZMax };
inline constexpr int32_t kWindowRows2D = 4;
inline constexpr int32_t kWindowRows3D = 6;

enum WindowButton : int32_t { kButtonStandard = 0, kButtonZoomIn, kButtonZoomOut, kButtonTrig, kWindowButtons };
inline constexpr std::u16string_view kWindowButtonCaptions[kWindowButtons] = {u"Standard", u"Zoom +", u"Zoom -",
                                                                              u"Trig"};
inline constexpr double kZoomInFactor = 0.5;
inline constexpr double kZoomOutFactor = 2.0;

struct WindowTabControls {
  TextBoxList rows2D;
  TextBoxList rows3D;
  std::array<TextButton, kWindowButtons> buttons;
};

}  // namespace graphscreen

class WindowTab {
public:
  // The mode group decides which rows show and which the buttons change.
  explicit WindowTab(const RadioButtonGroup& modeGroup);
  WindowTab(const WindowTab&) = delete;
  WindowTab& operator=(const WindowTab&) = delete;

  // Both lists' rows and the buttons' captions; the screen's larger side
  // is the most pixels a window is laid out over.
  void SetUp(int32_t screenWidth, int32_t screenHeight);
  // The buttons along the work area's bottom, the rows from rowsTop down
  // to them.
  void Draw(const Rect& workArea, int32_t rowsTop);
  // The current mode's rows, then the buttons.
  bool OnPenDown(const Point& point);
  void OnKey(uint32_t key, const KeyList& keys);
  // The current mode's rows focus their selected row (row 0 at first).
  void FocusRows();
  // The buttons along the work area's bottom; answers their top.
  int32_t PlaceButtons(const Rect& workArea);

  // The rows of one side: "-10" and "10" each pair; every value times the
  // factor (nothing changes when a row does not evaluate, a result is not
  // finite or an ordered pair would no longer be); the "Trig" window.
  void SetStandard2D();
  void SetStandard3D();
  void Zoom2D(double factor);
  void Zoom3D(double factor);
  void SetTrig2D();
  void SetTrig3D();
  // For the plot commands: every row in order, then every pair checked; the
  // first failure sets the message and returns false with the outputs
  // untouched.
  bool Read2D(double& xmin, double& xmax, double& ymin, double& ymax, std::u16string& message) const;
  bool Read3D(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax,
              std::u16string& message) const;
  // The plot modes' write-back on close (see above).
  void WriteRows2D(double xmin, double xmax, double ymin, double ymax);
  void WriteRows3D(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax);
  // The 3D close: only the pairs that differ from what the plot started
  // from are rewritten, so a row such as "-2π" keeps its expression and its
  // precision when nothing was zoomed.
  void WriteChangedRows3D(const std::array<double, graphscreen::kWindowRows3D>& window,
                          const std::array<double, graphscreen::kWindowRows3D>& plotted);
  // The window block of "graph.ini": ten texts without a count.
  void TransferSettings(DataFile& file);

  // The controls, for what is placed over them (a tutorial's area, a
  // test's tap). The rows are the user's to type into.
  const graphscreen::WindowTabControls& Controls() const { return controls_; }
  TextBoxList& Rows2D() { return controls_.rows2D; }
  TextBoxList& Rows3D() { return controls_.rows3D; }
  // The current mode's rows.
  TextBoxList& ShownRows();
  const TextBoxList& ShownRows() const;

private:
  bool Is3DMode() const;

  const RadioButtonGroup& modeGroup_;
  graphscreen::WindowTabControls controls_;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
};

}  // namespace qm
