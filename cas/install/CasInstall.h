#pragma once
// Installs the computer-algebra program where the calculator looks for it
// first: "\<TopDir>\Dravnic\cas.exe" under the device root, TopDir being the
// registry value "PMail\Attachments\TopDir". A TopDir already recorded is
// kept; without one, "Program Files" is recorded, the device's own folder for
// programs, beside "\Program Files\Quenmoral\".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::cas {

inline constexpr std::u16string_view kTopDirKey = u"PMail\\Attachments";
inline constexpr std::u16string_view kTopDirValue = u"TopDir";
inline constexpr std::u16string_view kDefaultTopDir = u"Program Files";

// The handheld path of the installed program for a TopDir.
std::u16string CasProgramPath(std::u16string_view topDir);

struct CasInstallResult {
  // The real path of the installed file; nothing when it was not installed.
  std::optional<std::filesystem::path> installed;
  // Otherwise what could not be read or written, and why.
  std::string error;
};

// Copies the program file into place (through a temporary file, so that a
// copy being started is never half written) and records TopDir.
CasInstallResult InstallCasProgram(const std::filesystem::path& program);

}  // namespace qm::cas
