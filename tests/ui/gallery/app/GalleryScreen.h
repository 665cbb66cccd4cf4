#pragma once
// One screen of the gallery: the controls of one family of the toolkit,
// laid out for the screen size once the skin is loaded, drawn every frame
// and handed the pen as an application screen would be.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm::gallery {

// What every screen is drawn over (0x00BBGGRR).
constexpr uint32_t kGalleryBackground = 0x00382C24;

class GalleryScreen {
public:
  virtual ~GalleryScreen() = default;
  virtual void Draw() = 0;
  virtual void OnPenDown(const Point& point) = 0;
  virtual void OnPenUp(const Point& point) = 0;
  virtual void OnPenMove(const Point&) {}
  // True when the screen took the key (the program's own keys come after).
  virtual bool OnKeyDown(uint32_t, const KeyList&) { return false; }
};

struct GalleryScreenEntry {
  // What selects it: the program's argument or QUENMORAL_GALLERY.
  std::string_view name;
  // Built after the skin is loaded, for a screen of that size.
  std::unique_ptr<GalleryScreen> (*make)(int32_t screenWidth, int32_t screenHeight);
};

// The screens in the order they were added; the first is the default.
std::span<const GalleryScreenEntry> GalleryScreens();
// Null for a name no screen has.
const GalleryScreenEntry* FindGalleryScreen(std::string_view name);

}  // namespace qm::gallery
