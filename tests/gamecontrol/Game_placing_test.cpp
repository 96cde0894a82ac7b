/*
 * Checks that Game::addplacement files a point under the list it names, and under the first list,
 * the stairs, when no list has that name.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamecontrol/Game.h"

using gamecontrol::Game;

TEST(Game, AddplacementFindsTheListByNameElseTheFirst) {
  Game::init();
  Game::addplacement("collectable", "any", 4, 5, 0);
  Game::addplacement("treasure", "gem", 6, 7, 2);
  Game::addplacement("nosuchlist", "stairs", 8, 9, 0);
  Game::addplacement("stairs", "stairs", 1, 1, 0);
  std::string seen;
  // Walking the lists by index shows the stray point ahead of the real stairs, as it was added
  // first.
  for (const auto& list : Game::placement)
    for (std::int32_t i = 0; i < list.length; ++i)
      seen += list.name + ":" + list.contents[i] + "@" + std::to_string(list.x(i)) + "," + std::to_string(list.y(i)) +
              "/" + std::to_string(list.getodds(i)) + " ";
  EXPECT_EQ(seen, "stairs:stairs@8,9/0 stairs:stairs@1,1/0 collectable:any@4,5/0 treasure:gem@6,7/2 ");
}
