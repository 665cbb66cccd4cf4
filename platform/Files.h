#pragma once
// Files and folders of the device, by their handheld paths, and the program's
// own files. Every path goes through TranslatePath, so none leaves the device
// root; a path it refuses behaves as a missing file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileStream.h"
#include "platform/MappedFile.h"

namespace qm::platform {

// The program's own folder on the device, with its last "\".
inline constexpr std::u16string_view kProgramFolder = u"\\Program Files\\Quenmoral\\";

// "\Program Files\Quenmoral\Quenmoral.exe". The folder is created under the
// device root when missing, as it always exists on the handheld.
std::u16string ProgramExecutablePath();

// The real executable of this process (empty when it cannot be found).
std::filesystem::path RealExecutablePath();

// A read-only asset ("manifold", the loose landscape images) by its name
// relative to the program's folder, which may name folders
// ("Landscape\MainMenu.png"): the program folder under the device root, then
// beside the real executable, then the install data folder
// (../share/quenmoral from the executable). Nothing for a name that is
// rooted or holds "." or "..".
std::optional<std::filesystem::path> FindAsset(std::string_view name);

// A regular file that exists.
bool FileExists(std::u16string_view path);
bool FolderExists(std::u16string_view path);

// One folder whose parent exists (the device root is made when missing).
// False when it could not be made, also when it exists already.
bool CreateFolder(std::u16string_view path);

// A regular file only; false when there was none or it could not be removed.
bool DeleteFile(std::u16string_view path);

// The names of the regular files in a folder that match the pattern of the
// path's last component ("*" any run, "?" one character, letters compared
// case-insensitively), in ascending order. Names the system could not store
// are left out. The first listing of a folder in a run sweeps it first.
std::vector<std::u16string> ListFiles(std::u16string_view pattern);

// The folder at that path swept of dead writers' temporaries, once a run
// (RemoveStaleTemporariesOnce); nothing for a path the device refuses.
void RemoveStaleTemporariesInFolder(std::u16string_view folder);

// Pattern matching as ListFiles does it.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern);

// Writes the bytes as a whole file through a temporary file; false when the
// file could not be written (the previous file is then unchanged).
bool WriteWholeFile(std::u16string_view path, std::string_view bytes);
// The same for a real path (a file the kit or the tools write on this machine).
bool WriteWholeRealFile(const std::filesystem::path& real, std::string_view bytes);

// The whole of a regular file by its real path; false when it cannot be read.
bool ReadWholeRealFile(const std::filesystem::path& real, std::vector<std::uint8_t>& bytes);

}  // namespace qm::platform
