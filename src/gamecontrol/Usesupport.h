#pragma once
// Small helpers the bumps, the item and gadget effects, the fire and the blows on
// the player share.

#include <cstdint>
#include <string>

#include "config/Entclass.h"
#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Use.h"
#include "vantor/Music.h"

namespace gamecontrol::usesupport {

// The rule of a record below the pool count; empty for any other index.
inline std::string ruleof(std::int32_t i) {
  return i >= 0 && i < corvane::Obj::nentity ? corvane::ent(i).rule : std::string();
}

// Messages go over the player; without a player nobody hears them.
inline void tellplayer(const std::string& text, const std::string& colour) {
  std::int32_t player = corvane::Obj::getplayer();
  if (player != -1) corvane::ent(player).setmessage(text, colour);
}
inline void tellplayer(const std::string& text, const std::string& colour, std::int32_t time) {
  std::int32_t player = corvane::Obj::getplayer();
  if (player != -1) corvane::ent(player).setmessage(text, colour, time);
}

// A locked door without a key says so once while the direction keys stay held;
// false when it was said already.
inline bool saylocked() {
  if (Use::doorknockcheck) return false;
  if (std::int32_t player = corvane::Obj::getplayer(); player != -1) {
    corvane::ent(player).setmessage("It's locked...", "player");
    vantor::Music::playsound("lockeddoor");
  }
  Use::doorknockcheck = true;
  return true;
}

inline bool inside(std::int32_t x, std::int32_t y) {
  return x >= 0 && y >= 0 && x < corvane::World::mapwidth && y < corvane::World::mapheight;
}

// Sprays and dashes sweep debris away.
inline void debristofloor(std::int32_t x, std::int32_t y) {
  if (corvane::World::at(x, y) == Localworld::DEBRIS) corvane::World::placetile(x, y, Localworld::FLOOR);
}

inline void shake() { Draw::screenshake = 10; }
inline void flashandshake() {
  Draw::flashlight = 5;
  shake();
}

}  // namespace gamecontrol::usesupport
