#pragma once
// Sizes that tie the images to the layouts drawing them (small-skin pixels;
// the VGA images are twice as large unless stated).
namespace qm::skin::size {

constexpr int kScreenWidth = 240;
constexpr int kCellWidth = 20, kCellHeight = 18;     // tool-bar cell: 12 fill the width
constexpr int kIconWidth = 16, kIconHeight = 14;     // drawn at (2, 2) in a cell
constexpr int kVgaIconWidth = 30, kVgaIconHeight = 28;  // drawn at (5, 4) in a VGA cell
constexpr int kButtonWidth = 60, kButtonHeight = 18;
constexpr int kCheckSize = 12;
constexpr int kTextBoxHeight = 16;
constexpr int kDropDownWidth = 100, kDropDownHeight = 18;
constexpr int kBigDropDownHeight = 20;
constexpr int kDividerHeight = 3;
constexpr int kTabEndWidth = 5, kTabWidth = 46, kTabHeight = 18;  // 5 + 5 x 46 + 5 = 240
constexpr int kTrackThickness = 12, kThumbLength = 12, kThumbThickness = 8;
constexpr int kVTrackThickness = 10, kVThumbLength = 16, kVThumbThickness = 6;
constexpr int kScreenHeight = 320;
constexpr int kListRowHeight = 16;  // list icon height 14 + margin 6 - 4
constexpr int kVgaListRowHeight = 34;  // VGA icon height 28 + margin 6
// The selector bar is placed 3 pixels above its row (half the row margin),
// so it is 3 pixels taller than the row to end with it.
constexpr int kSelectorLead = 3;
// Menu rows overlap by 2 and carry their text 9 (18) pixels down; 26 rows
// keep the text in the middle of what shows of each row.
constexpr int kMenuRowWidth = 80, kMenuRowHeight = 26;
constexpr int kBarHeight = 18;

}  // namespace qm::skin::size
