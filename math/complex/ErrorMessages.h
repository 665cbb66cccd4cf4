#pragma once
// The message text of every math error code, shown by the calculator (in both
// modes) and the grapher.

#include <string>

namespace qm {

// Replaces `text` with the message of `code`; codes without a message of
// their own give "Error".
void GetErrorMessage(std::u16string& text, int code);

}  // namespace qm
