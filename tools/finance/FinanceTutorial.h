#pragma once
// The step texts of "Finding the Interest Rate" that the screen sets itself
// (the typing steps leave their text to the key pad's hint).

#include <string_view>

namespace qm::finance {

inline constexpr std::u16string_view kIntroText =
    u"This tutorial will teach you how to use the TVM Solver.  The TVM Solver allows you to solve for "
    u"time-value-of-money (TVM) variables.";
inline constexpr std::u16string_view kSelectPresentValueText =
    u"Press down on your navigation pad twice to select [yellow]Present Value[/].";
inline constexpr std::u16string_view kSelectPrefix = u"Press down on your navigation pad to select [yellow]";
inline constexpr std::u16string_view kSelectSuffix = u"[/].";
inline constexpr std::u16string_view kSelectInterestText = u"Select [yellow]Interest Rate[/].";
inline constexpr std::u16string_view kPressSolveText = u"Press [yellow]Solve[/] to solve the Interest Rate.";

}  // namespace qm::finance
