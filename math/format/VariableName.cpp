/*
 * Checks a proposed name in order: the first character by IsNameStartChar, each later one by
 * IsNameChar, then the function table, so that only the first fault found is reported in message.
 */
#include "math/format/VariableName.h"

#include "math/compiler/FunctionTable.h"

namespace qm {

bool ValidateVariableName(const std::u16string& name, std::u16string& message) {
  if (name.empty()) return false;
  if (!IsNameStartChar(name[0])) {
    message = u"The name of a variable cannot start with ";
    message.push_back(name[0]);
    return false;
  }
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (IsNameChar(name[i])) continue;
    message = u"The name of a variable cannot include ";
    // A space is spelled out, since the bare character would not show in the message.
    if (name[i] == u' ') {
      message += u"a space.";
    } else {
      message.push_back(name[i]);
    }
    return false;
  }
  int argumentCount = 0;
  if (LookupFunction(name, argumentCount) >= 0) {
    message = name + u" is the name of a function.";
    return false;
  }
  return true;
}

}  // namespace qm
