#include <gtest/gtest.h>

#include <string>

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "support/Golden.h"
#include "support/Turnkit.h"
#include "vantor/Random.h"

using corvane::Help;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::AIDirector;

namespace {

std::string state(const testsupport::Floor& floor) {
  std::string s = "phase " + Game::turn + ", speedframe " + std::to_string(Game::speedframe) + ", health " +
                  std::to_string(Game::health) + (Game::alarm ? ", alarm" : "") +
                  (Game::messagedelay != 0 ? ", message " + Game::message : "") + "\n";
  for (const auto& row : floor.picture()) s += "  " + row + "\n";
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    s += "  " + std::to_string(i) + " " + e.type + " (" + std::to_string(e.xp) + "," + std::to_string(e.yp) +
         ") dir " + std::to_string(e.dir) + " " + e.action + " " + e.ai + " state " + std::to_string(e.state) + "\n";
  }
  return s;
}

}  // namespace

// Two guards, one made a chaser and one a marcher, and a camera shut in below the
// floor. After fifty turns the camera is made to see the player and raises the
// alarm: both guards give chase, the one beside the player hits it every turn, and
// the floor's first wave walks in through the entrance.
TEST(Logic, FiftyTurnsWithAChaserAndAMarcherThenAnAlarmAndAWaveMatchTheirTrace) {
  corvane::Rand::setseed(5);
  vantor::Random::setseed(5);
  testsupport::feedsystemrandom({0.25});
  testsupport::Floor floor(
      {
          "##############",
          "#@.....#.....#",
          "#.####.#.###.#",
          "#.#....+...#.#",
          "#.#.####.#.#.#",
          "#...#c...#...#",
          "###.#.####.#.#",
          "#m........#..#",
          "##############",
          "#.############",
          "#K############",
          "##############",
      },
      {{'c', {"pathfind", Help::UP, 0, "guard"}},
       {'m', {"clockwiserandommarch", Help::RIGHT, 0, "guard"}},
       {'K', {.type = "camera"}}});
  // The tile looks as start-up sets them: the wave's countdown shows on the entrance's.
  Localworld::init();
  corvane::World::placetile(12, 1, Localworld::ENTRANCE);
  // The guards cast no light, so that only the camera's alarm alerts them and the
  // trace does not hang on the sight patterns.
  for (char guard : {'c', 'm'}) ent(floor[guard]).lightsource = "none";
  // Round the top corridor and back, down the left side, then waits and steps about.
  const std::string route = "RRRRRRDDLLLLLLUUWWDDDDRRLLUUUUWRRRRRDDWWLLDDRRUUWW";
  ASSERT_EQ(route.size(), 50u);
  std::string trace = "start\n" + state(floor);
  auto play = [&trace, &floor](std::size_t turn, char key) {
    const std::string action = key == 'W'   ? "wait"
                               : key == 'R' ? "move_right"
                               : key == 'L' ? "move_left"
                               : key == 'U' ? "move_up"
                                            : "move_down";
    testsupport::runturn(action);
    trace += "turn " + std::to_string(turn) + " " + action + "\n" + state(floor);
  };
  for (std::size_t turn = 0; turn < route.size(); ++turn) play(turn + 1, route[turn]);

  AIDirector::reinforcements = {"robot"};
  AIDirector::reinforcementtime = {3};
  AIDirector::reinforcementdelay = 15;
  Localworld::alertedtoplayer(floor['K']);
  trace += "the camera sees the player\n" + state(floor);
  const std::string more = "WWWW";
  for (std::size_t turn = 0; turn < more.size(); ++turn) play(route.size() + turn + 1, more[turn]);
  EXPECT_TRUE(matchesgoldentext(trace, ".", "logic-fiftyturns"));
}
