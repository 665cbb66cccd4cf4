#pragma once
// Where the screenshots go: a "ScreenShots" folder on main memory or on a
// storage card, and one numbered PNG file in it per shot.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::u16string_view kScreenshotFolderTail = u"\\My Documents\\Velmorant\\ScreenShots\\";

// "\My Documents\Velmorant\ScreenShots\" for main memory (card name empty),
// else the same under "\" + card name.
std::u16string ScreenshotFolder(std::u16string_view cardName);

// The folders a shot needs, outermost first, as full paths: "My Documents",
// its "Velmorant" and that one's "ScreenShots", under "\" + card name on a
// card. Made one at a time, so a card that is gone is never made anew.
std::vector<std::u16string> ScreenshotFolderChain(std::u16string_view cardName);

// folder + name + index in decimal + ".png". None when the name could leave
// the folder or holds a character the file-name check refuses.
std::optional<std::u16string> ScreenshotFilePath(std::u16string_view folder, std::u16string_view fileName,
                                                  int32_t index);

// The decimal text of an index, as the index box shows it.
std::u16string IndexText(int32_t index);

// The index after a shot: one more, but never past the largest int.
int32_t NextScreenshotIndex(int32_t index);

}  // namespace qm
