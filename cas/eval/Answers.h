#pragma once
// The answers the program gives in place of a result. The calculator shows
// the fourth line of Out.txt as it stands, so each is a short sentence.

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::cas {

inline constexpr std::string_view kSyntaxErrorAnswer = "Error: Syntax error";
inline constexpr std::string_view kTimeLimitAnswer = "Error: Time limit exceeded";
inline constexpr std::string_view kOutOfMemoryAnswer = "Error: Out of memory";
inline constexpr std::string_view kFailedAnswer = "Error: The computation failed";
inline constexpr std::string_view kAnswerTooLongAnswer = "Error: Answer too long";
inline constexpr std::string_view kNoRequestAnswer = "Error: Cas.txt is missing";
inline constexpr std::string_view kRequestTooLongAnswer = "Error: Cas.txt is too long";
inline constexpr std::string_view kNoSandboxAnswer = "Error: Secure mode is not available";

// A statement that names a command the program never runs (RefusedCommands.h).
inline std::string RefusedCommandAnswer(std::string_view command) {
  return "Error: " + std::string(command) + " is not available";
}

// The longest line the program writes; a longer answer becomes
// kAnswerTooLongAnswer, a longer echoed statement is cut.
inline constexpr std::size_t kMaxLineBytes = 4000;

// The longest Cas.txt the program reads.
inline constexpr std::size_t kMaxRequestBytes = 64 * 1024;

}  // namespace qm::cas
