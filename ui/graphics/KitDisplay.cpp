/*
 * Ties the display's state to its window's backend: Open reads the screen size, marks the context
 * open and makes the back buffer, Close releases the buffer and clears the mark, and Present turns
 * the buffer for the orientation and hands it to the backend. For quarter turns the back buffer
 * takes the screen's width and height swapped. The buffer is flagged display-owned, so image loads
 * into it and ReleasePixels on it are refused. The context's open mark has to be set before the
 * buffer is made, because surfaces refuse creation while it is clear. Stylus points are mapped
 * back through the inverse of the same turn.
 */
#include "ui/graphics/KitDisplay.h"

#include <cstdio>
#include <filesystem>

#include "platform/Backend.h"
#include "platform/WindowSystem.h"

namespace qm {

namespace {

bool IsOrientation(uint32_t mode) {
  return mode == kOrientationPortrait || mode == kOrientation90 || mode == kOrientation270 ||
         mode == kOrientation180;
}

bool IsQuarterTurn(uint32_t mode) { return mode == kOrientation90 || mode == kOrientation270; }

}  // namespace

KitDisplay::KitDisplay(KitContext& context) : context_(context), back_(&context) {}

KitDisplay::~KitDisplay() { Close(); }

// Only the window and bits per pixel are read. Any earlier open is closed first, so its buffer is
// released before the new screen size is taken.
KitStatus KitDisplay::Open(uint32_t, platform::WindowHandle window, int32_t, int32_t, uint32_t, uint32_t,
                           uint32_t, uint32_t bitsPerPixel) {
  if (bitsPerPixel != 0 && bitsPerPixel != 16) return kKitNot16Bit;
  platform::Backend* backend = platform::AppWindowBackend(window);
  if (!backend) return kKitInvalidArg;
  Close();
  const platform::ScreenConfig screen = platform::AppWindowScreen(window);
  screenWidth_ = screen.width;
  screenHeight_ = screen.height;
  backend_ = backend;
  paused_ = false;
  surfacesLost_ = false;
  context_.SetDisplayOpen(true);
  if (const KitStatus status = CreateBackBuffer(); KitFailed(status)) {
    Close();
    return status;
  }
  return kKitOk;
}

KitStatus KitDisplay::Close() {
  if (!IsOpen()) return kKitOk;
  // Ownership is cleared first because ReleasePixels refuses a display-owned surface.
  back_.SetDisplayOwned(false);
  back_.ReleasePixels();
  backend_ = nullptr;
  context_.SetDisplayOpen(false);
  return kKitOk;
}

KitStatus KitDisplay::CreateBackBuffer() {
  const bool turned = IsQuarterTurn(orientation_);
  const int32_t width = turned ? screenHeight_ : screenWidth_;
  const int32_t height = turned ? screenWidth_ : screenHeight_;
  // The start sets the orientation right after the display opened: a buffer
  // of the same size is made black again rather than allocated anew.
  if (back_.HasPixels() && back_.GetWidth() == width && back_.GetHeight() == height) {
    back_.SetClipRect(nullptr);
    return back_.FillArea(nullptr, 0x000000);
  }
  // Ownership is set again whether or not creation succeeded; a failed Open clears it through
  // Close.
  back_.SetDisplayOwned(false);
  const KitStatus status = back_.CreateSurface(width, height);
  back_.SetDisplayOwned(true);
  return status;
}

KitStatus KitDisplay::SetOrientation(uint32_t mode) {
  if (!IsOrientation(mode)) return kKitInvalidArg;
  // A locked buffer cannot be remade, so the orientation is left as it was.
  if (back_.IsLocked()) return kKitSurfaceLocked;
  orientation_ = mode;
  return IsOpen() ? CreateBackBuffer() : kKitOk;
}

// Back-buffer pixel (bx, by) lands on the screen at: 90: (W-1-by, bx);
// 270: (by, H-1-bx); 180: (W-1-bx, H-1-by), W and H the screen's size.
const uint16_t* KitDisplay::TurnedForScreen() {
  const uint16_t* source = back_.PixelData();
  if (orientation_ == kOrientationPortrait || !source) return source;
  const int32_t bw = back_.GetWidth(), bh = back_.GetHeight();
  const int32_t w = screenWidth_, h = screenHeight_;
  // For a 240x320 screen at 90 the buffer is 320 wide and 240 high, and buffer (0,0) lands at
  // screen (239,0), its top-right corner.
  turned_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t by = 0; by < bh; ++by) {
    for (int32_t bx = 0; bx < bw; ++bx) {
      int32_t px = bx, py = by;
      if (orientation_ == kOrientation90) {
        px = w - 1 - by;
        py = bx;
      } else if (orientation_ == kOrientation270) {
        px = by;
        py = h - 1 - bx;
      } else {
        px = w - 1 - bx;
        py = h - 1 - by;
      }
      turned_[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)] =
          source[static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx)];
    }
  }
  return turned_.data();
}

KitStatus KitDisplay::Present() {
  if (!IsOpen()) return kKitDisplayNotOpen;
  if (back_.IsLocked()) return kKitSurfaceLocked;
  // While paused, neither the frame nor a screenshot request is handled.
  if (paused_) return kKitOk;
  backend_->Present(TurnedForScreen(), screenWidth_, screenHeight_);
  std::filesystem::path shot;
  if (backend_->TakeShotRequest(shot)) {
    // A screenshot is the back buffer as drawn, before turning, saved as PNG; the backend is told
    // whether it was written.
    const KitStatus saved = back_.SaveImageFileHost(shot, kImageFormatPng);
    backend_->ShotSaved(!KitFailed(saved));
  }
  return kKitOk;
}

KitStatus KitDisplay::Pause() {
  paused_ = true;
  return kKitOk;
}

KitStatus KitDisplay::Unpause() {
  paused_ = false;
  return kKitOk;
}

KitStatus KitDisplay::SurfacesLostStatus() {
  // Once the backend reports lost surfaces, the flag stays set until ClearSurfacesLost.
  if (IsOpen() && backend_->TakeSurfacesLost()) surfacesLost_ = true;
  return surfacesLost_ ? kKitSurfacesLost : kKitOk;
}

KitStatus KitDisplay::ClearSurfacesLost() {
  surfacesLost_ = false;
  return kKitOk;
}

Point KitDisplay::MapStylusPoint(int32_t x, int32_t y) const {
  const int32_t w = screenWidth_, h = screenHeight_;
  switch (orientation_) {
    // Inverse of the turn in TurnedForScreen: on a 240-wide screen at 90, a touch at (239,0) gives
    // buffer (0,0).
    case kOrientation90: return {y, w - 1 - x};
    case kOrientation270: return {h - 1 - y, x};
    case kOrientation180: return {w - 1 - x, h - 1 - y};
    default: return {x, y};
  }
}

}  // namespace qm
