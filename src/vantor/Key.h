#pragma once
// The keys scene code can ask about, their key codes (the legacy web codes the platform
// reports) and the names the player sees, and the states a key goes through.

#include <array>
#include <string_view>

namespace vantor {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  ZERO, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  ESCAPE, MINUS, PLUS, DELETE, BACKSPACE, LBRACKET, RBRACKET, BACKSLASH, CAPSLOCK, SEMICOLON, QUOTE, ENTER,
  SHIFT, COMMA, PERIOD, SLASH, CONTROL, ALT, SPACE, UP, DOWN, LEFT, RIGHT, TAB, HOME, END, PAGEUP, PAGEDOWN,
};

enum class Keystate {
  justreleased,  // went up since the last update
  notpressed,
  pressed,       // down, and down at the last update as well
  justpressed,   // went down since the last update
  forcerelease,  // down, but counts as up until it is let go
};

struct KeyInfo {
  Key key;
  int code;
  std::string_view name;
};

// Every key, in declaration order.
extern const std::array<KeyInfo, 76> KEYS;

}  // namespace vantor
