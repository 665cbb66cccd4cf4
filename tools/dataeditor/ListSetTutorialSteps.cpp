/*
 * Gives DataEditorScreen::RunTutorialStep an empty body, so calling it runs no step.
 */
#include "tools/dataeditor/DataEditorScreen.h"
namespace qm {
void DataEditorScreen::RunTutorialStep() {}
}  // namespace qm
