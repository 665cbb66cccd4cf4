#pragma once
// The check that a proposed variable name can be typed back into an
// expression: the compiler's name rules, and no built-in function's name.

#include <string>

namespace qm {

// True when name can name a variable. A refused non-empty name sets message
// to the reason shown to the user; an empty name is refused silently, and an
// accepted one leaves message as it was.
bool ValidateVariableName(const std::u16string& name, std::u16string& message);

}  // namespace qm
