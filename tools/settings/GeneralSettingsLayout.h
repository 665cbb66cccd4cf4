#pragma once
// Where the general-settings screen puts its controls, in small-skin
// coordinates. The rows' y and the item columns are multiplied by the
// layout factor (2 on a 480-wide screen with the VGA skin, else 1); the
// bands, previews and value labels by the skin factor (2 with the VGA
// skin), so a 640-wide screen mixes the two.

#include <cstdint>

namespace qm::settings {

// The three item columns of every group.
inline constexpr int32_t kItemColumns[] = {10, 85, 160};

// The first item's row of each group, in the order the screen draws them.
enum GroupIndex : int32_t { kAngleGroup, kAnswerGroup, kNotationGroup, kComplexGroup, kModeGroup, kGroupCount };
inline constexpr int32_t kGroupRows[kGroupCount] = {110, 173, 216, 259, 302};
inline constexpr const char16_t* kGroupHeaders[kGroupCount] = {u"Angle Mode", u"Answer Mode", u"Notation",
                                                                u"Complex Number Mode", u"Calculator Mode"};
inline constexpr int32_t kGraphInRadiansRow = 130;
// Header labels stand at x 5, the previews at 140 (skin factor).
inline constexpr int32_t kHeaderX = 5;
inline constexpr int32_t kPreviewX = 140;
inline constexpr int32_t kValueX = 60;
inline constexpr uint32_t kHeaderColor = 0xC8C8C8;
inline constexpr uint32_t kBandLineColor = 0x7D7D7D;
inline constexpr int32_t kPrecisionPositions = 12;
inline constexpr int32_t kPromptTop = 100;

// Landscape screens are too low for the bands stacked as above: each group
// is one row, its header with its preview under it on the left and its
// items on the right, like the fields of a form. Small-skin units, doubled
// with the VGA skin; rows from the checks' row down.
inline constexpr int32_t kLandscapeItemColumns[] = {110, 175, 245};
// The checks' row: "Show Zeros", "Color Parenthesis" and the answer colour.
inline constexpr int32_t kLandscapeChecksX[] = {10, 100, 220};
inline constexpr int32_t kLandscapeFirstRowDrop = 20;
inline constexpr int32_t kLandscapeRowPitch = 30;
// "Always graph in radians" stands on the Angle row's second line.
inline constexpr int32_t kLandscapeSecondLine = 15;

inline constexpr char16_t kLargeGraphicsMessage[] =
    u"This setting will take effect the next time you start Quenmoral.";
inline constexpr char16_t kRpnStepText[] =
    u"Tap the [yellow]RPN radio button[/] to change the calculator mode to RPN.";
inline constexpr char16_t kCalculatorIconStepText[] = u"Tap the [yellow]Calculator Icon[/].";
// The steps of "RPN I: Basics" this screen runs, of its nine.
inline constexpr int32_t kRpnTutorialSteps = 9;
inline constexpr int32_t kRpnButtonStep = 2;
inline constexpr int32_t kCalculatorIconStep = 3;

}  // namespace qm::settings
