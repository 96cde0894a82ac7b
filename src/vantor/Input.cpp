/*
 * Turns keyboard events into per-key states and counts that can be polled. init registers the
 * handlers with Stage and fills the tables, which has to happen before other methods index them. A
 * key handler corrects the event's code and writes current, keyheld and deferred at that code;
 * update then compares current with last to age the states, and the queries read the result. Typed
 * characters go separately into keybuffer and charcode. The handlers only raise the cut, paste,
 * select-all, undo and redo flags; init lowers them.
 */
#include "vantor/Input.h"

#include <utility>

#include "vantor/Stage.h"
#include "vantor/Text.h"

namespace vantor {

Growable<std::string> Input::clipboardbuffer{""};
bool Input::selectall = false;
bool Input::cut = false;
bool Input::paste = false;
bool Input::undo = false;
bool Input::redo = false;
std::map<Key, std::int32_t> Input::keymap;
std::map<std::int32_t, Key> Input::lookup;
Growable<Keystate> Input::current;
Growable<Keystate> Input::last;
Growable<std::int32_t> Input::keyheld;
std::map<std::string, std::int32_t> Input::_nativeCorrection;
std::int32_t Input::numletters = 256;
// Holds more than the last event's code: pressheldtime, delaypressed and forcerelease overwrite it
// too.
std::int32_t Input::keycode = 0;
std::int32_t Input::charcode = 0;
std::int32_t Input::lastcharcode = 0;
std::string Input::keybuffer;
Growable<Input::Release> Input::deferred;

namespace {

// Keys some keyboards report with other codes: editing and function keys that come
// without a character, braces and tilde, digits of other layouts, and the keypad.
const std::pair<const char*, std::int32_t> NATIVECORRECTION[] = {
    {"0_64", 45},    {"0_65", 35},    {"0_67", 34},    {"0_69", -1},    {"0_73", 33},    {"0_266", 46},
    {"0_80", 112},   {"0_81", 113},   {"0_82", 114},   {"0_83", 115},   {"0_84", 116},   {"0_85", 117},
    {"0_86", 118},   {"0_87", 119},   {"0_88", 120},   {"0_89", 121},   {"0_90", 122},   {"123_222", 219},
    {"125_187", 221}, {"126_233", 192}, {"48_224", 48},  {"49_38", 49},   {"50_233", 50},  {"51_34", 51},
    {"52_222", 52},  {"53_40", 53},   {"54_189", 54},  {"55_232", 55},  {"56_95", 56},   {"57_231", 57},
    {"48_64", 96},   {"49_65", 97},   {"50_66", 98},   {"51_67", 99},   {"52_68", 100},  {"53_69", 101},
    {"54_70", 102},  {"55_71", 103},  {"56_72", 104},  {"57_73", 105},  {"42_74", 106},  {"43_75", 107},
    {"45_77", 109},  {"46_78", 110},  {"47_79", 111},
};

constexpr std::int32_t KEY_Y = 89;
constexpr std::int32_t KEY_Z = 90;
constexpr std::int32_t KEY_BACKSPACE = 8;

bool down(Keystate state) { return state == Keystate::justpressed || state == Keystate::pressed; }

}  // namespace

std::int32_t Input::code(Key key) {
  auto found = keymap.find(key);
  return found == keymap.end() ? -1 : found->second;
}

bool Input::tracked(std::int32_t code) { return lookup.contains(code); }

// Reads keyheld rather than current, so the key counts from its key-down event on, before an
// update has seen it.
bool Input::pressed(Key key) { return keyheld[code(key)] >= 0; }

bool Input::justpressed(Key key) { return current[code(key)] == Keystate::justpressed; }

bool Input::justreleased(Key key) {
  std::int32_t c = code(key);
  if (current[c] != Keystate::justreleased) return false;
  current.set(c, Keystate::notpressed);
  return true;
}

std::int32_t Input::pressheldtime(Key key) {
  keycode = code(key);
  return keyheld[keycode];
}

bool Input::delaypressed(Key key, std::int32_t delay) {
  keycode = code(key);
  std::int32_t held = keyheld[keycode];
  if (held <= 0) return false;
  // A delay of 5 answers true at counts 1, 5, 10 and 15, so the first gap is 4 updates; the test
  // for 0 avoids a division by zero.
  return held == 1 || (delay != 0 && held % delay == 0);
}

void Input::forcerelease(Key key) {
  keycode = code(key);
  // A key that is already up must not enter forcerelease, or its next press would be ignored until
  // a key-up came.
  if (keyheld[keycode] < 0) return;
  current.set(keycode, Keystate::forcerelease);
  last.set(keycode, Keystate::forcerelease);
  keyheld.set(keycode, -1);
}

bool Input::iskeycodeheld(Keystate state) { return down(state); }

std::string Input::getchar() {
  return lastcharcode == -1 ? std::string() : std::string(1, static_cast<char>(lastcharcode));
}

std::string Input::keyname(Key key) { return std::string(KEYS[static_cast<std::size_t>(key)].name); }

void Input::init() {
  Stage::listen(platform::EventType::KeyDown, handlekeydown);
  Stage::listen(platform::EventType::KeyUp, handlekeyup);
  Stage::listen(platform::EventType::FocusLost, [](const platform::Event&) { handledeactivate(); });
  clipboardbuffer = Growable<std::string>{""};
  cut = paste = selectall = undo = redo = false;
  resetKeys();
  _nativeCorrection.clear();
  for (const auto& [from, to] : NATIVECORRECTION) _nativeCorrection[from] = to;
}

void Input::update() {
  // A character lasts one update: after an 'a', the first update copies 97 to lastcharcode, the
  // second finds both equal and sets them to -1.
  if (lastcharcode != -1 && charcode == lastcharcode)
    charcode = lastcharcode = -1;
  else
    lastcharcode = charcode;
  for (const auto& [c, key] : lookup) {
    if (c >= numletters) break;
    if (deferred[c] == Release::due) releasedeferred(c);
    // A just-state ends only once last holds it as well, which gives it one full update. For a
    // quick tap, the first update leaves justpressed with a count of 1, the second turns it to
    // justreleased and the third to notpressed.
    if (last[c] == Keystate::justreleased && current[c] == Keystate::justreleased)
      current.set(c, Keystate::notpressed);
    else if (last[c] == Keystate::justpressed && current[c] == Keystate::justpressed)
      current.set(c, Keystate::pressed);
    last.set(c, current[c]);
    if (down(current[c])) keyheld.ref(c) += 1;
    // Comes after the check for due, so that a release isn't carried out in the update that first
    // shows the press.
    if (deferred[c] == Release::waiting) deferred.set(c, Release::due);
  }
}

void Input::reset() {
  // Unlike after forcerelease, a key still held down counts as a new press at its next repeat.
  for (const auto& [c, key] : lookup) {
    current.set(c, Keystate::notpressed);
    last.set(c, Keystate::notpressed);
    keyheld.set(c, -1);
    deferred.set(c, Release::none);
  }
}

void Input::resetKeys() {
  keymap.clear();
  lookup.clear();
  current.clear();
  last.clear();
  keyheld.clear();
  deferred.clear();
  lastcharcode = -1;
  // The slots must exist before addkey sets them by code.
  for (std::int32_t i = 0; i < numletters; ++i) {
    current.push(Keystate::notpressed);
    last.push(Keystate::notpressed);
    keyheld.push(-1);
    deferred.push(Release::none);
  }
  for (const auto& info : KEYS) addkey(info.key, info.code);
}

void Input::addkey(Key key, std::int32_t code) {
  keymap[key] = code;
  lookup[code] = key;
  current.set(code, Keystate::notpressed);
  last.set(code, Keystate::notpressed);
  keyheld.set(code, -1);
}

std::int32_t Input::corrected(const platform::Event& event) {
  // Character 125 with code 187 gives "125_187" and so 221, the right bracket. A result of -1 is
  // no tracked code, so that key changes no state.
  auto found = _nativeCorrection.find(std::to_string(event.charcode) + "_" + std::to_string(event.keycode));
  return found == _nativeCorrection.end() ? event.keycode : found->second;
}

void Input::release(std::int32_t code) {
  // Only a key that counted as down reports a release; one in forcerelease goes quietly to
  // notpressed.
  current.set(code, down(current[code]) ? Keystate::justreleased : Keystate::notpressed);
  keyheld.set(code, -1);
}

void Input::releasedeferred(std::int32_t code) {
  deferred.set(code, Release::none);
  release(code);
}

void Input::handlekeydown(const platform::Event& event) {
  charcode = event.charcode;
  keycode = corrected(event);
  // Undo and redo return early, so Y and Z neither change state nor reach keybuffer while Control
  // is down.
  if (down(current[code(Key::CONTROL)])) {
    if (keycode == KEY_Y) {
      redo = true;
      return;
    }
    if (keycode == KEY_Z) {
      undo = true;
      return;
    }
  }
  if (tracked(keycode)) {
    // A key whose release is still waiting is up: this is a new press.
    if (deferred[keycode] != Release::none) releasedeferred(keycode);
    Keystate state = current[keycode];
    if (down(state)) {
      current.set(keycode, Keystate::pressed);
    } else if (state != Keystate::forcerelease) {
      current.set(keycode, Keystate::justpressed);
      keyheld.set(keycode, 0);
    }
  }
  // Stands outside the check above, so that keys without a tracked code can type too.
  typechar();
}

void Input::typechar() {
  if (keycode == KEY_BACKSPACE) {
    if (!keybuffer.empty()) keybuffer.pop_back();
  } else if (charcode >= 32 && charcode <= 126 && static_cast<std::int32_t>(keybuffer.size()) < Text::inputmaxlength) {
    keybuffer += static_cast<char>(charcode);
  }
}

void Input::handlekeyup(const platform::Event& event) {
  keycode = corrected(event);
  if (!tracked(keycode) || deferred[keycode] != Release::none) return;
  if (down(current[keycode]) && keyheld[keycode] == 0) {
    deferred.set(keycode, Release::waiting);
    return;
  }
  release(keycode);
}

void Input::handledeactivate() {
  // Key-ups that happen without focus don't arrive here, so held keys would otherwise stay down.
  // last is left alone; update copies current over it.
  for (std::int32_t c = 0; c < numletters; ++c) {
    current.set(c, Keystate::notpressed);
    keyheld.set(c, -1);
    deferred.set(c, Release::none);
  }
}

void Input::handlecopy() {
  std::int32_t control = code(Key::CONTROL);
  // Goes straight to notpressed, so no release of Control is reported.
  current.set(control, Keystate::notpressed);
  keyheld.set(control, -1);
}

void Input::handlecut() {
  handlecopy();
  cut = true;
}

void Input::handlepaste() {
  handlecopy();
  paste = true;
}

void Input::handleselectall() { selectall = true; }

}  // namespace vantor
