#pragma once
// The game started from the title with every random source fixed, played through
// platform key events frame by frame on a clock that moves one update per frame: the
// keys take the game's own path, from the platform's queue through the stage to the
// input and the scene. The hooks do at once what a player would do by walking.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "support/Engine.h"
#include "support/ScopedAssets.h"
#include "support/Seams.h"

namespace scriptedgame {

// Keys by the names the system gives them; the platform's keyboard table turns them
// into the codes a typed key carries.
inline constexpr std::string_view ENTER = "Return", ESCAPE = "Escape", SPACE = "Space";
inline constexpr std::string_view LEFT = "Left", UP = "Up", RIGHT = "Right", DOWN = "Down";
inline constexpr std::string_view R = "R", X = "X", Z = "Z";

struct Scriptedgame {
  static constexpr std::int32_t START = 5000;  // on the clock, in milliseconds

  // The game's own tree, or another holding a data/ folder.
  testsupport::ScopedAssets root;
  // Before the engine boots, so that its start-up finds the game's assets and draws
  // from the fixed system source, not the clock-seeded one.
  bool prepared = beforeboot();
  // Set before the engine boots, whose start-up reads the time.
  testsupport::Fakeclock clock{START};
  bool booted = bootengine();
  int updates = 0;
  // Runs after every frame's update, when set.
  std::function<void()> afterupdate;

  explicit Scriptedgame(const std::string& folder = QUANDREL_TEST_DIR "/..");
  static bool beforeboot();
  void frame();
  // The next frame with the key the tape (Scriptedtape.h) gives it.
  void tapeframe();
  // Held for two updates, released for one.
  void press(std::string_view key);
  // Whether the next drawn frame shows the text.
  bool shows(const std::string& text);
  bool frameuntil(const std::function<bool()>& done, int limit = 600);
  // Frames until the player may move again.
  bool untilplayermoves();
};

// A way off the player's cell: the key and how many steps of it.
struct Way {
  std::string key;
  int steps = 0;
};

// The player put beside the stairs; the step onto them.
Way besidestairs();
// The player put beside a character; the bump into it.
Way besidecharacter();
// On the rooftop, whose wall ring has no gap: the player put inside the ring, the
// ring bored ahead as the drill would; the steps through it into the sky.
Way borethroughroof();
// The player put on the map's edge cell on the key's side, in the player's row or
// column (cleared to floor if it was solid); the step off the map.
Way attheedge(std::string_view key);

}  // namespace scriptedgame
