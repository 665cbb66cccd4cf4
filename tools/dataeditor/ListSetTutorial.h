#pragma once
// The data editor's tutorial, "Creating List Sets".

#include "ui/tutorial/TutorialScript.h"

namespace qm::tutorial {

const Script& CreatingListSets();

}  // namespace qm::tutorial
