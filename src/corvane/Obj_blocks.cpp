// The level's blocks, triggers and doors, and the collision pass that connects the
// player to them.

#include "corvane/Obj.h"
#include "corvane/util/Poolslot.h"
#include "gamecontrol/Script.h"
#include "vantor/Debug.h"

namespace corvane {

// Keeps the blocks in one pool and tests player records against them. createblock claims and fills
// a record, removal clears records and lowers nblocks, and touchedblock puts a player's box in
// temprect and looks for an overlap. entitycollisioncheck runs in a fixed order: kind collisions,
// the wall test, triggers, then doors. checktrigger and checkdoor both write activetrigger, so a
// trigger's script has to be loaded before the doors are checked.
std::int32_t Obj::nblocks = 0;
std::vector<util::Blockclass> Obj::blocks;
std::string Obj::activetrigger = "null";
std::string Obj::activedoor = "null";
std::string Obj::activedoordest = "null";
std::int32_t Obj::doortox = 0;
std::int32_t Obj::doortoy = 0;
// 0 is also a valid block index, so this means something only after checkdoor has found a door.
std::int32_t Obj::actualdoor = 0;
std::string Obj::roomname;
std::int32_t Obj::roomnamemode = 0;

namespace {

util::Blockclass& block(std::int32_t i) { return Obj::blocks[static_cast<std::size_t>(i)]; }

// Clears first, so that the trim sees this record as free. With nblocks 5 and block 3 already
// free, clearing block 4 lowers the count to 3, while clearing block 1 leaves it at 5.
void clearblock(std::int32_t i) {
  block(i).clear();
  util::trimtail(Obj::blocks, Obj::nblocks);
}

// Clears every block below the count the call began with that matches.
template <class Matches>
void removeblocksif(const Matches& matches) {
  // Taken once because clearblock can lower nblocks during the loop. Records past the lowered
  // count are still in the pool and can be read.
  const std::int32_t count = Obj::nblocks;
  for (std::int32_t i = 0; i < count; ++i)
    if (matches(block(i))) clearblock(i);
}

// The first active block of the type that a player record's box overlaps, with
// players and blocks in ascending order; -1 for none.
std::int32_t touchedblock(std::int32_t type) {
  for (std::int32_t p = 0; p < Obj::nentity; ++p) {
    const config::Entclass& e = Obj::entities[static_cast<std::size_t>(p)];
    if (e.rule != "player") continue;
    // Overwrites temprect, so a box set before a damage, trigger or door check is gone afterwards.
    Obj::rectset(vantor::wrapadd(e.xp, e.cx), vantor::wrapadd(e.yp, e.cy), e.w, e.h);
    for (std::int32_t i = 0; i < Obj::nblocks; ++i) {
      const util::Blockclass& b = block(i);
      if (b.active && b.type == type && b.rect.intersects(Obj::temprect)) return i;
    }
  }
  return -1;
}

}  // namespace

std::int32_t Obj::createblock(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                              const std::string& trigger, std::int32_t destx, std::int32_t desty,
                              const std::string& doorname) {
  std::int32_t slot = util::claimslot(blocks, nblocks);
  if (slot == -1) {
    vantor::Debug::log("Obj.createblock: all " + std::to_string(blocks.size()) + " blocks are active; no block made");
    return -1;
  }
  util::Blockclass& b = block(slot);
  b.clear();
  b.active = true;
  // A type outside the four stays an active block that overlaps nothing.
  if (type < BLOCK || type > DOOR) return slot;
  b.type = type;
  b.xp = x;
  b.yp = y;
  b.wp = w;
  b.hp = h;
  b.rectset(x, y, w, h);
  // Solid and damage blocks keep the cleared trigger text even if the caller passes one.
  if (type == TRIGGER || type == DOOR) b.trigger = trigger;
  if (type == DOOR) {
    b.destx = destx;
    b.desty = desty;
    b.doorname = doorname;
  }
  return slot;
}

void Obj::createtrigger(std::int32_t x, std::int32_t y, const std::string& script) {
  // Cell (3, 5) becomes a 12 by 12 box at (36, 60).
  createblock(TRIGGER, vantor::wrapmul(x, 12), vantor::wrapmul(y, 12), 12, 12, script);
}

void Obj::createdoor(std::int32_t x, std::int32_t y, const std::string& trigger, std::int32_t destx,
                     std::int32_t desty, const std::string& doorname) {
  createblock(DOOR, vantor::wrapmul(x, 12), vantor::wrapmul(y, 12), 12, 12, trigger, destx, desty, doorname);
}

void Obj::removeallblocks() {
  for (std::int32_t i = 0; i < nblocks; ++i) block(i).clear();
  nblocks = 0;
}

void Obj::removeblock(std::int32_t i) {
  if (util::recordat(blocks, i)) clearblock(i);
}

void Obj::removeblockat(std::int32_t x, std::int32_t y) {
  removeblocksif([&](const util::Blockclass& b) { return b.xp == x && b.yp == y; });
}

void Obj::removetrigger(const std::string& name) {
  // The type is tested too, so a door with the same trigger text stays.
  removeblocksif([&](const util::Blockclass& b) { return b.type == TRIGGER && b.trigger == name; });
}

// Can be lower than nblocks, since spent triggers and gaps remain below that count.
std::int32_t Obj::activeblocks() {
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < nblocks; ++i)
    if (block(i).active) ++count;
  return count;
}

