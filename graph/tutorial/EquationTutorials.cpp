// "Graphing 2D Equations" and "Graphing 3D Equations": a graph added,
// typed, coloured and plotted, then moved or turned in its plot.

#include "graph/controls/FillStylePicker.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/graph3d/GraphTypes3D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

namespace {

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// The palette step's band: clear of the palette while it is open.
int32_t PaletteStepTop(TutorialContext& context) { return GraphPaletteOpen(context) ? 220 : 70; }

// ---- The 3D display options pop-up of the selected 3D graph ----------------

RenderOptionsPopup* Popup(TutorialContext& context) {
  return GraphOf(context) != nullptr ? &GraphOf(context)->displayOptions : nullptr;
}
ColorSelector* Colour1(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->IsOpen() ? popup->EditSelector(1) : nullptr;
}

// The "3D" item grown by 2 to the left and the top.
Rect ModeItem3D(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return Rect{};
  Rect item = GraphOf(context)->ModeItemRect(graphscreen::kMode3D);
  if (item.right <= item.left) return Rect{};
  item.left -= 2;
  item.top -= 2;
  return item;
}
Rect OptionsButton(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr ? popup->GetSwatchRect() : Rect{};
}
Rect RenderingPicker(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->IsOpen() ? popup->GetPickerRect() : Rect{};
}
Rect NormalGradientRow(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr ? PickerRowRect(popup->EditPicker(), FillStyle3DNormalGradient) : Rect{};
}
Rect Colour1Selector(TutorialContext& context) {
  ColorSelector* selector = Colour1(context);
  return selector != nullptr ? selector->GetRect() : Rect{};
}
Rect Colour1GreenCell(TutorialContext& context) {
  ColorSelector* selector = Colour1(context);
  return selector != nullptr ? PaletteCell(*selector, kGreen) : Rect{};
}

bool OptionsOpen(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->IsOpen();
}
bool RenderingPickerOpen(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->IsPickerOpen();
}
bool NormalGradientPicked(TutorialContext& context) {
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->Picker().selected == FillStyle3DNormalGradient;
}
bool Colour1PaletteOpen(TutorialContext& context) {
  ColorSelector* selector = Colour1(context);
  return selector != nullptr && selector->IsOpen();
}
bool Colour1PaletteClosed(TutorialContext& context) {
  ColorSelector* selector = Colour1(context);
  return selector != nullptr && !selector->IsOpen();
}

void OpenOptions(TutorialContext& context) {
  if (GraphOf(context) == nullptr || OptionsOpen(context)) return;
  GraphOf(context)->LoadDisplayOptions3D(GraphOf(context)->side3D.selected);
  GraphOf(context)->displayOptions.Open();
}
void CloseOptions(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->CloseDisplayOptions3D();
}
void OpenRenderingPicker(TutorialContext& context) {
  if (OptionsOpen(context) && !RenderingPickerOpen(context)) Popup(context)->EditPicker().Open();
}
void CloseRenderingPicker(TutorialContext& context) {
  if (RenderingPickerOpen(context)) Popup(context)->EditPicker().Close();
}
// The open panel hands its values to the selected graph when it is drawn
// next; the graph takes them at once too, so the step after sees them.
Graph3D* Selected3D(TutorialContext& context) {
  return GraphOf(context) != nullptr ? GraphOf(context)->graphs3D.GetGraph(GraphOf(context)->side3D.selected) : nullptr;
}
void SetRendering(TutorialContext& context, int32_t style) {
  if (RenderOptionsPopup* popup = Popup(context); popup != nullptr) popup->EditPicker().selected = style;
  if (Graph3D* graph = Selected3D(context); graph != nullptr) graph->SetFillStyle(style);
}
void PickNormalGradient(TutorialContext& context) {
  CloseRenderingPicker(context);
  SetRendering(context, FillStyle3DNormalGradient);
}
void ReopenPickerAtFirstStyle(TutorialContext& context) {
  OpenRenderingPicker(context);
  SetRendering(context, 0);
}
void OpenColour1Palette(TutorialContext& context) {
  if (ColorSelector* selector = Colour1(context); selector != nullptr && !selector->IsOpen()) selector->Open();
}
void SetColour1(TutorialContext& context, uint32_t color) {
  ColorSelector* selector = Colour1(context);
  if (selector == nullptr) return;
  if (selector->IsOpen()) selector->Close();
  selector->selectedColor = color;
  if (Graph3D* graph = Selected3D(context); graph != nullptr) graph->SetColor(1, color);
}
void Colour1Green(TutorialContext& context) { SetColour1(context, kGreen); }
void Colour1White(TutorialContext& context) { SetColour1(context, kWhite); }
// Back to the palette step as it was entered: open, the colour still white.
void Colour1WhileOpen(TutorialContext& context) {
  ColorSelector* selector = Colour1(context);
  if (selector == nullptr) return;
  selector->selectedColor = kWhite;
  if (Graph3D* graph = Selected3D(context); graph != nullptr) graph->SetColor(1, kWhite);
}
template <uint32_t Color>
void GraphColorWhileOpen(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->graphColor.selectedColor = Color;
  if (Graph2D* graph = GraphOf(context)->SelectedGraph2D(); graph != nullptr) graph->SetColor(Color);
}

}  // namespace

