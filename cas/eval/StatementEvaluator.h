#pragma once
// Evaluates the statements of a request, given in the calculator's bytes, in
// one secure giac context, and gives each answer in the calculator's bytes.
// A statement that names a refused command (RefusedCommands.h) is answered
// without giac ever reading it.

#include <string>
#include <string_view>

#include "cas/giac/GiacSession.h"

namespace qm::cas {

class StatementEvaluator {
 public:
  // An empty statement (a request without its set-up part) answers "".
  std::string Evaluate(std::string_view calculatorText);

 private:
  GiacSession session_;
};

}  // namespace qm::cas
