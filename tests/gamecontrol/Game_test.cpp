/*
 * Covers the life of a run around the turns themselves: the lists made at start-up, restarting,
 * the ending, clearing a floor and the fade between screens. Most tests put values in Game's
 * static state that differ from the expected result, make one call and read the state back. The
 * fade tests walk Game::fadelogic through its steps: a named door starts the fade-out, the stored
 * action runs once the screen is dark, and the fade back in follows.
 */
#include "gamecontrol/Game.h"

#include <gtest/gtest.h>

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Script.h"
#include "modernversion/Modern.h"
#include "support/Turnkit.h"

using corvane::Obj;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Script;
using modernversion::Modern;

TEST(Game, InitMakesTheListsOnce) {
  Game::init();
  ASSERT_EQ(Game::placement.size(), 3u);
  // placementindex maps a name to its position in placement, so the two have to stay in step.
  for (std::int32_t i = 0; i < 3; ++i) {
    const std::string& name = Game::placement[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(Game::placementindex.at(name), i) << name;
  }
  EXPECT_EQ(Game::placement[0].name, "stairs");
  EXPECT_EQ(Game::placement[2].name, "treasure");
  EXPECT_EQ(Game::possiblemove.length(), 50);
  EXPECT_EQ(Game::possiblemove[49], "nothing");
  EXPECT_EQ(Game::toweritems_rare.length(), 50);
  EXPECT_EQ(Game::floorgadgets.length(), 30);
  EXPECT_EQ(Game::floortreasure.length(), 30);
  EXPECT_EQ(gamecontrol::Menu::menuoptions.length(), 120);
}

TEST(Game, RestartgameStartsARunWithoutKeys) {
  testsupport::Floor floor({"@"});
  // The test floor hands out 3 keys, so the 0 further down is the work of restartgame.
  EXPECT_EQ(Game::keys, 3);
  Game::health = 1;
  Game::cash = 9;
  Game::timestop = 4;
  Game::restartgame();
  EXPECT_EQ(Obj::nentity, 0);
  EXPECT_EQ(Game::keys, 0);
  EXPECT_EQ(Game::health, 3);
  EXPECT_EQ(Game::cash, 0);
  EXPECT_EQ(Game::floor, 0);
  EXPECT_EQ(Game::timestop, 0);
  EXPECT_EQ(Game::playerdir, corvane::Help::RIGHT);
  EXPECT_EQ(Game::gamestate, Game::TITLEMODE);
}

TEST(Game, StartendingAddsTenGemsPerUsableSlotWithAHelixWing) {
  testsupport::Recorder recorder;
  // Only the first inventoryslots entries count, and the case of the name does not matter. Of
  // these four the first two match and the last lies outside the 3 usable slots, so the gems go
  // from 4 to 4 + 2 x 10 = 24.
  Modern::inventory = {"Helix Wing", "HELIX WING", "Sword", "Helix Wing"};
  Modern::inventoryslots = 3;
  Game::cash = 4;
  Game::startending();
  EXPECT_EQ(Game::cash, 24);
  EXPECT_EQ(Game::gamestate, Game::ENDINGMODE);
  EXPECT_EQ(Logic::endingstate, "start");
  EXPECT_EQ(Modern::endlevelanimationstate, -1);
  // The one match is in the fourth slot, beyond the usable 3, so nothing is added.
  Modern::inventory = {"Sword", "", "", "Helix Wing"};
  Game::startending();
  EXPECT_EQ(Game::cash, 24);
}

TEST(Game, ClearroomEmptiesTheFloor) {
  testsupport::Floor floor({"@"});
  // These values are set so that clearroom has something to clear: a message, the alarm or a
  // wave's state carried over would show up on the next floor.
  Game::messagedelay = 50;
  Game::alarm = true;
  Game::reinforcestate = 2;
  Game::clearroom();
  EXPECT_EQ(Obj::nentity, 0);
  EXPECT_TRUE(corvane::World::mapchanged);
  EXPECT_EQ(Game::messagedelay, 0);
  EXPECT_FALSE(Game::alarm);
  EXPECT_EQ(Game::reinforcestate, 0);
}

TEST(Game, FadelogicActsOnceTheScreenIsDark) {
  Obj::activedoor = "null";
  Game::fadelogic();
  EXPECT_EQ(Draw::fademode, Draw::FADED_IN);
  // "null" stands for no door. A named door does not change the room at once: its name is kept in
  // activedoordest and the change waits as the fade's action.
  Obj::activedoor = "newgame_room2";
  Game::fadelogic();
  EXPECT_EQ(Draw::fademode, Draw::FADE_OUT);
  EXPECT_EQ(Draw::fadeaction, "changeroom");
  EXPECT_EQ(Obj::activedoordest, "newgame_room2");

  // The dark screen is set by hand, because fadelogic does not carry the fade itself from one end
  // to the other.
  Draw::fademode = Draw::FADED_OUT;
  Draw::fadeaction = "title";
  gamecontrol::Script::running = true;
  Game::gamestate = Game::GAMEMODE;
  Game::fadelogic();
  EXPECT_EQ(Draw::fademode, Draw::FADED_OUT) << "a running script keeps the screen dark";
  gamecontrol::Script::running = false;
  Game::fadelogic();
  EXPECT_EQ(Game::gamestate, Game::TITLEMODE);
  EXPECT_EQ(Draw::fademode, Draw::FADE_IN);
  EXPECT_EQ(Draw::fadeaction, "nothing");
  Game::fadelogic();
  EXPECT_EQ(Draw::fademode, Draw::FADE_IN) << "the screen fade itself moves on from here";
}

// Once the screen is dark, "changeroom" goes through the door into the map it
// names and any other action starts the dialogue script of that name.
TEST(Game, FadelogicGoesThroughTheDoorOrStartsTheNamedScript) {
  worldfixture::Freshworld world;
  worldfixture::Levelfolder folder;
  // The script has to exist on disk before the second half, where the action "opening" is looked
  // up as a file name. Its single line gives one command, and the newline at the end adds no
  // second.
  folder.write("scripts/opening.txt", "settrue(opened)\n");
  kindfixture::registerkind<kindfixture::Recordingkind>("player");
  // The destination is split at the underscore into the stage "newgame" and the level "room2".
  Obj::activedoordest = "newgame_room2";
  Draw::fademode = Draw::FADED_OUT;
  Draw::fadeaction = "changeroom";
  Game::fadelogic();
  EXPECT_EQ(corvane::World::stage, "newgame");
  EXPECT_EQ(corvane::World::level, "room2");
  EXPECT_EQ(Draw::fademode, Draw::FADE_IN);
  EXPECT_FALSE(Script::running);

  Draw::fademode = Draw::FADED_OUT;
  Draw::fadeaction = "opening";
  Game::fadelogic();
  EXPECT_TRUE(Script::running);
  ASSERT_EQ(Script::scriptlength, 1);
  EXPECT_EQ(Script::commands[0], "settrue(opened)");
  EXPECT_EQ(Draw::fademode, Draw::FADE_IN);
  EXPECT_EQ(Draw::fadeaction, "nothing");
}
