/*
 * Drives the game's update functions by hand and counts how many updates each turn phase, screen
 * closing, pop-up and ending step takes. Turn tests draw a floor, start an action, then step it
 * with gamelogic or let runturn play it to the end. The other tests write the module's static
 * fields directly to enter the middle of an animation. Everything is checked through those same
 * shared fields, so the set-up has to come before the first update.
 */
#include "Logic.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "modernversion/Modern.h"
#include "support/Turnkit.h"

using corvane::Help;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::Modern;
using testsupport::Enemyspec;
using testsupport::Floor;
using testsupport::runturn;

namespace {

// The phase, the turn delay and the player's horizontal slide after each update.
std::string turnupdates(const std::string& action) {
  Floor floor({"#####", "#@..#", "#####"});
  Game::startmove(action);
  std::string seen;
  for (int update = 1; update <= 3; ++update) {
    Logic::gamelogic();
    seen += Game::turn + " " + std::to_string(Logic::turndelay) + " " + std::to_string(ent(floor['@']).animx) + "; ";
  }
  return seen;
}

std::size_t updatecalls(const kindfixture::Recordingkind& kind) {
  std::size_t n = 0;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test, and
  // its result adds 0 or 1.
  for (const auto& call : kind.calls) n += call.rfind("update", 0) == 0;
  return n;
}

}  // namespace

TEST(Logic, EveryTurnEndsInItsThirdUpdate) {
  // The slide shrinks by 4 an update, -8, -4, 0, while the delay counts 2, 1, 0. A wait has no
  // slide and passes through endofturn instead, yet both hand control back on the third update.
  EXPECT_EQ(turnupdates("move_right"), "animatemove 2 -8; animatemove 1 -4; playermove 0 0; ");
  EXPECT_EQ(turnupdates("wait"), "endofturn 1 0; endofturn 0 0; playermove 0 0; ");
}

TEST(Logic, TheTurnEndsWithTheEntityUpdates) {
  Floor floor({"#####", "#@.e#", "#####"}, {{'e', {"none"}}});
  runturn("wait");
  EXPECT_EQ(updatecalls(floor.enemykind), 1u);
}

TEST(Logic, ARefusedStepCancelsTheTurnAndRestoresFacingAndSpeedframe) {
  // The follower sits in an inner corner: it waits and turns, then turns back.
  Floor floor({"#####", "#w@.#", "#####"}, {{'w', {"clockwisefollowwall", Help::UP}}});
  // The step is into the follower's own cell at (1,1). Starting the move already advances
  // speedframe to 1 and turns the follower, so the refusal has to undo both.
  Game::startmove("move_left");
  EXPECT_EQ(Game::speedframe, 1);
  EXPECT_EQ(ent(floor['w']).dir, Help::RIGHT);
  Logic::gamelogic();
  EXPECT_EQ(Game::turn, "playermove");
  EXPECT_EQ(Game::speedframe, 0);
  EXPECT_EQ(ent(floor['w']).dir, Help::UP);
  EXPECT_EQ(ent(floor['@']).xp, 2);
  // A cancelled turn never reaches the entity updates that close a played one.
  EXPECT_EQ(updatecalls(floor.enemykind), 0u);
  // The cancelled turn steps 0 back to 11.
  Game::startmove("move_left");
  // Set after startmove, which has just advanced it, so that the cancelling meets 0 and has to
  // wrap.
  Game::speedframe = 0;
  Logic::gamelogic();
  EXPECT_EQ(Game::speedframe, 11);
}

TEST(Logic, FinishturnEndsASlidingTurnAtOnce) {
  Floor floor({"#####", "#@.e#", "#####"}, {{'e', {"none"}}});
  Logic::finishturn();
  EXPECT_EQ(updatecalls(floor.enemykind), 0u) << "nothing to finish while the player may move";
  Game::startmove("move_right");
  // One update leaves the slide at -8 with two updates to go, which gives finishturn something to
  // cut short.
  Logic::gamelogic();
  ASSERT_EQ(Game::turn, "animatemove");
  Logic::finishturn();
  EXPECT_EQ(Game::turn, "playermove");
  EXPECT_EQ(ent(floor['@']).animx, 0);
  EXPECT_EQ(updatecalls(floor.enemykind), 1u);
  // An item used now starts its own turn, which ends on time.
  runturn("wait");
  // The count runs on through the test: one update from the finished turn and one from this wait.
  EXPECT_EQ(updatecalls(floor.enemykind), 2u);
  EXPECT_EQ(Game::turn, "playermove");
}

TEST(Logic, StoppedTimeMovesAndUpdatesOnlyThePlayer) {
  Floor floor({"######", "#@..e#", "######"}, {{'e', {"clockwiserandommarch", Help::LEFT}}});
  // The enemy faces left with free floor at x 3, so its staying at x 4 comes from the stopped time
  // and not from a wall.
  Game::timestop = 5;
  runturn("move_right");
  EXPECT_EQ(ent(floor['@']).xp, 2);
  EXPECT_EQ(ent(floor['e']).xp, 4);
  EXPECT_EQ(updatecalls(floor.enemykind), 0u);
}

