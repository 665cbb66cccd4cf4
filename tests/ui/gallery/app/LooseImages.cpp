/*
 * Copies six image files from the folder holding QM_SKIN_PACK into the device's program folder,
 * mapping each device path to a host path with TranslatePath.
 */
#include "LooseImages.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/PathTranslation.h"

namespace qm::gallery {

namespace {

constexpr const char* kLooseImages[] = {"Landscape/MainMenu.png", "KeyboardIcon.png", "MainMenuCircuits.png",
                                        "Arrows.png", "Landscape/CalculatorButtonPad.png", "ButtonPadCircuits.png"};

}  // namespace

void InstallLooseImages() {
  const std::filesystem::path built = std::filesystem::path(QM_SKIN_PACK).parent_path();
  for (const char* name : kLooseImages) {
    std::u16string device(platform::kProgramFolder);
    // Each byte of the name is widened to one UTF-16 unit after the program-folder prefix.
    for (const char* c = name; *c; ++c) device.push_back(static_cast<unsigned char>(*c));
    const std::optional<std::filesystem::path> real = platform::TranslatePath(device);
    if (!real) continue;
    // The error_code overloads report failure instead of throwing, and any failure is ignored.
    // skip_existing leaves existing files in place.
    std::error_code error;
    std::filesystem::create_directories(real->parent_path(), error);
    std::filesystem::copy_file(built / name, *real, std::filesystem::copy_options::skip_existing, error);
  }
}

}  // namespace qm::gallery
