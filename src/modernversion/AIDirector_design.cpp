// The run reset and the floor design table. Every draw comes from Rand in the order
// the rules below are listed, so a floor's seed fixes its design; changing the order
// of draws changes every seeded floor from that point on.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Enemy.h"
#include "modernversion/Item.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "modernversion/Weapon.h"
#include "vantor/Random.h"
#include "vantor/S.h"

namespace modernversion {

namespace {

using corvane::Rand;
using gamecontrol::Game;
using gamecontrol::Localworld;
using Names = std::vector<std::string_view>;

// Player health at which the design leans towards first aid.
constexpr std::int32_t LOWHEALTH = 1;
constexpr std::int32_t ENTRANCEGLYPH = 45;
constexpr std::int32_t STAIRSFOG = 44;
constexpr std::int32_t ROOFTOPSTAIRSFOG = 43;
// Every reinforcement cycle waits this long unless the alarm starts it.
constexpr std::int32_t REINFORCEMENTDELAY = 15;

// One draw below `below` gives a pick of `names`, a single name without a pick;
// a chance without a threshold is certain and draws only for its pick.
struct Chance {
  std::optional<double> below;
  Names names;
};

// The chances are tried in turn, each with a draw of its own, until one comes up.
struct Step {
  // A chance without a threshold ends the chain, so an entry placed after it would never be tried.
  std::vector<Chance> chain;
  bool onlyatlowhealth = false;
};

// The bonus items of a stretch of floors below a top floor, at most two a run.
struct Bonus {
  std::int32_t* given;
  // Here a pistol (counting 2) or a drill may open the count.
  std::int32_t openingfloor;
  // Here, with nothing given yet, a pick of `certain` ends the design.
  std::int32_t certainfloor = 0;
  Names certain{};
  Names rare{};
  Names common{};
  // At low health a first aid kit comes first here, bonus or not.
  std::int32_t firstaidfloor = 0;
  // At low health the common pick is a first aid kit here.
  std::int32_t lowhealthfloor = 0;
};

struct Reinforcement {
  std::string_view kind;
  std::int32_t time;
};

// One row of the table, for the floors from first to last inclusive. The rows name their fields in
// braces, which C++ accepts only in the order of declaration, so a field moved here must move in
// the rows as well.
struct Plan {
  std::int32_t first, last;
  Names blueprints{};
  Roomstyle style;
  bool roomlit = false;
  std::int32_t gems = 0, keys = 0;
  bool lockedexit = false;
  // One draw below 0.5 gives a key and a locked exit, else neither.
  bool keyordraw = false;
  std::vector<Reinforcement> reinforcements{};
  std::int32_t stairsfog = STAIRSFOG;
  Names enemies{};
  std::vector<Step> enemysteps{};
  std::vector<Step> itemsteps{};
  const Bonus* bonus = nullptr;
  // Five times: shuffled, and the last entry taken out.
  Names shop{};
};

// A shop list needs at least this many names, because stockshop takes one off its copy each round;
// floor 11 lists ten and leaves five.
constexpr std::int32_t SHOPITEMS = 5;

// Lists from here down are copied into later ones while the program starts, and objects of one
// source file are initialised in order of definition. A list must therefore stay above the tables
// that copy it, or they would read it before it is built.
const Names someenemy = {Enemy::GUARD, Enemy::DOG, Enemy::CAMERA};
const Names commonitem = {Weapon::PISTOL,    Weapon::LEAFBLOWER, Item::CARDBOARDBOX, Item::BANANAPEEL,
                          Item::FIRSTAIDKIT, Item::SIGNALJAMMER, Item::LIGHTBULB,    Item::DRILL,
                          Item::DRILL,       Item::BOMB};

const Bonus introbonus = {
    .given = &AIDirector::itemsgiven_intro,
    .openingfloor = 2,
    .certainfloor = 4,
    .certain = {Weapon::PISTOL, Weapon::LEAFBLOWER, Item::BANANAPEEL, Item::CARDBOARDBOX, Item::BOMB, Item::FIRSTAIDKIT,
                Item::SIGNALJAMMER, Item::LIGHTBULB, Item::DRILL, Weapon::SKATEBOARD},
    .rare = {Weapon::MATCHSTICK, Weapon::SWORD, Item::TIMESTOPPER, Weapon::SKATEBOARD, Weapon::TELEPORTER},
    .common = commonitem,
    .firstaidfloor = 4,
};

// No certainfloor is set, and its default 0 matches none of the floors 6 to 9, so unlike the intro
// stretch this one can end with no bonus.
const Bonus highbonus = {
    .given = &AIDirector::itemsgiven_high,
    .openingfloor = 6,
    .rare = {Weapon::MATCHSTICK, Weapon::SWORD, Item::TIMESTOPPER},
    .common = commonitem,
    .lowhealthfloor = 9,
};

// Each step adds one enemy at most, so a floor gains up to two. With even draws the second chance
// of the last step comes up in 0.8 * 0.05 = 0.04 of cases, as it is tried only after the first
// fails.
const std::vector<Step> intropatrols = {
    {{{0.2, someenemy}}},
    {{{0.2, someenemy}, {0.05, {Enemy::ROBOT, Enemy::CAMERA}}}},
};
const std::vector<Step> highpatrols = {
    {{{0.2, someenemy}}},
    {{{0.2, {Enemy::LASERGUARD, Enemy::LASERCAMERA, Enemy::LASERGUARD}}, {0.05, {Enemy::ROBOT}}}},
};
const std::vector<Step> robotsmallitems = {
    {{{0.2,
       {Weapon::LEAFBLOWER, Weapon::SKATEBOARD, Item::DRILL, Weapon::SKATEBOARD, Item::LIGHTBULB, Item::LIGHTBULB}}}},
    {{{0.2, {Item::LIGHTBULB, Item::SIGNALJAMMER, Weapon::SWORD}}}},
};

std::vector<Step> robotlargeitems() {
  std::vector<Step> steps = robotsmallitems;
  steps.push_back({{{0.2, {Item::FIRSTAIDKIT}}}, true});
  return steps;
}

const std::vector<Reinforcement> guards = {{Enemy::GUARD, 60}};
const std::vector<Reinforcement> highguards = {{Enemy::GUARD, 50}, {Enemy::LASERGUARD, 60}};
const std::vector<Reinforcement> rooks = {{Enemy::ROOK, 50}, {Enemy::ROBOT, 50}};

// The floors below the second top floor differ only in their blueprints.
Plan highfloors(std::int32_t first, std::int32_t last, Names blueprints) {
  // Runs while plans is being built, so highguards and highpatrols must be defined before that
  // table. The bonus is shared by address, which gives floors 6 to 9 one count.
  return {.first = first,
          .last = last,
          .blueprints = std::move(blueprints),
          .style = Roomstyle::high,
          .gems = 1,
          .keys = 1,
          .lockedexit = true,
          .reinforcements = highguards,
          .enemies = {Enemy::GUARD, Enemy::GUARD, Enemy::LASERCAMERA},
          .enemysteps = highpatrols,
          .bonus = &highbonus};
}

// The range from 0 to -1 is empty, so no search matches this row; planof hands it out for a floor
// outside the table.
const Plan unknownfloor = {.first = 0, .last = -1, .style = Roomstyle::error, .reinforcements = guards};

// Ranges must not overlap, since planof takes the first row that fits and would pass over a later
// one. Together they cover floors 1 to 16.
const std::vector<Plan> plans = {
    {.first = 1,
     .last = 1,
     .blueprints = {"intro_firstfloor"},
     .style = Roomstyle::intro,
     .roomlit = true,
     .gems = 1,
     .keys = 1,
     .lockedexit = true,
     .reinforcements = guards,
     .enemies = {Enemy::GUARD, Enemy::CAMERA},
     .enemysteps = {{{{0.2, someenemy}}}},
     .itemsteps = {{{{std::nullopt, {Item::LIGHTBULB, Item::SIGNALJAMMER, Item::BANANAPEEL}}}}}},
    {.first = 2,
     .last = 4,
     .blueprints = {"intro_small", "intro_small2", "intro_small3"},
     .style = Roomstyle::intro,
     .gems = 1,
     .keyordraw = true,
     .reinforcements = guards,
     .enemies = {Enemy::GUARD, Enemy::GUARD, Enemy::CAMERA},
     .enemysteps = intropatrols,
     .bonus = &introbonus},
    {.first = 5,
     .last = 5,
     .blueprints = {"intro_topfloor"},
     .style = Roomstyle::intro,
     .reinforcements = {{Enemy::GUARD, 60}, {Enemy::GUARD, 60}, {Enemy::ROBOT, 60}}},
    highfloors(6, 7, {"high_medium1", "high_medium2", "high_medium3"}),
    highfloors(8, 9, {"high_big3"}),
    {.first = 10,
     .last = 10,
     .blueprints = {"high_topfloor"},
     .style = Roomstyle::high,
     .reinforcements = {{Enemy::ROBOT, 240}}},
    {.first = 11,
     .last = 11,
     .blueprints = {"floor11"},
     .style = Roomstyle::shopkeeper,
     .roomlit = true,
     .shop = {Weapon::PISTOL, Weapon::LEAFBLOWER, Weapon::SKATEBOARD, Item::BANANAPEEL, Item::FIRSTAIDKIT,
              Item::FIRSTAIDKIT, Item::SIGNALJAMMER, Item::LIGHTBULB, Item::DRILL, Weapon::TELEPORTER}},
    {.first = 12,
     .last = 12,
     .blueprints = {"robot_firstfloor"},
     .style = Roomstyle::robot,
     .gems = 1,
     .reinforcements = rooks,
     .enemies = {Enemy::ROOK, Enemy::ROBOT},
     .enemysteps = {{{{0.2, {Enemy::LASERCAMERA, Enemy::CAMERA, Enemy::GUARD}}}}},
     .itemsteps = {{{{0.5, {Weapon::SKATEBOARD, Weapon::PISTOL}},
                     {std::nullopt,
                      {Weapon::LEAFBLOWER, Weapon::SKATEBOARD, Item::DRILL, Weapon::PISTOL, Item::LIGHTBULB,
                       Item::LIGHTBULB}}}},
                   {{{0.2, {Item::LIGHTBULB, Item::SIGNALJAMMER, Weapon::SWORD, Item::BANANAPEEL}}}}}},
    {.first = 13,
     .last = 13,
     .blueprints = {"robot_small"},
     .style = Roomstyle::robot,
     .gems = 1,
     .reinforcements = rooks,
     .enemies = {Enemy::ROOK, Enemy::ROBOT, Enemy::ROOK},
     .enemysteps = {{{{0.2, {Enemy::LASERCAMERA, Enemy::CAMERA, Enemy::GUARD, Enemy::ROOK}}}}},
     .itemsteps = robotsmallitems},
    {.first = 14,
     .last = 14,
     .blueprints = {"robot_large"},
     .style = Roomstyle::robot,
     .gems = 1,
     .reinforcements = rooks,
     .enemies = {Enemy::ROOK, Enemy::ROBOT, Enemy::ROOK, Enemy::LASERGUARD, Enemy::LASERGUARD, Enemy::LASERCAMERA,
                 Enemy::LASERCAMERA},
     .enemysteps = {{{{0.2, {Enemy::LASERCAMERA, Enemy::CAMERA, Enemy::LASERCAMERA, Enemy::ROOK}}}}},
     .itemsteps = robotlargeitems()},
    {.first = 15,
     .last = 15,
     .blueprints = {"robot_topfloor"},
     .style = Roomstyle::robot,
     .gems = 2,
     .keys = 1,
     .reinforcements = {{Enemy::TERMINATOR, 220}}},
    {.first = 16,
     .last = 16,
     .blueprints = {"rooftop"},
     .style = Roomstyle::rooftop,
     .roomlit = true,
     .reinforcements = {{Enemy::TERMINATOR, 200}},
     .stairsfog = ROOFTOPSTAIRSFOG},
};

const Plan& planof(std::int32_t floor) {
  auto found = std::find_if(plans.begin(), plans.end(),
                            [floor](const Plan& plan) { return floor >= plan.first && floor <= plan.last; });
  return found == plans.end() ? unknownfloor : *found;
}

bool lowhealth() { return Game::health <= LOWHEALTH; }

void append(vantor::Growable<std::string>& list, std::string_view name) { list.push(std::string(name)); }

// Growing a one-name list to two adds a draw and so shifts the draws that follow it under the same
// seed.
std::string_view pick(const Names& names) { return names.size() == 1 ? names.front() : Rand::ppick(names); }

// Adds at most one name for each step. On floor 12 a first draw of 0.7 misses the 0.5 chance, and
// the next one, having no threshold, goes straight to its pick.
void runsteps(const std::vector<Step>& steps, vantor::Growable<std::string>& list) {
  for (const Step& step : steps) {
    if (step.onlyatlowhealth && !lowhealth()) continue;
    for (const Chance& chance : step.chain)
      if (!chance.below || Rand::prandom() < *chance.below) {
        append(list, pick(chance.names));
        break;
      }
  }
}

// Raises the run's count through the reference as it appends. On floor 2 with a count of 0, a miss
// on both the rare and the occasional draw may still lead to the opening pistol; the count is then
// 2, and floors 3 and 4 add no counted bonus.
void givebonus(const Bonus& bonus, std::int32_t floor) {
  auto& items = AIDirector::itemlist;
  std::int32_t& given = *bonus.given;
  if (floor == bonus.firstaidfloor && lowhealth()) append(items, Item::FIRSTAIDKIT);
  if (given == 0 && floor == bonus.certainfloor) {
    append(items, pick(bonus.certain));
    ++given;
    return;
  }
  if (given >= 2) return;
  if (Rand::prare()) {
    append(items, pick(bonus.rare));
    ++given;
  } else if (Rand::poccasional()) {
    append(items, floor == bonus.lowhealthfloor && lowhealth() ? Item::FIRSTAIDKIT : pick(bonus.common));
    ++given;
  }
  // The tests run left to right, so the extra occasional draw is made only on the opening floor
  // while the count is still 0; an item given just above rules it out.
  if (given != 0 || floor != bonus.openingfloor || !Rand::poccasional()) return;
  if (Rand::pbool()) {
    append(items, Weapon::PISTOL);
    given += 2;
  } else {
    append(items, Item::DRILL);
    ++given;
  }
}

// Draws from a copy because the table is constant. Taking the last entry out keeps it from coming
// twice, yet a name listed twice can: floor 11 may stock two first aid kits.
void stockshop(const Names& shop) {
  if (shop.empty()) return;
  std::vector<std::string_view> pool = shop;
  for (std::int32_t i = 0; i < SHOPITEMS; ++i) {
    Rand::pshuffle(pool);
    append(AIDirector::itemlist, pool.back());
    pool.pop_back();
  }
}

}  // namespace

// Clears the run's counters, including both bonus counts, and puts the floor back to 1, but
// designs nothing itself: designfloor must follow to fill the lists. The highest floor reached is
// kept; only its new-record mark is cleared.
void AIDirector::restart() {
  itemsgiven_intro = itemsgiven_high = 0;
  donethedoorjoke = placedfirstshopkeeper = placedsecondshopkeeper = placedthirdshopkeeper = false;
  startingitems = {};
  Modern::keygemratelevel = 0;
  Modern::newrecord = false;
  outside = glitchmode = false;
  onthisrun_keys = onthisrun_keysused = onthisrun_gems = onthisrun_items = 0;
  onthisrun_treasurelist = {};
  givestartingitems();
  floor = 1;
}

// Keys and gems raise counters and take no slot; other names fill the inventory from slot 0,
// overwriting what is there. With key, pistol, gem, drill, the pistol lands in slot 0 and the
// drill in slot 1.
void AIDirector::givestartingitems() {
  std::int32_t slot = 0;
  for (const std::string& name : startingitems) {
    const std::string lower = vantor::S::lowercase(name);
    if (lower == "key") {
      ++Game::keys;
    } else if (lower == "gem") {
      ++Game::cash;
    } else {
      // A name the table lacks gets record 0 here, so it still takes a slot under its own name.
      const auto& record = Itemstats::get(name);
      Modern::inventory.set(slot, name);
      if (record.hasmultipleshots) Modern::inventory_num.set(slot, record.typical);
      ++slot;
    }
  }
}

// Needs floor set beforehand and replaces the design of the floor before. Weapon names go into
// itemlist with the items; weaponlist is only emptied.
void AIDirector::designfloor() {
  darkroom = false;
  blueprint = {};
  enemylist = {};
  weaponlist = {};
  itemlist = {};
  auto& entrancelook = Localworld::worldblock.ref(Localworld::ENTRANCE);
  entrancelook.charcode_lit = entrancelook.charcode_fog = ENTRANCEGLYPH;
  if (floor > Modern::highestfloor) {
    Modern::highestfloor = floor;
    Modern::newrecord = true;
  }

  const Plan& plan = planof(floor);
  style = plan.style;
  roomlit = plan.roomlit;
  for (std::string_view name : plan.blueprints) append(blueprint, name);
  // Written on every floor because the tile record is shared: the rooftop's value would otherwise
  // stay for the floors designed after it.
  Localworld::worldblock.ref(Localworld::STAIRS).charcode_fog = plan.stairsfog;
  reinforcements = {};
  reinforcementtime = {};
  // The two lists run in step, each kind sharing its index with its time. On floor 6 guard and 50
  // stand at 0, laserguard and 60 at 1.
  for (const Reinforcement& wave : plan.reinforcements) {
    append(reinforcements, wave.kind);
    reinforcementtime.push(wave.time);
  }
  reinforcementdelay = REINFORCEMENTDELAY;
  gems = plan.gems;
  keys = plan.keys;
  lockedexit = plan.lockedexit;
  if (plan.keyordraw) {
    lockedexit = Rand::pbool();
    keys = lockedexit ? 1 : 0;
  }
  for (std::string_view name : plan.enemies) append(enemylist, name);
  runsteps(plan.enemysteps, enemylist);
  runsteps(plan.itemsteps, itemlist);
  if (plan.bonus) givebonus(*plan.bonus, floor);
  stockshop(plan.shop);

  // Comes last to override the plan's style, and draws from Random instead of Rand, so glitch mode
  // leaves the seeded sequence as it was.
  if (glitchmode) style = vantor::Random::pick(GLITCHSTYLES);
}

}  // namespace modernversion
