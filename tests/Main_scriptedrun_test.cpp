// The game played from the title through platform key events, frame by frame on a
// set clock: the keys take the game's own path, from the platform's queue through
// the stage to the input and the scene.

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "DefaultAssetLibrary.h"
#include "Logic.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "platform/Platform.h"
#include "support/Engine.h"
#include "support/ScopedAssets.h"
#include "support/Seams.h"
#include "vantor/Core.h"
#include "vantor/Data.h"
#include "vantor/Random.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

using corvane::World;
using gamecontrol::Game;
using modernversion::AIDirector;

namespace {

constexpr int SPACE = 32, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;

// The game started from the title with every random source fixed, its frames run on
// a clock that moves one update per frame.
struct Scriptedgame {
  testsupport::ScopedAssets root{QUANDREL_TEST_DIR "/.."};
  bool booted = bootengine();
  testsupport::Fakeclock clock{5000};

  Scriptedgame() {
    platform::assets::registerlibrary(DefaultAssetLibrary().assets());
    vantor::Data::initassets();
    platform::setsystemrandom([] { return 0.37; });
    vantor::Scene::init();
    vantor::Random::setseed(12345);
    vantor::Core::_target3 = clock.now * 3;
  }
  void frame() {
    clock.now += 34;
    platform::pollevents(vantor::Stage::dispatch);
    vantor::Core::onEnterFrame();
  }
  // Held for two updates, released for one.
  void press(int keycode) {
    platform::queueevent({platform::EventType::KeyDown, keycode});
    frame();
    frame();
    platform::queueevent({platform::EventType::KeyUp, keycode});
    frame();
  }
  // Whether a drawn frame showed the text.
  bool shows(const std::string& text) {
    bool shown = false;
    vantor::Text::ondisplay = [&](double, double, const std::string& t, std::int32_t) { shown |= t == text; };
    frame();
    vantor::Text::ondisplay = nullptr;
    return shown;
  }
  bool frameuntil(const std::function<bool()>& done, int limit = 600) {
    for (int k = 0; k < limit && !done(); ++k) frame();
    return done();
  }
};

// The player is put beside the stairs; the key of the step onto them.
int besidestairs() {
  struct Side {
    std::int32_t dx, dy;
    int key;
  };
  constexpr Side sides[] = {{-1, 0, RIGHT}, {1, 0, LEFT}, {0, -1, DOWN}, {0, 1, UP}};
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) {
      if (World::at(x, y) != gamecontrol::Localworld::STAIRS) continue;
      for (const Side& s : sides) {
        if (!World::inmap(x + s.dx, y + s.dy) || World::collide(x + s.dx, y + s.dy)) continue;
        auto& player = corvane::Obj::entities[static_cast<std::size_t>(corvane::Obj::getplayer())];
        player.xp = x + s.dx;
        player.yp = y + s.dy;
        return s.key;
      }
    }
  return 0;
}

}  // namespace

TEST(Main, AScriptedRunFromTheTitleUpTheTowerThroughPlatformKeys) {
  Scriptedgame game;
  ASSERT_TRUE(game.booted);
  ASSERT_EQ(Game::gamestate, Game::TITLEMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::GAMEMODE; }));
  for (std::int32_t floor = 1; floor <= 16; ++floor) {
    const std::string label = floor == 16 ? "ROOFTOP" : "FLOOR " + std::to_string(floor) + "/15";
    ASSERT_TRUE(game.frameuntil([] { return Game::turn == "playermove" && Game::messagedelay == 0; })) << floor;
    ASSERT_EQ(AIDirector::floor, floor);
    EXPECT_TRUE(game.shows(label)) << floor;
    const int key = besidestairs();
    ASSERT_NE(key, 0) << "no stairs on floor " << floor;
    game.press(key);
    if (floor < 16)
      ASSERT_TRUE(game.frameuntil([floor] { return AIDirector::floor == floor + 1; })) << floor;
  }
  // The rooftop's stairs lead through the ending back to the title.
  ASSERT_TRUE(game.frameuntil([] { return Logic::endingstate == "pressspace"; }, 3000));
  ASSERT_EQ(Game::gamestate, Game::ENDINGMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::TITLEMODE; }));
}

// A number from the environment, else the given one.
int fromenvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

// Seeded streams of game keys with the stairs taken now and then, every update
// drawn: no crash, sanitizer report or hang. ESCAPE is always followed by SPACE, so
// the overlay never quits. `make soak` sets QUANDREL_SOAK_SEEDS and
// QUANDREL_SOAK_PRESSES for a long run; each press is three updates.
TEST(Main, SoakOfRandomKeysFromTheTitleThroughTheTower) {
  constexpr int ESCAPE = 27, ENTER = 13, Z = 90, X = 88, R = 82, ONE = 49;
  constexpr std::array<int, 14> KEYS = {LEFT, UP, RIGHT, DOWN, LEFT, UP, RIGHT, DOWN, SPACE, Z, X, ENTER, R, ESCAPE};
  const int seeds = fromenvironment("QUANDREL_SOAK_SEEDS", 1);
  const int presses = fromenvironment("QUANDREL_SOAK_PRESSES", 2500);
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(seed);
    Scriptedgame game;
    ASSERT_TRUE(game.booted);
    std::mt19937 keys(static_cast<std::uint32_t>(seed));
    std::int32_t highest = 0;
    for (int press = 0; press < presses; ++press) {
      const auto draw = keys();
      if (Game::gamestate == Game::GAMEMODE && draw % 8 == 0) {
        if (const int step = besidestairs()) game.press(step);
      } else if (draw % 8 == 1) {
        game.press(ONE + static_cast<int>(keys() % 8));
      } else {
        const int key = KEYS[keys() % KEYS.size()];
        game.press(key);
        if (key == ESCAPE) game.press(SPACE);
      }
      highest = std::max(highest, AIDirector::floor);
    }
    EXPECT_GT(highest, 1);
  }
}
