/*
 * Checks floor design, restarting a run and the starting items, all of which work through static
 * state of AIDirector, Game and Modern. Because that state outlives a call, a test sets the inputs
 * it depends on first and then reads the results back from the same statics. The table of designs
 * feeds fixed draws through a Scriptedrand, so it pins the order and number of draws as well as
 * the outcome. The final test instead uses the real generator for a climb of sixteen floors and
 * compares the resulting text with a stored one.
 */
#include "modernversion/AIDirector.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "support/Golden.h"
#include "support/Seams.h"
#include "vantor/Random.h"

namespace {

using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Modern;
using modernversion::Roomstyle;
using Names = std::vector<std::string>;

Names names(const vantor::Growable<std::string>& list) { return list.vec(); }

// n draws running through multiples of step/modulus: a fixed, varied script.
std::vector<double> cycle(int step, int modulus, int n) {
  std::vector<double> draws;
  // The remainder keeps a draw below 1: cycle(2, 13, 40) starts 0, 2/13, 4/13 and after 12/13 goes
  // on with 1/13.
  for (int k = 0; k < n; ++k) draws.push_back(static_cast<double>(k * step % modulus) / modulus);
  return draws;
}

// Bonus items given in the run so far: below floor 5, and from floor 6 to 9.
struct Given {
  std::int32_t intro, high;
  bool operator==(const Given&) const = default;
};

struct Design {
  const char* name;
  std::int32_t floor, health;
  Given before;
  // Every draw the design takes, no more.
  std::vector<double> draws;
  // Kept apart from lockedexit because the two can differ: floor 15 has a key and an open exit. On
  // floors 2 to 4 the first draw settles both, 0.49 giving a key and a locked exit and 0.5
  // neither.
  std::int32_t keys;
  bool lockedexit;
  Names enemies, items;
  // The counts can rise by more than the items handed out: an opening pistol takes intro from 0 to
  // 2, an opening drill from 0 to 1, and the certain pick of a pistol on floor 4 also only to 1.
  Given after;
};

// The enemies a floor starts with before extras are appended: patrol on floors 2 to 4, highpatrol
// on 6 to 9, robotpatrol on 14.
const Names patrol = {"guard", "guard", "camera"}, highpatrol = {"guard", "guard", "lasercamera"},
            robotpatrol = {"rook", "robot", "rook", "laserguard", "laserguard", "lasercamera", "lasercamera"};

// clang-format off
const Design designs[] = {
    {"floor 1 with an extra enemy", 1, 3, {0, 0}, {0.1, 0.5, 0.9}, 1, true,
     {"guard", "camera", "dog"}, {"banana"}, {0, 0}},
    {"floor 2 locked, nothing extra", 2, 3, {0, 0}, {0.3, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}, 1, true,
     patrol, {}, {0, 0}},
    {"floor 2 open, opening pistol", 2, 3, {0, 0}, {0.7, 0.9, 0.9, 0.9, 0.9, 0.9, 0.1, 0.4}, 0, false,
     patrol, {"pistol"}, {2, 0}},
    {"floor 2 opening drill", 2, 3, {0, 0}, {0.49, 0.9, 0.9, 0.9, 0.9, 0.9, 0.1, 0.5}, 1, true,
     patrol, {"drill"}, {1, 0}},
    {"floor 3 both enemy steps, a robot or camera", 3, 3, {0, 0}, {0.5, 0.1, 0.0, 0.5, 0.01, 0.6, 0.9, 0.9}, 0, false,
     {"guard", "guard", "camera", "guard", "camera"}, {}, {0, 0}},
    {"floor 3 second enemy step from the first list", 3, 3, {0, 0}, {0.2, 0.9, 0.19, 0.99, 0.04, 0.99}, 1, true,
     {"guard", "guard", "camera", "camera"}, {"teleporter"}, {1, 0}},
    {"floor 4 at health 1: first aid kit, then the certain pick", 4, 1, {0, 0}, {0.3, 0.9, 0.9, 0.9, 0.55}, 1, true,
     patrol, {"first aid kit", "first aid kit"}, {1, 0}},
    {"floor 4 certain pick", 4, 3, {0, 0}, {0.3, 0.9, 0.9, 0.9, 0.0}, 1, true,
     patrol, {"pistol"}, {1, 0}},
    {"floor 3 after a pistol", 3, 3, {2, 0}, {0.3, 0.9, 0.9, 0.9}, 1, true,
     patrol, {}, {2, 0}},
    {"floor 4 after a pistol", 4, 3, {2, 0}, {0.3, 0.9, 0.9, 0.9}, 1, true,
     patrol, {}, {2, 0}},
    {"floor 4 after a pistol at health 1", 4, 1, {2, 0}, {0.3, 0.9, 0.9, 0.9}, 1, true,
     patrol, {"first aid kit"}, {2, 0}},
    {"floor 4 common bonus after one", 4, 3, {1, 0}, {0.3, 0.9, 0.9, 0.9, 0.5, 0.1, 0.85}, 1, true,
     patrol, {"drill"}, {2, 0}},
    {"floor 6 common bonus", 6, 3, {0, 0}, {0.9, 0.9, 0.9, 0.5, 0.1, 0.0}, 1, true,
     highpatrol, {"pistol"}, {0, 1}},
    {"floor 6 opening pistol", 6, 3, {0, 0}, {0.9, 0.9, 0.9, 0.9, 0.9, 0.1, 0.2}, 1, true,
     highpatrol, {"pistol"}, {0, 2}},
    {"floor 7 robot without a pick, rare bonus", 7, 3, {0, 1}, {0.9, 0.5, 0.01, 0.04, 0.7}, 1, true,
     {"guard", "guard", "lasercamera", "robot"}, {"time stopper"}, {0, 2}},
    {"floor 8 laser enemy and a guard", 8, 3, {0, 0}, {0.1, 0.0, 0.1, 0.5, 0.9, 0.9}, 1, true,
     {"guard", "guard", "lasercamera", "guard", "lasercamera"}, {}, {0, 0}},
    {"floor 9 at health 1", 9, 1, {0, 0}, {0.9, 0.9, 0.9, 0.5, 0.1}, 1, true,
     highpatrol, {"first aid kit"}, {0, 1}},
    {"floor 9 at health 2", 9, 2, {0, 0}, {0.9, 0.9, 0.9, 0.5, 0.1, 0.0}, 1, true,
     highpatrol, {"pistol"}, {0, 1}},
    {"floor 9 after two bonuses", 9, 1, {0, 2}, {0.9, 0.9, 0.9}, 1, true,
     highpatrol, {}, {0, 2}},
    {"floor 11 five pool entries", 11, 3, {0, 0}, cycle(2, 13, 40), 0, false,
     {}, {"first aid kit", "teleporter", "first aid kit", "lightbulb", "pistol"}, {0, 0}},
    {"floor 12 the wide pick", 12, 3, {0, 0}, {0.9, 0.7, 0.5, 0.1, 0.99}, 0, false,
     {"rook", "robot"}, {"pistol", "banana"}, {0, 0}},
    {"floor 12 the narrow pick and an enemy", 12, 3, {0, 0}, {0.1, 0.0, 0.49, 0.99, 0.2}, 0, false,
     {"rook", "robot", "lasercamera"}, {"pistol"}, {0, 0}},
    {"floor 13 both item steps", 13, 3, {0, 0}, {0.1, 0.8, 0.1, 0.0, 0.1, 0.99}, 0, false,
     {"rook", "robot", "rook", "rook"}, {"leaf blower", "sword"}, {0, 0}},
    {"floor 14 at health 1", 14, 1, {0, 0}, {0.9, 0.9, 0.9, 0.1}, 0, false,
     robotpatrol, {"first aid kit"}, {0, 0}},
    {"floor 14 at health 3", 14, 3, {0, 0}, {0.9, 0.9, 0.9}, 0, false,
     robotpatrol, {}, {0, 0}},
    {"floor 5", 5, 1, {0, 0}, {}, 0, false, {}, {}, {0, 0}},
    {"floor 10", 10, 1, {0, 0}, {}, 0, false, {}, {}, {0, 0}},
    {"floor 15", 15, 1, {0, 0}, {}, 1, false, {}, {}, {0, 0}},
    {"floor 16", 16, 1, {0, 0}, {}, 0, false, {}, {}, {0, 0}},
    {"floor 17", 17, 1, {0, 0}, {}, 0, false, {}, {}, {0, 0}},
};
// clang-format on

TEST(AIDirector, DesignsFloorsFromTheirDrawsInOrder) {
  Localworld::init();
  for (const Design& d : designs) {
    SCOPED_TRACE(d.name);
    // These statics still hold the previous row's results, so all four inputs are set again for
    // each row.
    AIDirector::floor = d.floor;
    // Health can change how many draws are taken: on floor 9 health 1 gives a first aid kit after
    // five draws, while health 2 takes a sixth to pick a pistol.
    Game::health = d.health;
    AIDirector::itemsgiven_intro = d.before.intro;
    AIDirector::itemsgiven_high = d.before.high;
    testsupport::Scriptedrand script(d.draws);
    AIDirector::designfloor();
    // Catches a step that draws too often or is skipped, even where the lists come out the same.
    EXPECT_EQ(script.used(), static_cast<int>(d.draws.size()));
    EXPECT_EQ(AIDirector::keys, d.keys);
    EXPECT_EQ(AIDirector::lockedexit, d.lockedexit);
    EXPECT_EQ(names(AIDirector::enemylist), d.enemies);
    EXPECT_EQ(names(AIDirector::itemlist), d.items);
    // The outer brackets are needed: the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ((Given{AIDirector::itemsgiven_intro, AIDirector::itemsgiven_high}), d.after);
    EXPECT_TRUE(AIDirector::weaponlist.empty());
  }
}

TEST(AIDirector, TheShopFloorHasNoReinforcementsAndAnUnknownFloorTheDefaults) {
  Localworld::init();
  AIDirector::floor = 11;
  testsupport::Scriptedrand shop(cycle(3, 7, 40));
  AIDirector::designfloor();
  EXPECT_TRUE(AIDirector::reinforcements.empty());
  EXPECT_TRUE(AIDirector::reinforcementtime.empty());

  // The shop left its reinforcements empty, so the guard at 60 found below must have been written
  // by these designs.
  for (std::int32_t floor : {0, 17, -3}) {
    SCOPED_TRACE(floor);
    AIDirector::floor = floor;
    AIDirector::designfloor();
    EXPECT_EQ(AIDirector::style, Roomstyle::error);
    EXPECT_TRUE(AIDirector::blueprint.empty());
    EXPECT_EQ(names(AIDirector::reinforcements), Names{"guard"});
    EXPECT_EQ(AIDirector::reinforcementtime.vec(), std::vector<std::int32_t>{60});
    EXPECT_EQ(AIDirector::reinforcementdelay, 15);
    EXPECT_EQ(AIDirector::gems, 0);
    EXPECT_FALSE(AIDirector::roomlit);
  }
}

TEST(AIDirector, GlitchModeChangesOnlyTheStyleWithOneDrawOfTheEnginesGenerator) {
  Localworld::init();
  const std::vector<double> draws = {0.9, 0.1, 0.1, 0.5, 0.1, 0.3};
  AIDirector::floor = 6;
  {
    // Scripted only for this block, so that the loop below can install a script of its own each
    // time.
    testsupport::Scriptedrand script(draws);
    AIDirector::designfloor();
  }
  const Names enemies = names(AIDirector::enemylist), items = names(AIDirector::itemlist),
              blueprints = names(AIDirector::blueprint);
  AIDirector::glitchmode = true;
  std::set<Roomstyle> styles;
  for (std::int32_t k = 1; k <= 20; ++k) {
    // The largest product, 20 * 98765431 = 1975308620, still fits in 32 bits signed.
    const std::int32_t seed = k * 98765431;
    SCOPED_TRACE(seed);
    // The design may count a bonus, and a count left from the last round could change which draws
    // the next one takes.
    AIDirector::itemsgiven_high = 0;
    vantor::Random::setseed(seed);
    testsupport::Scriptedrand script(draws);
    AIDirector::designfloor();
    std::int32_t after = vantor::Random::seed;
    // Replays the seed with a single random() call; equal states mean that the design took exactly
    // one draw from this generator, its other draws coming from the script.
    vantor::Random::setseed(seed);
    vantor::Random::random();
    EXPECT_EQ(after, vantor::Random::seed);
    EXPECT_NE(AIDirector::style, Roomstyle::executive);
    styles.insert(AIDirector::style);
    EXPECT_EQ(names(AIDirector::enemylist), enemies);
    EXPECT_EQ(names(AIDirector::itemlist), items);
    EXPECT_EQ(names(AIDirector::blueprint), blueprints);
    EXPECT_EQ(AIDirector::keys, 1);
  }
  // Guards against a style that is fixed or barely varies: the twenty seeds must give at least
  // four styles.
  EXPECT_GT(styles.size(), 3u);
}

TEST(AIDirector, TheRooftopDimsItsStairsAndTheNextDesignRestoresThemAndTheEntrance) {
  Localworld::init();
  // References into the block table, so changes that later designs make to the entries show
  // through them.
  auto& stairs = Localworld::worldblock.ref(Localworld::STAIRS);
  auto& entrance = Localworld::worldblock.ref(Localworld::ENTRANCE);
  AIDirector::floor = 16;
  AIDirector::designfloor();
  EXPECT_EQ(stairs.charcode_fog, 43);
  // Spoilt on purpose: unless the next design writes the entrance again, both codes would stay at
  // '7' instead of 45.
  entrance.charcode_lit = entrance.charcode_fog = '7';
  AIDirector::floor = 5;
  AIDirector::designfloor();
  EXPECT_EQ(stairs.charcode_fog, 44);
  EXPECT_EQ(entrance.charcode_lit, 45);
  EXPECT_EQ(entrance.charcode_fog, 45);
}

TEST(AIDirector, OnlyAHigherFloorRaisesTheRecord) {
  Localworld::init();
  Modern::highestfloor = 9;
  AIDirector::floor = 3;
  AIDirector::designfloor();
  EXPECT_EQ(Modern::highestfloor, 9);
  EXPECT_FALSE(Modern::newrecord);
  // One above the record of 9, the smallest step that must count.
  AIDirector::floor = 10;
  AIDirector::designfloor();
  EXPECT_EQ(Modern::highestfloor, 10);
  EXPECT_TRUE(Modern::newrecord);
}

TEST(AIDirector, RestartClearsTheRunAndStartsOnFloorOne) {
  AIDirector::itemsgiven_intro = AIDirector::itemsgiven_high = 2;
  AIDirector::donethedoorjoke = AIDirector::placedfirstshopkeeper = AIDirector::placedsecondshopkeeper =
      AIDirector::placedthirdshopkeeper = true;
  AIDirector::startingitems = {"key", "pistol"};
  Modern::keygemratelevel = 4;
  Modern::newrecord = true;
  AIDirector::outside = AIDirector::glitchmode = true;
  AIDirector::onthisrun_keys = AIDirector::onthisrun_keysused = AIDirector::onthisrun_gems =
      AIDirector::onthisrun_items = 5;
  AIDirector::onthisrun_treasurelist = {"drill"};
  AIDirector::onthisfloor_gems = 3;
  AIDirector::floor = 12;
  // Starts at 0 to show that restart() drops the listed key without handing it out;
  // givestartingitems() would make it 1.
  Game::keys = 0;

  AIDirector::restart();

  EXPECT_EQ(AIDirector::itemsgiven_intro + AIDirector::itemsgiven_high, 0);
  EXPECT_FALSE(AIDirector::donethedoorjoke || AIDirector::placedfirstshopkeeper || AIDirector::placedsecondshopkeeper ||
               AIDirector::placedthirdshopkeeper);
  EXPECT_TRUE(AIDirector::startingitems.empty());
  EXPECT_EQ(Game::keys, 0);
  EXPECT_EQ(Modern::keygemratelevel, 0);
  EXPECT_FALSE(Modern::newrecord);
  EXPECT_FALSE(AIDirector::outside || AIDirector::glitchmode);
  EXPECT_EQ(AIDirector::onthisrun_keys + AIDirector::onthisrun_keysused + AIDirector::onthisrun_gems +
                AIDirector::onthisrun_items,
            0);
  EXPECT_TRUE(AIDirector::onthisrun_treasurelist.empty());
  // The count for the floor is left as it was, unlike those for the run.
  EXPECT_EQ(AIDirector::onthisfloor_gems, 3);
  EXPECT_EQ(AIDirector::floor, 1);
}

TEST(AIDirector, StartingItemsFillSlotsInOrderAndKeysAndGemsCount) {
  modernversion::Itemstats::init();
  Modern::inventory = {"", "", "", ""};
  // Sevens make an untouched slot recognisable.
  Modern::inventory_num = {7, 7, 7, 7};
  Game::keys = 1;
  Game::cash = 0;
  // Key and gem go to counters and take no slot, so the lightbulb, fourth in the list, lands in
  // the second slot.
  AIDirector::startingitems = {"KEY", "Pistol", "gem", "lightbulb"};
  AIDirector::givestartingitems();
  EXPECT_EQ(Game::keys, 2);
  EXPECT_EQ(Game::cash, 1);
  EXPECT_EQ(Modern::inventory.vec(), (Names{"Pistol", "lightbulb", "", ""}));
  // The pistol carries its shots; a single-use item leaves its slot's count alone.
  EXPECT_EQ(Modern::inventory_num.vec(), (std::vector<std::int32_t>{4, 7, 7, 7}));
}

// Indexed by the numeric value of Roomstyle, so the order must follow the enum; a new style needs
// its name at the same place.
const char* const stylenames[] = {"intro", "high", "robot", "executive", "shopkeeper", "rooftop", "error", "outside"};

std::string joined(const vantor::Growable<std::string>& list) {
  std::string text;
  for (const std::string& name : list) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "-" : text;
}

// The draws taken since the generator stood at `from`.
int drawssince(std::int32_t from) {
  // Rewinds to `from` and steps until the present state comes up again, which also leaves the
  // generator where it was. It gives 0 if nothing was drawn, and needs `from` to lead to the
  // present state: a reseeding in between could keep the loop running.
  const std::int32_t to = corvane::Rand::seed;
  corvane::Rand::setseed(from);
  int n = 0;
  while (corvane::Rand::seed != to) {
    corvane::Rand::prandom();
    ++n;
  }
  return n;
}

// One climb of a run with a fixed seed text: each floor seeded from the seed plus
// the floor just left, as run control does.
TEST(AIDirector, TheDesignsOfAClimbMatchTheirTable) {
  Localworld::init();
  constexpr std::int32_t SEED = 20261216;
  // Clears the bonus counts once only; over the climb they carry on, so one floor's items can
  // influence the next floor's.
  AIDirector::restart();
  Game::health = 3;
  std::string table;
  for (std::int32_t floor = 1; floor <= 16; ++floor) {
    AIDirector::floor = floor;
    // Floor 1 gets SEED itself and floor 16 SEED + 15; drawssince() below must be given the same
    // value, or its count is wrong.
    corvane::Rand::setseed(SEED + floor - 1);
    AIDirector::designfloor();
    std::string waves;
    // Names and times are parallel lists, read with one index.
    for (int i = 0; i < AIDirector::reinforcements.length(); ++i)
      waves += (i ? ", " : "") + AIDirector::reinforcements[i] + " " + std::to_string(AIDirector::reinforcementtime[i]);
    table += "floor " + std::to_string(floor) + ": " + stylenames[static_cast<int>(AIDirector::style)] +
             (AIDirector::roomlit ? " lit" : " dark") + "; blueprints " + joined(AIDirector::blueprint) + "; gems " +
             std::to_string(AIDirector::gems) + ", keys " + std::to_string(AIDirector::keys) +
             (AIDirector::lockedexit ? ", locked exit" : ", open exit") + "; enemies " + joined(AIDirector::enemylist) +
             "; items " + joined(AIDirector::itemlist) + "; reinforcements " + (waves.empty() ? "-" : waves) +
             " after " + std::to_string(AIDirector::reinforcementdelay) + "; stairs fog " +
             std::to_string(Localworld::worldblock[Localworld::STAIRS].charcode_fog) + "; draws " +
             std::to_string(drawssince(SEED + floor - 1)) + "\n";
  }
  EXPECT_TRUE(matchesgoldentext(table, "modernversion", "aidirector-climb"));
}

}  // namespace
