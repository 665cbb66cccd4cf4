#pragma once
// The tool-bar tutorials' own hook: the step that names one cell of a plot
// tool bar.

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/tutorial/TutorialRunner.h"

namespace qm::tutorial {

// One cell of a plot tool bar as its step explains it: icon is the cell's
// frame of the shared icon strip, drawn in the band next to the step number.
struct ToolbarTool {
  std::u16string_view name;
  std::u16string_view description;
  int32_t icon;
};

// The step k of a tool-bar tutorial shows tools[k - 1] through
// GraphScreen::ShowToolbarStep, the next arrow its tap area; the arrows
// only move the band. Nothing without the screen or a tool for the step.
void ShowToolbarTool(std::span<const ToolbarTool> tools, TutorialContext& context);

}  // namespace qm::tutorial
