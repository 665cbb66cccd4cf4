#include "ui/keypad/InputPanel.h"

namespace qm {

InputPanel::~InputPanel() = default;

}  // namespace qm
