/*
 * Covers the planning and building of towers and the screens outside them. A plan sets a height,
 * blueprints, gadgets, items and gems per floor; Game::changeroom then builds one floor from it
 * and fills it with the player, things, gems and a wave of enemies. The fixture replaces map
 * generation with one small fixed floor and records what is created, so the tests can compare plan
 * and result. All chance comes from Rand's seed, which tests set to repeat a draw or read to show
 * that none was made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "corvane/Astar.h"
#include "corvane/Gridfixture.h"
#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "objs/Ent_player.h"
#include "vantor/S.h"

namespace {

using corvane::Astar;
using corvane::Help;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using gamecontrol::Openworld;
using gridfixture::Rows;
using kindfixture::ent;
using kindfixture::Recordingkind;
using kindfixture::registerkind;

// Many checks compare Rand::seed with this value to show that nothing was drawn. The intro tower's
// pinned gadgets, items and gems also belong to it and have to be worked out again if it changes.
constexpr std::int32_t SEED = 4321;

// What the stand-in generator lays: 'S' a stairs point, 'c' a collectable point,
// 'e' a candidate cell for enemies, '#' wall, anything else floor.
const Rows TOWERFLOOR{
    "##########",
    "#S.c..c.S#",
    "#..e..e..#",
    "#.c....c.#",
    "##########",
};

std::string joined(const std::vector<std::string>& words) { return vantor::S::join(words, " "); }

// Fresh pools with the real player kind and recording kinds for everything else,
// the run state and tile looks set up as start-up does, and floor generation, the
// outside grid's seeds and kinds and the point finder replaced by fixed answers.
struct Towerfixture : worldfixture::Freshworld {
  // Game::init has to come before lay, which files its points in the lists that init makes. The
  // seed is set last, so that no draw during the set-up can disturb a test that expects it
  // untouched.
  Towerfixture()
      : enemy(registerkind<Recordingkind>("enemy")),
        item(registerkind<Recordingkind>("item")),
        treasure(registerkind<Recordingkind>("treasure")),
        npc(registerkind<Recordingkind>("npc")) {
    registerkind<objs::Ent_player>();
    Game::init();
    Localworld::init();
    lay();
    for (const char* style : {"indoors", "wasteland", "outside_camp", "outside_river", "outside_boundary",
                              "outside_ruin", "outside_building"})
      Generator::styles[style] = [this, name = std::string(style)] {
        // An indoor build is logged under its blueprint and any other under its style. The name is
        // captured by value, as style changes with every round of the loop, while this is only
        // good for as long as the fixture lives.
        built.push_back(name == "indoors" ? Game::currentblueprint : name);
        // Taken before the floor is laid, so it is the seed the caller chose for the build.
        seedatbuild = Rand::seed;
        lay();
      };
    // The seed shows the cell it belongs to: (3,4) gives 3004.
    Openworld::getroomseed = [](std::int32_t x, std::int32_t y) { return 1000 * x + y; };
    Generator::getrandompoint_awayfromedge = [this] {
      // The points run (2,3), (3,3), (4,3) and so on, since the column follows the number handed
      // out so far. No two are alike, so a test can match each entity to its own point.
      Generator::tx = 2 + static_cast<std::int32_t>(points.size());
      Generator::ty = 3;
      points.push_back(std::to_string(Generator::tx) + "," + std::to_string(Generator::ty));
    };
    Rand::setseed(SEED);
  }

  static void lay() {
    gridfixture::loadmap(TOWERFLOOR);
    for (auto& list : Game::placement) list.clear();
    Astar::oln = 0;
    for (std::int32_t y = 0; y < static_cast<std::int32_t>(TOWERFLOOR.size()); ++y)
      for (std::int32_t x = 0; x < static_cast<std::int32_t>(TOWERFLOOR[0].size()); ++x) {
        const char c = TOWERFLOOR[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (c == 'S') Game::addplacement("stairs", "stairs", x, y, 0);
        if (c == 'c') Game::addplacement("collectable", "any", x, y, 0);
        if (c == 'e') {
          // The candidate cells travel in Astar's arrays: x in fcost, y in gcost and their number
          // in oln. On this floor they are (3,2) and (6,2).
          Astar::fcost.set(Astar::oln, x);
          Astar::gcost.set(Astar::oln++, y);
        }
      }
  }

  // The first parameter of every live entity of the rule, in pool order.
  static std::vector<std::string> made(const std::string& rule) {
    // Pool order is the order of creation on a fresh floor, which lets tests compare whole waves
    // and item lists as text.
    std::vector<std::string> paras;
    for (std::int32_t i = 0; i < Obj::nentity; ++i)
      if (ent(i).active && ent(i).rule == rule) paras.push_back(lastpara(i));
    return paras;
  }
  static std::string at(std::int32_t i) { return std::to_string(ent(i).xp) + "," + std::to_string(ent(i).yp); }
  static std::int32_t tiles(std::int32_t kind) {
    std::int32_t n = 0;
    for (std::int32_t y = 0; y < World::mapheight; ++y)
      for (std::int32_t x = 0; x < World::mapwidth; ++x) n += World::at(x, y) == kind ? 1 : 0;
    return n;
  }

  Recordingkind &enemy, &item, &treasure, &npc;
  std::vector<std::string> built;
  std::vector<std::string> points;
  // Stays -1 until a style is built.
  std::int32_t seedatbuild = -1;

 private:
  // The parameter the entity was created with, from its kind's record of calls.
  static std::string lastpara(std::int32_t i) {
    // Searches from the newest call backwards, because an index is used again once the pool is
    // emptied and the latest creation is the one that counts. The " at " in the prefix keeps index
    // 1 from matching index 10. The parameter is the text between the first '[' and the first '|';
    // an entity that no recording kind created gives an empty string.
    for (Recordingkind* kind : recorders()) {
      const std::string prefix = "create " + std::to_string(i) + " at ";
      for (auto call = kind->calls.rbegin(); call != kind->calls.rend(); ++call)
        if (call->rfind(prefix, 0) == 0 && call->find("rule " + ent(i).rule + " ") != std::string::npos)
          return call->substr(call->find('[') + 1, call->find('|') - call->find('[') - 1);
    }
    return "";
  }
  // The cast passes over the real player kind, which keeps no record of calls.
  static std::vector<Recordingkind*> recorders() {
    std::vector<Recordingkind*> kinds;
    for (auto& kind : Obj::templates)
      if (auto* recording = dynamic_cast<Recordingkind*>(kind.get())) kinds.push_back(recording);
    return kinds;
  }
};

// Only the first length entries belong to the list; the vector behind it may hold more.
std::vector<std::string> floorlist(const config::Numlist& list) {
  return {list.list.vec().begin(), list.list.vec().begin() + list.length};
}

TEST(Game, WaveNamesFollowTheLevelAndTheTowerType) {
  struct Case {
    std::int32_t level;
    const char* type;
    const char* waves;
  } cases[] = {
      {0, "intro", "2guards 2guards1camera"},
      {3, "intro", "3guards 4guards 2guardscameras"},
      {5, "intro", "3guardscameras 4guardscameras 4guardsdogs 5guards 6guards 7guards"},
      {1, "robot", "1rook 2rooks"},
      {9, "robot", "2rookscameras 3rooks 3rookscameras"},
      {2, "normal", "3guards 4guards 5guards"},
      {4, "fire", "4guards 5guards 6guards"},
      {-3, "", "2guards 3guards 4guards 5guards"},
  };
  Game::init();
  // The rounds share one list and compare it whole, so getenemywave has to replace what the round
  // before left. The order of the names counts too.
  for (const Case& c : cases) {
    Game::getenemywave(c.level, c.type);
    EXPECT_EQ(joined(floorlist(Game::floorenemies)), c.waves) << c.level << " " << c.type;
  }
  Game::getenemywave(3);
  EXPECT_EQ(joined(floorlist(Game::floorenemies)), "4guards 5guards") << "an omitted type is \"normal\"";
}

TEST(Game, WavesPlaceTheirEnemiesInOrderOnCandidateCells) {
  struct Case {
    const char* wave;
    const char* enemies;
  } cases[] = {
      {"8guards", "guard guard guard guard guard guard guard guard"},
      {"2guards1camera", "guard guard camera"},
      {"4guardscameras", "guard guard guard guard camera camera camera"},
      {"4guardsdogs", "guard guard guard guard dog dog"},
      {"1rookcameras", "rook lasercamera lasercamera"},
      {"3rookscameras", "rook rook rook lasercamera lasercamera lasercamera"},
  };
  for (const Case& c : cases) {
    Towerfixture floor;
    Game::createwave(c.wave);
    EXPECT_EQ(joined(Towerfixture::made("enemy")), c.enemies) << c.wave;
    // Eight guards have only two candidate cells, so enemies may share one; what is checked is
    // that none stands elsewhere.
    for (std::int32_t i = 0; i < Obj::nentity; ++i)
      EXPECT_TRUE(Towerfixture::at(i) == "3,2" || Towerfixture::at(i) == "6,2") << c.wave << " " << i;
  }
  Towerfixture floor;
  // Names have to match exactly: a trailing blank is enough to make a wave unknown.
  for (const char* unknown : {"9guards", "2guards ", "", "rook"}) Game::createwave(unknown);
  EXPECT_EQ(Obj::nentity, 0);
  EXPECT_EQ(Rand::seed, SEED) << "an unknown wave draws nothing";
}

TEST(Game, OrderedBlueprintsGoToRunsOfMiddleFloors) {
  struct Case {
    std::int32_t height, blueprints;
    const char* floors;
  } cases[] = {
      {5, 2, "a b b"}, {5, 3, "a b c"}, {8, 2, "a a a b b b"}, {7, 2, "a a b b b"}, {3, 3, "a"}, {4, 0, "- -"},
  };
  for (const Case& c : cases) {
    Game::init();
    Game::cleartower();
    Game::towerheight = c.height;
    Game::blueprintorder = "ordered";
    for (std::int32_t b = 0; b < c.blueprints; ++b) Game::addblueprint(std::string(1, static_cast<char>('a' + b)));
    // The "-" marks every floor beforehand, so one that distributefloors leaves alone can be told
    // from one it filled. The first and last floors must keep it, as they have blueprints of their
    // own.
    for (std::int32_t f = 0; f < c.height; ++f) Game::blueprint.set(f, "-");
    Game::distributefloors();
    std::vector<std::string> middle;
    for (std::int32_t f = 1; f <= c.height - 2; ++f) middle.push_back(Game::blueprint[f]);
    EXPECT_EQ(joined(middle), c.floors) << c.height << " floors, " << c.blueprints << " blueprints";
    EXPECT_EQ(Game::blueprint[0], "-");
    EXPECT_EQ(Game::blueprint[c.height - 1], "-");
  }
}

TEST(Game, RandomBlueprintsAreDrawnFloorByFloor) {
  Game::init();
  Game::initblueprints("somethingelse", "top", "bottom");
  EXPECT_EQ(Game::blueprintorder, "random");
  Game::towerheight = 6;
  Rand::setseed(SEED);
  Game::distributefloors();
  std::string expected;
  // Replays the draws from the same seed: one per middle floor, in floor order, with the lower
  // half giving "cross". An extra draw inside distributefloors would shift the sequence and break
  // the match.
  Rand::setseed(SEED);
  for (int f = 1; f <= 4; ++f) expected += Rand::prandom() < 0.5 ? "cross " : "square ";
  std::string got;
  for (int f = 1; f <= 4; ++f) got += Game::blueprint[f] + " ";
  EXPECT_EQ(got, expected);

  // A second call replaces the type and the two end floors, but leaves the order and the count of
  // 2 as they were.
  Game::initblueprints("fire", "hot", "hotter");
  EXPECT_EQ(Game::towertype, "fire");
  EXPECT_EQ(Game::firstfloor, "hot");
  EXPECT_EQ(Game::lastfloor, "hotter");
  EXPECT_EQ(Game::blueprintorder, "random") << "an unknown type keeps the order";
  EXPECT_EQ(Game::numtowerblueprints, 2) << "and adds no blueprints";
}

TEST(Game, TheIntroTowerOfAFixedSeed) {
  Towerfixture fixture;
  Rand::setseed(SEED);
  Game::generatetowerblock("intro");
  EXPECT_EQ(Game::towerheight, 5);
  EXPECT_EQ(Game::towertype, "intro");
  EXPECT_EQ(Game::firstfloor, "intro_firstfloor");
  EXPECT_EQ(Game::lastfloor, "intro_topfloor");
  EXPECT_EQ(Game::blueprint[1] + " " + Game::blueprint[2] + " " + Game::blueprint[3],
            "intro_small intro_small2 intro_small3");
  EXPECT_EQ(Game::enemylevel, 1);
  EXPECT_EQ(Game::towerendlevel, 4);
  EXPECT_EQ(Game::backgroundcolour, 0x112945) << "the blue palette";

  // Pinned for the seed; the checks after them hold for every seed.
  EXPECT_EQ(Game::towertreasure, 420);
  EXPECT_EQ(joined(floorlist(Game::floorgadgets[1])), "skateboard");
  EXPECT_EQ(joined(floorlist(Game::floorgadgets[2])), "");
  EXPECT_EQ(joined(floorlist(Game::floorgadgets[3])), "pistol");
  // The names hold blanks themselves: this is "First Aid Kit" and "Lightbulb", two entries. With
  // one on each of the next two floors the total is 4, one of the two totals allowed below.
  EXPECT_EQ(joined(floorlist(Game::flooritems[1])), "First Aid Kit Lightbulb");
  EXPECT_EQ(joined(floorlist(Game::flooritems[2])), "Signal Jammer");
  EXPECT_EQ(joined(floorlist(Game::flooritems[3])), "Lightbulb");
  EXPECT_EQ(Game::floortreasure[1], 140);
  EXPECT_EQ(Game::floortreasure[2], 140);
  EXPECT_EQ(Game::floortreasure[3], 140);

  std::int32_t gadgets = 0, items = 0, gems = 0;
  // The lists count floors from 0, so 1 to 3 are the middle floors of the five, while 0 and 4 are
  // the first and last, which get nothing.
  for (std::int32_t f = 1; f <= 3; ++f) {
    gadgets += Game::floorgadgets[f].length;
    items += Game::flooritems[f].length;
    gems += Game::floortreasure[f];
  }
  EXPECT_EQ(gadgets, 2);
  EXPECT_TRUE(items == 2 || items == 4);
  EXPECT_EQ(gems, Game::towertreasure);
  for (std::int32_t f : {0, 4}) {
    EXPECT_EQ(Game::floorgadgets[f].length + Game::flooritems[f].length + Game::floortreasure[f], 0)
        << "floor " << f + 1 << " holds nothing";
  }
}

TEST(Game, RobotNormalFireAndUnknownTowers) {
  Towerfixture fixture;
  Game::generatetowerblock("robot");
  EXPECT_EQ(Game::blueprint[1] + " " + Game::blueprint[2] + " " + Game::blueprint[3],
            "robot_small robot_large robot_large");
  EXPECT_EQ(Game::backgroundcolour, 0x2C2C2C) << "the gray palette";

  // Planned straight after the robot tower, so leftovers would show: its gadgets and items must be
  // gone, while its palette stays.
  Game::generatetowerblock("castle");
  EXPECT_EQ(Game::towertype, "intro") << "an unknown type plans the normal tower";
  EXPECT_EQ(Game::numtowergadgets + Game::numtoweritems, 0);
  EXPECT_EQ(Game::backgroundcolour, 0x2C2C2C) << "the normal tower keeps the palette";
  EXPECT_EQ(Game::blueprint[3], "intro_small3");

  // The marker shows whether the fire plan writes any blueprint, and the seed saved next to it
  // whether it draws anything.
  Game::blueprint.set(2, "kept");
  const std::int32_t seed = Rand::seed;
  Game::generatetowerblock("fire");
  EXPECT_EQ(Game::numtowerblueprints, 0);
  EXPECT_EQ(Game::blueprint[2], "kept") << "no blueprints, nothing dealt";
  EXPECT_EQ(Game::towerheight, 5);
  EXPECT_EQ(Game::enemylevel, 1);
  EXPECT_NE(Rand::seed, seed) << "the floors' shuffles still draw";
}

TEST(Game, DealingHandsOutGadgetsRoundTheFloorsAndEvensTheGems) {
  Towerfixture fixture;
  Game::towerheight = 5;
  Game::towertreasure = 420;
  // Four gadgets go to three floors, so the round starts over with g4, and the rare one follows on
  // the next floor.
  for (const char* g : {"g1", "g2", "g3", "g4"}) Game::addgadget(g);
  Game::addraregadget("rare");
  // The end of the range is left out: 1 to 4 deals to the indexes 1, 2 and 3, where all 420 gems
  // are found again.
  Game::distributeitems(1, 4);
  std::vector<std::string> dealt;
  std::int32_t gems = 0;
  for (std::int32_t f = 1; f <= 3; ++f) {
    dealt.push_back(joined(floorlist(Game::floorgadgets[f])));
    gems += Game::floortreasure[f];
    EXPECT_EQ(Game::floortreasure[f] % 10, 0);
  }
  // g4 comes round to g1's floor, and the rare one to the floor after it.
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(joined(dealt), "g1 g4 g2 rare g3");
  EXPECT_EQ(gems, 420);
}

TEST(Game, TreasureSplitsIntoPilesOfTwentyFives) {
  for (std::int32_t seed = 1; seed <= 25; ++seed) {
    Towerfixture floor;
    // Floor numbers start at 1 and the lists at 0, so floor 3 spends the gems at index 2.
    Game::floor = 3;
    Game::floortreasure.set(2, 100);
    Generator::treasuredrops = 2;
    Rand::setseed(seed);
    Game::placetreasure();
    const std::vector<std::string> piles = Towerfixture::made("treasure");
    // Two is a limit and not a promise: a split into 25 and 75 passes, and so does one pile of
    // 100. Many seeds are tried because the split is drawn.
    EXPECT_LE(piles.size(), 2u) << seed;
    std::int32_t sum = 0;
    for (const std::string& pile : piles) {
      EXPECT_EQ(std::stoi(pile) % 25, 0) << seed;
      sum += std::stoi(pile);
    }
    EXPECT_EQ(sum, 100) << seed;
    // Placing the gems empties the floor's account, so a second call would find nothing left to
    // place.
    EXPECT_EQ(Game::floortreasure[2], 0);
    for (std::int32_t i = 0; i < Obj::nentity; ++i) EXPECT_EQ(TOWERFLOOR[ent(i).yp][ent(i).xp], 'c');
  }

  Towerfixture floor;
  Game::floor = 1;
  Game::floortreasure.set(0, 100);
  // With no piles allowed the gems stay in the account instead of being lost.
  Generator::treasuredrops = 0;
  Game::placetreasure();
  EXPECT_EQ(Obj::nentity, 0);
  EXPECT_EQ(Rand::seed, SEED) << "no piles, no draws";
  EXPECT_EQ(Game::floortreasure[0], 100);
  Game::floortreasure.set(0, 0);
  Generator::treasuredrops = 3;
  Game::placetreasure();
  EXPECT_EQ(Obj::nentity, 0) << "no gems, no piles";
}

TEST(Game, ChangeroomToAnyOtherPlaceOnlyRelightsAndStartsThePlayersMove) {
  Towerfixture floor;
  const std::int32_t you = Obj::createentity(4, 2, "player");
  Obj::createentity(7, 3, "enemy", "guard");
  Game::turn = "animatemove";
  Game::showmessage("still here", "white", 30);
  Game::alarm = true;
  // The place is compared as written, so "Outside" with a capital is not the outside screen.
  for (const char* where : {"", "basement", "Outside"}) {
    // Darkens the room before every call, so that the light at the player's cell can only come
    // from changeroom.
    Localworld::setroomfog(0);
    Game::changeroom(where);
    EXPECT_EQ(Game::turn, "playermove");
    EXPECT_EQ(Localworld::fogat(4, 2), 1) << "the player's view is seen again";
  }
  EXPECT_TRUE(floor.built.empty());
  EXPECT_EQ(Obj::nentity, 2);
  EXPECT_EQ(Towerfixture::at(you), "4,2");
  EXPECT_EQ(Game::messagedelay, 30);
  EXPECT_TRUE(Game::alarm);
  EXPECT_TRUE(Openworld::inside);
  EXPECT_EQ(Rand::seed, SEED);
}

TEST(Game, InsideBuildsTheFloorOfThePlannedTower) {
  Towerfixture floor;
  Game::generatetowerblock("intro");
  // Set to the opposite of what entering the tower must leave behind, just as the alarm is below.
  Openworld::inside = false;
  Openworld::worldx = 3;
  Openworld::worldy = 4;
  Generator::treasuredrops = 2;
  Game::floor = 2;
  // The plan is copied before the floor is built, since placing the gems sets the floor's count to
  // 0. Gadgets come before items, the order in which they are expected in the pool.
  const std::vector<std::string> items = floorlist(Game::flooritems[1]);
  std::vector<std::string> things = floorlist(Game::floorgadgets[1]);
  things.insert(things.end(), items.begin(), items.end());
  const std::int32_t gems = Game::floortreasure[1];
  Game::alarm = true;

  Game::changeroom("inside");
  EXPECT_EQ(floor.built, std::vector<std::string>{"intro_small"});
  // Cell (3,4) gives 3004, and floor 2 makes it 3006.
  EXPECT_EQ(floor.seedatbuild, 3006) << "seeded with the cell's seed plus the floor";
  EXPECT_TRUE(Openworld::inside);
  EXPECT_FALSE(Game::alarm);
  EXPECT_EQ(Game::message, "FLOOR 2 OF 5");
  EXPECT_EQ(Game::messagecol, "white");
  EXPECT_EQ(Game::messagedelay, 120);
  const std::int32_t you = Obj::getplayer();
  ASSERT_GE(you, 0);
  EXPECT_EQ(World::at(ent(you).xp, ent(you).yp), Localworld::ENTRANCE);
  EXPECT_EQ(Towerfixture::made("item"), things);
  const std::vector<std::string> piles = Towerfixture::made("treasure");
  // The number of piles is left to chance, so the values are added up and compared with the plan.
  EXPECT_EQ(std::accumulate(piles.begin(), piles.end(), 0,
                            [](std::int32_t sum, const std::string& pile) { return sum + std::stoi(pile); }),
            gems);
  EXPECT_EQ(Game::enemylevel, 1);
  const std::string wave = joined(Towerfixture::made("enemy"));
  // The wave is drawn from those of the floor's level, so either outcome is accepted.
  EXPECT_TRUE(wave == "guard guard" || wave == "guard guard camera") << wave;
  EXPECT_EQ(floor.tiles(Localworld::STAIRS), 1) << "the exit";
  EXPECT_EQ(Game::turn, "playermove");

  // Floors 3 and 4 of the 5 fight level 2; floor 1 is built from its own blueprint.
  for (std::int32_t f : {3, 4, 1}) {
    Game::floor = f;
    // Floor 1 comes last, so the level has to fall back from 2 to 1 and the last build on record
    // is the first floor's.
    Game::changeroom("inside");
    EXPECT_EQ(Game::enemylevel, f == 1 ? 1 : 2) << f;
  }
  EXPECT_EQ(floor.built.back(), "intro_firstfloor");
}

TEST(Game, TheTowersLastFloorIsTheBasement) {
  Towerfixture floor;
  Game::generatetowerblock("intro");
  // A level that this tower does not reach by itself: finding it unchanged shows that the last
  // floor sets none.
  Game::enemylevel = 9;
  Game::floor = 5;
  Game::changeroom("inside");
  EXPECT_EQ(floor.built, std::vector<std::string>{"intro_topfloor"});
  EXPECT_EQ(Game::message, "BASEMENT");
  EXPECT_EQ(Game::messagecol, "flashing");
  EXPECT_EQ(Game::messagedelay, 120);
  EXPECT_TRUE(Towerfixture::made("enemy").empty());
  EXPECT_EQ(floor.tiles(Localworld::STAIRS), 0) << "no exit";
  EXPECT_EQ(Game::enemylevel, 9);
  EXPECT_GE(Obj::getplayer(), 0);
}

TEST(Game, OutsideScreensKeepThePlayerAndBringTheirOwnPeople) {
  struct Case {
    const char* kind;
    const char* enemies;
    const char* npcs;
  } cases[] = {
      {"outside_river", "fireman fireman fireman", ""},
      {"outside_camp", "", "pellam pawnshop"},
      {"outside_ruin", "", ""},
  };
  for (const Case& c : cases) {
    Towerfixture floor;
    // Every cell of the outside grid is of the case's kind, whatever its position. The lambda
    // refers to the loop's case, so each round has to put in its own.
    Openworld::roomat = [&c](std::int32_t, std::int32_t) { return std::string(c.kind); };
    Openworld::worldx = 7;
    Openworld::worldy = 2;
    // The two directions differ on purpose: the player entity has to keep its own LEFT and not
    // take over playerdir.
    Game::playerdir = Help::UP;
    const std::int32_t you = Obj::createentity(4, 2, "player");
    ent(you).dir = Help::LEFT;
    // This guard belongs to the old screen and must be gone afterwards; the player stays at index
    // 0 with the new people behind it.
    Obj::createentity(5, 2, "enemy", "guard");
    Game::changeroom("outside");
    EXPECT_EQ(floor.built, std::vector<std::string>{c.kind});
    // Cell (7,2) gives 7002, with no floor number added as there is inside.
    EXPECT_EQ(floor.seedatbuild, 7002) << c.kind;
    EXPECT_FALSE(Openworld::inside);
    EXPECT_EQ(joined(Towerfixture::made("enemy")), c.enemies) << c.kind;
    EXPECT_EQ(joined(Towerfixture::made("npc")), c.npcs) << c.kind;
    EXPECT_EQ(Towerfixture::at(0), "4,2");
    EXPECT_EQ(ent(0).rule, "player");
    EXPECT_EQ(ent(0).dir, Help::LEFT);
    EXPECT_EQ(Localworld::fogat(1, 3), 1) << "the whole screen counts as seen";
    EXPECT_EQ(Game::turn, "playermove");
    if (std::string(c.kind) == "outside_river") {
      // Index 0 is the player, so the entity at index i took the point handed out as number i - 1.
      for (std::int32_t i = 1; i < Obj::nentity; ++i) EXPECT_EQ(Towerfixture::at(i), floor.points[i - 1]);
    } else if (std::string(c.kind) == "outside_camp") {
      EXPECT_EQ(Towerfixture::at(1) + " " + Towerfixture::at(2), "24,7 11,6");
    }
  }
}

TEST(Game, WithoutAPlayerTheOutsideScreenCreatesOneAndKeepsTheRest) {
  Towerfixture floor;
  Game::playerdir = Help::DOWN;
  // The guard takes index 0, so the new player lands at index 1. The call fills in a missing
  // player without emptying the pool; dropping the old screen's enemies is left to changeroom.
  Obj::createentity(5, 2, "enemy", "guard");
  Game::updateoutsideplayerposition();
  EXPECT_EQ(Obj::nentity, 2);
  EXPECT_EQ(Towerfixture::at(1), "24,9");
  EXPECT_EQ(Game::tx, 24);
  EXPECT_EQ(Game::ty, 9);
  EXPECT_EQ(Game::playerdir, Help::DOWN);
  EXPECT_EQ(Game::temp, -1);
}

TEST(Game, TeststartEntersTheOutsideScreenOnFloorOne) {
  Towerfixture floor;
  // The alarm and floor 4 stand for an earlier run that teststart has to wipe out.
  Game::alarm = true;
  Game::floor = 4;
  Game::teststart();
  EXPECT_TRUE(Game::useteststart);
  EXPECT_EQ(Game::floor, 1);
  EXPECT_FALSE(Game::alarm);
  EXPECT_FALSE(Openworld::inside);
  EXPECT_EQ(floor.built, std::vector<std::string>{"wasteland"});
  EXPECT_EQ(Obj::nentity, 1);
  // The pool was empty, so the one entity is a new player, at the same cell as in the test above.
  EXPECT_EQ(Towerfixture::at(0), "24,9");
}

}  // namespace
