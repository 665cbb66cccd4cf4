#pragma once
// The clipboard that the Edit menu's Cut, Copy and Paste use. Text goes in
// and comes out as glyph text; on the way it is Unicode (see GlyphUnicode.h),
// so other programs read it right. The open window's backend holds it (SDL's
// clipboard on a desktop); headless runs and calls made with no window open
// use one in memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::platform {

// Pasted text is cut to this many characters: far beyond any expression, and
// small enough that a stray paste of a whole document cannot stall the frame.
constexpr std::size_t kMaxPastedCharacters = 4096;

// False when the clipboard could not take the text (it is then unchanged).
bool CopyTextToClipboard(std::u16string_view glyphText);

// The clipboard's text as glyph text; empty when it holds none.
std::u16string PasteTextFromClipboard();

}  // namespace qm::platform
