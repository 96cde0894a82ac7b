#pragma once
// The keyboard as the game sees it: seven named groups of keys ("up", "down",
// "left", "right", "menu", "action", "esc") asked about as a whole, with the repeat
// rules of a held key and the names of a group's keys for on-screen hints. The state
// of each single key stays with the engine's Input.
//
// A name that is not a group acts on "up".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Keygroup.h"
#include "vantor/Key.h"

struct Controls {
  static std::map<std::string, std::int32_t> keyindex;
  static std::vector<Keygroup> keygroups;
  // The group named in the last call.
  static std::int32_t currentkey;
  // The loop index over a group's keys that every operation shares.
  static std::int32_t i;
  // What showallassigned built last.
  static std::string keyname;

  // The seven groups with their keys, once at start-up.
  static void init();

  static bool pressed(const std::string& group);
  // Both count the group's held calls before they answer.
  static bool justpressed(const std::string& group);
  // The engine's repeat of the group's most recently pressed key: true at held time 1,
  // then at every multiple of delay. A second key pressed while the first is held
  // fires at once and restarts the rhythm. The first delay is accepted and not used.
  static bool delaypressed(const std::string& group, std::int32_t delay, double firstdelay = -1);
  static std::int32_t held(const std::string& group);
  static void setheld(const std::string& group, std::int32_t n);
  // Every key of the group counts as up until it is let go.
  static void forcerelease(const std::string& group);

  // "Unassigned" for a group without keys.
  static std::string showfirstassigned(const std::string& group);
  // The names joined by " / ".
  static std::string showallassigned(const std::string& group);
  static void clearassigned(const std::string& group);
  static void assign(const std::string& group, vantor::Key key);
  static bool assigned(const std::string& group, vantor::Key key);

  // The long repeat of a key held t updates: true at t = 1, then from
  // int(2.35 x delay) + 1 every delay updates; with a first delay of at least 1,
  // every update once delay x firstdelay more updates have passed.
  static bool processdelaypress(std::int32_t t, std::int32_t delay, double firstdelay = -1);
  static bool keydelaypressed(vantor::Key key, std::int32_t delay, double firstdelay = -1);

 private:
  // Sets currentkey from the name and gives its group.
  static Keygroup& group(const std::string& name);
  // The held count of the group follows whether one of its keys is down.
  static Keygroup& countheld(const std::string& name);
};