TEST(Logic, APeelUnderAnEnemyIsUsedUpAtTheTurnsEnd) {
  // The enemy at (3,1) faces down and the peel lies at (3,2), so its march during the wait puts it
  // on the peel.
  Floor floor({"#####", "#@.e#", "###%#", "#####"}, {{'e', {"clockwiserandommarch", Help::DOWN}}});
  runturn("wait");
  EXPECT_EQ(ent(floor['e']).yp, 2);
  EXPECT_EQ(corvane::World::at(3, 2), Localworld::FLOOR);
}

TEST(Logic, AStunnedEnemyUnderThePlayerDoesNotCountDown) {
  Floor floor({"####", "#@e#", "####"}, {{'e', {"none"}}});
  config::Entclass& e = ent(floor['e']);
  e.state = Game::STUNNED;
  e.life = 7;
  // The player is put onto the enemy's cell by writing the coordinate, without playing a move.
  // Life then ends one higher, 8 from 7.
  ent(floor['@']).xp = e.xp;
  runturn("wait");
  EXPECT_EQ(e.life, 8);
}

TEST(Logic, TheEndOfLevelAnimationClosesInTenUpdatesAndRunsItsAction) {
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "leftmap";
  // The closing adds 2 an update: nine updates take 1 to 19 with the action still waiting, and the
  // tenth reaches 21 and runs it.
  for (int update = 1; update < 10; ++update) Logic::updatetimersandanimations();
  EXPECT_EQ(Game::gamestate, Game::TITLEMODE);
  Logic::updatetimersandanimations();
  EXPECT_EQ(Game::gamestate, Game::FALLINGFROMTOWER);
  // Leaving the tower opens the screen again: ten updates back to 0.
  EXPECT_EQ(Modern::endlevelanimationstate, -1);
  for (int update = 1; update <= 10; ++update) Logic::fallfromtowerlogic();
  EXPECT_EQ(Modern::endlevelanimationstate, 0);
}

TEST(Logic, AnUnknownEndOfLevelActionIsAnError) {
  // One step before the end: the next call makes 21 and looks up the action, and titlelogic then
  // adds 2 more to give 23.
  Modern::endlevelanimationstate = 19;
  Modern::endlevelanimationaction = "sideways";
  try {
    Logic::updatetimersandanimations();
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Dunno what to do with sideways");
  }
  // The title knows only its own action and stays closed.
  Logic::titlelogic();
  EXPECT_EQ(Modern::endlevelanimationstate, 23);
}

namespace {

// Each step of the ending as "name:updates", and the sounds it played.
std::string ending(std::int32_t gems, std::vector<std::string>& sounds) {
  testsupport::Recorder recorder;
  Game::cash = gems;
  Game::startending();
  std::string steps, current = Logic::endingstate;
  int updates = 0;
  // The limit of 1000 updates turns an ending that gets stuck into a failed comparison instead of
  // a hang.
  for (int guard = 0; guard < 1000 && Logic::endingstate != "pressspace"; ++guard) {
    Logic::endinglogic();
    ++updates;
    if (Logic::endingstate != current) {
      // Written under the name of the step just left, with the updates it lasted, so the final
      // pressspace is not listed.
      steps += current + ":" + std::to_string(updates) + " ";
      current = Logic::endingstate;
      updates = 0;
    }
  }
  sounds = recorder.sounds;
  return steps;
}

}  // namespace

TEST(Logic, TheEndingCountsTheGemsOneSoundEach) {
  using Sounds = std::vector<std::string>;
  Sounds sounds;
  const std::string opening = "start:5 start2:30 start3:120 start4:30 start5:30 ";
  EXPECT_EQ(ending(0, sounds), opening + "nocash:60 nocash2:60 nocash3:30 ");
  EXPECT_EQ(sounds, (Sounds{"ticker", "ticker", "collectitem", "victory", "ticker", "ticker"}));
  // With gems the two countcash steps take the place of nocash, and collectgem replaces
  // collectitem among the sounds.
  EXPECT_EQ(ending(1, sounds), opening + "countcash:6 countcash2:30 nocash2:60 nocash3:30 ");
  EXPECT_EQ(sounds, (Sounds{"ticker", "ticker", "collectgem", "victory", "ticker", "ticker"}));
  EXPECT_EQ(ending(5, sounds), opening + "countcash:24 countcash2:30 nocash2:60 nocash3:30 ");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "collectgem"), 5);
}

TEST(Logic, TheFallShowsTheOutsideWorldOnceTheScreenIsClosed) {
  // The recorder has to exist before the player leaves the tower, as the fall sound is played at
  // once.
  testsupport::Recorder recorder;
  Game::leavetower();
  EXPECT_EQ(recorder.sounds, std::vector<std::string>{"fall"});
  std::string steps, current = Logic::endingstate;
  int update = 0;
  while (Game::gamestate != Game::GAMEMODE && update < 200) {
    Logic::fallfromtowerlogic();
    ++update;
    // Unlike the ending's list, this gives the running update number: start2 ends at 35 after
    // start ended at 5, so it lasts 30.
    if (Logic::endingstate != current) steps += current + "@" + std::to_string(update) + " ";
    current = Logic::endingstate;
  }
  EXPECT_EQ(steps, "start@5 start2@35 start3@50 start4@51 ");
  EXPECT_EQ(update, 60);
}

