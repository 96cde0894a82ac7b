#include <gtest/gtest.h>

#include <string>

#include "corvane/Astar.h"
#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "objs/Enemyfixture.h"
#include "vantor/Debug.h"

namespace {

using corvane::Help;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using enemyfixture::ent;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;

constexpr std::int32_t SEED = 1234;

// The generator's state after n draws from the seed: how far a placing drew.
std::int32_t seedafter(int draws) {
  const std::int32_t kept = Rand::seed;
  Rand::setseed(SEED);
  for (int k = 0; k < draws; ++k) Rand::prandom();
  const std::int32_t after = Rand::seed;
  Rand::seed = kept;
  return after;
}

struct Placingfloor : enemyfixture::Floor {
  explicit Placingfloor(const gridfixture::Rows& rows = enemyfixture::OPENROOM) : Floor(rows) {
    Game::init();
    Rand::setseed(SEED);
  }
};

std::string cell() { return std::to_string(Game::tx) + "," + std::to_string(Game::ty); }

TEST(Game, PlaceTakesThePointsOfTheCurrentList) {
  Placingfloor floor;
  Game::changeplacement("stairs");
  for (std::int32_t x : {2, 4, 6}) Game::addplacement("stairs", "stairs", x, 1, 0);
  Game::place("entrance", "", true);
  EXPECT_EQ(World::at(2, 1), Localworld::ENTRANCE);
  EXPECT_EQ(AIDirector::entrance, "A");
  EXPECT_EQ(Rand::seed, SEED) << "the first point draws nothing";
  EXPECT_EQ(Game::placement[0].length, 2);

  Game::place("exit");
  EXPECT_EQ(Rand::seed, seedafter(1));
  EXPECT_EQ(cell(), "4,1") << "the draw 0.0097 picks the first of two";
  EXPECT_EQ(World::at(4, 1), Localworld::STAIRS);
  EXPECT_EQ(AIDirector::entrance, "A") << "only the entrance names its point";
  EXPECT_EQ(Game::placement[0].length, 1);

  Game::changeplacement("collectable");
  Game::addplacement("collectable", "any", 3, 3, 0);
  Game::place("item", "NOTHING");
  EXPECT_EQ(Rand::seed, seedafter(1)) << "nothing is placed and nothing drawn";
  Game::place("enemy", "guard");
  EXPECT_EQ(ent(0).type, "guard");
  EXPECT_EQ(cell(), "3,3");
}

TEST(Game, AnEmptyListTakesARandomFloorCell) {
  Placingfloor floor;
  Game::changeplacement("stairs");
  Game::place("key");
  // Draws 0.0097, 0.3176 give the wall (0, 2); 0.4157, 0.6234 the floor (4, 4).
  EXPECT_EQ(cell(), "4,4");
  EXPECT_EQ(Rand::seed, seedafter(4));
  EXPECT_EQ(World::at(4, 4), Localworld::KEY);
  EXPECT_EQ(Game::placement[0].length, 0);
  EXPECT_EQ(AIDirector::entrance, "");
}

TEST(Game, ARandomCellGivesUpOnAMapWithoutTheTile) {
  Placingfloor floor({"###", "###"});
  Game::item_placeatrandom(Localworld::KEY);
  EXPECT_EQ(Rand::seed, seedafter(200000));
  ASSERT_EQ(vantor::Debug::debuglog.size(), 1u);
  EXPECT_NE(vantor::Debug::debuglog[0].find("nothing placed"), std::string::npos);
  for (std::int32_t y = 0; y < 2; ++y)
    for (std::int32_t x = 0; x < 3; ++x) EXPECT_EQ(World::at(x, y), Localworld::WALL);
  Game::placeatrandom_outside("enemy", "guard");
  EXPECT_EQ(Obj::nentity, 0);
}

TEST(Game, PlaceatentranceTurnsThePlayerTowardAFreeCell) {
  Placingfloor floor({"#####", "#...#", "##.##", "#####"});
  World::placetile(2, 2, Localworld::ENTRANCE);
  World::placetile(1, 1, Localworld::ENTRANCE);
  Game::playerdir = Help::LEFT;
  Game::placeatentrance("enemy", "guard");
  EXPECT_EQ(cell(), "2,2") << "the last entrance in reading order";
  EXPECT_EQ(Game::playerdir, Help::UP) << "one clockwise turn from the wall";
  EXPECT_EQ(ent(0).xp, 2);
  EXPECT_EQ(ent(0).yp, 2);

  World::placetile(2, 1, Localworld::WALL);
  Game::playerdir = Help::UP;
  Game::placeatentrance("enemy", "guard");
  EXPECT_EQ(Game::playerdir, Help::DOWN) << "walled in, six turns end opposite";
}

TEST(Game, PlaceatentranceWithoutAnEntranceCreatesNothing) {
  Placingfloor floor;
  Game::placeatentrance("player");
  EXPECT_EQ(Game::tx, -1);
  EXPECT_EQ(Obj::nentity, 0);
}

TEST(Game, EnemiesDrawAgainWhileTheirCellIsTaken) {
  Placingfloor floor;
  corvane::Astar::oln = 2;
  corvane::Astar::fcost = {2, 6};
  corvane::Astar::gcost = {3, 4};
  const std::int32_t first = Game::placeatrandom("enemy", "robot");
  EXPECT_EQ(ent(first).xp, 2);
  EXPECT_EQ(Rand::seed, seedafter(1));
  // Draws 0.3176 and 0.4157 land on the robot too; 0.6234 gives the other cell.
  const std::int32_t second = Game::placeatrandom("enemy", "robot");
  EXPECT_EQ(ent(second).xp, 6);
  EXPECT_EQ(ent(second).yp, 4);
  EXPECT_EQ(Rand::seed, seedafter(4));
  EXPECT_EQ(Game::tx, 1);

  corvane::Astar::oln = 1;
  const std::int32_t third = Game::placeatrandom("enemy", "robot");
  EXPECT_EQ(ent(third).xp, 2) << "after 100 draws the last one holds";
  EXPECT_EQ(Rand::seed, seedafter(104));
}

TEST(Game, ItemsAwayFromThePlayerNeedAPlayerAndRoom) {
  Placingfloor floor;
  Game::item_placeatrandom_awayfromplayer(Localworld::KEY);
  EXPECT_EQ(Rand::seed, SEED) << "without a player nothing is drawn";
  floor.player(4, 3);
  Game::item_placeatrandom_awayfromplayer(Localworld::KEY);
  EXPECT_EQ(Rand::seed, seedafter(200)) << "every floor cell lies within 5";
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) EXPECT_NE(World::at(x, y), Localworld::KEY);
}

TEST(Game, UnknownListNamesMeanTheStairsList) {
  Placingfloor floor;
  Game::changeplacement("collectable");
  Game::changeplacement("nosuch");
  EXPECT_EQ(Game::currentplacement, 0);
  Game::addplacement("nosuch", "x", 1, 1, 0);
  EXPECT_EQ(Game::placement[0].length, 1);
}

}  // namespace
