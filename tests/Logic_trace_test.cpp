#include <gtest/gtest.h>

#include <string>

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "support/Golden.h"
#include "support/Turnkit.h"
#include "vantor/Random.h"

using corvane::Help;
using gamecontrol::Game;
using kindfixture::ent;

namespace {

std::string state(const testsupport::Floor& floor) {
  std::string s = "phase " + Game::turn + ", speedframe " + std::to_string(Game::speedframe) + "\n";
  for (const auto& row : floor.picture()) s += "  " + row + "\n";
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    s += "  " + std::to_string(i) + " " + e.rule + " (" + std::to_string(e.xp) + "," + std::to_string(e.yp) +
         ") dir " + std::to_string(e.dir) + " " + e.action + " " + e.ai + "\n";
  }
  return s;
}

}  // namespace

TEST(Logic, FiftyTurnsWithAChaserAndAMarcherMatchTheirTrace) {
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
      },
      {{'c', {"pathfind"}}, {'m', {"clockwiserandommarch", Help::RIGHT}}});
  // Round the top corridor and back, down the left side, then waits and steps about.
  const std::string route = "RRRRRRDDLLLLLLUUWWDDDDRRLLUUUUWRRRRRDDWWLLDDRRUUWW";
  ASSERT_EQ(route.size(), 50u);
  std::string trace = "start\n" + state(floor);
  for (std::size_t turn = 0; turn < route.size(); ++turn) {
    const char key = route[turn];
    const std::string action = key == 'W'   ? "wait"
                               : key == 'R' ? "move_right"
                               : key == 'L' ? "move_left"
                               : key == 'U' ? "move_up"
                                            : "move_down";
    testsupport::runturn(action);
    trace += "turn " + std::to_string(turn + 1) + " " + action + "\n" + state(floor);
  }
  EXPECT_TRUE(matchesgoldentext(trace, ".", "logic-fiftyturns"));
}
