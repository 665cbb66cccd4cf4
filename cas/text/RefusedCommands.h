#pragma once
// giac commands the program never evaluates, whatever its secure mode says:
// those that load native code or hand text to another interpreter, and those
// that read files, touch folders or load and save sessions. giac's secure
// mode lets several of them through, and the calculator hands any name it
// does not know to the CAS, so a typed or pasted statement would reach them.
//
// The check is on whole names in the translated statement, outside string
// literals: a user's variable "insmodx" or "x_read" is no command. giac can
// still build a command from text at run time (convert(s,expression) and its
// like), which no check on names can see; the evaluating child's sandbox is
// what stops such a command from opening anything.

#include <optional>
#include <string_view>

namespace qm::cas {

// The first refused command the statement (in giac syntax) names, if any.
std::optional<std::string_view> FirstRefusedCommand(std::string_view giacText);

}  // namespace qm::cas