const Script& Graphing2DEquations() {
  static const Script script{0, 70, {
      StepText(u"This tutorial will teach you how to graph 2D equations.").AtTopOf(PadTop),
      FrameText(u"Tap the [yellow]+[/] button to add a 2D graph to plot.", CustomArea(AddCell2D))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(AddMenuOpen2D))
          .OnNext({CustomAction(OpenAddMenus2D)}),
      FrameText(u"Tap [yellow]Function[/] to add a function graph.", CustomArea(EquationMenuRow<0>))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(EquationMenuClosed))
          .OnNext({CustomAction(AddFunctionGraph2D)})
          .OnPrevious({CustomAction(CloseAddMenus)}),
      Type(u"x^2", -1)
          .TypingInto(SelectedRow0Of2D)
          .AtTop(70)
          .OnPrevious({CustomAction(RemoveGraph0Of2D), CustomAction(OpenAddMenus2D)}),
      FrameText(u"This is a [yellow]Color Selector[/] and it is used to change the color of the graph.\n\n"
                u"[green]Tap the Color Selector.[/]",
                CustomArea(GraphColorSelector))
          .AtTop(54)
          .AdvanceWhen(CustomCondition(GraphPaletteOpen))
          .OnNext({CustomAction(OpenGraphPalette)})
          .OnPrevious({CustomAction(EmptyRow0Of2D)}),
      FrameText(u"Tap the green square to change the color of the graph to green.", CustomArea(GraphColorCell<kGreen>))
          .AtTopOf(PaletteStepTop)
          .AdvanceWhen(CustomCondition(GraphPaletteClosed))
          .OnNext({CustomAction(SetGraphColor<kGreen>)})
          .OnPrevious({CustomAction(SetGraphColor<kWhite>)}),
      FrameText(u"Tap [yellow]Plot[/] to plot the graph.", BarItem(Area::kMenuAction))
          .AtTop(70)
          .EveryFrame({CustomAction(StandardWindow2D)})
          .AdvanceWhen(CustomCondition(Plotted))
          .OnNext({CustomAction(Plot2D)})
          .OnPrevious({CustomAction(OpenGraphPalette), CustomAction(GraphColorWhileOpen<kWhite>)}),
      FrameText(u"This is the [yellow]2D Grapher[/] and will plot 2D equations and statistical graphs.\n\n"
                u"[green]Drag the stylus across the screen to move the graph.[/]",
                CustomArea(DragArea2D))
          .AtTop(200)
          .AdvanceWhen(CustomCondition(WindowMoved2D))
          .OnPrevious({CustomAction(ClosePlot2D)}),
      Finished()
          .AtTop(200)
          .EveryFrame({CustomAction(View2DIgnoresStylus)})
          .OnPrevious({CustomAction(View2DStandard), CustomAction(View2DTakesStylus)}),
  }};
  return script;
}

