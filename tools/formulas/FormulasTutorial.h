#pragma once
// The texts of the "Using Formulas" tutorial that are not made by the key
// pad's hint or the frame.

#include <string>
#include <string_view>

namespace qm::formulas {

inline constexpr int32_t kTutorialStepCount = 7;
inline constexpr int32_t kTutorialFrameTop = 130;
inline constexpr std::u16string_view kIntroText =
    u"This tutorial will teach you how to use the Formulas section of Quenmoral.";
inline constexpr std::u16string_view kEnterStepText = u"Tap [yellow]Enter[/] to select the next textbox.";
// The three expressions the tutorial types, into "a=", "b=" and "c=".
inline constexpr std::u16string_view kTutorialInputs[] = {u"6+6", u"589", u"-89/2"};

// The typing steps' text, as the key pad's hint writes it.
std::u16string TypeStepText(std::u16string_view expression);

}  // namespace qm::formulas
