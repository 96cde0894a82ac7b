#pragma once
// The world both map-string targets read into: the game's screen, fresh layers and
// pools, and empty pools before every input, as a room change leaves them.

#include "corvane/Obj.h"
#include "corvane/World.h"
#include "vantor/Gfx.h"

namespace mapfuzz {

inline void startworld() {
  vantor::Gfx::screenwidth = 384;
  vantor::Gfx::screenheight = 240;
  corvane::World::init();
  corvane::Obj::init();
}

inline void emptypools() {
  corvane::Obj::removeallblocks();
  corvane::Obj::nentity = 0;
}

}  // namespace mapfuzz