bool Obj::checkdamage() { return touchedblock(DAMAGE) != -1; }

std::string Obj::checktrigger() {
  std::int32_t i = touchedblock(TRIGGER);
  if (i == -1) return "null";
  // A trigger whose text is "null" is spent as well, but the collision pass then loads no script
  // for it.
  activetrigger = block(i).trigger;
  // Left below nblocks: a spent trigger is not trimmed away.
  block(i).active = false;
  return activetrigger;
}

std::string Obj::checkdoor() {
  std::int32_t i = touchedblock(DOOR);
  if (i == -1) return "null";
  // When no door is touched, these fields keep the values of the last one.
  activetrigger = block(i).trigger;
  doortox = block(i).destx;
  doortoy = block(i).desty;
  actualdoor = i;
  return activetrigger;
}

bool Obj::checkblocks() {
  for (std::int32_t i = 0; i < nblocks; ++i) {
    const util::Blockclass& b = block(i);
    if (b.active && b.type == BLOCK && b.rect.intersects(temprect)) return true;
  }
  return false;
}

void Obj::entitycollisioncheck() {
  // Fixed for the outer loop: an entity created during the pass can be met as j, but gets its own
  // turn as i only in the next pass.
  const std::int32_t count = nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    const config::Entclass& e = entities[static_cast<std::size_t>(i)];
    if (!e.active || !e.checkcollision) continue;
    // A collision may create entities; they take part at once.
    for (std::int32_t j = 0; j < nentity; ++j)
      if (j != i && entities[static_cast<std::size_t>(j)].active) kind(e.rule).collision(i, j);
  }

  std::int32_t player = getplayer();
  if (player != -1) {
    config::Entclass& p = entities[static_cast<std::size_t>(player)];
    // Tests the spot where the player already stands. Inside a wall, a vx of 3 is retried as 2 and
    // then 1; if the box is still blocked, vx becomes 0 and yp drops by 3.
    if (!testwallsx(player, p.xp, p.yp)) p.yp = vantor::wrapsub(p.yp, 3);
  }

  activetrigger = "null";
  if (checktrigger() != "null") {
    // A trigger is found only through a player record, so player is not -1 here.
    stopmovement(player);
    gamecontrol::Script::load(activetrigger);
  }

  activedoor = checkdoor();
  if (activedoor != "null") {
    roomname = block(actualdoor).doorname;
    roomnamemode = -1;
  }
}

}  // namespace corvane
