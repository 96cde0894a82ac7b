#pragma once
// The ways a scripted game gets from one place of a run to the next: steps taken
// once the player may move, the stairs, the rooftop, the ending back to the title.

#include <gtest/gtest.h>

#include <string>

#include "Logic.h"
#include "Scriptedgame.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

namespace scriptedgame {

// Each step of the way taken once the player may move.
inline void take(Scriptedgame& game, const Way& way) {
  for (int k = 0; k < way.steps; ++k) {
    ASSERT_TRUE(game.untilplayermoves());
    game.press(way.key);
  }
}

inline void takethestairs(Scriptedgame& game) {
  const Way stairs = besidestairs();
  ASSERT_EQ(stairs.steps, 1) << "no stairs on floor " << modernversion::AIDirector::floor;
  take(game, stairs);
}

// The title's action key: play, once the opening of floor 1 has ended.
inline void startfromthetitle(Scriptedgame& game) {
  ASSERT_EQ(gamecontrol::Game::gamestate, gamecontrol::Game::TITLEMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] {
    return gamecontrol::Game::gamestate == gamecontrol::Game::GAMEMODE &&
           modernversion::Modern::endlevelanimationstate == 0;
  }));
  ASSERT_TRUE(game.untilplayermoves());
}

// Straight to the rooftop, built as the stairs of floor 15 would build it.
inline void ontotheroof(Scriptedgame& game) {
  modernversion::AIDirector::floor = modernversion::Modern::ROOFTOP - 1;
  modernversion::Modern::usestairs_afteranimation();
  ASSERT_TRUE(game.untilplayermoves());
}

// The ending played to its last line, and its action key back to the title.
inline void throughtheending(Scriptedgame& game) {
  ASSERT_TRUE(game.frameuntil([] { return Logic::endingstate == "pressspace"; }, 3000));
  ASSERT_EQ(gamecontrol::Game::gamestate, gamecontrol::Game::ENDINGMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] {
    return gamecontrol::Game::gamestate == gamecontrol::Game::TITLEMODE &&
           modernversion::Modern::endlevelanimationstate == 0;
  }));
}

// Frames until the screen is closing towards the action.
inline bool closingto(Scriptedgame& game, const std::string& action) {
  return game.frameuntil([&] {
    return modernversion::Modern::endlevelanimationstate > 0 &&
           modernversion::Modern::endlevelanimationaction == action;
  });
}

// R while the screen closes towards the action.
inline void restartduring(Scriptedgame& game, const std::string& action) {
  ASSERT_TRUE(closingto(game, action));
  game.press(R);
}

// A helix wing put in the first slot and used: the screen closes towards the ending.
inline void usehelixwing(Scriptedgame& game) {
  modernversion::Modern::inventory.set(0, "Helix Wing");
  modernversion::Modern::inventory_num.set(0, 1);
  game.press("1");
  ASSERT_TRUE(closingto(game, "endgame"));
}

}  // namespace scriptedgame
