// What each usable item and gadget does, chosen by the item's lower-cased name.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menuitem.h"
#include "gamecontrol/Use.h"
#include "gamecontrol/Usesupport.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "vantor/Music.h"
#include "vantor/S.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using L = Localworld;
using modernversion::Modern;
using usesupport::debristofloor;
using usesupport::flashandshake;
using usesupport::inside;
using usesupport::shake;
using usesupport::tellplayer;

namespace {

// These reaches count cells from the user, whose own cell is 0. A line weapon stored with reach 0
// uses the map's larger side instead of a constant.
constexpr std::int32_t TAZERREACH = 5;
constexpr std::int32_t SWORDREACH = 99;
constexpr std::int32_t AREAREACH = 3;
constexpr std::int32_t AREADIAMOND = 5;
constexpr std::int32_t TELEPORTTRIES = 999;
constexpr std::int32_t TELEPORTDISTANCE = 4;
constexpr std::int32_t LANDINGREACH = 2;
constexpr std::int32_t RANDOMWALKSTEPS = 12;

// Gives the cell k steps from the scratch place along Use::tdir, so takeplace must have filled the
// scratch first. The result may lie off the map; callers that touch tiles test it with inside.
std::int32_t aheadx(std::int32_t k) { return Use::tx + L::xstep(Use::tdir, k); }
std::int32_t aheady(std::int32_t k) { return Use::ty + L::ystep(Use::tdir, k); }

// Off-map cells are skipped here, so line and square effects can pass every cell they compute.
void highlight(std::int32_t x, std::int32_t y) {
  if (inside(x, y)) L::highlightpoint(x, y);
}

// The index is not checked: with no player getplayer gives -1. Both public entry points return
// early in that case, and any new caller has to do the same.
config::Entclass& player() { return ent(Obj::getplayer()); }

// The user's cell and facing into the scratch fields.
void takeplace(const config::Entclass& user) {
  // usegadget calls this before every gadget. doitemaction does not, so a usable item that works
  // with aheadx and aheady has to call it itself.
  Use::tx = user.xp;
  Use::ty = user.yp;
  Use::tdir = user.dir;
}

void movetocell(config::Entclass& e, std::int32_t x, std::int32_t y) {
  e.xp = x;
  e.yp = y;
}

// Kinds the stairs, keys, locked doors and the entrance hold: the peel and the
// portable door leave them, so that no floor loses its way on.
bool keepstile(std::int32_t tile) {
  return tile == L::STAIRS || tile == L::KEY || tile == L::LOCKEDDOOR || tile == L::ENTRANCE;
}

// Usable items.

void firstaidkit() {
  ++Game::health;
  // The count in Game and the one in the player's record are separate, so both are written to keep
  // them equal.
  player().health = Game::health;
  tellplayer("HEALTH RESTORED!", "good");
  Modern::hpflash = Modern::flashtime;
}

void cardboardbox() {
  tellplayer("Wearing Box!", "player");
  // The amount is added, not set, so a second box used at 30 gives 80. Using a gadget puts it back
  // to 0.
  Game::cloaked += 50;
  L::setroomfog(0);
  Game::dealertall();
}

void timestopper() {
  tellplayer("Time stopped!", "player");
  Game::timestop += 20;
}

void portabledoor() {
  shake();
  const config::Entclass& p = player();
  std::int32_t x = p.xp + L::xstep(p.dir), y = p.yp + L::ystep(p.dir);
  // Only a cell on the map that keepstile does not protect becomes a door; otherwise the item has
  // no effect beyond the shake.
  if (inside(x, y) && !keepstile(World::at(x, y))) World::placetile(x, y, L::DOOR);
}

void lockdown() {
  tellplayer("Initiating Lockdown!", "player");
  shake();
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::at(x, y) == L::OPENDOOR) World::placetile(x, y, L::DOOR);
}

void icecube() {
  tellplayer("Swallowed Ice Cube!", "player");
  Game::icecube += 60;
}

bool isamachine(const std::string& type) {
  static const char* const machines[] = {"camera",         "sentinal",       "lasercamera",  "lasersentinal",
                                         "drone_light",    "drone_laser",    "tripwire_up",  "tripwire_down",
                                         "tripwire_left",  "tripwire_right", "laserwire_up", "laserwire_down",
                                         "laserwire_left", "laserwire_right"};
  return std::find(std::begin(machines), std::end(machines), type) != std::end(machines);
}

void signaljammer() {
  // The count is read once, so a record appended during the loop would not be visited.
  const std::int32_t count = Obj::nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    const config::Entclass& e = ent(i);
    if (e.active && e.rule == "enemy" && isamachine(e.type)) Game::stunenemy(i, Modern::LONGSTUNTIME);
  }
  flashandshake();
  tellplayer("Jamming Camera Signals!", "player");
  L::updatelighting();
}

