/*
 * Tables of the expected images that the skin tests share. kPackImages lists entries inside the
 * resource pack, and kLooseImages lists files that lie beside the program. The tests look up or
 * load each path, then compare its decoded width and height and check that the width splits into
 * whole frames. A "/vga/" path is the large skin's variant of the small image listed beside it,
 * usually twice its size.
 */
#pragma once
// The images of the built skin: every path the skin loader and the screens
// open, with the size and frame count the layouts need.
#include <filesystem>

namespace qm {

// The folder that holds the built pack "manifold" and the loose images. The tests read both from
// here, and the loader test copies the loose images out of it into its scratch root. QM_BINARY_DIR
// has to be defined when this header is compiled.
inline const std::filesystem::path kProgramDir = std::filesystem::path(QM_BINARY_DIR) / "app";

// One image and the size the layouts expect of it. A sprite's frame width is width / frames:
// "/ImageList.bmp" at 624 wide with 39 frames gives 16-pixel icons, and "/vga/CheckBox.png" at 72
// wide with 3 frames gives 24.
struct Expected {
  // A pack path starts with "/". A loose path is relative to kProgramDir. The tests widen each
  // byte to a char16_t and compare paths byte for byte, so paths stay ASCII and their case
  // matters.
  const char* path;
  // Width is the whole strip of frames side by side, so frames must divide it exactly.
  int width, height, frames;
};

// Every image the skin loader and the screens open. Widths are whole frames;
// sizes that the layouts fix are checked again below.
inline const Expected kPackImages[] = {
    {"/DropDownBox.bmp", 100, 18, 1},          {"/vga/DropDownBox.png", 200, 36, 1},
    {"/CheckBox.bmp", 24, 12, 2},              {"/vga/CheckBox.png", 72, 24, 3},
    {"/BigDropDownBox.bmp", 480, 20, 2},       {"/vga/BigDropDownBox.png", 960, 40, 2},
    {"/RadioButton.bmp", 24, 12, 2},           {"/vga/RadioButton.png", 48, 24, 2},
    {"/Textbox.bmp", 240, 16, 1},              {"/vga/TextBox.png", 480, 32, 1},
    {"/SmallButton.bmp", 60, 18, 3},           {"/vga/SmallButton.png", 120, 36, 3},
    {"/CloseButton.bmp", 40, 18, 2},           {"/vga/CloseButton.png", 80, 36, 2},
    {"/ImageList.bmp", 624, 14, 39},           {"/vga/ImageList.png", 1170, 28, 39},
    {"/Button.bmp", 120, 18, 2},               {"/vga/Button.png", 240, 36, 2},
    {"/Divider.bmp", 240, 3, 1},
    {"/TabControlLeft.bmp", 5, 18, 1},         {"/vga/TabControlLeft.png", 10, 36, 1},
    {"/TabControlButton.bmp", 46, 18, 1},      {"/vga/TabControlButton.png", 92, 36, 1},
    {"/TabControlCircuit.bmp", 46, 18, 1},     {"/vga/TabControlCircuit.png", 92, 36, 1},
    {"/TabControlRight.bmp", 5, 18, 1},        {"/vga/TabControlRight.png", 10, 36, 1},
    {"/SlideBar.bmp", 240, 12, 1},             {"/vga/ScrollBar.png", 480, 24, 1},
    {"/Slider.bmp", 12, 8, 1},                 {"/vga/Slider.png", 24, 16, 1},
    {"/VerticalSlideBar.bmp", 10, 320, 1},     {"/vga/VerticalScrollBar.png", 20, 640, 1},
    {"/VerticalSlider.bmp", 6, 16, 1},         {"/vga/VerticalSlider.png", 12, 32, 1},
    {"/Keyboard.bmp", 240, 128, 1},            {"/Keyboard480.bmp", 480, 128, 1},
    {"/vga/Keyboard.png", 480, 252, 1},        {"/vga/Keyboard480.png", 960, 256, 1},
    {"/KeyboardCircuits.bmp", 23, 18, 1},      {"/vga/KeyboardCircuits.png", 45, 32, 1},
    {"/SpacebarCircuits.bmp", 66, 18, 1},      {"/vga/SpacebarCircuits.png", 216, 36, 1},
    {"/MenuSelector.bmp", 240, 19, 1},         {"/vga/MenuSelector.png", 480, 37, 1},
    {"/MenuSystemHeader.bmp", 16, 14, 1},      {"/vga/MenuSystemHeader.png", 32, 28, 1},
    {"/MenuSystemIconList.bmp", 64, 14, 4},    {"/vga/MenuSystemIconList.png", 120, 28, 4},
    {"/MenuItem.bmp", 160, 26, 2},             {"/vga/MenuItem.png", 320, 52, 2},
    {"/MainMenu.bmp", 240, 18, 1},             {"/MainMenu480.bmp", 480, 18, 1},
    {"/MainMenu320.bmp", 320, 18, 1},          {"/vga/MainMenu.png", 480, 36, 1},
    {"/KeyboardIcon.bmp", 28, 10, 1},          {"/vga/KeyboardIcon.png", 56, 20, 1},
    {"/MainMenuCircuits.bmp", 50, 18, 1},      {"/vga/MainMenuCircuits.png", 100, 32, 1},
    {"/vga/Arrows.png", 40, 20, 2},
    {"/CalculatorButtonPad.bmp", 240, 128, 1}, {"/CalculatorButtonPad480.bmp", 480, 128, 1},
    {"/CalculatorButtonPad320.bmp", 320, 88, 1}, {"/vga/CalculatorButtonPad.png", 480, 260, 1},
    {"/ButtonPadCircuits.bmp", 40, 16, 1},     {"/vga/ButtonPadCircuits.png", 82, 33, 1},
    {"/Quenmoral.jpg", 240, 140, 1},           {"/QuenmoralVga.jpg", 480, 440, 1},
};

// These images are read straight from files, not from the pack. The "Landscape/" bar and pad are
// 640 wide, to fill a 640 x 480 screen.
inline const Expected kLooseImages[] = {
    {"Arrows.png", 40, 20, 2},
    {"MainMenuCircuits.png", 100, 32, 1},
    {"KeyboardIcon.png", 56, 20, 1},
    {"Landscape/MainMenu.png", 640, 36, 1},
    {"ButtonPadCircuits.png", 82, 33, 1},
    {"Landscape/CalculatorButtonPad.png", 640, 176, 1},
};

}  // namespace qm
