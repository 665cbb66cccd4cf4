/*
 * Builds the ten positioned, coloured text lines of the information screen for a screen height,
 * skin and orientation. MakeInformationLayout picks one of three arrangements: the small landscape
 * block, the VGA two-column block or the small portrait stack. Each one fills every slot with an x
 * offset, a y, a colour and a view of a static string, so a layout owns no memory and the caller
 * only copies it into labels.
 */
#include "tools/information/InformationLines.h"

namespace qm {

namespace {

// Both colours follow InformationLine's 0x00BBGGRR order, so this heading grey has equal channels.
constexpr uint32_t kHeadingColor = 0xC8C8C8;
constexpr uint32_t kWhite = 0xFFFFFF;

// The project's own credit lines.
constexpr std::u16string_view kGraphicsCredit = u"The Quenmoral developers";
constexpr std::u16string_view kResearchCredit = u"The Quenmoral contributors";
constexpr std::u16string_view kWebAddress = u"quenmoral.example.org";
constexpr std::u16string_view kRightsNotice = u"(c) 2026 The Quenmoral developers";
constexpr std::u16string_view kRightsReserved = u"All rights reserved.";
constexpr std::u16string_view kRightsReservedWithVersion = u"All rights reserved. v1.9.4";
constexpr std::u16string_view kEdition = u"Pocket PC Edition";
constexpr std::u16string_view kVersion = u"v1.9.4";

// The small landscape block: its top 80 above the screen's foot, under the
// splash; the columns' centres a quarter of the width from the middle.
InformationLayout MakeSmallLandscapeLayout(int32_t screenHeight) {
  // d is the line pitch and column the columns' offset from the centre; pairGap parts the two
  // credit pairs, and rightsGap parts the rights lines from them.
  constexpr int32_t d = 12, column = 80, pairGap = 2, rightsGap = 6;
  const int32_t y0 = screenHeight - 80;
  const int32_t secondPair = y0 + 2 * d + pairGap;
  // Example: screenHeight 240 gives y0 160, secondPair 186 and rights 186 + 24 + 6 - 2 = 214, so
  // the rights lines sit at 214 and 226.
  const int32_t rights = secondPair + 2 * d + rightsGap - pairGap;
  InformationLayout layout;
  InformationLine* line = layout.lines;
  line[0] = {column, y0, kHeadingColor, u"Graphics and Programming"};
  line[1] = {column, y0 + d, kWhite, kGraphicsCredit};
  line[2] = {column, secondPair, kHeadingColor, u"Mathematical Research"};
  line[3] = {column, secondPair + d, kWhite, kResearchCredit};
  line[4] = {-column, y0, kHeadingColor, u"Visit Our Website"};
  line[5] = {-column, y0 + d, kWhite, kWebAddress};
  line[6] = {0, rights, kWhite, kRightsNotice};
  line[7] = {0, rights + d, kWhite, kRightsReserved};
  // The edition and version take the second pair's rows in the left column, beside the research
  // credit.
  line[8] = {-column, secondPair, kWhite, kEdition};
  line[9] = {-column, secondPair + d, kWhite, kVersion};
  return layout;
}

}  // namespace

InformationLayout MakeInformationLayout(int32_t screenHeight, bool vgaSkin, bool landscape) {
  // Only the small skin in landscape takes the separate block; VGA landscape falls through and
  // only moves y0.
  if (landscape && !vgaSkin) return MakeSmallLandscapeLayout(screenHeight);
  // d is the line pitch and e the gap between groups, both doubled for VGA; c and f are the credit
  // and website columns' x offsets, 0 for the small skin so that every line is centred.
  const int32_t d = vgaSkin ? 24 : 12;
  const int32_t e = vgaSkin ? 48 : 24;
  const int32_t c = vgaSkin ? 96 : 0;
  const int32_t f = vgaSkin ? -138 : 0;
  // The VGA block's last line ends a pixel below the screen's foot; on a
  // landscape screen, where the block stands under a picture that leaves
  // room, it stands 6 pixels higher.
  const int32_t y0 = vgaSkin ? screenHeight - 198 - (landscape ? 6 : 0) : screenHeight + 40 - 198;
  // Example, small portrait with screenHeight 320: y0 162, y1 210, y2 234, y3 282, so the lines
  // run 162, 174, 198, 210, 234, 246, 270, 282, 294, 306.
  const int32_t y1 = y0 + 2 * d + e;
  // With VGA the website pair rises to y0 + 2d, beside the credits; the small skin puts it a gap
  // below them.
  const int32_t y2 = vgaSkin ? y1 - e : y1 + e;
  const int32_t y3 = y2 + 2 * d + e;

  InformationLayout layout;
  InformationLine* line = layout.lines;
  line[0] = {c, y0, kHeadingColor, u"Graphics and Programming"};
  line[1] = {c, y0 + d, kWhite, kGraphicsCredit};
  line[2] = {c, y0 + d + e, kHeadingColor, u"Mathematical Research"};
  line[3] = {c, y1, kWhite, kResearchCredit};
  line[4] = {f, y2, kHeadingColor, u"Visit Our Website"};
  line[5] = {f, y2 + d, kWhite, kWebAddress};
  // The VGA block carries the version in its second rights line, and slots 8 and 9 get empty
  // texts.
  if (vgaSkin) {
    line[6] = {0, y3 + 6, kWhite, kRightsNotice};
    line[7] = {0, y3 + d + 6, kWhite, kRightsReservedWithVersion};
    line[8] = {0, y3 + 2 * d + 6, kWhite, u""};
    line[9] = {0, y3 + 3 * d + 6, kWhite, u""};
  } else {
    line[6] = {0, y2 + d + e, kWhite, kRightsNotice};
    line[7] = {0, y3, kWhite, kRightsReserved};
    line[8] = {0, y3 + d, kWhite, kEdition};
    line[9] = {0, y3 + 2 * d, kWhite, kVersion};
  }
  return layout;
}

}  // namespace qm