void lightbulb() {
  // While darkroom is set, every turn ends with all cells unseen again, so the fog change below
  // would not last without this.
  modernversion::AIDirector::darkroom = false;
  L::setroomfog(1);
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) L::highlightpoint(x, y);
  Game::showmessage("LIGHT SWITCHED ON!", "good", 120);
}

void drill() {
  takeplace(player());
  L::drill(aheadx(1), aheady(1), Use::tdir);
}

void helixwing() {
  Modern::playeronstairs = true;
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "endgame";
}

void banana() {
  const config::Entclass& p = player();
  takeplace(p);
  // Turning the direction round makes aheadx(1) and aheady(1) name the cell behind the player.
  Use::tdir = Help::oppositedirection(p.dir);
  const std::int32_t count = Obj::nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    const config::Entclass& e = ent(i);
    // An enemy sharing the player's cell takes the banana itself: it is stunned and no peel is
    // placed. One that is already stunned is passed over, and the peel is dropped as usual.
    if (e.active && e.state != Game::STUNNED && e.rule == "enemy" && e.xp == Use::tx && e.yp == Use::ty) {
      Game::stunenemy(i, Modern::STANDARDSTUNTIME);
      return;
    }
  }
  std::int32_t x = aheadx(1), y = aheady(1);
  std::int32_t behind = World::at(x, y);
  // With a wall or a protected tile behind, the peel falls on the player's own cell instead. If
  // that tile is protected too, nothing is placed.
  if (behind == L::WALL || keepstile(behind)) {
    x = Use::tx;
    y = Use::ty;
    if (keepstile(World::at(x, y))) return;
  }
  if (inside(x, y)) World::placetile(x, y, L::BANANAPEEL);
}

// Line weapons: the cells ahead up to the first enemy or solid cell.

std::int32_t mapreach() { return std::max(World::mapwidth, World::mapheight); }

// The first enemy in line within reach, or -1; every cell looked at flashes.
std::int32_t firstenemyahead(std::int32_t reach) {
  // Starts at 1, so the user's own cell is never tested. With reach 5 and an enemy 3 cells ahead,
  // cells 1 to 3 flash and the search ends there.
  for (std::int32_t k = 1; k <= reach; ++k) {
    highlight(aheadx(k), aheady(k));
    std::int32_t found = Game::checkforenemy(aheadx(k), aheady(k));
    if (found >= 0) return found;
    // -2 marks a solid cell, which ends the line. It is turned into -1 so that callers only need
    // to test for an index of 0 or more.
    if (found == -2) return -1;
  }
  return -1;
}

void stun(std::int32_t enemy) {
  Game::stunenemy(enemy, Modern::STANDARDSTUNTIME);
  flashandshake();
}

void kill(std::int32_t enemy) {
  Game::killenemy(enemy);
  flashandshake();
}

void blowback(std::int32_t enemy) {
  stun(enemy);
  config::Entclass& e = ent(enemy);
  // Pushes the stunned enemy along the user's direction one cell at a time, moving it only after
  // the next cell proved empty. An enemy 3 cells ahead with a wall at 7 comes to rest at 6.
  for (std::int32_t x = e.xp + L::xstep(Use::tdir), y = e.yp + L::ystep(Use::tdir);
       inside(x, y) && Game::checkforentity(x, y) == -1; x += L::xstep(Use::tdir), y += L::ystep(Use::tdir)) {
    highlight(x, y);
    movetocell(e, x, y);
  }
}

struct Lineweapon {
  // 0: the map's larger side.
  std::int32_t reach;
  // Receives the index of the enemy that was hit, and is not called on a miss.
  std::function<void(std::int32_t)> onhit;
  // Alerts all enemies after the shot, whether or not it hit.
  bool alerts;
};

const std::unordered_map<std::string, Lineweapon>& lineweapons() {
  // Keys must be lower case, because itemname lower-cases the name before the lookup.
  static const std::unordered_map<std::string, Lineweapon> weapons{
      {"tazer", {TAZERREACH, stun, false}},
      {"pistol", {0, kill, true}},
      {"sniper rifle", {0, kill, false}},
      {"tranquilizer",
       {0,
        [](std::int32_t enemy) {
          // A robot still stops the shot, since firstenemyahead has already chosen it; it is just
          // not stunned, and an enemy behind it is not reached.
          if (!ent(enemy).isarobot) stun(enemy);
        },
        false}},
      {"leaf blower", {0, blowback, false}},
  };
  return weapons;
}

