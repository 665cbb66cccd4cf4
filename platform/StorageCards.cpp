#include "platform/StorageCards.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Utf8.h"

namespace qm::platform {

namespace {
// The list is a small hand-written file; anything longer is not one.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxCards = 64;

std::u16string NormalisedCardName(std::u16string_view name) {
  std::u16string card;
  std::size_t pos = 0;
  while (pos < name.size()) {
    std::size_t end = name.find_first_of(u"\\/", pos);
    if (end == std::u16string_view::npos) end = name.size();
    if (end > pos) {
      if (!card.empty()) card += u'\\';
      card += name.substr(pos, end - pos);
    }
    pos = end + 1;
  }
  return card;
}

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
    // "Storage Card", "\Storage Card\" and "Storage Card//" are one card:
    // the name is its components joined by "\", and "\" + card +
    // "\My Documents" must still name a folder under it.
    const std::u16string card = NormalisedCardName(*name);
    if (card.empty() || !FolderExists(u"\\" + card)) continue;
    if (std::find(cards.begin(), cards.end(), card) != cards.end()) continue;
    cards.push_back(card);
  }
  return cards;
}

}  // namespace qm::platform
