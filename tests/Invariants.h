#pragma once
// Rules the game keeps true whatever the player does, each with a name and with the
// exceptions the rules themselves allow written into it. A rule is judged over one
// update: the state the update started from and the state it left. The soak checks
// them after every update of its play; a state written directly (a hook, a test's
// set-up) is not the rules' doing, so it only becomes the next starting point.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace invariants {

// What the rules below read of one entity record.
struct Record {
  bool active = false, collidable = false;
  std::string rule, type;
  std::int32_t xp = 0, yp = 0, state = 0;
};

// What the rules below read of the game, at one moment.
struct Moment {
  static Moment now();

  std::vector<Record> records;
  std::int32_t gamestate = 0, health = 0, timestop = 0;
  std::string turn;
  // The end-of-level animation's counter: above 0 while a screen closes.
  std::int32_t closing = 0;
  // What runs once the screen has closed.
  std::string closingaction;
  std::int32_t worldx = 0, worldy = 0;
  bool outside = false, glitchmode = false;
};

struct Invariant {
  const char* name;
  // What the update from `before` to `after` broke; empty when the rule held.
  std::string (*broken)(const Moment& before, const Moment& after);
};

// Every rule, in the order they are checked.
const std::vector<Invariant>& all();

struct Breach {
  std::string name, detail;
};

class Watch {
 public:
  // The state as it is now is where the next update starts.
  void rebase();
  // The first rule the updates since the last call broke, if any; the state as it
  // is now becomes the next starting point.
  std::optional<Breach> check();

 private:
  Moment base = Moment::now();
};

}  // namespace invariants