void fire(const Lineweapon& weapon) {
  std::int32_t enemy = firstenemyahead(weapon.reach > 0 ? weapon.reach : mapreach());
  if (enemy >= 0) weapon.onhit(enemy);
  if (weapon.alerts) Game::alertallenemies();
}

// Dashes.

// How far the player goes: k - 1 cells when the dash stopped at cell k.
void dashplayer(std::int32_t cells) {
  config::Entclass& p = player();
  if (cells > 0) movetocell(p, p.xp + L::xstep(Use::tdir, cells), p.yp + L::ystep(Use::tdir, cells));
}

void skateboard() {
  std::int32_t k = 1;
  for (;; ++k) {
    // The loop has no limit of its own: the -2 given for an off-map cell is what ends it, and it
    // also keeps the tile and entity queries on the map.
    Use::temp = inside(aheadx(k), aheady(k)) ? Game::checkforentity(aheadx(k), aheady(k)) : -2;
    if (Use::temp != -1) break;
    highlight(aheadx(k), aheady(k));
    debristofloor(aheadx(k), aheady(k));
  }
  // k is the first blocked cell, so a block at 4 moves the player 3 cells and a block at 1 moves
  // nobody.
  dashplayer(k - 1);
}

void sword() {
  std::int32_t k = 1;
  for (; k <= SWORDREACH; ++k) {
    // checkforenemy is used rather than checkforentity, so items and other characters do not end
    // the dash. Enemies do not either: each is killed and the loop goes on.
    Use::temp = inside(aheadx(k), aheady(k)) ? Game::checkforenemy(aheadx(k), aheady(k)) : -2;
    highlight(aheadx(k), aheady(k));
    if (inside(aheadx(k), aheady(k))) debristofloor(aheadx(k), aheady(k));
    if (Use::temp >= 0) kill(Use::temp);
    // Tested last, so the stopping cell is still highlighted and, when on the map, swept of
    // debris.
    if (Use::temp == -2) break;
  }
  // The dash lands before the obstacle, and back from any item, gem or character
  // standing there.
  std::int32_t land = std::min(k, SWORDREACH) - 1;
  while (land > 0 && Game::checkforentity(aheadx(land), aheady(land)) != -1) --land;
  // With a wall at k = 6, land starts at 5; an item on cell 5 moves it back to 4. At 0 the player
  // stays put.
  dashplayer(land);
}

// Area weapons: the 7 x 7 square without its corners.
void area(bool robots) {
  for (std::int32_t dy = -AREAREACH; dy <= AREAREACH; ++dy)
    for (std::int32_t dx = -AREAREACH; dx <= AREAREACH; ++dx) {
      // Drops three cells at each corner: offset (3,1) sums to 4 and stays, (3,2) sums to 5 and
      // goes. Of 49 cells 37 remain, the user's own among them.
      if (std::abs(dx) + std::abs(dy) >= AREADIAMOND) continue;
      highlight(Use::tx + dx, Use::ty + dy);
      std::int32_t enemy = Game::checkforenemy(Use::tx + dx, Use::ty + dy);
      // The flag must match exactly, so the emp blaster stuns only robots and the knockout gas
      // only enemies that are not robots.
      if (enemy >= 0 && ent(enemy).isarobot == robots) stun(enemy);
    }
}

void bomb() {
  L::explode(Use::tx, Use::ty, 3, false);
  Game::alertallenemies();
}

void error() {
  L::glitchexplode(Use::tx, Use::ty, 6, false);
  Game::alertallenemies();
}

// The cones start on the front cell and beside it.
template <class Cone>
void frontcone(const Cone& cone) {
  const std::int32_t fx = aheadx(1), fy = aheady(1);
  cone(fx, fy, Use::tdir, 4);
  // The side cones start left and right of the front cell but keep the user's direction, so all
  // three run parallel; they get 2 where the middle one gets 4.
  for (std::int32_t side : {Help::clockwise(Use::tdir), Help::anticlockwise(Use::tdir)})
    cone(fx + L::xstep(side), fy + L::ystep(side), Use::tdir, 2);
}

void fireextinguisher() {
  L::fireextinguisher(Use::tx, Use::ty, Use::tdir, 1);
  frontcone(L::fireextinguisher);
  L::supressfire();
  // Runs after the suppression, so clearfire is called only when no fire is left anywhere the
  // check looks.
  if (!L::checkforfire()) L::clearfire();
}

void matchstick() {
  flashandshake();
  frontcone(L::flamethrower);
  // Done after the cones, so whatever they lit on the user's own cell is put out. The inside test
  // comes first because ty indexes vmult.
  if (inside(Use::tx, Use::ty)) World::fire.set(Use::tx + World::vmult[Use::ty], 0);
}

