/*
 * Names a raw key code for the button screen and decides whether a key may be bound. Both walk the
 * same four KeyList members through member pointers, so the names and the bindable set stay in
 * step.
 */
#include "tools/buttons/ButtonCommands.h"

namespace qm {

namespace {

struct NamedKey {
  uint32_t KeyList::*key;
  std::u16string_view name;
};

constexpr NamedKey kNamedKeys[] = {
    {&KeyList::buttonA, u"A"},
    {&KeyList::buttonB, u"B"},
    {&KeyList::buttonC, u"C"},
    {&KeyList::start, u"D"},
};

}  // namespace

std::u16string_view HardwareKeyName(int32_t code, const KeyList& keys) {
  // Zero, meaning unbound, is checked before the table, so a KeyList member that is also 0 is
  // never matched.
  if (code == 0) return u"None";
  for (const NamedKey& named : kNamedKeys)
    if (static_cast<uint32_t>(code) == keys.*named.key) return named.name;
  return u"Other";
}

bool IsBindableKey(uint32_t key, const KeyList& keys) {
  if (key == 0) return false;
  for (const NamedKey& named : kNamedKeys)
    if (key == keys.*named.key) return true;
  return false;
}

}  // namespace qm
