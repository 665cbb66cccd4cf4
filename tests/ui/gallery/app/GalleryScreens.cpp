/*
 * Keeps the gallery's screens in one table of names and factory functions. GalleryScreens returns
 * the table in its written order, and main uses the first entry as the default. FindGalleryScreen
 * looks a name up in it.
 */
#include "BarsScreen.h"
#include "CellGridScreen.h"
#include "DialogsScreen.h"
#include "GalleryScreen.h"
#include "KeyPadScreen.h"
#include "KeyboardScreens.h"
#include "ListsScreens.h"
#include "SimpleControlsScreen.h"
#include "TextBoxesScreen.h"

namespace qm::gallery {

namespace {

// A family of controls adds its screen in a file of its own and one row here.
const GalleryScreenEntry kScreens[] = {
    {"simple-controls", &MakeSimpleControlsScreen},
    {"text-boxes", &MakeTextBoxesScreen},
    {"bars", &MakeBarsScreen}, {"lists", &MakeListsScreen},
    {"file-list", &MakeFileListScreen}, {"catalogue", &MakeCatalogueScreen}, {"list-picker", &MakeListPickerScreen},
    {"keypad", &MakeKeyPadScreen},
    {"keyboard", &MakeKeyboardScreen}, {"tutorial", &MakeTutorialScreen},
    {"cell-grid", &MakeCellGridScreen},
    {"dialogs", &MakeDialogsScreen},
};

}  // namespace

std::span<const GalleryScreenEntry> GalleryScreens() { return kScreens; }

const GalleryScreenEntry* FindGalleryScreen(std::string_view name) {
  // The match is an exact string comparison, and the first matching row wins; nullptr lets main
  // print every screen's name.
  for (const GalleryScreenEntry& entry : kScreens)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace qm::gallery
