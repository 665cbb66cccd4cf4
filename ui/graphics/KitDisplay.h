#pragma once
// The kit's display: opens on the frame's window, owns the back buffer every
// frame is drawn into, turns it for the orientation and presents it through
// the window's backend.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/WindowMessages.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

namespace platform {
class Backend;
}

// Orientation modes: the back buffer turned clockwise by 0, 90, 270 or 180
// degrees against the physical screen.
constexpr uint32_t kOrientationPortrait = 1;
constexpr uint32_t kOrientation90 = 2;
constexpr uint32_t kOrientation270 = 4;
constexpr uint32_t kOrientation180 = 8;

// Capability bit: the display waits for the screen's refresh by itself.
constexpr uint32_t kDisplayPacesFrames = 0x10;

class KitDisplay {
public:
  explicit KitDisplay(KitContext& context);
  KitDisplay(const KitDisplay&) = delete;
  KitDisplay& operator=(const KitDisplay&) = delete;
  ~KitDisplay();

  // The requested size and the reserved words are accepted and not used: the
  // back buffer takes the screen's size. Bits per pixel must be 0 (the
  // screen's own, always 16 here) or 16.
  KitStatus Open(uint32_t flags, platform::WindowHandle window, int32_t requestedWidth, int32_t requestedHeight,
                 uint32_t reserved1, uint32_t reserved2, uint32_t reserved3, uint32_t bitsPerPixel);
  KitStatus Close();
  bool IsOpen() const { return backend_ != nullptr; }

  // Takes effect at once when open (the back buffer is made anew, black),
  // else at the next open.
  KitStatus SetOrientation(uint32_t mode);
  uint32_t GetOrientation() const { return orientation_; }

  // Null while the display is closed.
  KitSurface* BackSurface() { return IsOpen() ? &back_ : nullptr; }

  // Shows the back buffer. While paused nothing is shown.
  KitStatus Present();
  uint32_t CapabilityBits() const { return 0; }

  KitStatus Pause();
  KitStatus Unpause();
  bool IsPaused() const { return paused_; }

  // kKitSurfacesLost after the presentation lost its surfaces, until cleared.
  KitStatus SurfacesLostStatus();
  KitStatus ClearSurfacesLost();

  // A point on the physical screen to back-buffer coordinates.
  Point MapStylusPoint(int32_t x, int32_t y) const;

  int32_t ScreenWidth() const { return screenWidth_; }
  int32_t ScreenHeight() const { return screenHeight_; }

private:
  KitStatus CreateBackBuffer();
  const uint16_t* TurnedForScreen();

  KitContext& context_;
  KitSurface back_;
  platform::Backend* backend_ = nullptr;
  uint32_t orientation_ = kOrientationPortrait;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
  bool paused_ = false;
  bool surfacesLost_ = false;
  std::vector<uint16_t> turned_;
};

}  // namespace qm
