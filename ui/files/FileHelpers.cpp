/*
 * Builds full paths for data files and opens, closes and measures their streams through the
 * platform layer. Names are resolved by DataDirectoryPath, either against gDataDirectory, which
 * SetDataDirectory keeps ending in a backslash, or against the program folder found by
 * AppendProgramPath when gDataDirectory is empty. Every data-directory helper resolves its name
 * through that one function.
 */
#include "ui/files/FileHelpers.h"

#include "platform/Files.h"
#include "platform/StorageCards.h"

namespace qm {

std::u16string gDataDirectory;

std::u16string DataDirectoryPath(std::u16string_view name) {
  // Example: "\Temp\a.txt" is returned as given.
  if (!name.empty() && name.front() == u'\\') return std::u16string(name);
  if (gDataDirectory.empty()) {
    std::u16string path;
    AppendProgramPath(path, name);
    return path;
  }
  // gDataDirectory already ends in a backslash, so the name is appended directly.
  return gDataDirectory + std::u16string(name);
}

DataStream OpenInDataDirectory(std::u16string_view name, platform::FileMode mode) {
  auto stream = std::make_unique<platform::FileStream>();
  if (!stream->Open(DataDirectoryPath(name), mode)) return nullptr;
  return stream;
}

bool CloseStream(DataStream& stream) {
  if (!stream) return true;
  const bool ok = stream->Close();
  stream.reset();
  return ok;
}

bool IsStreamOpen(const DataStream& stream) { return stream != nullptr && stream->IsOpen(); }

std::int64_t GetStreamLength(DataStream& stream) {
  if (!IsStreamOpen(stream)) return -1;
  const std::int64_t length = stream->Length();
  // Measuring leaves the stream rewound, so a read after it begins at byte 0.
  stream->Rewind();
  return length;
}

bool RewindStream(DataStream& stream) { return IsStreamOpen(stream) && stream->Rewind(); }

bool ExistsInDataDirectory(std::u16string_view name) {
  DataStream stream = OpenInDataDirectory(name, platform::FileMode::Read);
  if (!stream) return false;
  CloseStream(stream);
  return true;
}

bool DeleteProgramFile(std::u16string_view name) {
  std::u16string path;
  AppendProgramPath(path, name);
  return platform::DeleteFile(path);
}

void SetDataDirectory(std::u16string_view path) {
  gDataDirectory = path;
  if (!gDataDirectory.empty() && gDataDirectory.back() != u'\\') gDataDirectory += u'\\';
}

void ClearDataDirectory() { gDataDirectory.clear(); }

bool CreateDataDirectory(std::u16string_view name) {
  platform::CreateFolder(DataDirectoryPath(name));
  return true;
}

void RemoveStaleTemporariesInDataDirectory(std::u16string_view name) {
  platform::RemoveStaleTemporariesInFolder(DataDirectoryPath(name));
}

void AppendProgramPath(std::u16string& out, std::u16string_view name) {
  const std::u16string executable = platform::ProgramExecutablePath();
  const std::size_t slash = executable.rfind(u'\\');
  // Example: "\Windows\app.exe" gives "\Windows\" + name; with no backslash, or only the leading
  // one, just the first character is kept.
  if (slash == std::u16string::npos || slash == 0) {
    out += executable.substr(0, 1);
  } else {
    out += executable.substr(0, slash + 1);
  }
  out += name;
}

bool IsValidFileName(std::u16string_view name) {
  return name.find_first_of(u"\"/:*?<>|\\") == std::u16string_view::npos;
}

void ListStorageCards(std::vector<std::u16string>& out) {
  out.clear();
  // Each card name is moved out of the list the platform returns.
  for (std::u16string& card : platform::StorageCards()) out.push_back(std::move(card));
}

std::vector<std::u16string> ListMatchingFiles(std::u16string_view pattern) { return platform::ListFiles(pattern); }

}  // namespace qm
