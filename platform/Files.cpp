/*
 * Resolves the handheld's paths through TranslatePath and runs file and folder operations on the
 * real paths, treating a refused path as a missing file. Asset lookup builds several candidate
 * locations and takes the first regular file among them. Whole-file writes go through FileStream,
 * so a failed write leaves the previous file in place. A folder listing first sweeps the folder of
 * stale temporaries, once a run, through RemoveStaleTemporariesOnce.
 */
#include "platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/DeviceRoot.h"
#include "platform/PathTranslation.h"

namespace qm::platform {

namespace {

// The components of a relative asset name ("manifold",
// "Landscape\\MainMenu.png"), or nothing for a name that could climb out of
// the folder it is looked up in.
std::optional<std::vector<std::string>> AssetComponents(std::string_view name) {
  // Splits on either separator and skips empty runs, so "Landscape\\MainMenu.png" gives
  // {"Landscape", "MainMenu.png"} and "a//b" gives {"a", "b"}.
  std::vector<std::string> components;
  std::size_t pos = 0;
  // "<=" lets the last component be read when no separator follows it; a trailing separator yields
  // one empty component, which is skipped.
  while (pos <= name.size()) {
    std::size_t end = name.find_first_of("\\/", pos);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view component = name.substr(pos, end - pos);
    if (component == "." || component == ".." || component.find('\0') != std::string_view::npos)
      return std::nullopt;
    if (!component.empty()) components.emplace_back(component);
    pos = end + 1;
  }
  // Tested only after the loop. An empty name leaves no components, so the check stops before
  // front() is ever read.
  if (components.empty() || name.front() == '\\' || name.front() == '/') return std::nullopt;
  return components;
}

}  // namespace

std::u16string ProgramExecutablePath() {
  // Create errors are ignored: the handheld path is returned whether or not the folder could be
  // made.
  if (std::optional<std::filesystem::path> folder = TranslatePath(kProgramFolder)) {
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
  }
  std::u16string path(kProgramFolder);
  path += u"Quenmoral.exe";
  return path;
}

std::filesystem::path RealExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> FindAsset(std::string_view name) {
  const std::optional<std::vector<std::string>> components = AssetComponents(name);
  if (!components) return std::nullopt;
  std::vector<std::filesystem::path> candidates;
  std::u16string onDevice(kProgramFolder);
  // Each byte is widened as a Latin-1 code unit; the unsigned char cast keeps bytes 0x80 and above
  // from becoming negative.
  for (char c : name) onDevice.push_back(static_cast<unsigned char>(c));
  if (std::optional<std::filesystem::path> real = TranslatePath(onDevice)) candidates.push_back(*real);
  const std::filesystem::path executable = RealExecutablePath();
  if (!executable.empty()) {
    std::filesystem::path relative;
    for (const std::string& component : *components) relative /= component;
    const std::filesystem::path folder = executable.parent_path();
    candidates.push_back(folder / relative);
    // The install data folder sits beside the executable's folder, as in bin/.. then
    // share/quenmoral.
    candidates.push_back(folder.parent_path() / "share" / "quenmoral" / relative);
  }
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    // Candidates are tried in the order they were pushed. A status error counts as no file, so the
    // search moves on.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

bool FileExists(std::u16string_view path) {
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  std::error_code error;
  return real && std::filesystem::is_regular_file(*real, error);
}

bool FolderExists(std::u16string_view path) {
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  std::error_code error;
  return real && std::filesystem::is_directory(*real, error);
}

bool CreateFolder(std::u16string_view path) {
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  if (!real) return false;
  // The device root must exist before a folder can be made in it; only this one level is created.
  MakeDeviceRoot();
  std::error_code error;
  // create_directory returns false for a folder that already exists, which is why CreateFolder
  // fails in that case.
  return std::filesystem::create_directory(*real, error) && !error;
}

bool DeleteFile(std::u16string_view path) {
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  std::error_code error;
  // symlink_status does not follow links, so a symbolic link is never removed, even one that
  // points to a regular file.
  if (!real || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*real, error))) return false;
  return std::filesystem::remove(*real, error) && !error;
}

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  // Greedy matching that backs up to the last "*" only: linear in practice,
  // never exponential.
  std::size_t n = 0, p = 0;
  // starP is the pattern's last "*" and starN is the name position it now covers. On a mismatch
  // the star takes one more character and matching resumes after it. Tracing "a*c" against
  // "abcbc", the "*" first takes "b", then "bcb", and the pattern ends together with the name.
  std::size_t starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || FoldNameCase(pattern[p]) == FoldNameCase(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

void RemoveStaleTemporariesInFolder(std::u16string_view folder) {
  if (const std::optional<std::filesystem::path> real = TranslatePath(folder)) RemoveStaleTemporariesOnce(*real);
}

std::vector<std::u16string> ListFiles(std::u16string_view pattern) {
  std::vector<std::u16string> names;
  // With no separator the folder part is empty, and TranslatePath maps that to the device root
  // itself.
  const std::size_t split = pattern.find_last_of(u"\\/");
  const std::u16string_view folder = split == std::u16string_view::npos ? std::u16string_view() : pattern.substr(0, split);
  const std::u16string_view filePattern = split == std::u16string_view::npos ? pattern : pattern.substr(split + 1);
  const std::optional<std::filesystem::path> real = TranslatePath(folder);
  if (!real) return names;
  RemoveStaleTemporariesOnce(*real);
  std::error_code error;
  // An iteration error ends the loop quietly, so a listing can be partial.
  for (std::filesystem::directory_iterator it(*real, error), end; !error && it != end; it.increment(error)) {
    std::error_code statusError;
    // is_regular_file follows links, so a link to a regular file passes here. The next line then
    // keeps it only if its target resolves inside the device root.
    if (!it->is_regular_file(statusError)) continue;
    if (it->is_symlink(statusError) && !LiesWithinDeviceRoot(it->path())) continue;
    std::optional<std::u16string> name = DeviceNameFromDisk(it->path().filename().native());
    if (name && MatchesPattern(*name, filePattern)) names.push_back(std::move(*name));
  }
  // Sorting compares char16_t values, so capitals sort before small letters even though matching
  // ignores case.
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteWholeFile(std::u16string_view path, std::string_view bytes) {
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  // The device root is made first because a write needs an existing folder.
  return real && MakeDeviceRoot() && WriteWholeRealFile(*real, bytes);
}

bool WriteWholeRealFile(const std::filesystem::path& real, std::string_view bytes) {
  FileStream stream;
  if (!stream.OpenReal(real, FileMode::Write)) return false;
  if (!stream.Write(bytes)) {
    // Abandon discards the temporary file, so the target keeps its old contents.
    stream.Abandon();
    return false;
  }
  return stream.Close();
}

bool ReadWholeRealFile(const std::filesystem::path& real, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  FileStream stream;
  if (!stream.OpenReal(real, FileMode::Read)) return false;
  // Length does not move the position, so the read below starts at the beginning. An empty file
  // reads 0 of 0 bytes and succeeds.
  const std::int64_t length = stream.Length();
  if (length < 0) return false;
  bytes.resize(static_cast<std::size_t>(length));
  // A short read, as from a file that shrank after Length, clears the bytes so the caller never
  // gets a truncated copy.
  if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) {
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace qm::platform
