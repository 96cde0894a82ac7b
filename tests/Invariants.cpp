#include "Invariants.h"

#include <cstdlib>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Script.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

namespace invariants {

namespace {

using corvane::Obj;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Modern;

constexpr std::int32_t FIRSTFLOOR = 1;

std::string cell(std::int32_t x, std::int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string named(const std::vector<Record>& records, std::size_t i) {
  const Record& r = records[i];
  return std::to_string(i) + " (" + r.rule + " " + r.type + ") at " + cell(r.xp, r.yp);
}

bool samecell(const Record& a, const Record& b) { return a.xp == b.xp && a.yp == b.yp; }

// The same record in the slot across the update: a slot emptied and filled again
// with another kind in the same update holds a new record.
bool samerecord(const Moment& before, const Moment& after, std::size_t i) {
  if (i >= before.records.size() || i >= after.records.size()) return false;
  const Record &was = before.records[i], &is = after.records[i];
  return was.active && is.active && was.rule == is.rule && was.type == is.type;
}

bool moved(const Moment& before, const Moment& after, std::size_t i) {
  return samerecord(before, after, i) && !samecell(before.records[i], after.records[i]);
}

bool playing(const Moment& m) { return m.gamestate == Game::GAMEMODE; }

// The update built a floor or a screen, which places every record anew: a closing
// ran its action, or the player stepped onto the next outside screen.
bool built(const Moment& before, const Moment& after) {
  return (before.closing > 0 && after.closing <= 0) || before.worldx != after.worldx ||
         before.worldy != after.worldy || before.gamestate != after.gamestate;
}

bool isentrance(const Record& r) { return World::at(r.xp, r.yp) == Localworld::ENTRANCE; }

// A wave comes in on the entrance whoever stands there: an enemy on the entrance
// that was not in its slot before, or came from further than one step away.
bool waveon(const Moment& before, const Moment& after, const Record& where) {
  if (!isentrance(where)) return false;
  for (std::size_t i = 0; i < after.records.size(); ++i) {
    const Record& r = after.records[i];
    if (!r.active || r.rule != "enemy" || !samecell(r, where)) continue;
    if (!samerecord(before, after, i)) return true;
    const Record& was = before.records[i];
    if (std::abs(was.xp - r.xp) + std::abs(was.yp - r.yp) > 1) return true;
  }
  return false;
}

// An enemy that stopped being stunned during the update.
bool woke(const Moment& before, const Moment& after, std::size_t i) {
  return samerecord(before, after, i) && before.records[i].state == Game::STUNNED &&
         after.records[i].state != Game::STUNNED;
}

bool glitching(const Moment& before) { return before.glitchmode && !before.outside; }

// The glitch of a tower floor trades two records' cells wherever they are.
bool tradedbyglitch(const Moment& before, const Moment& after, std::size_t m) {
  if (!glitching(before)) return false;
  for (std::size_t n = 0; n < after.records.size(); ++n)
    if (n != m && moved(before, after, n) && samecell(after.records[n], before.records[m]) &&
        samecell(after.records[m], before.records[n]))
      return true;
  return false;
}

// Besides trading cells, the glitch turns a column with every record in it, so
// records that shared a cell go on sharing it.
bool movedbyglitch(const Moment& before, const Moment& after, std::size_t m, std::size_t j) {
  if (!glitching(before)) return false;
  if (moved(before, after, j) && samecell(before.records[j], before.records[m])) return true;
  return tradedbyglitch(before, after, m);
}

// While time is stopped only the player moves, and the records it passes stay
// where they stood, so the player may end on a taken cell; nobody else may.
bool steppedinstoppedtime(const Moment& before, const Moment& after, const Record& mover) {
  return (before.timestop > 0 || after.timestop > 0) && mover.rule == "player";
}

// No record moves onto a cell where an active collidable record stands. Records
// share cells when placed: when a floor or screen is built, when a wave comes in on
// an occupied entrance, when an enemy wakes under a record that stepped onto it
// while it lay stunned (the end of turn holds it only under the player, and only
// once the countdown has not already woken it), and when the player steps while
// time is stopped. The glitch of a tower floor moves records with no regard to who
// stands where.
std::string moversfindfreecells(const Moment& before, const Moment& after) {
  if (!playing(before) || !playing(after) || built(before, after)) return {};
  for (std::size_t m = 0; m < after.records.size(); ++m) {
    if (!moved(before, after, m)) continue;
    const Record& mover = after.records[m];
    if (steppedinstoppedtime(before, after, mover)) continue;
    for (std::size_t j = 0; j < after.records.size(); ++j) {
      const Record& other = after.records[j];
      if (j == m || !other.active || !other.collidable || !samecell(mover, other)) continue;
      if (woke(before, after, j) || waveon(before, after, mover) || movedbyglitch(before, after, m, j)) continue;
      return "record " + named(after.records, m) + " moved from " +
             cell(before.records[m].xp, before.records[m].yp) + " onto record " + named(after.records, j);
    }
  }
  return {};
}

// One step past an edge of the map: where a walk off the map ends.
bool justpastanedge(const Record& r) {
  const bool xin = r.xp >= 0 && r.xp < World::mapwidth, yin = r.yp >= 0 && r.yp < World::mapheight;
  const bool xpast = r.xp == -1 || r.xp == World::mapwidth, ypast = r.yp == -1 || r.yp == World::mapheight;
  return (xpast && yin) || (ypast && xin);
}

// The player stays where its step off the map took it until its turn ends: while
// the step slides, then on an outside screen the next screen comes at once, and in
// the tower the closing that leads to the fall runs (R may turn that closing into a
// restart).
bool walkingoff(const Moment& after, const Record& player) {
  if (!justpastanedge(player)) return false;
  if (after.turn == "animatemove" || after.turn == "endofturn") return true;
  return !after.outside && after.closing > 0 &&
         (after.closingaction == "leftmap" || after.closingaction == "restart");
}

// A cell off the map is free to every mover, so an enemy beside an opening in the
// map's edge walks out through it and on beyond, one step a turn: over an outside
// screen's open edge, or through a hole a drill or a blast made in the tower's outer
// wall. The glitch of a tower floor may trade another record onto its cell. Whatever
// stands off the map stays there until the floor or screen is left.
bool wentoffbyitself(const Moment& before, const Moment& after, std::size_t i) {
  if (built(before, after) || !samerecord(before, after, i)) return false;
  const Record &was = before.records[i], &is = after.records[i];
  const std::int32_t steps = std::abs(was.xp - is.xp) + std::abs(was.yp - is.yp);
  return steps == 0 || (steps == 1 && is.rule == "enemy") || tradedbyglitch(before, after, i);
}

// Every active record stands on the map in play, except the player walking off it
// and what went off it by itself.
std::string recordsstayonthemap(const Moment& before, const Moment& after) {
  if (!playing(after)) return {};
  for (std::size_t i = 0; i < after.records.size(); ++i) {
    const Record& r = after.records[i];
    if (!r.active || World::inmap(r.xp, r.yp)) continue;
    if (r.rule == "player" ? walkingoff(after, r) : wentoffbyitself(before, after, i)) continue;
    return "record " + named(after.records, i) + " is off the " + std::to_string(World::mapwidth) + " x " +
           std::to_string(World::mapheight) + " map";
  }
  return {};
}

// The play input runs in the next update: in play, no pop-up, script or text box,
// no closing, and the player alive.
bool playinputruns(const Moment& m) {
  return playing(m) && !Modern::popupwindow && !gamecontrol::Script::running && gamecontrol::Menu::textmode == 0 &&
         m.closing <= 0 && m.health >= 1;
}

// The stairs only make the player safe while their closing runs.
std::string offthestairswhileplaying(const Moment&, const Moment& after) {
  if (!playinputruns(after) || !Modern::playeronstairs) return {};
  return "the player is on the stairs on floor " + std::to_string(AIDirector::floor) + ", and the play input runs";
}

std::string healthistheplayers(const Moment&, const Moment& after) {
  const std::int32_t p = Obj::getplayer();
  if (p < 0 || corvane::ent(p).health == after.health) return {};
  return "the run's health is " + std::to_string(after.health) + ", the player record's " +
         std::to_string(corvane::ent(p).health);
}

// Once health is gone only R starts anything again.
std::string noturnoncedead(const Moment& before, const Moment& after) {
  if (before.health > 0 || after.health > 0 || before.turn != "playermove" || after.turn == "playermove") return {};
  return "a turn started (\"" + after.turn + "\") at health " + std::to_string(after.health);
}

// The usable slots and one drop entry, which holds an item only while the player
// chooses what to give up. The lists are made when the first run starts.
std::string inventoryhasitsslots(const Moment&, const Moment& after) {
  const std::int32_t entries = Modern::inventory.length();
  if (entries == 0 && after.gamestate == Game::TITLEMODE) return {};
  if (entries != Modern::inventoryslots + 1 || Modern::inventory_num.length() != entries)
    return std::to_string(entries) + " names and " + std::to_string(Modern::inventory_num.length()) + " counts for " +
           std::to_string(Modern::inventoryslots) + " slots";
  const std::string held = Modern::inventory[Modern::inventoryslots];
  if (held.empty() || (Modern::popupwindow && Modern::popupmode == "newitem_drop")) return {};
  return "the drop entry holds \"" + held + "\" with no choice of what to drop open";
}

std::string keysandgemsnotnegative(const Moment&, const Moment&) {
  if (Game::keys >= 0 && Game::cash >= 0) return {};
  return std::to_string(Game::keys) + " keys, " + std::to_string(Game::cash) + " gems";
}

// Inside the tower the floor is one of its sixteen, except 0 while the screen
// closes after stairs taken on an outside screen (R may turn that closing into a
// restart).
std::string floorisatowerfloor(const Moment&, const Moment& after) {
  const std::int32_t floor = AIDirector::floor;
  if (after.outside || (floor >= FIRSTFLOOR && floor <= Modern::ROOFTOP)) return {};
  if (floor == 0 && after.closing > 0 && Modern::playeronstairs) return {};
  return "floor " + std::to_string(floor) + " inside the tower";
}

// Glitch mode starts only with stairs taken on an outside screen other than the
// tower's, and is never on outside.
std::string glitchonlybytheoutsidestairs(const Moment& before, const Moment& after) {
  if (after.glitchmode && after.outside) return "glitch mode on outside, on screen " + cell(after.worldx, after.worldy);
  if (before.glitchmode || !after.glitchmode) return {};
  const bool farstairs = before.outside && !after.outside &&
                         (before.worldx != Modern::TOWERSCREEN || before.worldy != Modern::TOWERSCREEN);
  if (farstairs) return {};
  return std::string("glitch mode started ") + (before.outside ? "on the tower's screen" : "inside the tower") +
         " on floor " + std::to_string(AIDirector::floor);
}

}  // namespace

Moment Moment::now() {
  Moment m;
  m.records.reserve(static_cast<std::size_t>(Obj::nentity));
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& e = corvane::ent(i);
    m.records.push_back({e.active, e.collidable, e.rule, e.type, e.xp, e.yp, e.state});
  }
  m.gamestate = Game::gamestate;
  m.health = Game::health;
  m.timestop = Game::timestop;
  m.turn = Game::turn;
  m.closing = Modern::endlevelanimationstate;
  m.closingaction = Modern::endlevelanimationaction;
  m.worldx = Modern::worldx;
  m.worldy = Modern::worldy;
  m.outside = AIDirector::outside;
  m.glitchmode = AIDirector::glitchmode;
  return m;
}

const std::vector<Invariant>& all() {
  static const std::vector<Invariant> rules{
      {"movers find free cells", moversfindfreecells},
      {"records stay on the map", recordsstayonthemap},
      {"off the stairs while playing", offthestairswhileplaying},
      {"health is the player's", healthistheplayers},
      {"no turn once dead", noturnoncedead},
      {"inventory has its slots", inventoryhasitsslots},
      {"keys and gems not negative", keysandgemsnotnegative},
      {"floor is a tower floor", floorisatowerfloor},
      {"glitch only by the outside stairs", glitchonlybytheoutsidestairs},
  };
  return rules;
}

void Watch::rebase() { base = Moment::now(); }

std::optional<Breach> Watch::check() {
  Moment now = Moment::now();
  std::optional<Breach> breach;
  for (const Invariant& rule : all()) {
    std::string detail = rule.broken(base, now);
    if (detail.empty()) continue;
    breach = Breach{rule.name, std::move(detail)};
    break;
  }
  base = std::move(now);
  return breach;
}

}  // namespace invariants
