/*
 * Turns one statement in the calculator's bytes into the answer line for Out.txt. The text is
 * converted to giac input, checked for refused commands, evaluated by the session, and each
 * outcome kind is mapped to an answer string.
 */
#include "cas/eval/StatementEvaluator.h"

#include <optional>

#include "cas/eval/Answers.h"
#include "cas/text/AnswerText.h"
#include "cas/text/GiacInput.h"
#include "cas/text/RefusedCommands.h"

namespace qm::cas {

namespace {

// An answer over kMaxLineBytes is replaced, not cut: a 4001-byte answer becomes
// kAnswerTooLongAnswer, and a 4000-byte one is kept whole.
std::string Bounded(std::string answer) {
  if (answer.size() > kMaxLineBytes) return std::string(kAnswerTooLongAnswer);
  return answer;
}

}  // namespace

std::string StatementEvaluator::Evaluate(std::string_view calculatorText) {
  if (calculatorText.empty()) return {};
  const std::optional<std::string> giacText = ToGiacInput(calculatorText);
  if (!giacText) return std::string(kSyntaxErrorAnswer);
  if (const std::optional<std::string_view> refused = FirstRefusedCommand(*giacText)) {
    return RefusedCommandAnswer(*refused);
  }
  const GiacOutcome outcome = session_.Evaluate(*giacText);
  switch (outcome.kind) {
    case GiacOutcome::Kind::Answer: return Bounded(FromGiacAnswer(outcome.text));
    case GiacOutcome::Kind::SyntaxError: return std::string(kSyntaxErrorAnswer);
    case GiacOutcome::Kind::GiacError: return Bounded(CleanGiacMessage(outcome.text));
    case GiacOutcome::Kind::Stopped: return std::string(kTimeLimitAnswer);
    case GiacOutcome::Kind::OutOfMemory: return std::string(kOutOfMemoryAnswer);
    // Failed leaves the switch, so it and any kind not listed get kFailedAnswer.
    case GiacOutcome::Kind::Failed: break;
  }
  return std::string(kFailedAnswer);
}

}  // namespace qm::cas
