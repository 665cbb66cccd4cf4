#pragma once
// Paths inside the system keep their handheld form
// ("\My Documents\Velmorant\settings.dat"). This is the one place that turns
// them into real paths, and it never yields a path outside the device root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::platform {

// Splits on "\" and "/", skips empty components, and refuses "." and ".."
// components, NUL, characters above U+00FF and the characters no file name on
// the handheld may hold (" * : < > ? |). A path whose real target lies outside
// the device root (through a symbolic link) is refused as ".." is. Every path
// is taken from the root of the device (the handheld has no current folder).
// Latin-1 characters become UTF-8 on disk. No components at all means the
// device root itself.
std::optional<std::filesystem::path> TranslatePath(std::u16string_view path);

// The same for a narrow path whose bytes are Latin-1 characters.
std::optional<std::filesystem::path> TranslateNarrowPath(std::string_view path);

// The real path, with every link in it resolved, lies in the device root.
bool LiesWithinDeviceRoot(const std::filesystem::path& real);

// A name found on disk as the system sees it, or nothing when the system could
// not store it (not UTF-8, a character above U+00FF, a character TranslatePath
// refuses, "." or "..").
std::optional<std::u16string> DeviceNameFromDisk(std::string_view diskName);

// Names on the device compare case-insensitively over Latin-1: the capital
// letters fold to their small ones.
char16_t FoldNameCase(char16_t c);

}  // namespace qm::platform
