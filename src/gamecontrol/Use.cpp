/*
 * Carries out what happens when an entity runs into another one or into a special tile. Both entry
 * points ask ruleof what the parties are and pass the case to one small helper, which changes the
 * map, the entity and the counters in Game and Modern on the spot. Nothing is returned, so a
 * caller sees the outcome only in that shared state.
 */
#include "gamecontrol/Use.h"

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Usesupport.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "vantor/Music.h"
#include "vantor/S.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Obj;
using corvane::World;
using modernversion::Modern;
using usesupport::ruleof;
using usesupport::tellplayer;
using vantor::Music;

bool Use::doorknockcheck = false;
std::int32_t Use::tx = 0;
std::int32_t Use::ty = 0;
std::int32_t Use::tdir = 0;
std::int32_t Use::temp = 0;
std::int32_t Use::tx2 = 0;
std::int32_t Use::ty2 = 0;

namespace {

constexpr std::int32_t FOUNDMESSAGETIME = 40;

void bumpenemy(std::int32_t target) {
  // An enemy already stunned is left alone, and the player then keeps cloak and stopped time; a
  // fresh stun ends both.
  if (ent(target).state == Game::STUNNED) return;
  Game::stunenemy(target, modernversion::Modern::STANDARDSTUNTIME);
  Game::cloaked = 0;
  Game::timestop = 0;
}

void bumpcharacter(std::int32_t target) {
  const config::Entclass& e = ent(target);
  Modern::shopkeepcol = e.col;
  Music::playsound("talk");
  // A character's name says what it sells. The lower-cased copy serves only the two comparisons;
  // the item lookup gets the name as written.
  const std::string sells = vantor::S::lowercase(e.name);
  if (sells == "key") {
    Modern::popup("shopkeeper", Modern::currentitem);
  } else if (sells == "sold out") {
    Modern::popup("soldoutshopkeeper", Modern::currentitem);
  } else {
    // Set before the popup, which is given this pointer. The key and sold-out cases pass on
    // whatever item was current before.
    Modern::currentitem = &modernversion::Itemstats::get(e.name);
    Modern::popup("itemshopkeeper", Modern::currentitem);
    Modern::currentshopkeeper = target;
  }
  Modern::updatekeygemrate();
}

void bumpgem(std::int32_t target) {
  config::Entclass& e = ent(target);
  Music::playsound("collectgem");
  tellplayer("Found GEM", "cash", FOUNDMESSAGETIME);
  // A gem's life is its worth: with 10 cash, a gem of life 5 makes 15.
  Game::cash += e.life;
  Modern::gemflash = Modern::flashtime;
  e.active = false;
}

void bumpitem(std::int32_t target) {
  Modern::pickupitem(ent(target));
  ent(target).active = false;
}

void openlockeddoor(std::int32_t x, std::int32_t y, std::int32_t actor) {
  // The test keeps the key count from going below 0, and one key is spent for each door opened.
  if (Game::keys > 0) {
    World::placetile(x, y, Localworld::OPENDOOR);
    --Game::keys;
    Modern::keyflash = Modern::flashtime;
    ++modernversion::AIDirector::onthisrun_keysused;
    Music::playsound("unlock");
    return;
  }
  // Without a key the door stays shut. The actor's action is replaced by "nothing" only if
  // saylocked returns true.
  if (!usesupport::saylocked()) return;
  ent(actor).actionset = true;
  ent(actor).action = "nothing";
}

void pickupkey(std::int32_t x, std::int32_t y) {
  // The key is a tile, not an entity, so turning it into floor is what keeps it from being picked
  // up twice.
  World::placetile(x, y, Localworld::FLOOR);
  ++Game::keys;
  Modern::keyflash = Modern::flashtime;
  tellplayer("Found KEY", "key", FOUNDMESSAGETIME);
  Music::playsound("collectkey");
}

void takestairs() {
  if (Openworld::inside) {
    Modern::usestairs();
    return;
  }
  // Seeding has to come before the generation below, so that the tower's draws start from the seed
  // of the player's grid cell and not from wherever the random sequence stood.
  corvane::Rand::setseed(Openworld::getroomseed(Openworld::worldx, Openworld::worldy));
  Game::generatetowerblock("intro");
  Game::floor = 1;
  Game::changeroom("inside");
}

void opendoor(std::int32_t x, std::int32_t y) {
  World::placetile(x, y, Localworld::OPENDOOR);
  Music::playsound("opendoor");
}

}  // namespace

void Use::interactwith(std::int32_t target, std::int32_t actor) {
  // Only the player sets anything off here; an enemy running into something has no effect through
  // this method.
  if (ruleof(actor) != "player") return;
  const std::string rule = ruleof(target);
  if (rule == "enemy")
    bumpenemy(target);
  else if (rule == "npc")
    bumpcharacter(target);
  else if (rule == "treasure")
    bumpgem(target);
  else if (rule == "item")
    bumpitem(target);
}

void Use::interactwithblock(std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t actor) {
  const std::string rule = ruleof(actor);
  // Enemies open plain doors and nothing else: locked doors, keys and stairs are left to the
  // player.
  if (rule == "enemy" && tile == Localworld::DOOR) opendoor(x, y);
  if (rule != "player") return;
  switch (tile) {
    case Localworld::DOOR:
      opendoor(x, y);
      break;
    case Localworld::LOCKEDDOOR:
      openlockeddoor(x, y, actor);
      break;
    case Localworld::KEY:
      pickupkey(x, y);
      break;
    case Localworld::STAIRS:
      takestairs();
      break;
    default:
      break;
  }
}

}  // namespace gamecontrol
