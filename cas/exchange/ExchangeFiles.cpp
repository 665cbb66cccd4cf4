/*
 * Builds handheld paths by appending a file name to the data folder, reads Cas.txt through path
 * translation with a size cap, and formats and writes Out.txt as pairs of a comment line and an
 * answer line. InFolder joins by plain concatenation, so it relies on the trailing backslash that
 * DataFolderFromArgument adds.
 */
#include "cas/exchange/ExchangeFiles.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "cas/eval/Answers.h"
#include "cas/text/AnswerText.h"
#include "platform/Files.h"
#include "platform/PathTranslation.h"

namespace qm::cas {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::u16string InFolder(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  path += name;
  return path;
}

}  // namespace

std::u16string DataFolderFromArgument(std::string_view argument) {
  std::u16string folder = u"\\";
  // Each byte widens to one char16_t of the same value, so byte 0xE9 becomes U+00E9.
  for (const char c : argument) folder.push_back(static_cast<unsigned char>(c));
  folder += u"\\";
  return folder;
}

CasRequestFile ReadCasRequestFile(std::u16string_view dataFolder) {
  CasRequestFile request;
  const std::optional<std::filesystem::path> real = platform::TranslatePath(InFolder(dataFolder, u"Cas.txt"));
  std::error_code error;
  // The state stays Missing when the path does not translate, is not a regular file, has an
  // unreadable size, or fails to read below.
  if (!real || !std::filesystem::is_regular_file(*real, error)) return request;
  const std::uintmax_t size = std::filesystem::file_size(*real, error);
  if (error) return request;
  if (size > kMaxRequestBytes) {
    request.state = CasRequestFile::State::TooLong;
    return request;
  }
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeRealFile(*real, bytes)) return request;
  request.state = CasRequestFile::State::Read;
  request.bytes.assign(bytes.begin(), bytes.end());
  return request;
}

void DeleteOutFile(std::u16string_view dataFolder) { platform::DeleteFile(InFolder(dataFolder, u"Out.txt")); }

std::string FormatOutFile(const std::vector<std::string>& statements, const std::vector<std::string>& answers) {
  std::string contents;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    // The cut applies to the whole line with its "// " prefix; a statement without an answer still
    // gets an empty answer line, keeping two lines per statement.
    std::string comment = "// " + CleanCalculatorText(statements[i]);
    if (comment.size() > kMaxLineBytes) comment.resize(kMaxLineBytes);
    contents += comment;
    contents += kLineEnd;
    if (i < answers.size()) contents += answers[i];
    contents += kLineEnd;
  }
  return contents;
}

bool WriteOutFile(std::u16string_view dataFolder, std::string_view contents) {
  return platform::WriteWholeFile(InFolder(dataFolder, u"Out.txt"), contents);
}

}  // namespace qm::cas
