/*
 * Builds RunLimits from the defaults and two environment variables. Each variable is read by
 * MillisecondsFromEnvironment and kept only when it is a whole number from 1 to 86,400,000 ms.
 */
#include "cas/run/RunLimits.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace qm::cas {

namespace {

constexpr std::chrono::milliseconds kHardLimitGrace{2000};
constexpr long long kLongestLimitMs = 24LL * 3600 * 1000;

std::optional<std::chrono::milliseconds> MillisecondsFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  long long ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // Text with anything after the digits, such as "500ms", or a value out of range is ignored as if
  // unset.
  if (error != std::errc() || end != text.data() + text.size() || ms <= 0 || ms > kLongestLimitMs) {
    return std::nullopt;
  }
  return std::chrono::milliseconds(ms);
}

}  // namespace

RunLimits RunLimitsFromEnvironment() {
  RunLimits limits;
  if (const auto soft = MillisecondsFromEnvironment("QUENMORAL_CAS_SOFT_LIMIT_MS")) limits.soft = *soft;
  // Soft is settled first so that the grace is added to it: QUENMORAL_CAS_SOFT_LIMIT_MS=3000 alone
  // gives a hard limit of 5000. A valid hard value replaces that sum.
  limits.hard = limits.soft + kHardLimitGrace;
  if (const auto hard = MillisecondsFromEnvironment("QUENMORAL_CAS_HARD_LIMIT_MS")) limits.hard = *hard;
  return limits;
}

}  // namespace qm::cas
