#pragma once
// The folder data files are opened in, the program's own folder, and file
// and folder helpers over the device's handheld paths.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileStream.h"

namespace qm {

// Empty: the program's own folder. Otherwise a folder path ending in "\".
// Screens set it before each file and clear it after.
extern std::u16string gDataDirectory;

using DataStream = std::unique_ptr<platform::FileStream>;

// Where a name is looked up: a name starting with "\" is a full path;
// otherwise gDataDirectory + name, or the program folder + name when
// gDataDirectory is empty.
std::u16string DataDirectoryPath(std::u16string_view name);

// Null when the file cannot be opened. A write reaches the file only when the
// stream is closed (CloseStream, or the stream's destruction).
DataStream OpenInDataDirectory(std::u16string_view name, platform::FileMode mode);
// False when what was written could not be put in place. The stream is null
// afterwards.
bool CloseStream(DataStream& stream);
bool IsStreamOpen(const DataStream& stream);
// Size in bytes, leaving the stream at its start; -1 for no stream.
std::int64_t GetStreamLength(DataStream& stream);
bool RewindStream(DataStream& stream);

// The file opens for reading where OpenInDataDirectory would look.
bool ExistsInDataDirectory(std::u16string_view name);
// In the program's folder, whatever gDataDirectory holds.
bool DeleteProgramFile(std::u16string_view name);

void SetDataDirectory(std::u16string_view path);
void ClearDataDirectory();
// Makes the folder where OpenInDataDirectory would look; a failure (such as
// an existing folder) is ignored, so the result is always true.
bool CreateDataDirectory(std::u16string_view name);
// The folder name (relative to the data directory, as a data file's name
// is) swept of the temporaries that killed writes left, once a run.
void RemoveStaleTemporariesInDataDirectory(std::u16string_view name);

// Appends the program's folder, with its last "\", and name.
void AppendProgramPath(std::u16string& out, std::u16string_view name);

// False for a name holding a double quote or any of / : * ? < > | and "\".
bool IsValidFileName(std::u16string_view name);
// What the save dialog shows for a refused name.
inline constexpr std::u16string_view kInvalidFileNameMessage = u"A file name cannot have [white]\\ / : * ? \" < > |[/]";

// Cleared, then every storage card's folder name in the platform's order.
void ListStorageCards(std::vector<std::u16string>& out);

// The files matching a pattern ("\Program Files\Quenmoral\Calculator\*pqc*"),
// letters compared case-insensitively, in ascending order.
std::vector<std::u16string> ListMatchingFiles(std::u16string_view pattern);

}  // namespace qm
