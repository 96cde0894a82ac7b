#pragma once
// The game started as the scripted runs start it, on data that lacks a sound it loads
// at start-up: its first frames show the on-screen log's line about it over the title.
// The last of them is checked in (tests/golden/main-missingsound.png), for the
// desktop's test and the browser's test page alike.

#include "Scriptedgame.h"

namespace missingdata {

// Below the game's root.
inline constexpr const char* FILE = "data/sounds/restart.ogg";
inline constexpr const char* LINE =
    "ERROR: In loadsound, cannot find \"data/sounds/restart.ogg\". (.ogg files are required on this platform.)";

// The frames played before the picture is taken.
inline void play(scriptedgame::Scriptedgame& game) {
  for (int frame = 0; frame < 10; ++frame) game.frame();
}

}  // namespace missingdata
