// The game's start-up: every module in its order, then the first initialisation,
// on the engine with the game's own asset library.

#include "Main.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "DefaultAssetLibrary.h"
#include "Init.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "platform/Platform.h"
#include "support/Engine.h"
#include "support/ScopedAssets.h"
#include "vantor/Data.h"
#include "vantor/Gfx.h"
#include "vantor/Music.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

using vantor::Music;

namespace {

// The game's library registered as start-up registers it, on the running engine.
struct Gamestart {
  // Members are initialised in the order they are declared, so the asset root is set before
  // bootengine() runs, and steps exists before the constructor body stores a hook that writes to
  // it. Keep this order when adding members.
  testsupport::ScopedAssets root{QUANDREL_TEST_DIR "/.."};
  bool booted = bootengine();
  std::vector<std::string> steps;

  Gamestart() {
    platform::assets::registerlibrary(DefaultAssetLibrary().assets());
    vantor::Data::initassets();
    // The hook captures this, so a step reported through it must come while this Gamestart is
    // still alive. A test may replace the hook after construction, as the error test does.
    Init::onstep = [this](const std::string& step) { steps.push_back(step); };
  }
  // A second start is the scene made again.
  void start(double systemrandom) {
    // The value is captured by copy, so the installed function stays valid after start() has
    // returned. Clearing steps before Scene::init() leaves just the latest start's steps in the
    // list.
    platform::setsystemrandom([systemrandom] { return systemrandom; });
    steps.clear();
    vantor::Scene::init();
  }
};

}  // namespace

// Comparing the whole vector makes a missing, extra or reordered step fail. Init.init reports
// itself before the steps it runs, so its own steps follow it in the list.
TEST(Main, StartsEveryModuleInItsOrderThenTheGame) {
  Gamestart game;
  ASSERT_TRUE(game.booted);
  game.start(0.5);
  const std::vector<std::string> order = {
      "Gfx.resizescreen", "Controls.init", "Help.init", "Lerp.init", "Flag.init", "Script.init",
      "World.init", "Obj.init", "Textbox.init", "Game.init", "Localworld.init", "Generator.init",
      "Openworld.init", "Draw.init", "Itemstats.init", "Rand.initperlin", "Init.init",
      // Init.init
      "World.changecamera", "register kinds", "Obj.loadtemplates", "Init.loadresources", "Openworld.generate",
      "Render.initstars", "Game.changestate", "Music.playsound", "Modern.start", "Text.font"};
  EXPECT_EQ(game.steps, order);
}

TEST(Main, AfterStartUpTheTitleWaitsWithTheSongAndFontsLoaded) {
  Gamestart game;
  ASSERT_TRUE(game.booted);
  std::vector<std::string> played;
  // Set before start(), because the sound expected below is played during start-up. The hook holds
  // a reference to the local vector.
  Music::onplaysound = [&](const std::string& name) { played.push_back(name); };
  game.start(0.5);
  EXPECT_EQ(vantor::Gfx::screenwidth, 384);
  EXPECT_EQ(vantor::Gfx::screenheight, 240);
  EXPECT_EQ(gamecontrol::Game::gamestate, gamecontrol::Game::TITLEMODE);
  EXPECT_EQ(Music::currentsong, "silence");
  EXPECT_EQ(played, std::vector<std::string>{"start"});
  EXPECT_EQ(vantor::Text::get_font(), "fffhomepage");
  EXPECT_EQ(vantor::Text::get_size(), 1);
  const std::vector<std::string> kinds = {"player", "enemy", "item", "treasure", "npc"};
  // An entry's index is its place in this list. at() throws on an unregistered name, which fails
  // the test instead of adding the name as operator[] would.
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(corvane::Obj::entindex.at(kinds[i]), i) << kinds[i];
  const std::vector<std::string> sounds = {
      "collectgem", "collectitem", "collectkey", "damaged", "destroy", "nextfloor", "lockeddoor",
      "opendoor",   "shoot",       "spotted",    "stun",    "unlock",  "useitem",   "talk",
      "alarm",      "ticker",      "victory",    "fall",    "start",   "restart"};
  EXPECT_EQ(Music::numeffects, 20);
  for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(Music::effectindex.at(sounds[i]), i) << sounds[i];
  EXPECT_EQ(Music::numsongs, 2);
  // Exact comparison is sound here because 0.25 has an exact binary representation.
  EXPECT_EQ(Music::songvolumelevels[Music::songindex.at("helicopter")], 0.25);
  for (const char* tileset : {"terminal", "colorterminal"}) EXPECT_EQ(vantor::Gfx::numberoftiles(tileset), 256);
  EXPECT_TRUE(vantor::Gfx::imageindex.count("guibar"));

  // Behind the title the run's first floor is built and waits for its first move.
  EXPECT_EQ(modernversion::AIDirector::floor, 1);
  EXPECT_EQ(gamecontrol::Game::turn, "playermove");
  const std::int32_t player = corvane::Obj::getplayer();
  // Stops the test when there is no player; -1 cast to std::size_t below would become a huge
  // index.
  ASSERT_NE(player, -1);
  const config::Entclass& p = corvane::Obj::entities[static_cast<std::size_t>(player)];
  EXPECT_EQ(corvane::World::at(p.xp, p.yp), gamecontrol::Localworld::ENTRANCE);
  std::int32_t stairs = 0;
  for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
    for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x)
      stairs += corvane::World::at(x, y) == gamecontrol::Localworld::STAIRS;
  EXPECT_EQ(stairs, 1);
}

TEST(Main, TheOutsideGridIsTheSameOnEveryStartThoughTheNoiseIsNot) {
  Gamestart game;
  ASSERT_TRUE(game.booted);
  // Joins the 720 cells of worldmap and the 720 of worldmapseed into one vector of 1440, so a
  // single comparison covers both. It returns a copy, which the second start cannot overwrite.
  auto grid = [] {
    std::vector<std::int32_t> cells;
    for (std::int32_t i = 0; i < 720; ++i) cells.push_back(corvane::World::worldmap[i]);
    for (std::int32_t i = 0; i < 720; ++i) cells.push_back(corvane::World::worldmapseed[i]);
    return cells;
  };
  // The two starts use random values from opposite ends of the range, so a grid that depended on
  // the system random would be likely to differ.
  game.start(0.05);
  const auto first = grid();
  const double noise = corvane::Rand::iXoffset;
  game.start(0.95);
  EXPECT_EQ(grid(), first);
  EXPECT_NE(corvane::Rand::iXoffset, noise);
}

// An error while the document class is made is reported; the stage still learns its
// size, and then the game, which has no scene, ends with status -1.
TEST(Main, AnErrorWhileStartingIsReportedAndEndsTheGameOnceTheStageHasItsSize) {
  // In this style the child process runs the test binary again from the start instead of
  // continuing from a fork of a process that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Gamestart game;
        vantor::Stage::listen(platform::EventType::Resize, [](const platform::Event& e) {
          // Written to stderr because the death test matches its pattern against the child's
          // stderr alone.
          std::fprintf(stderr, "resize %dx%d\n", e.width, e.height);
        });
        Init::onstep = [](const std::string& step) {
          // Replaces the recording hook that Gamestart installed, and throws part-way through the
          // start, from inside the report of a step.
          if (step == "Openworld.generate") throw std::runtime_error("no outside");
        };
        ApplicationMain::start();
      },
      testing::ExitedWithCode(255), "Error : no outside\nresize 1152x720");
}
