#include <optional>

#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "platform/Registry.h"
#include "tools/cas/CasHandOff.h"
#include "ui/files/FileHelpers.h"
#include "ui/files/TextHelpers.h"

namespace qm {

namespace {

// What the program is told: the data folder, relative to the root, and its
// mode digit.
constexpr const char* kCasDataFolderArgument = "My Documents\\Velmorant";
constexpr const char* kCasModeArgument = "2";
// The registry value is read into a buffer of this many characters with its
// terminator; a longer one was cut and names no real folder.
constexpr std::size_t kTopDirCapacity = 100;

bool WriteCasRequest(const CasRequest& request, std::u16string_view text) {
  std::string bytes = "angle_radian:=";
  bytes.push_back(request.radianFlag != 0 ? '1' : '0');
  bytes.push_back(';');
  std::string expression;
  NarrowText(expression, text);
  bytes += expression;
  bytes.push_back(';');
  platform::FileStream file;
  if (!file.Open(kCasRequestPath, platform::FileMode::Write)) return false;
  file.Write(bytes);
  return file.Close();
}

// Starts the candidate at a handheld path; a path the device cannot hold
// counts as one that could not be started.
bool RunCasCandidate(CasRequest& request, std::u16string_view program) {
  const std::optional<std::filesystem::path> real = platform::TranslatePath(program);
  if (!real) {
    request.status = kCasFailed;
    return false;
  }
  return RunCasProcess(request, *real, {real->string(), kCasDataFolderArgument, kCasModeArgument});
}

// The fourth line of Out.txt without its line end; empty when the file has
// fewer lines. Nothing when it cannot be opened.
std::optional<std::u16string> ReadCasAnswer() {
  platform::FileStream file;
  if (!file.Open(kCasAnswerPath, platform::FileMode::Read)) return std::nullopt;
  const std::int64_t length = file.Length();
  std::u16string answer;
  if (length < 2) return answer;
  std::string line;
  for (int k = 0; k < 4; ++k) {
    if (!file.ReadLine(line, static_cast<std::size_t>(length))) return answer;
  }
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  WidenText(answer, line);
  return answer;
}

}  // namespace

std::u16string ReadCasTopDir() {
  const std::optional<platform::RegistryValue> value = platform::ReadRegistryValue(kCasTopDirKey, kCasTopDirValue);
  if (!value || value->type != platform::RegistryValue::Type::Text || value->text.size() >= kTopDirCapacity) return {};
  return value->text;
}

bool RunCas(CasRequest& request, std::u16string& text) {
  // Without the request written the program would answer the previous one.
  if (!WriteCasRequest(request, text)) {
    request.status = kCasFailed;
    return false;
  }
  // An answer left by an earlier run must never read as this one's.
  platform::DeleteFile(kCasAnswerPath);
  if (platform::FileExists(kCasAnswerPath)) {
    request.status = kCasFailed;
    return false;
  }

  std::u16string program = u"\\" + ReadCasTopDir() + u"\\Dravnic\\cas.exe";
  bool ran = RunCasCandidate(request, program);
  if (!ran && request.status == kCasFailed) {
    std::vector<std::u16string> cards;
    ListStorageCards(cards);
    for (const std::u16string& card : cards) {
      program = u"\\" + card + u"\\My Documents\\cas.exe";
      request.status = kCasNotRun;
      ran = RunCasCandidate(request, program);
      if (ran || request.status == kCasCancelled) break;
    }
  }
  if (!ran) return false;

  const std::optional<std::u16string> answer = ReadCasAnswer();
  if (!answer) {
    request.status = kCasFailed;
    return false;
  }
  text = *answer;
  request.status = kCasAnswered;
  return true;
}

}  // namespace qm
