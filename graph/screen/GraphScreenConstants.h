#pragma once
// The grapher's numbers and texts that more than one of its parts uses:
// the tabs and the modes by index, the strip's cells, the tutorials'
// captions and the screen's messages.

#include <cstdint>
#include <string_view>

namespace qm {

namespace graphscreen {

enum Tab : int32_t { kTabGraphs = 0, kTabWindow = 1, kTabTime = 2, kTabTable = 3, kTabDisplay = 4 };
inline constexpr std::u16string_view kTabCaptions[] = {u"Graphs", u"Window", u"Time", u"Table", u"Display"};
// What GetPage answers while the Table tab shows its "Setup" page.
inline constexpr int32_t kPageTableSetup = 13;

enum Mode : int32_t { kMode2D = 0, kMode3D = 1 };

inline constexpr int32_t kTutorialCount = 7;
inline constexpr std::u16string_view kTutorialCaptions[kTutorialCount] = {
    u"Graphing 2D Equations",     u"Graphing 3D Equations", u"Graphing Time Equations I",
    u"Graphing Time Equations II", u"The Graph 2D Toolbar",  u"The Graph 3D Toolbar",
    u"Graphing Scatter Plots"};

// The message box and the confirm boxes stand at this y in both skins.
inline constexpr int32_t kBoxTop = 80;
inline constexpr std::u16string_view kLimitMessage = u"Quenmoral can graph up to 16 graphs.";
inline constexpr std::u16string_view kTutorialSaveFailed = u"The graphs could not be saved, so the tutorial did not start.";
inline constexpr uint32_t kYellow = 0x00FFFF;

// Statistics plots are created by their index in the statistics menu.
enum StatPlotIndex : int32_t { kStatScatter = 0, kStatHistogram = 1, kStatBox = 2, kStatNormal = 3 };

// The cells of a graph strip.
enum StripCell : int32_t {
  kCellPreviousPage = 0,
  kCellFirstGraph = 1,
  kCellLastGraph = 8,
  kCellNextPage = 9,
  kCellAdd = 10,
  kCellRemove = 11,
  kStripCells = 12,
};
inline constexpr int32_t kIconNextPage = 37;
inline constexpr int32_t kIconPreviousPage = 38;
inline constexpr std::u16string_view kRemoveQuestion = u"Are you sure you to remove this graph?";

inline constexpr int32_t kFewestPoints = 2;
inline constexpr int32_t kMostPoints = 1000;

}  // namespace graphscreen

}  // namespace qm