TEST(Logic, PopupsOpenInTwentyUpdatesAndCloseInTen) {
  struct Case {
    const char* mode;
    std::int32_t state;
    int closesafter;  // updates from a fully open pop-up; 0 for never
  };
  const Case cases[] = {
      {"shopkeeper", 2, 10},     {"shopkeeper", 3, 10}, {"itemshopkeeper", 3, 10}, {"soldoutshopkeeper", 3, 0},
      {"newitem", 1, 0},         {"newitem", 2, 10},    {"mystery", 2, 0},
  };
  for (const Case& c : cases) {
    Modern::popupwindow = true;
    Modern::popupmode = c.mode;
    Modern::popupstate = c.state;
    Modern::popuplerp = Modern::popupspeed;
    int updates = 0;
    while (Modern::popupwindow && updates < 30) {
      Logic::dopopuplogic();
      ++updates;
    }
    // A pop-up still open after the 30 updates allowed counts as 0, which is how the table writes
    // one that stays open.
    EXPECT_EQ(Modern::popupwindow ? 0 : updates, c.closesafter) << c.mode << " in state " << c.state;
  }
  Modern::popupwindow = true;
  Modern::popupmode = "newitem";
  Modern::popupstate = 0;
  Modern::popuplerp = 0;
  for (int update = 0; update < 19; ++update) Logic::dopopuplogic();
  EXPECT_EQ(Modern::popupstate, 0);
  Logic::dopopuplogic();
  EXPECT_EQ(Modern::popupstate, 1);
}

TEST(Logic, ADroppedItemTakesTheChosenSlot) {
  auto closedrop = [](std::int32_t slot) {
    Modern::inventory = {"Sword", "Banana", "Map", "Helix Wing"};
    Modern::inventory_num = {1, 2, 1, 4};
    Modern::currentslot = slot;
    Modern::oldcurrentslot = 2;
    Modern::popupwindow = true;
    Modern::popupmode = "newitem_drop";
    Modern::popupstate = 2;
    // Almost closed, so that the single call below finishes the closing, carries out the drop and
    // puts currentslot back to 2.
    Modern::popuplerp = 2;
    Logic::dopopuplogic();
    EXPECT_FALSE(Modern::popupwindow);
    EXPECT_EQ(Modern::currentslot, 2);
  };
  // Dropping slot 1 moves the new item from slot 3 into it, name and count 4 together, and leaves
  // slot 3 empty.
  closedrop(1);
  EXPECT_EQ(Modern::inventory.vec(), (std::vector<std::string>{"Sword", "Helix Wing", "Map", ""}));
  EXPECT_EQ(Modern::inventory_num[1], 4);
  closedrop(3);
  EXPECT_EQ(Modern::inventory.vec(), (std::vector<std::string>{"Sword", "Banana", "Map", ""}));
  // Dropping the new item itself clears its name but leaves its count, so an empty name marks the
  // free slot, not a zero count.
  EXPECT_EQ(Modern::inventory_num[3], 4);
}

// The per-update timers: a delayed item use fires in the update its countdown
// reaches 0, highlights clear the same way, and an open letter is read on.
TEST(Logic, TimersUseTheDelayedItemClearHighlightsAndReadLetters) {
  Floor floor({"#####", "#@..#", "#####"});
  gamecontrol::Inventory::init();
  gamecontrol::Inventory::itemtouse = gamecontrol::Inventory::getitemlistnum("ice cube");
  gamecontrol::Inventory::useitemcountdown = 2;
  Localworld::highlightpoint(2, 1);
  Game::highlightcooldown = 2;
  gamecontrol::Menu::textmode = 1;
  gamecontrol::Menu::showscript = "pellamletter";
  std::string steps;
  // The third update shows that the item is not used again once the countdown rests at 0, while
  // the letter's time goes on.
  for (int update = 1; update <= 3; ++update) {
    Logic::updatetimersandanimations();
    steps += "ice " + std::to_string(Game::icecube) + " lit " + std::to_string(Localworld::highlightat(2, 1)) +
             " letter " + std::to_string(Game::lettertime) + "; ";
  }
  EXPECT_EQ(steps, "ice 0 lit 1 letter 1; ice 60 lit 0 letter 2; ice 60 lit 0 letter 3; ");
  EXPECT_EQ(gamecontrol::Inventory::useitemcountdown, 0);

  // Two cases that must not count: an open letter that is not read out, then the right letter with
  // textmode at 0. The time stays at 3 through both.
  gamecontrol::Menu::showscript = "storeroomletter";
  Logic::updatetimersandanimations();
  gamecontrol::Menu::showscript = "pellamletter";
  gamecontrol::Menu::textmode = 0;
  Logic::updatetimersandanimations();
  EXPECT_EQ(Game::lettertime, 3) << "only the open letters that are read out";
}
