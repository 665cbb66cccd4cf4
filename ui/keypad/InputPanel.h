#pragma once
// The common base of the calculator key pad and the on-screen keyboard:
// the two panels the shell shows, one at a time, in the same place below
// the work area. It adds nothing to Widget but the type they share.

#include "ui/widget/Widget.h"

namespace qm {

class InputPanel : public Widget {
public:
  InputPanel() = default;
  ~InputPanel() override;
};

}  // namespace qm
