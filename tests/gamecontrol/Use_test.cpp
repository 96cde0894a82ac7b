/*
 * Places the player beside one thing at a time on tiny floors drawn as text rows, bumps it, and
 * compares what the bump left behind. A bump runs in two steps, first the records on the cell and
 * then its tile, and the results are read back from static fields of Game, Modern, World and
 * AIDirector as well as from the records. Those fields outlive a single test case, so the
 * table-driven tests set the ones they depend on before every bump. Other tests call Use directly,
 * with a guard or no record at all as the one who bumps.
 */
#include "gamecontrol/Use.h"

#include <gtest/gtest.h>

#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

namespace {

using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using gamecontrol::Use;
using itemfloor::Floor;
using modernversion::Modern;

// The player bumps the cell to its right the way a step does: records there, then
// the tile.
void bumpright(const Floor& floor) {
  const config::Entclass& p = floor.ent(floor.player);
  // The target cell is copied out before anything is bumped, so both steps act on the same cell
  // whatever the records do in between.
  std::int32_t x = p.xp + 1, y = p.yp;
  for (std::int32_t j = 0; j < corvane::Obj::nentity; ++j) {
    const config::Entclass& e = floor.ent(j);
    if (e.active && e.collidable && e.xp == x && e.yp == y) Use::interactwith(j, floor.player);
  }
  // The tile is read only now, after the records have had their turn, so a change they made to the
  // cell would be seen here.
  Use::interactwithblock(World::at(x, y), x, y, floor.player);
}

TEST(Use, BumpsResolveByWhatStandsOrLiesInTheCell) {
  struct Case {
    const char* what;
    const char* row;
    std::int32_t keys;
    std::int32_t guardstate;
    // After the bump: the row's tiles, keys, gems, the player's message, whether
    // the player is held back, box and stopped time, the record bumped still there.
    const char* tiles;
    // Gems count into cash and keys into keysafter. The key row still expects its record to stay,
    // because a key is a tile and its removal shows in the tiles column instead.
    std::int32_t keysafter, cash;
    const char* message;
    bool heldback;
    std::int32_t cloaked;
    bool bumpedstays;
  } cases[] = {
      {"an enemy is attacked: box and stopped time end", "@g", 0, Game::NORMAL, "..", 0, 0, "", false, 0, true},
      {"a stunned enemy: nothing", "@g", 0, Game::STUNNED, "..", 0, 0, "", false, 9, true},
      {"a gem", "@$", 0, 0, "..", 0, 1, " Found GEM ", false, 9, false},
      {"an item", "@i", 0, 0, "..", 0, 0, "", false, 9, false},
      {"a shopkeeper", "@n", 0, 0, "..", 0, 0, "", false, 9, true},
      {"a door opens", "@+", 0, 0, ".o", 0, 0, "", false, 9, true},
      {"a locked door with a key", "@L", 1, 0, ".o", 0, 0, "", false, 9, true},
      {"a locked door without one", "@L", 0, 0, ".L", 0, 0, " It's locked... ", true, 9, true},
      {"a key", "@K", 0, 0, "..", 1, 0, " Found KEY ", false, 9, true},
      {"a wall", "@#", 0, 0, ".#", 0, 0, "", false, 9, true},
  };
  for (const Case& c : cases) {
    Floor floor({c.row});
    Game::keys = c.keys;
    Game::cash = 0;
    // Both timers start at 9, so a 9 afterwards means untouched and a 0 means ended. One expected
    // column serves for the two of them.
    Game::cloaked = Game::timestop = 9;
    // A bump into a locked door leaves this flag set and the next one is then silent, so without
    // the reset an earlier case could swallow the expected message.
    Use::doorknockcheck = false;
    std::int32_t bumped = corvane::Obj::nentity - 1;
    // Rows without a guard leave the index at -1, which must not be used to reach a record.
    if (floor.guard != -1) floor.ent(floor.guard).state = c.guardstate;
    bumpright(floor);
    const config::Entclass& p = floor.ent(floor.player);
    EXPECT_EQ(Floor::tiles()[0], c.tiles) << c.what;
    EXPECT_EQ(Game::keys, c.keysafter) << c.what;
    EXPECT_EQ(Game::cash, c.cash) << c.what;
    EXPECT_EQ(p.message, c.message) << c.what;
    EXPECT_EQ(p.actionset && p.action == "nothing", c.heldback) << c.what;
    EXPECT_EQ(Game::cloaked, c.cloaked) << c.what;
    EXPECT_EQ(Game::timestop, c.cloaked) << c.what;
    EXPECT_EQ(floor.ent(bumped).active, c.bumpedstays) << c.what;
  }
}

TEST(Use, AGemWorthNothingStillGoesAndFlashes) {
  Floor floor({"@$"});
  // With life at 0 the bump adds nothing to cash, whereas the untouched gem in the table above
  // adds 1. Removal and flash must not depend on the amount.
  floor.ent(floor.gem).life = 0;
  bumpright(floor);
  EXPECT_EQ(Game::cash, 0);
  EXPECT_FALSE(floor.ent(floor.gem).active);
  EXPECT_EQ(Modern::gemflash, Modern::flashtime);
}

TEST(Use, ALockedDoorSpeaksOncePerPressAndOpensWithAKey) {
  Floor floor({"@L"});
  Game::keys = 0;
  bumpright(floor);
  config::Entclass& p = floor.ent(floor.player);
  EXPECT_TRUE(Use::doorknockcheck);
  // Wiping the traces of the first bump makes a second message or a second hold visible, since the
  // flag is still set.
  p.message.clear();
  p.actionset = false;
  bumpright(floor);
  EXPECT_EQ(p.message, "");
  EXPECT_FALSE(p.actionset);

  // The flag is still up from the earlier bumps, which shows that it mutes the message but does
  // not stop a key from opening the door.
  Game::keys = 1;
  bumpright(floor);
  EXPECT_EQ(World::at(1, 0), Localworld::OPENDOOR);
  EXPECT_EQ(Game::keys, 0);
  EXPECT_EQ(modernversion::AIDirector::onthisrun_keysused, 1);
  EXPECT_EQ(Modern::keyflash, Modern::flashtime);
}

TEST(Use, EnemiesOpenDoorsButNotLockedOnesAndTakeNoKeys) {
  Floor floor({"+LKS", "g..."});
  // Starting from 2 exposes a mistake in either direction: a lock opened with a key would leave 1,
  // a key picked up would leave 3.
  Game::keys = 2;
  for (std::int32_t x = 0; x < 4; ++x) Use::interactwithblock(World::at(x, 0), x, 0, floor.guard);
  EXPECT_EQ(Floor::tiles()[0], "oLKS");
  EXPECT_EQ(Game::keys, 2);
}

TEST(Use, OnlyThePlayerBumpsRecords) {
  Floor floor({"g$"});
  Use::interactwith(floor.gem, floor.guard);
  Use::interactwith(floor.gem, -1);
  EXPECT_TRUE(floor.ent(floor.gem).active);
  EXPECT_EQ(Game::cash, 0);
}

TEST(Use, ShopkeepersShowTheirColourAndNameTheirItemInAnyCase) {
  struct Case {
    const char* sells;
    const char* item;  // the item record made current; "" leaves it alone
  } cases[] = {{"key", ""}, {"KEY", ""}, {"Sold Out", ""}, {"PISTOL", "Pistol"}, {"gizmo", "Photograph"}};
  for (const Case& c : cases) {
    Floor floor({"@n"});
    config::Entclass& shop = floor.ent(floor.shopkeeper);
    shop.name = c.sells;
    shop.col = 0x123456;
    Modern::currentitem = nullptr;
    Modern::currentshopkeeper = -1;
    bumpright(floor);
    EXPECT_EQ(Modern::shopkeepcol, 0x123456) << c.sells;
    // A null item reads as "", so the cases that leave it alone compare equal to their empty
    // expectation.
    EXPECT_EQ(Modern::currentitem ? Modern::currentitem->name : "", c.item) << c.sells;
    EXPECT_EQ(Modern::currentshopkeeper, *c.item ? floor.shopkeeper : -1) << c.sells;
  }
}

TEST(Use, StairsOfTheOlderTowerPlanLeadToItsFirstFloor) {
  Floor floor({"@S"});
  gamecontrol::Openworld::inside = false;
  Game::floor = 7;
  // The offset of 77 keeps the seed away from the expected value, so the final check can pass only
  // if the bump set the seed itself.
  corvane::Rand::setseed(gamecontrol::Openworld::getroomseed(0, 0) + 77);
  bumpright(floor);
  EXPECT_EQ(Game::floor, 1);
  EXPECT_EQ(corvane::Rand::seed, gamecontrol::Openworld::getroomseed(0, 0));
}

}  // namespace
