/*
 * Turns a numeric math error code into its display text with one switch, and several codes share
 * one message.
 */
#include "math/complex/ErrorMessages.h"

namespace qm {

void GetErrorMessage(std::u16string& text, int code) {
  // Codes 11 and 17, any code above 18 and any negative code fall to "Error". Codes 1 and 4 both
  // read "Syntax Error", and codes 8 to 10 and 12 to 15 share "Matrix Error".
  switch (code) {
    case 0: text = u"Lists must be the same length"; break;
    case 1: text = u"Syntax Error"; break;
    case 2: text = u"Too many open parentheses found."; break;
    case 3: text = u"Too many closing parentheses found."; break;
    case 4: text = u"Syntax Error"; break;
    case 5: text = u"Not enough parenthesis found."; break;
    case 6: text = u"A function cannot be used as a variable."; break;
    case 7: text = u"The variable was not found."; break;
    case 8:
    case 9:
    case 10: text = u"Matrix Error"; break;
    case 12:
    case 13:
    case 14:
    case 15: text = u"Matrix Error"; break;
    case 16: text = u"No equation to solve."; break;
    case 18: text = u"OverFlow"; break;
    default: text = u"Error"; break;
  }
}

}  // namespace qm
