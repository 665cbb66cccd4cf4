// cas.exe: the computer-algebra program the calculator starts with the data
// folder and the mode "2". It answers the request in Cas.txt with Out.txt.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cas/eval/Answers.h"
#include "cas/exchange/ExchangeFiles.h"
#include "cas/run/ChildEvaluation.h"
#include "cas/text/CasRequestText.h"
#include "cas/text/CommandLine.h"

#if defined(__SANITIZE_ADDRESS__)
// giac and GMP allocate at load time and never free; only their own
// allocations are left out of the leak check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgiac.so\nleak:libgmp.so\n"; }
// print_suppressions=0 keeps the list of matched suppressions out of the leak report.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

// The forked child inherits this descriptor, so nothing evaluated can read from whatever started
// cas.exe. If /dev/null cannot be opened, standard input is left as it was.
void ReadNothingFromStandardInput() {
  const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    close(null);
  }
}

std::vector<std::string> AnswerRequest(const qm::cas::CasRequestFile& request,
                                       const std::vector<std::string>& statements) {
  using qm::cas::CasRequestFile;
  switch (request.state) {
    // A missing or too-long request answers the two empty statements that main makes for it: an
    // empty first answer, then the message.
    case CasRequestFile::State::Missing: return {"", std::string(qm::cas::kNoRequestAnswer)};
    case CasRequestFile::State::TooLong: return {"", std::string(qm::cas::kRequestTooLongAnswer)};
    case CasRequestFile::State::Read: break;
  }
  return qm::cas::EvaluateInChild(statements, qm::cas::RunLimitsFromEnvironment());
}

}  // namespace

int main(int argc, char** argv) {
  ReadNothingFromStandardInput();
  const std::optional<std::string> folderArgument =
      qm::cas::DataFolderArgument(std::vector<std::string>(argv + 1, argv + argc));
  if (!folderArgument) {
    std::fprintf(stderr, "usage: cas.exe DATA-FOLDER 2\n");
    return 2;
  }
  // The handler is installed before any child exists, as EvaluateInChild requires, so a cancel
  // during evaluation also kills the child.
  qm::cas::InstallTerminationHandler();
  const std::u16string folder = qm::cas::DataFolderFromArgument(*folderArgument);
  // An earlier Out.txt is removed first, so a run that cannot write leaves no answer from a
  // previous request.
  qm::cas::DeleteOutFile(folder);
  const qm::cas::CasRequestFile request = qm::cas::ReadCasRequestFile(folder);
  // Two empty statements keep statements and answers the same length when the request was not
  // read.
  const std::vector<std::string> statements =
      request.state == qm::cas::CasRequestFile::State::Read ? qm::cas::SplitCasRequest(request.bytes)
                                                            : std::vector<std::string>{"", ""};
  const std::vector<std::string> answers = AnswerRequest(request, statements);
  if (!qm::cas::WriteOutFile(folder, qm::cas::FormatOutFile(statements, answers))) {
    std::fprintf(stderr, "cas.exe: cannot write Out.txt\n");
    return 1;
  }
  return 0;
}
