#pragma once
// Cas.txt and Out.txt in the data folder the calculator names on the command
// line ("My Documents\Velmorant", relative to the device root).
//
// Out.txt holds two lines per statement, each ended by CR LF: a comment line
// "// " and the statement, then its answer. The request's first statement is
// the set-up, so the answer to the user's expression is the fourth line,
// which is all the calculator reads.

#include <string>
#include <string_view>
#include <vector>

namespace qm::cas {

// The folder's handheld path with its last "\", from the argument's bytes
// (Latin-1).
std::u16string DataFolderFromArgument(std::string_view argument);

struct CasRequestFile {
  enum class State { Read, Missing, TooLong };
  State state = State::Missing;
  std::string bytes;
};

CasRequestFile ReadCasRequestFile(std::u16string_view dataFolder);

// Removed before anything else, so that a run that cannot write its answer
// leaves no stale one for the calculator to read.
void DeleteOutFile(std::u16string_view dataFolder);

std::string FormatOutFile(const std::vector<std::string>& statements, const std::vector<std::string>& answers);

// Through a temporary file and a rename; false when it could not be written.
bool WriteOutFile(std::u16string_view dataFolder, std::string_view contents);

}  // namespace qm::cas
