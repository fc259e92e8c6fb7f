// Typed characters as keys.

#include "platform/screen/backend.h"

namespace term {

namespace {

struct PunctuationKey {
  char ch;
  int keyCode;
  bool shifted;
};

// The PC keyboard's punctuation keys, plain and shifted.
constexpr PunctuationKey kPunctuation[] = {
    {';', 186, false}, {':', 186, true}, {'=', 187, false}, {'+', 187, true}, {',', 188, false}, {'<', 188, true},
    {'-', 189, false}, {'_', 189, true}, {'.', 190, false}, {'>', 190, true}, {'/', 191, false}, {'?', 191, true},
    {'`', 192, false}, {'~', 192, true}, {'[', 219, false}, {'{', 219, true}, {'\\', 220, false}, {'|', 220, true},
    {']', 221, false}, {'}', 221, true}, {'\'', 222, false}, {'"', 222, true}, {'!', '1', true}, {'@', '2', true},
    {'#', '3', true},  {'$', '4', true}, {'%', '5', true},   {'^', '6', true}, {'&', '7', true},   {'*', '8', true},
    {'(', '9', true},  {')', '0', true},
};

}  // namespace

InputEvent CharacterKey(int cp) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.ascii = cp;
  e.keyCode = cp;
  if (cp >= 'a' && cp <= 'z') {
    e.keyCode = cp - 'a' + 'A';
  } else if (cp >= 'A' && cp <= 'Z') {
    e.shift = kShiftMask;
  } else {
    for (const auto& p : kPunctuation)
      if (cp == static_cast<unsigned char>(p.ch)) {
        e.keyCode = p.keyCode;
        e.shift = p.shifted ? kShiftMask : 0;
        break;
      }
  }
  return e;
}

}  // namespace term
