/*
 * Moves glyph text through UTF-8 to and from the open window's backend clipboard. When no window
 * is open it uses one string held for the whole process.
 */
#include "platform/Clipboard.h"

#include "platform/Backend.h"
#include "platform/GlyphUnicode.h"
#include "platform/WindowSystem.h"

namespace qm::platform {

namespace {

std::string& MemoryClipboard() {
  // One string serves both the default Backend methods and the calls made without a window, so
  // text copied one way can be pasted the other.
  static std::string text;
  return text;
}

}  // namespace

bool Backend::WriteClipboard(const std::string& utf8) {
  MemoryClipboard() = utf8;
  return true;
}

std::optional<std::string> Backend::ReadClipboard() { return MemoryClipboard(); }

bool CopyTextToClipboard(std::u16string_view glyphText) {
  const std::string utf8 = GlyphTextToUtf8(glyphText);
  if (Backend* backend = OpenWindowBackend()) return backend->WriteClipboard(utf8);
  MemoryClipboard() = utf8;
  return true;
}

std::u16string PasteTextFromClipboard() {
  std::optional<std::string> utf8;
  if (Backend* backend = OpenWindowBackend())
    utf8 = backend->ReadClipboard();
  else
    utf8 = MemoryClipboard();
  // A backend that returns nothing gives empty text. Otherwise the conversion is capped at
  // kMaxPastedCharacters.
  return utf8 ? Utf8ToGlyphText(*utf8, kMaxPastedCharacters) : std::u16string();
}

}  // namespace qm::platform
