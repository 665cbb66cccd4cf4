/*
 * Accepts the arguments either as folder and mode, or as one quoted command line, and returns the
 * folder only when the mode is exactly "2".
 */
#include "cas/text/CommandLine.h"

#include <string_view>

namespace qm::cas {

namespace {
constexpr std::string_view kAnswerFileMode = "2";
}  // namespace

std::optional<std::string> DataFolderArgument(const std::vector<std::string>& arguments) {
  if (arguments.size() == 2) {
    if (arguments[1] != kAnswerFileMode || arguments[0].empty()) return std::nullopt;
    return arguments[0];
  }
  if (arguments.size() != 1) return std::nullopt;
  std::string_view line = arguments[0];
  if (line.size() < 2 || line.front() != '"') return std::nullopt;
  const std::size_t close = line.find('"', 1);
  // A quote at index 1 means an empty folder (""), which is refused like a missing closing quote.
  if (close == std::string_view::npos || close == 1) return std::nullopt;
  // Spaces after the closing quote are skipped, so "\"A\" 2" gives folder A.
  std::string_view mode = line.substr(close + 1);
  while (!mode.empty() && mode.front() == ' ') mode.remove_prefix(1);
  if (mode != kAnswerFileMode) return std::nullopt;
  return std::string(line.substr(1, close - 1));
}

}  // namespace qm::cas
