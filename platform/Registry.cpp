#include "platform/Registry.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "platform/Utf8.h"

namespace qm::platform {

namespace {

constexpr std::u16string_view kRegistryFile = u"\\registry";
constexpr std::u16string_view kBadRegistryFile = u"\\registry.bad";
// Far beyond what the system stores; a bigger file is not a registry file.
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Line {
  std::string raw;            // as read, with its line end: written back unchanged
  std::u16string key, name;   // set when the line holds a value
  std::optional<RegistryValue> value;
};

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldNameCase(a[i]) != FoldNameCase(b[i])) return false;
  }
  return true;
}

std::u16string_view TrimKey(std::u16string_view key) {
  while (!key.empty() && key.front() == u'\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == u'\\') key.remove_suffix(1);
  return key;
}

bool StorableOnOneLine(std::u16string_view text) {
  return text.find_first_of(std::u16string_view(u"\0\r\n", 3)) == std::u16string_view::npos;
}

std::optional<RegistryValue> ParseValue(std::u16string_view text) {
  RegistryValue value;
  if (text.starts_with(u"dword:")) {
    const std::optional<std::string> digits = EncodeUtf8(text.substr(6));
    if (!digits || digits->empty()) return std::nullopt;
    const char* end = digits->data() + digits->size();
    const auto [ptr, error] = std::from_chars(digits->data(), end, value.number);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
  }
  if (text.starts_with(u"sz:")) {
    value.type = RegistryValue::Type::Text;
    value.text = std::u16string(text.substr(3));
    return value;
  }
  return std::nullopt;
}

// A line ends at its line feed, and any carriage returns before it belong to
// the line end: no value can hold one, and a file edited elsewhere may carry
// "\r\n" or "\r\r\n".
std::string_view LineContent(std::string_view raw) {
  if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
  while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  return raw;
}

Line ParseLine(std::string raw) {
  Line line;
  line.raw = std::move(raw);
  const std::optional<std::u16string> text = DecodeUtf8(LineContent(line.raw));
  if (!text) return line;
  const std::size_t equals = text->find(u'=');
  if (equals == std::u16string::npos) return line;
  const std::u16string_view path = std::u16string_view(*text).substr(0, equals);
  const std::size_t slash = path.rfind(u'\\');
  line.key = std::u16string(TrimKey(slash == std::u16string_view::npos ? std::u16string_view() : path.substr(0, slash)));
  line.name = std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
  line.value = ParseValue(std::u16string_view(*text).substr(equals + 1));
  return line;
}

// Nothing when the file exists but cannot be read; no lines without a file.
std::optional<std::vector<Line>> ReadLines() {
  std::vector<Line> lines;
  FileStream file;
  if (!file.Open(kRegistryFile, FileMode::Read)) {
    if (FileExists(kRegistryFile)) return std::nullopt;
    return lines;
  }
  const std::int64_t length = file.Length();
  if (length < 0 || static_cast<std::uint64_t>(length) > kMaxFileBytes) return std::nullopt;
  std::string raw;
  while (file.ReadLine(raw, kMaxFileBytes)) lines.push_back(ParseLine(std::move(raw)));
  return lines;
}

// A registry file that cannot be read would make every write fail for ever:
// it is kept as "registry.bad" and the write starts a new file. A folder in
// its place is left alone, and the write fails.
bool SetAsideUnreadableFile() {
  const std::optional<std::filesystem::path> real = TranslatePath(kRegistryFile);
  const std::optional<std::filesystem::path> bad = TranslatePath(kBadRegistryFile);
  if (!real || !bad) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(*real, error))) return false;
  // A copy first, so that the file is never missing: the new one then
  // replaces it in one rename.
  std::filesystem::copy_file(*real, *bad, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    // Unreadable even to copy: its name is the one thing left to keep it by.
    std::filesystem::rename(*real, *bad, error);
  }
  return !error;
}

const Line* FindLine(const std::vector<Line>& lines, std::u16string_view key, std::u16string_view name) {
  for (const Line& line : lines) {
    if (line.value && SameName(line.key, key) && SameName(line.name, name)) return &line;
  }
  return nullptr;
}

}  // namespace

bool IsStorableRegistryKey(std::u16string_view key) {
  return StorableOnOneLine(key) && key.find(u'=') == std::u16string_view::npos;
}

std::optional<RegistryValue> ReadRegistryValue(std::u16string_view key, std::u16string_view name) {
  const std::optional<std::vector<Line>> lines = ReadLines();
  if (!lines) return std::nullopt;
  const Line* line = FindLine(*lines, TrimKey(key), name);
  if (!line) return std::nullopt;
  return line->value;
}

bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value) {
  key = TrimKey(key);
  if (!IsStorableRegistryKey(key) || !IsStorableRegistryKey(name) || name.find(u'\\') != std::u16string_view::npos)
    return false;
  if (value.type == RegistryValue::Type::Text && !StorableOnOneLine(value.text)) return false;

  std::u16string text(key);
  if (!key.empty()) text += u'\\';
  text += name;
  if (value.type == RegistryValue::Type::Number) {
    text += u"=dword:";
    for (char c : std::to_string(value.number)) text.push_back(static_cast<char16_t>(c));
  } else {
    text += u"=sz:";
    text += value.text;
  }
  const std::optional<std::string> newLine = EncodeUtf8(text);
  if (!newLine) return false;

  std::optional<std::vector<Line>> lines = ReadLines();
  if (!lines) {
    if (!SetAsideUnreadableFile()) return false;
    lines.emplace();
  }
  std::string file;
  bool replaced = false;
  for (const Line& line : *lines) {
    if (line.value && SameName(line.key, key) && SameName(line.name, name)) {
      if (replaced) continue;  // an older duplicate goes
      file += *newLine;
      replaced = true;
      file += '\n';
    } else {
      file += line.raw;
      if (file.back() != '\n') file += '\n';
    }
  }
  if (!replaced) file += *newLine + '\n';
  return WriteWholeFile(kRegistryFile, file);
}

bool RegistryKeyExists(std::u16string_view key) {
  key = TrimKey(key);
  if (key.empty()) return true;
  const std::optional<std::vector<Line>> lines = ReadLines();
  if (!lines) return false;
  for (const Line& line : *lines) {
    if (!line.value || line.key.size() < key.size()) continue;
    const std::u16string_view head = std::u16string_view(line.key).substr(0, key.size());
    if (SameName(head, key) && (line.key.size() == key.size() || line.key[key.size()] == u'\\')) return true;
  }
  return false;
}

}  // namespace qm::platform
