// Pictures of every screen on a set clock with a seeded Random: the play view with
// its status bar and each pop-up, a closing fade, stopped time and a status
// message; the title; the ending's last step with 0, 12 and 100 gems; the fall.

#include <gtest/gtest.h>

#include <string>

#include "Logic.h"
#include "Render.h"
#include "Renderfixture.h"
#include "Titlefixture.h"
#include "support/Frame.h"
#include "support/Golden.h"

using gamecontrol::Game;
using modernversion::Modern;
using renderfixture::Screen;

namespace {

// The player's floor with keys, gems, a hurt player and three items carried.
struct Playview : Screen {
  Playview() {
    Game::keys = 2;
    Game::cash = 7;
    Game::health = 2;
    Modern::keygemrate = 2;
    Modern::shopkeepcol = 0x60C0FF;
    holding({"Pistol", "First Aid Kit", "Lightbulb", ""}, {5, 1, 1, 0});
    Modern::currentslot = 0;
  }
};

testing::AssertionResult matches(const std::string& name) {
  return matchesgolden(drawfixture::drawn(Render::gamerender), ".", name);
}

}  // namespace

TEST(Render, PicturesOfThePlayView) {
  Playview view;
  ASSERT_TRUE(view.booted);
  EXPECT_TRUE(matches("render-playview"));

  Modern::endlevelanimationstate = 7;
  EXPECT_TRUE(matches("render-closing"));
  Modern::endlevelanimationstate = 0;

  Game::timestop = 3;
  EXPECT_TRUE(matches("render-timestop"));
  Game::timestop = 0;

  Game::showmessage("You hear footsteps...", "red", 30);
  EXPECT_TRUE(matches("render-message"));
}

TEST(Render, PicturesOfEachPopUp) {
  Playview view;
  ASSERT_TRUE(view.booted);
  for (const auto& [mode, item] : {std::pair<std::string, std::string>{"soldoutshopkeeper", ""},
                                   {"shopkeeper", ""},
                                   {"itemshopkeeper", "Time Stopper"},
                                   {"newitem", "Pistol"}}) {
    Screen::popup(mode, item);
    EXPECT_TRUE(matches("render-" + mode)) << mode;
  }
  Screen::holding({"Pistol", "First Aid Kit", "Lightbulb", "Helix Wing"}, {5, 1, 1, 1});
  Modern::currentslot = 3;
  Screen::popup("newitem_drop", "Helix Wing");
  EXPECT_TRUE(matches("render-newitem_drop"));
}

TEST(Render, PicturesOfTheTitleTheEndingAndTheFall) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  titlefixture::draw();
  EXPECT_TRUE(matchesgolden(testsupport::picture(), ".", "render-title"));

  Logic::endingstate = "pressspace";
  for (std::int32_t gems : {0, 12, 100}) {
    Game::cash = gems;
    EXPECT_TRUE(matchesgolden(drawfixture::drawn(Render::endingrender), ".", "render-ending" + std::to_string(gems)));
  }

  Modern::lefttowerdir = "right";
  Logic::endingstate = "start2";
  Logic::endingstatepara = 12;
  EXPECT_TRUE(matchesgolden(drawfixture::drawn(Render::fallfromtowerrender), ".", "render-fall"));
}