const Script& Graphing3DEquations() {
  static const Script script{0, 70, {
      StepText(u"This tutorial will teach you how to graph 3D equations.").AtTopOf(PadTop),
      FrameText(u"Tap [yellow]3D[/] to graph 3D equations.", CustomArea(ModeItem3D))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(Mode3D))
          .OnNext({CustomAction(SelectMode3D)}),
      FrameText(u"Tap the [yellow]+[/] button to add a 3D graph to plot.", CustomArea(AddCell3D))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(AddMenuOpen3D))
          .OnNext({CustomAction(OpenAddMenu3D)})
          .OnPrevious({CustomAction(SelectMode2D)}),
      FrameText(u"Tap [yellow]Function[/] to add a function graph.", CustomArea(Menu3DRow<0>))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(AddMenuClosed3D))
          .OnNext({CustomAction(AddFunctionGraph3D)})
          .OnPrevious({CustomAction(CloseAddMenus)}),
      Type(u"sin(x+y)", -1)
          .TypingInto(SelectedRow0Of3D)
          .AtTop(80)
          .OnPrevious({CustomAction(RemoveGraph0Of3D), CustomAction(OpenAddMenu3D)}),
      StepText(u"[yellow]Xpoints[/] are the number of points that will be plotted along the x-axis.\n\n"
               u"[yellow]Ypoints[/] are the number of points that will be plotted along the y-axis.\n\n"
               u"These settings allow you to change the resolution of the graph.")
          .AtTop(80)
          .OnPrevious({CustomAction(EmptyRow0Of3D)}),
      FrameText(u"This opens the [yellow]3D Display Options[/] for each 3D graph.\n\n"
                u"[green]Tap the 3D Display Options Selector.[/]",
                CustomArea(OptionsButton))
          .AtTop(50)
          .AdvanceWhen(CustomCondition(OptionsOpen))
          .OnNext({CustomAction(OpenOptions)}),
      FrameText(u"This is the [yellow]Rendering Options Selector[/] and is used to edit the rendering options of each "
                u"graph.\n\n[green]Tap the Rendering Options Selector.[/]",
                CustomArea(RenderingPicker))
          .AtTop(50)
          .AdvanceWhen(CustomCondition(RenderingPickerOpen))
          .OnNext({CustomAction(OpenRenderingPicker)})
          .OnPrevious({CustomAction(CloseOptions)}),
      FrameText(u"Tap [yellow]Normal Gradient[/].", CustomArea(NormalGradientRow))
          .AtTop(50)
          .AdvanceWhen(CustomCondition(NormalGradientPicked))
          .OnNext({CustomAction(PickNormalGradient)})
          .OnPrevious({CustomAction(CloseRenderingPicker)}),
      FrameText(u"This is the [yellow]Color Selector[/] and is used to change the color of the graph.\n\n"
                u"[green]Tap the Color Selector to select a color.[/]",
                CustomArea(Colour1Selector))
          .AtTop(50)
          .AdvanceWhen(CustomCondition(Colour1PaletteOpen))
          .OnNext({CustomAction(OpenColour1Palette)})
          .OnPrevious({CustomAction(ReopenPickerAtFirstStyle)}),
      FrameText(u"Tap the green square.", CustomArea(Colour1GreenCell))
          .AtTop(220)
          .AdvanceWhen(CustomCondition(Colour1PaletteClosed))
          .OnNext({CustomAction(Colour1Green)})
          .OnPrevious({CustomAction(Colour1White)}),
      FrameText(u"Tap [yellow]Plot[/]", BarItem(Area::kMenuAction))
          .AtTop(70)
          .EveryFrame({CustomAction(Rotations20)})
          .AdvanceWhen(CustomCondition(Plotted))
          .OnNext({CustomAction(Plot3D)})
          .OnPrevious({CustomAction(OpenColour1Palette), CustomAction(Colour1WhileOpen)}),
      FrameText(u"This is the [yellow]3D Grapher[/] and will graph 3D equations in function, parametric, spherical, "
                u"or cylindrical modes.\n\n[green]Drag the stylus inside the red square to rotate the graph.[/]",
                CustomArea(DragArea3D<26>))
          .AtTop(220)
          .AdvanceWhen(CustomCondition(RotationChanged3D))
          .OnPrevious({CustomAction(ClosePlot3D)}),
      Finished().AtTop(220).OnPrevious({CustomAction(Rotations20)}),
  }, {CustomAction(SelectMode2D)}};
  return script;
}

}  // namespace qm::tutorial
