#include "platform/StorageCards.h"

#include "platform/Files.h"
#include "platform/Utf8.h"

namespace qm::platform {

namespace {
// The list is a small hand-written file; anything longer is not one.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxCards = 64;
}  // namespace

std::vector<std::u16string> StorageCards() {
  std::vector<std::u16string> cards;
  FileStream file;
  if (!file.Open(u"\\storage-cards", FileMode::Read)) return cards;
  std::string line;
  while (cards.size() < kMaxCards && file.ReadLine(line, kMaxLineBytes)) {
    if (line.size() == kMaxLineBytes && line.back() != '\n') {
      std::string rest;  // an overlong line names no card
      while (file.ReadLine(rest, kMaxLineBytes) && rest.back() != '\n') {
      }
      continue;
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::optional<std::u16string> name = DecodeUtf8(line);
    if (!name) continue;
    // Surrounding separators add nothing; "\" + card + "\My Documents" must
    // still name a folder under the card.
    const std::size_t first = name->find_first_not_of(u"\\/");
    if (first == std::u16string::npos) continue;
    const std::size_t last = name->find_last_not_of(u"\\/");
    *name = name->substr(first, last - first + 1);
    if (!FolderExists(u"\\" + *name)) continue;
    cards.push_back(std::move(*name));
  }
  return cards;
}

}  // namespace qm::platform
