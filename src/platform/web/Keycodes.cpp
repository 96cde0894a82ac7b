#include "platform/Keycodes.h"

#include <string>

#include "platform/web/Pagekeys.h"

namespace platform {

namespace {

// Keys by their position's name (KeyboardEvent.code), with the web key codes the
// desktop gives them, what the key types on a US keyboard without shift and, for the
// keypad, what it types whatever the layout, as the desktop's do.
struct Key {
  std::string_view code;
  int keycode;
  char us;
  int keypad;
};

constexpr Key KEYS[] = {
    {"Escape", 27, 0, 0},        {"Minus", 189, '-', 0},      {"Equal", 187, '=', 0},
    {"Delete", 46, 0, 0},        {"Backspace", 8, 0, 0},      {"BracketLeft", 219, '[', 0},
    {"BracketRight", 221, ']', 0}, {"Backslash", 220, '\\', 0}, {"CapsLock", 20, 0, 0},
    {"Semicolon", 186, ';', 0},  {"Quote", 222, '\'', 0},     {"Enter", 13, 0, 0},
    {"ShiftLeft", 16, 0, 0},     {"ShiftRight", 16, 0, 0},    {"Comma", 188, ',', 0},
    {"Period", 190, '.', 0},     {"Slash", 191, '/', 0},      {"ControlLeft", 17, 0, 0},
    {"ControlRight", 17, 0, 0},  {"AltLeft", 18, 0, 0},       {"AltRight", 18, 0, 0},
    {"Space", 32, ' ', 0},       {"ArrowUp", 38, 0, 0},       {"ArrowDown", 40, 0, 0},
    {"ArrowLeft", 37, 0, 0},     {"ArrowRight", 39, 0, 0},    {"Tab", 9, 0, 0},
    {"Home", 36, 0, 0},          {"End", 35, 0, 0},           {"PageUp", 33, 0, 0},
    {"PageDown", 34, 0, 0},      {"Insert", 45, 0, 0},        {"Backquote", 192, '`', 0},
    {"MetaLeft", 91, 0, 0},      {"MetaRight", 92, 0, 0},     {"ContextMenu", 93, 0, 0},
    {"Pause", 19, 0, 0},         {"NumLock", 144, 0, 0},      {"ScrollLock", 145, 0, 0},
    {"NumpadMultiply", 106, 0, '*'}, {"NumpadAdd", 107, 0, '+'}, {"NumpadEnter", 13, 0, 13},
    {"NumpadSubtract", 109, 0, '-'}, {"NumpadDecimal", 110, 0, '.'}, {"NumpadDivide", 111, 0, '/'},
};

// Runs of keys named by a prefix and one letter or digit (KeyA to KeyZ, Digit0 to
// Digit9, Numpad0 to Numpad9) or a number from 1 (F1 to F12).
struct Run {
  std::string_view prefix;
  char first;  // 0: numbered from 1
  int count;
  int keycode;
  bool typesonus;
  bool keypad;
};

constexpr Run RUNS[] = {{"Key", 'A', 26, 65, true, false},
                        {"Digit", '0', 10, 48, true, false},
                        {"Numpad", '0', 10, 96, false, true},
                        {"F", 0, 12, 112, false, false}};

// The keys whose name says what they type: a control character, as the desktop's do.
constexpr std::pair<std::string_view, int> CONTROLS[] = {
    {"Enter", 13}, {"Escape", 27}, {"Backspace", 8}, {"Tab", 9}, {"Delete", 127}};

std::optional<Key> position(std::string_view code) {
  for (const Key& key : KEYS)
    if (key.code == code) return key;
  for (const Run& run : RUNS) {
    if (!code.starts_with(run.prefix)) continue;
    const std::string_view rest = code.substr(run.prefix.size());
    int index = -1;
    if (run.first == 0) {
      if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9') index = rest[0] - '1';
      if (rest.size() == 2 && rest[0] == '1' && rest[1] >= '0' && rest[1] <= '9') index = 9 + rest[1] - '0';
    } else if (rest.size() == 1) {
      index = rest[0] - run.first;
    }
    if (index < 0 || index >= run.count) continue;
    const char typed = static_cast<char>(run.first + index);
    return Key{code, run.keycode + index, run.typesonus ? static_cast<char>(typed | (run.first == 'A' ? 0x20 : 0)) : '\0',
               run.keypad ? typed : 0};
  }
  return std::nullopt;
}

bool latinletter(std::string_view key) {
  return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
}

}  // namespace

std::optional<KeyCodes> pagekeycodes(std::string_view code, std::string_view key) {
  const auto place = position(code);
  if (!place) return std::nullopt;
  KeyCodes codes;
  // Letters follow the layout; every other key its position.
  codes.keycode = latinletter(key) ? (key[0] & ~0x20) : place->keycode;
  if (place->keypad) {
    codes.charcode = place->keypad;
  } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 128) {
    codes.charcode = key[0];
  } else {
    for (const auto& [name, control] : CONTROLS)
      if (key == name) codes.charcode = control;
  }
  return codes;
}

std::optional<KeyCodes> keycodes(std::string_view keyname, bool shift, bool capslock) {
  const auto place = position(keyname);
  if (!place) return std::nullopt;
  // What the browser says the key types on a US keyboard.
  std::string key(keyname);
  if (latinletter(std::string_view(&place->us, place->us ? 1 : 0)))
    key = std::string(1, shift != capslock ? static_cast<char>(place->us & ~0x20) : place->us);
  else if (place->us)
    key = std::string(1, static_cast<char>(shift ? usshifted(place->us) : place->us));
  return pagekeycodes(keyname, key);
}

}  // namespace platform
