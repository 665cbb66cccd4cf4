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
// components, NUL and characters above U+00FF. Every path is taken from the
// root of the device (the handheld has no current folder). Latin-1 characters
// become UTF-8 on disk. No components at all means the device root itself.
std::optional<std::filesystem::path> TranslatePath(std::u16string_view path);

// The same for a narrow path whose bytes are Latin-1 characters.
std::optional<std::filesystem::path> TranslateNarrowPath(std::string_view path);

// A name found on disk as the system sees it, or nothing when the system could
// not store it (not UTF-8, a character above U+00FF, a "\", "." or "..").
std::optional<std::u16string> DeviceNameFromDisk(std::string_view diskName);

// Names on the device compare case-insensitively over Latin-1: the capital
// letters fold to their small ones.
char16_t FoldNameCase(char16_t c);

}  // namespace qm::platform
