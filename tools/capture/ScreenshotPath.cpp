/*
 * Builds screenshot locations from a card name. The name is empty for main memory, and otherwise
 * it becomes a leading "\" plus the name. From it come the folder the shots go to, the three
 * nested folders to create, and each shot's path of folder, file name, decimal index and ".png". A
 * file name that IsValidFileName rejects gives no path, and the index stops advancing at the int32
 * maximum instead of overflowing.
 */
#include "tools/capture/ScreenshotPath.h"

#include <limits>

#include "math/format/FormatNumber.h"
#include "ui/files/FileHelpers.h"

namespace qm {

namespace {

// "\" + the card's name on a card; nothing for main memory.
std::u16string CardRoot(std::u16string_view cardName) {
  std::u16string root;
  if (!cardName.empty()) {
    root += u'\\';
    root += cardName;
  }
  return root;
}

}  // namespace

std::u16string ScreenshotFolder(std::u16string_view cardName) {
  std::u16string folder = CardRoot(cardName);
  folder += kScreenshotFolderTail;
  return folder;
}

std::vector<std::u16string> ScreenshotFolderChain(std::u16string_view cardName) {
  std::u16string path = CardRoot(cardName);
  // Each entry extends the one before it, so creating them in order makes every parent before its
  // child.
  std::vector<std::u16string> chain;
  path += u"\\My Documents";
  chain.push_back(path);
  path += u"\\Velmorant";
  chain.push_back(path);
  path += u"\\ScreenShots";
  chain.push_back(path);
  return chain;
}

std::optional<std::u16string> ScreenshotFilePath(std::u16string_view folder, std::u16string_view fileName,
                                                  int32_t index) {
  if (!IsValidFileName(fileName)) return std::nullopt;
  std::u16string path(folder);
  path += fileName;
  path += IndexText(index);
  path += u".png";
  return path;
}

std::u16string IndexText(int32_t index) {
  std::u16string text;
  AppendInt(text, index);
  return text;
}

int32_t NextScreenshotIndex(int32_t index) {
  return index == std::numeric_limits<int32_t>::max() ? index : index + 1;
}

}  // namespace qm
