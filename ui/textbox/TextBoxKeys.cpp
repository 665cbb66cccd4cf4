/*
 * Turns a virtual-key code and a modifier state into one edit action. The checks run in a fixed
 * order: the KeyList caret keys, the editing keys, Shift+Ctrl chords, letters, digits and the sign
 * keys. Each inserted text is a view into a static table, so it stays valid after the call.
 * ReadTextBoxModifiers samples the platform key state that ResolveTextBoxKey then takes as plain
 * input.
 */
#include "ui/textbox/TextBoxKeys.h"

#include <span>

#include "math/Glyphs.h"
#include "platform/KeyState.h"

namespace qm {

namespace {

constexpr uint32_t kKeyBackspace = 8;
constexpr uint32_t kKeyEnter = 13;
constexpr uint32_t kKeySpace = 32;
constexpr uint32_t kKeyDelete = 46;
constexpr uint32_t kKeyShift = 0x10;
constexpr uint32_t kKeyCtrl = 0x11;
constexpr uint32_t kKeyCapsLock = 0x14;

struct KeyText {
  uint32_t key;
  std::u16string_view text;
};

// Shift and Ctrl held together: the glyphs of the constants and the
// exponent mark, and the braces of lists and matrices.
constexpr char16_t kChordGlyphs[] = {kGlyphE, kGlyphPhi, kGlyphImaginaryUnit,
                                     kGlyphExponentMark, kGlyphPi, kGlyphTheta};
// Each letter chord's text views one element of kChordGlyphs; the three numeric keys insert
// two-character brace texts.
constexpr KeyText kChords[] = {
    {'E', {&kChordGlyphs[0], 1}}, {'F', {&kChordGlyphs[1], 1}}, {'I', {&kChordGlyphs[2], 1}},
    {'N', {&kChordGlyphs[3], 1}}, {'P', {&kChordGlyphs[4], 1}}, {'T', {&kChordGlyphs[5], 1}},
    {188, u"},{"},                {219, u"{{"},                 {221, u"}}"},
};

struct SignKey {
  uint32_t key;
  std::u16string_view plain;  // empty: the key inserts nothing
  std::u16string_view shifted;
};

// An empty plain entry makes the unshifted key insert nothing. Because chords are checked first,
// Shift+Ctrl with 219 or 221 uses kChords instead.
constexpr SignKey kSignKeys[] = {
    {187, u"=", u"+"}, {188, u",", u","}, {189, u"-", u"_"}, {190, u".", u"."},
    {191, u"/", u"/"}, {219, u"", u"{"},  {221, u"", u"}"},
};

constexpr std::u16string_view kDigits = u"0123456789";
// Indexed by digit like kDigits: Shift with '1' gives "!" and Shift with '0' gives ")".
constexpr std::u16string_view kShiftedDigits = u")!@#$%^&*(";
constexpr std::u16string_view kUpperLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view kLowerLetters = u"abcdefghijklmnopqrstuvwxyz";

// Empty text becomes Nothing, so a table entry without text is not reported as an edit.
TextBoxKeyAction Insert(std::u16string_view text) {
  if (text.empty()) return {};
  return {TextBoxKeyKind::Insert, text};
}

// Linear scan: the first entry with the key wins.
template <typename Entry>
const Entry* Find(std::span<const Entry> table, uint32_t key) {
  for (const Entry& entry : table)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

TextBoxKeyAction ResolveTextBoxKey(uint32_t virtualKey, const KeyList& keys, const TextBoxModifiers& modifiers) {
  // The KeyList caret keys are tested before every fixed code below, so they override those codes.
  if (virtualKey == keys.right) return {TextBoxKeyKind::CaretRight, {}};
  if (virtualKey == keys.left) return {TextBoxKeyKind::CaretLeft, {}};
  switch (virtualKey) {
    case kKeyBackspace: return {TextBoxKeyKind::Backspace, {}};
    case kKeyDelete: return {TextBoxKeyKind::Delete, {}};
    case kKeySpace: return Insert(u" ");
    // Enter inserts no line break.
    case kKeyEnter: return {};
    default: break;
  }
  // With both held, any key missing from kChords inserts nothing, even a letter or a digit.
  if (modifiers.shift && modifiers.ctrl) {
    const KeyText* chord = Find<KeyText>(kChords, virtualKey);
    return chord != nullptr ? Insert(chord->text) : TextBoxKeyAction{};
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    const size_t letter = virtualKey - 'A';
    // Shift inverts Caps Lock, and forced lower case overrides both: Shift with Caps Lock on gives
    // lower case.
    const bool upper = (modifiers.shift != modifiers.capsLock) && !modifiers.forceLowerCase;
    return Insert((upper ? kUpperLetters : kLowerLetters).substr(letter, 1));
  }
  if (virtualKey >= '0' && virtualKey <= '9') {
    const size_t digit = virtualKey - '0';
    return Insert((modifiers.shift ? kShiftedDigits : kDigits).substr(digit, 1));
  }
  if (const SignKey* sign = Find<SignKey>(kSignKeys, virtualKey))
    return Insert(modifiers.shift ? sign->shifted : sign->plain);
  return {};
}

TextBoxModifiers ReadTextBoxModifiers(bool forceLowerCase) {
  TextBoxModifiers modifiers;
  modifiers.shift = (platform::GetKeyState(kKeyShift) & 0x8000) != 0;
  modifiers.ctrl = (platform::GetKeyState(kKeyCtrl) & 0x8000) != 0;
  modifiers.capsLock = platform::GetKeyState(kKeyCapsLock) != 0;
  modifiers.forceLowerCase = forceLowerCase;
  return modifiers;
}

}  // namespace qm
