#include "gamecontrol/Use.h"

#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Music.h"

namespace gamecontrol {

bool Use::doorknockcheck = false;
std::int32_t Use::tx = 0;
std::int32_t Use::ty = 0;
std::int32_t Use::tdir = 0;
std::int32_t Use::temp = 0;
std::int32_t Use::tx2 = 0;
std::int32_t Use::ty2 = 0;

void Use::interactwith(std::int32_t, std::int32_t) {}

void Use::interactwithblock(std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t actor) {
  // A chasing enemy opens closed doors on its way; nothing else reacts to enemies.
  const std::string& rule = corvane::Obj::entities[static_cast<std::size_t>(actor)].rule;
  if (rule == "enemy" && tile == Localworld::DOOR) {
    corvane::World::placetile(x, y, Localworld::OPENDOOR);
    vantor::Music::playsound("opendoor");
  }
  // Filled with bumping: the player's doors, locked doors, keys and stairs.
}

void Use::doitemaction(std::int32_t) {}

void Use::usegadget(std::int32_t, std::int32_t) {}

}  // namespace gamecontrol
