/*
 * Gives a key its web key code and the character it types, from SDL's key position, symbol and
 * modifiers. A table of runs decides which positions are known and supplies codes for keys that
 * are not letters. The overload for key names looks up a position and symbol, then takes the same
 * path, so a named key and a pressed one agree. A key outside the table gives no codes.
 */
#include "platform/Keycodes.h"

#include <string>

#include "SdlState.h"

namespace platform {

namespace {

// Runs of keys in the system's key positions and the web key codes they take; the
// keypad rows also say what they type, since the system gives no character for them.
struct KeyRun {
  SDL_Scancode first;
  int count;
  // The code of the run's first key; later keys count up from it, so F5, at index 4 in the run
  // from 112, gets 116.
  int keycode;
  // Also counts up along the run; 0 leaves the character to the key's symbol.
  int typed;
};

// SDL places 0 after 9, but its web code comes before that of 1, so each zero needs its own row.
constexpr KeyRun KEYRUNS[] = {
    {SDL_SCANCODE_A, 26, 65, 0},           {SDL_SCANCODE_1, 9, 49, 0},
    {SDL_SCANCODE_0, 1, 48, 0},            {SDL_SCANCODE_F1, 12, 112, 0},
    {SDL_SCANCODE_ESCAPE, 1, 27, 0},       {SDL_SCANCODE_MINUS, 1, 189, 0},
    {SDL_SCANCODE_EQUALS, 1, 187, 0},      {SDL_SCANCODE_DELETE, 1, 46, 0},
    {SDL_SCANCODE_BACKSPACE, 1, 8, 0},     {SDL_SCANCODE_LEFTBRACKET, 1, 219, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 1, 221, 0}, {SDL_SCANCODE_BACKSLASH, 1, 220, 0},
    {SDL_SCANCODE_CAPSLOCK, 1, 20, 0},     {SDL_SCANCODE_SEMICOLON, 1, 186, 0},
    {SDL_SCANCODE_APOSTROPHE, 1, 222, 0},  {SDL_SCANCODE_RETURN, 1, 13, 0},
    {SDL_SCANCODE_LSHIFT, 1, 16, 0},       {SDL_SCANCODE_RSHIFT, 1, 16, 0},
    {SDL_SCANCODE_COMMA, 1, 188, 0},       {SDL_SCANCODE_PERIOD, 1, 190, 0},
    {SDL_SCANCODE_SLASH, 1, 191, 0},       {SDL_SCANCODE_LCTRL, 1, 17, 0},
    {SDL_SCANCODE_RCTRL, 1, 17, 0},        {SDL_SCANCODE_LALT, 1, 18, 0},
    {SDL_SCANCODE_RALT, 1, 18, 0},         {SDL_SCANCODE_SPACE, 1, 32, 0},
    {SDL_SCANCODE_UP, 1, 38, 0},           {SDL_SCANCODE_DOWN, 1, 40, 0},
    {SDL_SCANCODE_LEFT, 1, 37, 0},         {SDL_SCANCODE_RIGHT, 1, 39, 0},
    {SDL_SCANCODE_TAB, 1, 9, 0},           {SDL_SCANCODE_HOME, 1, 36, 0},
    {SDL_SCANCODE_END, 1, 35, 0},          {SDL_SCANCODE_PAGEUP, 1, 33, 0},
    {SDL_SCANCODE_PAGEDOWN, 1, 34, 0},     {SDL_SCANCODE_INSERT, 1, 45, 0},
    {SDL_SCANCODE_GRAVE, 1, 192, 0},       {SDL_SCANCODE_LGUI, 1, 91, 0},
    {SDL_SCANCODE_RGUI, 1, 92, 0},         {SDL_SCANCODE_APPLICATION, 1, 93, 0},
    {SDL_SCANCODE_PAUSE, 1, 19, 0},        {SDL_SCANCODE_NUMLOCKCLEAR, 1, 144, 0},
    {SDL_SCANCODE_SCROLLLOCK, 1, 145, 0},  {SDL_SCANCODE_KP_1, 9, 97, '1'},
    {SDL_SCANCODE_KP_0, 1, 96, '0'},       {SDL_SCANCODE_KP_MULTIPLY, 1, 106, '*'},
    {SDL_SCANCODE_KP_PLUS, 1, 107, '+'},   {SDL_SCANCODE_KP_ENTER, 1, 13, 13},
    {SDL_SCANCODE_KP_MINUS, 1, 109, '-'},  {SDL_SCANCODE_KP_PERIOD, 1, 110, '.'},
    {SDL_SCANCODE_KP_DIVIDE, 1, 111, '/'},
};

}  // namespace

std::optional<KeyCodes> keycodes(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers) {
  bool shift = (modifiers & KMOD_SHIFT) != 0;
  bool letter = symbol >= 'a' && symbol <= 'z';
  for (const auto& run : KEYRUNS) {
    int index = scancode - run.first;
    if (index < 0 || index >= run.count) continue;
    KeyCodes codes;
    // Letters follow the layout; every other key its position.
    codes.keycode = letter ? symbol - 'a' + 'A' : run.keycode + index;
    // For letters Shift and caps lock cancel out: a gives 65 with either one, 97 with both or
    // neither. Caps lock leaves other keys alone, and a symbol outside 1 to 127 leaves charcode at
    // its default.
    if (run.typed)
      codes.charcode = run.typed + index;
    else if (letter)
      codes.charcode = shift != ((modifiers & KMOD_CAPS) != 0) ? symbol - 'a' + 'A' : symbol;
    else if (symbol > 0 && symbol < 128)
      codes.charcode = shift ? usshifted(symbol) : symbol;
    return codes;
  }
  return std::nullopt;
}

std::optional<KeyCodes> keycodes(std::string_view keyname, bool shift, bool capslock) {
  // SDL needs a terminating null, which a string_view does not promise.
  std::string name(keyname);
  SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  Uint16 modifiers = (shift ? KMOD_LSHIFT : 0) | (capslock ? KMOD_CAPS : 0);
  return keycodes(scancode, SDL_GetKeyFromName(name.c_str()), modifiers);
}

}  // namespace platform
