/*
 * Plays a fixed route of thirteen actions on a small drawn floor and compares a text record of
 * each state with a stored golden text. Every action is followed by the same steps: run it, let
 * the recorder notice messages, then append the state. The floor, key count, shop colour and
 * recorder are shared between the steps, so one changed step can alter all the text after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Use.h"
#include "modernversion/Modern.h"
#include "support/Golden.h"
#include "support/Turnkit.h"
#include "vantor/Random.h"

using gamecontrol::Game;
using gamecontrol::Inventory;

namespace {

// Reading the state also empties the recorder, so a sound or message appears under the action that
// caused it. Call it once for each action.
std::string state(const itemfloor::Floor& floor, testsupport::Recorder& recorder) {
  const config::Entclass& p = floor.ent(floor.player);
  std::string s = "phase " + Game::turn + ", keys " + std::to_string(Game::keys) + ", player (" + std::to_string(p.xp) +
                  "," + std::to_string(p.yp) + ") dir " + std::to_string(p.dir) + " " + p.action + ", shop colour " +
                  std::to_string(modernversion::Modern::shopkeepcol) + "\n";
  const itemfloor::Rows picture = itemfloor::Floor::picture(), fire = itemfloor::Floor::fire();
  for (std::size_t y = 0; y < picture.size(); ++y) s += "  " + picture[y] + "   " + fire[y] + "\n";
  for (const std::string& sound : recorder.sounds) s += "  sound " + sound + "\n";
  for (const std::string& message : recorder.messages) s += "  message " + message + "\n";
  recorder.sounds.clear();
  recorder.messages.clear();
  return s;
}

}  // namespace

TEST(Logic, PlayerTakesAKeyOpensALockedDoorVisitsAShopAndLightsAMatchAlongTheTrace) {
  // Both generators are seeded and the system's random source is fed a fixed value before the
  // floor is built, so that the text repeats from run to run.
  corvane::Rand::setseed(5);
  vantor::Random::setseed(5);
  testsupport::feedsystemrandom({0.25});
  // The player starts at (1,1) and the shopkeeper stands at (8,2): seven full steps right end
  // directly above it.
  itemfloor::Floor floor({
      "############",
      "#@.K.L.....#",
      "#.....#.n..#",
      "#.....#....#",
      "############",
  });
  Game::keys = 0;
  modernversion::Modern::shopkeepcol = 0;
  testsupport::Recorder recorder;
  std::string trace = "start\n" + state(floor, recorder);
  // Along the top row, the key on the way, through the locked door, down into the
  // shopkeeper, then a match struck to the left and three turns of fire.
  const char* route[] = {"move_right", "move_right", "move_right", "move_right", "move_right",
                         "move_right", "move_right", "move_down",  "move_left",  "matchstick",
                         "wait",       "wait",       "wait"};
  for (const std::string action : route) {
    // The gadget is used by a direct call, with its list number looked up by name, because runturn
    // takes turn actions.
    if (action == "matchstick")
      gamecontrol::Use::usegadget(floor.player, Inventory::getitemlistnum("Matchstick"));
    else
      testsupport::runturn(action);
    recorder.noticemessages();
    trace += action + "\n" + state(floor, recorder);
  }
  EXPECT_TRUE(matchesgoldentext(trace, ".", "logic-items"));
}
