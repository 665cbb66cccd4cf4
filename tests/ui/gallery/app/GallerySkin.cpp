#include "GallerySkin.h"

#include <cstdlib>
#include <string_view>

#include "LooseImages.h"

#include "ui/widget/InputState.h"

namespace qm::gallery {

KitStatus GallerySkin::Load(KitContext* context, ResourcePack* pack, int32_t screenWidth, int32_t screenHeight) {
  // As the registry value "Large Graphics": off gives the small skin on a
  // 480-wide screen.
  const char* large = std::getenv("QUENMORAL_LARGE_GRAPHICS");
  gLowResSkinOnVga = screenWidth == 480 && large != nullptr && std::string_view(large) == "0";
  // The gallery stands in for the installer, which puts the landscape
  // skin's loose images beside the program.
  if (ChooseSkin(screenWidth, screenHeight).landscape) InstallLooseImages();
  return loader_.Load(context, pack, screenWidth, screenHeight);
}

}  // namespace qm::gallery