// The 5 x 5 square around the cell, rows from the top.
template <class Act>
void landingsquare(std::int32_t x, std::int32_t y, const Act& act) {
  for (std::int32_t dy = -LANDINGREACH; dy <= LANDINGREACH; ++dy)
    for (std::int32_t dx = -LANDINGREACH; dx <= LANDINGREACH; ++dx) act(x + dx, y + dy);
}

// Both axes must differ by at least 4: from (10,10), (14,15) can pass but (20,12) cannot, since
// its rows are only 2 apart.
bool landingfits() {
  // A record already standing there would share its cell with the player.
  return World::at(Use::tx2, Use::ty2) == L::FLOOR && std::abs(Use::tx - Use::tx2) >= TELEPORTDISTANCE &&
         std::abs(Use::ty - Use::ty2) >= TELEPORTDISTANCE && Game::checkforentity(Use::tx2, Use::ty2) == -1;
}

void teleporter() {
  Modern::playerjustteleported = true;
  config::Entclass& p = player();
  Use::tx = p.xp;
  Use::ty = p.yp;
  Use::tx2 = -1;
  bool landed = false;
  for (std::int32_t tries = 0; tries < TELEPORTTRIES && !landed; ++tries) {
    Use::tx2 = Rand::pbelow(World::mapwidth + 1);
    Use::ty2 = Rand::pbelow(World::mapheight + 1);
    landed = landingfits();
  }
  if (landed) {
    // Enemies around the landing cell are stunned before the player arrives, without the flash and
    // shake that stun adds.
    landingsquare(Use::tx2, Use::ty2, [](std::int32_t x, std::int32_t y) {
      std::int32_t enemy = Game::checkforenemy(x, y);
      if (enemy >= 0) Game::stunenemy(enemy, Modern::STANDARDSTUNTIME);
    });
    movetocell(p, Use::tx2, Use::ty2);
  } else {
    // After 999 failed tries the player wanders from the present cell instead, and no enemy is
    // stunned.
    Obj::randomwalk(Obj::getplayer(), RANDOMWALKSTEPS);
  }
  // p is a reference to the player's record, so this reads the final cell whichever branch ran.
  landingsquare(p.xp, p.yp, highlight);
  L::updatelighting();
}

using Effect = void (*)();

const std::unordered_map<std::string, Effect>& useables() {
  static const std::unordered_map<std::string, Effect> effects{
      {"first aid kit", firstaidkit},
      {"cardboard box", cardboardbox},
      {"time stopper", timestopper},
      {"portable door", portabledoor},
      {"lockdown", lockdown},
      {"ice cube", icecube},
      {"signal jammer", signaljammer},
      {"lightbulb", lightbulb},
      {"drill", drill},
      {"helix wing", helixwing},
      {"banana", banana},
  };
  return effects;
}

const std::unordered_map<std::string, Effect>& gadgets() {
  static const std::unordered_map<std::string, Effect> effects{
      {"skateboard", skateboard},
      {"sword", sword},
      {"emp blaster", [] { area(true); }},
      {"knockout gas", [] { area(false); }},
      {"bomb", bomb},
      {"error", error},
      {"fire extinguisher", fireextinguisher},
      {"matchstick", matchstick},
      {"teleporter", teleporter},
  };
  return effects;
}

// The lower-cased name of a table item; empty for a number outside the table.
std::string itemname(std::int32_t item) { return vantor::S::lowercase(menuitem::record(item).name); }

}  // namespace

void Use::doitemaction(std::int32_t item) {
  auto effect = useables().find(itemname(item));
  // The player check protects the effects, which fetch the player's record without testing for
  // one.
  if (effect == useables().end() || Obj::getplayer() == -1) return;
  effect->second();
  vantor::Music::playsound(effect->first == "helix wing" ? "nextfloor" : "useitem");
}

void Use::usegadget(std::int32_t entity, std::int32_t item) {
  if (entity < 0 || entity >= Obj::nentity || Obj::getplayer() == -1) return;
  takeplace(ent(entity));
  // Happens before the name is looked up, so a name found in neither table ends the box too,
  // though it makes no sound.
  Game::cloaked = 0;
  const std::string name = itemname(item);
  if (auto weapon = lineweapons().find(name); weapon != lineweapons().end()) {
    fire(weapon->second);
  } else if (auto effect = gadgets().find(name); effect != gadgets().end()) {
    effect->second();
  } else {
    return;
  }
  vantor::Music::playsound("shoot");
}

}  // namespace gamecontrol
