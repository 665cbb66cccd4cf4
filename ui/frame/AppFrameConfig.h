#pragma once
// The start-up record the program entry fills and the frame copies whole.

#include <cstdint>

namespace qm {

struct AppFrameConfig {
  void* instance = nullptr;          // the program's instance handle
  const char16_t* title = nullptr;   // window title, also the base of the class name
  uint32_t framesPerSecond = 0;      // target rate of the frame timer
  uint32_t displayFlags = 0;         // for KitDisplay::Open; 0x1000 also asks whether the display paces frames
  uint32_t orientationMode = 0;      // 0 leaves the orientation alone
  uint32_t doubleClick = 0;          // nonzero: the window class asks for double-clicks
  uint32_t runWhileInactive = 0;     // nonzero: frames are drawn and paced while inactive
  uint32_t stayOnDeactivation = 0;   // nonzero: losing activation brings the window back instead of minimising
  uint32_t requestedWidth = 0;
  uint32_t requestedHeight = 0;
  uint32_t reserved[3] = {};
  uint32_t bitsPerPixel = 0;         // 0 (the display's own) or 16
  uint32_t icon = 0;                 // resource id of the window class icon
  uint32_t unused[2] = {};
};

// The kit's capability question asked by OpenDisplay.
constexpr uint32_t kDisplayFlagAskPacing = 0x1000;

}  // namespace qm
