#pragma once
// What key events carry: legacy web key codes for a US layout (letters follow the
// layout in use) and the character the key types, 0 when it types none.

#include <optional>
#include <string_view>

namespace platform {

struct KeyCodes {
  int keycode = 0;
  int charcode = 0;
};

// The codes a key event carries for the key the system calls by this name ("A",
// "Left", "=", "Keypad 7" on the desktop; "KeyA", "ArrowLeft", "Equal", "Numpad7" in
// the browser), with or without shift and caps lock; nullopt for a key that sends no
// events. Lets the table be checked without a keyboard.
std::optional<KeyCodes> keycodes(std::string_view keyname, bool shift = false, bool capslock = false);

// The character a US keyboard types with shift on the key that types this one
// without; any other character is itself.
int usshifted(int character);

}  // namespace platform
