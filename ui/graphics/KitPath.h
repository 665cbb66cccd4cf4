#pragma once
// How the kit turns system paths into files on this machine.
//
// A path beginning with "\" (or a drive letter, a colon and "\") is absolute
// on the device; any other is taken relative to the program's folder. At most
// 260 characters. The device itself lies under the device root.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ui/graphics/KitStatus.h"

namespace qm {

constexpr size_t kKitMaxPath = 260;

// The absolute system form of path ("\Program Files\Quenmoral\name" for a
// bare name). E_INVALIDARG for an empty or over-long path.
KitStatus KitResolvePath(std::u16string_view path, std::u16string& absolute);

// The file on this machine for a system path; fails like a missing file for
// paths that cannot be stored (".." or "." components, NUL, characters above
// U+00FF).
KitStatus KitResolveHostPath(std::u16string_view path, std::filesystem::path& host);

// Reads a whole read-only asset: the resolved path first; for a name relative
// to the program's folder also the folder of the running executable.
// kKitFileMissing when none exists.
KitStatus KitReadAssetFile(std::u16string_view path, std::vector<uint8_t>& bytes);

// The existing host file for an asset path, in the same order.
KitStatus KitFindAssetFile(std::u16string_view path, std::filesystem::path& host);

// Writes through a temporary file in the same folder renamed into place, so an
// interrupted write leaves any previous file whole.
KitStatus KitWriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace qm
