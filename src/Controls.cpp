/*
 * Answers whether a named action is held, newly pressed or due to repeat, by looking up its key
 * group and asking the input layer about each key in it. Lookups depend on init having filled the
 * groups and their name index. The loops share the static counter i, and lookups leave their index
 * in currentkey, so queries change state even when they only read keys.
 */
#include "Controls.h"

#include "vantor/Input.h"
#include "vantor/Lang.h"

using vantor::Input;
using vantor::Key;

std::map<std::string, std::int32_t> Controls::keyindex;
std::vector<Keygroup> Controls::keygroups;
std::int32_t Controls::currentkey = 0;
std::int32_t Controls::i = 0;
std::string Controls::keyname;

namespace {

const std::vector<Keygroup>& bindings() {
  static const std::vector<Keygroup> groups = {
      {"up", {Key::UP, Key::W}},     {"down", {Key::DOWN, Key::S}},
      {"left", {Key::LEFT, Key::A}}, {"right", {Key::RIGHT, Key::D}},
      {"menu", {Key::TAB}},          {"action", {Key::SPACE, Key::Z, Key::X, Key::ENTER}},
      {"esc", {Key::ESCAPE}},
  };
  return groups;
}

std::int32_t keycount(const Keygroup& g) { return static_cast<std::int32_t>(g.list.size()); }

// Reads the shared i, so the caller must first set it to a valid index in this same group.
Key keyat(const Keygroup& g) { return g.list[static_cast<std::size_t>(Controls::i)]; }

}  // namespace

// Copies the default table, so calling it again discards reassigned keys and invalidates
// references from group.
void Controls::init() {
  keyindex.clear();
  keygroups = bindings();
  for (std::size_t k = 0; k < keygroups.size(); ++k) keyindex[keygroups[k].name] = static_cast<std::int32_t>(k);
}

// An unknown name falls back to index 0, the "up" group; before init, at() throws because there
// are no groups.
Keygroup& Controls::group(const std::string& name) {
  auto found = keyindex.find(name);
  currentkey = found == keyindex.end() ? 0 : found->second;
  return keygroups.at(static_cast<std::size_t>(currentkey));
}

// Counts calls, not frames: two queries through here in one frame raise held by two. A call with
// no key down resets it to 0.
Keygroup& Controls::countheld(const std::string& name) {
  const bool down = pressed(name);
  Keygroup& g = group(name);
  g.held = down ? g.held + 1 : 0;
  return g;
}

bool Controls::pressed(const std::string& name) {
  const Keygroup& g = group(name);
  for (i = 0; i < keycount(g); ++i)
    if (Input::pressed(keyat(g))) return true;
  return false;
}

bool Controls::justpressed(const std::string& name) {
  const Keygroup& g = countheld(name);
  for (i = 0; i < keycount(g); ++i)
    if (Input::justpressed(keyat(g))) return true;
  return false;
}

bool Controls::delaypressed(const std::string& name, std::int32_t delay, double) {
  const Keygroup& g = countheld(name);
  // Picks the key with the shortest non-negative held time: times 12, -1 and 3 select index 2. A
  // tie keeps the earlier key, and an empty group yields false.
  std::int32_t latest = -1, latesttime = 0;
  for (i = 0; i < keycount(g); ++i) {
    const std::int32_t t = Input::pressheldtime(keyat(g));
    if (t >= 0 && (latest < 0 || t < latesttime)) {
      latest = i;
      latesttime = t;
    }
  }
  return latest >= 0 && Input::delaypressed(g.list[static_cast<std::size_t>(latest)], delay);
}

std::int32_t Controls::held(const std::string& name) { return group(name).held; }

void Controls::setheld(const std::string& name, std::int32_t n) { group(name).held = n; }

void Controls::forcerelease(const std::string& name) {
  Keygroup& g = group(name);
  g.held = 0;
  for (i = 0; i < keycount(g); ++i) Input::forcerelease(keyat(g));
}

std::string Controls::showfirstassigned(const std::string& name) {
  const Keygroup& g = group(name);
  return g.list.empty() ? "Unassigned" : Input::keyname(g.list.front());
}

std::string Controls::showallassigned(const std::string& name) {
  const Keygroup& g = group(name);
  if (g.list.empty()) return "Unassigned";
  keyname = "";
  for (i = 0; i < keycount(g); ++i) {
    keyname += Input::keyname(keyat(g));
    if (i < keycount(g) - 1) keyname += " / ";
  }
  return keyname;
}

void Controls::clearassigned(const std::string& name) { group(name).list = {}; }

// Appends without checking for duplicates, so a key added twice is also shown twice.
void Controls::assign(const std::string& name, Key key) { group(name).list.push_back(key); }

bool Controls::assigned(const std::string& name, Key key) {
  const Keygroup& g = group(name);
  for (i = 0; i < keycount(g); ++i)
    if (keyat(g) == key) return true;
  return false;
}

// With delay 3 the offset is 7, so t = 1, 8, 11 and 14 fire. A firstdelay of 2 also makes every t
// from 14 on fire, as over then exceeds 6; below 1 it adds nothing.
bool Controls::processdelaypress(std::int32_t t, std::int32_t delay, double firstdelay) {
  if (t <= 0) return false;
  if (t == 1) return true;
  const std::int32_t over = t - vantor::toint(2.35 * delay);
  // A delay of 0 has only 0 as a multiple.
  const bool repeat = delay == 0 ? over == 1 : (over - 1) % delay == 0;
  if (over > 0 && repeat) return true;
  return firstdelay >= 1 && over > vantor::toint(delay * firstdelay);
}

bool Controls::keydelaypressed(Key key, std::int32_t delay, double firstdelay) {
  return processdelaypress(Input::pressheldtime(key), delay, firstdelay);
}
