#pragma once
// The keyboard. Key events change each key's state whenever they arrive; update()
// settles the states once per update, so scene code gets the same answers for the
// whole of an update: down or not, pressed or released since the last update, for how
// many updates it has been held. Also keeps the text typed so far for the text entry.

#include <cstdint>
#include <map>
#include <string>

#include "platform/Platform.h"
#include "vantor/Key.h"
#include "vantor/Lang.h"

namespace vantor {

struct Input {
  static Growable<std::string> clipboardbuffer;
  static bool selectall, cut, paste, undo, redo;
  static std::map<Key, std::int32_t> keymap;
  static std::map<std::int32_t, Key> lookup;  // the tracked codes
  // Indexed by key code.
  static Growable<Keystate> current, last;
  // -1 while the key counts as up, 0 from its key-down to the next update, then the
  // number of updates it has been down.
  static Growable<std::int32_t> keyheld;
  // Codes that some keyboards report for keys, by "charcode_keycode", and the codes meant.
  static std::map<std::string, std::int32_t> _nativeCorrection;
  static std::int32_t numletters;
  static std::int32_t keycode, charcode, lastcharcode;
  static std::string keybuffer;
  // A key pressed and released between two updates would never be seen down, so its
  // release waits: the next update reports the press, the one after the release.
  enum class Release : std::uint8_t { none, waiting, due };
  static Growable<Release> deferred;

  static bool pressed(Key key);
  static bool justpressed(Key key);
  // Answers true once per release: the first true turns the state to notpressed.
  static bool justreleased(Key key);
  static std::int32_t pressheldtime(Key key);
  // True in the first update of a hold and then every delay updates. A delay of 0
  // never repeats.
  static bool delaypressed(Key key, std::int32_t delay);
  // The key counts as up, its repeats ignored, until it is let go; no release is reported.
  static void forcerelease(Key key);
  static bool iskeycodeheld(Keystate state);
  // The character typed since the last update, or "".
  static std::string getchar();
  static std::string keyname(Key key);

  static void init();
  static void update();
  static void reset();
  static void resetKeys();
  static void addkey(Key key, std::int32_t code);

  static void handlekeydown(const platform::Event& event);
  static void handlekeyup(const platform::Event& event);
  static void handledeactivate();
  static void handlecopy();
  static void handlecut();
  static void handlepaste();
  static void handleselectall();

 private:
  static std::int32_t code(Key key);
  static bool tracked(std::int32_t code);
  static std::int32_t corrected(const platform::Event& event);
  static void release(std::int32_t code);
  static void releasedeferred(std::int32_t code);
  static void typechar();
};

}  // namespace vantor
