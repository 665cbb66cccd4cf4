#pragma once
// One giac context in secure mode, in which the statements of a request are
// evaluated in turn. This header stays free of giac's own headers, which only
// compile as C++17: the file behind it is the one place that includes them.

#include <memory>
#include <string>

namespace qm::cas {

struct GiacOutcome {
  enum class Kind {
    Answer,       // text: giac's printed value
    SyntaxError,  // giac's parser refused the text
    GiacError,    // text: giac's own message
    Stopped,      // RequestGiacStop interrupted the evaluation
    OutOfMemory,
    Failed,       // any other exception out of giac
  };
  Kind kind = Kind::Failed;
  std::string text;
};

class GiacSession {
 public:
  GiacSession();
  ~GiacSession();
  GiacSession(const GiacSession&) = delete;
  GiacSession& operator=(const GiacSession&) = delete;

  // Parses and evaluates one statement in giac syntax. Terms of a series
  // that only stand for its order ("x^6*order_size(x)") are left out of the
  // answer.
  GiacOutcome Evaluate(const std::string& giacText);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Asks a running evaluation to stop at giac's next check; safe to call from
// a signal handler. Once called, every later evaluation stops at once.
void RequestGiacStop() noexcept;

}  // namespace qm::cas
