// The game's scene: the quit overlay, full screen on F5, the screen shake, the order
// of an update's services and the states without handlers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "Scenefixture.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "modernversion/Runfixture.h"
#include "platform/Platform.h"
#include "platform/Render.h"
#include "support/Frame.h"
#include "support/Gamefont.h"
#include "support/Golden.h"
#include "vantor/Gfx.h"
#include "vantor/Random.h"

using gamecontrol::Draw;
using gamecontrol::Game;
using scenefixture::down;
using scenefixture::tap;
using scenefixture::up;
using scenefixture::update;
using vantor::Gfx;
using vantor::Key;

namespace {

// The tests that want the services alone start the scene in this state: no handler of a state
// runs, so nothing but the shake draws from the generator or moves the picture while they watch.
constexpr std::int32_t NOSTATE = 5;

// The scene on an open floor, with the process exit heard instead of taken.
struct Overlay {
  scenefixture::Scene scene;
  itemfloor::Floor floor{{
      "#######",
      "#.....#",
      "#.@...#",
      "#######",
  }};
  // Empty until the game asks to exit, so a quit with code 0 can be told from no quit at all.
  std::optional<int> exitcode;
  Overlay() {
    Game::health = 3;
    // The hook captures this, so it is good only while the Overlay lives and stays where it was
    // built.
    platform::setexitprocess([this](int code) { exitcode = code; });
  }
  config::Entclass& player() const { return floor.ent(floor.player); }
};

struct Point {
  double x, y;
  // Equality is exact, with no tolerance, because the tests build each expected place by adding
  // the same whole offsets to the same base.
  bool operator==(const Point&) const = default;
};

// Only the corner is read here; a test that cares about the picture's size must look at the
// viewport itself.
Point portplace() { return {platform::viewport().x, platform::viewport().y}; }

// The window as the process keeps it, fitted again after a test moved it.
struct Window {
  Window() { testsupport::fitviewport(); }
  ~Window() { testsupport::fitviewport(); }
};

// The offsets the next shake of n updates draws, x then y, leaving the generator
// as it was.
std::vector<Point> nextoffsets(int n) {
  // The upcoming draws depend on this seed, so putting it back after the loop makes the real shake
  // draw the very numbers predicted here. Call this before the shake's first update, or the two
  // sequences no longer line up.
  const std::int32_t seed = vantor::Random::seed;
  std::vector<Point> offsets;
  for (int i = 0; i < n; ++i) {
    // Drawn in its own statement to keep x ahead of y, the order the shake uses; swapped, each
    // expected place would have its coordinates exchanged.
    const double x = vantor::Random::_int(-4, 4);
    offsets.push_back({x, static_cast<double>(vantor::Random::_int(-4, 4))});
  }
  vantor::Random::seed = seed;
  return offsets;
}

}  // namespace

TEST(Main, TheOverlayPausesNothingEscapeQuitsAndSpaceClosesItWithoutAWait) {
  Overlay o;
  ASSERT_NE(o.scene.main, nullptr);
  tap({Key::ESCAPE});
  EXPECT_TRUE(o.scene.main->gamemenu);
  EXPECT_FALSE(o.exitcode) << "the press that opens the overlay only opens it";

  down(Key::RIGHT);
  update();
  // The player starts in column 2 of the floor's rows, so one step right is column 3.
  EXPECT_EQ(o.player().xp, 3) << "turns go on under the overlay";
  up(Key::RIGHT);
  // The turn has to come back to the player first, or the check after the closing press could not
  // tell a waited turn from the one still running.
  for (int i = 0; i < 10 && Game::turn != "playermove"; ++i) update();

  tap({Key::SPACE});
  EXPECT_FALSE(o.scene.main->gamemenu);
  EXPECT_EQ(Game::turn, "playermove") << "the closing press waits no turn";
  update(3);
  EXPECT_EQ(Game::turn, "playermove") << "SPACE still down counts as up";
  up(Key::SPACE);
  update();

  tap({Key::ESCAPE});
  update();
  tap({Key::ESCAPE});
  // An empty optional never equals 0, so this also fails if the exit hook was not called.
  EXPECT_EQ(o.exitcode, 0);
}

TEST(Main, F5TogglesFullScreenWithTheOverlayOpenOrClosed) {
  Overlay o;
  ASSERT_NE(o.scene.main, nullptr);
  Window window;
  const bool before = Gfx::fullscreen();
  tap({Key::F5});
  EXPECT_NE(Gfx::fullscreen(), before);
  update();
  tap({Key::ESCAPE});
  update();
  tap({Key::F5});
  EXPECT_TRUE(o.scene.main->gamemenu);
  // The second F5 undoes the first, which also leaves the display mode as the test found it.
  EXPECT_EQ(Gfx::fullscreen(), before);
}

TEST(Main, AShakeOfNUpdatesShowsNMinusOneDisplacedPlacesThenRests) {
  scenefixture::Scene scene(NOSTATE);
  ASSERT_NE(scene.main, nullptr);
  Window window;
  const Point rest = portplace();
  const std::vector<Point> offsets = nextoffsets(4);
  // With a count of 4, updates one to three show offsets 0 to 2 and the fourth puts the picture
  // back at rest with the count at 0.
  Draw::screenshake = 4;
  for (int i = 0; i < 3; ++i) {
    update();
    EXPECT_EQ(portplace(), (Point{rest.x + offsets[i].x, rest.y + offsets[i].y})) << "update " << i;
    EXPECT_TRUE(scene.main->screenshakestart);
  }
  update();
  EXPECT_EQ(portplace(), rest);
  EXPECT_FALSE(scene.main->screenshakestart);
  EXPECT_EQ(Draw::screenshake, 0);
  EXPECT_NE(vantor::Random::seed, 0);

  // A negative count starts no shake and is not counted down either.
  Draw::screenshake = -3;
  update();
  EXPECT_EQ(portplace(), rest);
  EXPECT_EQ(Draw::screenshake, -3);
}

TEST(Main, AShakeGoesOnAroundWhereAWindowChangeDuringItPutsThePicture) {
  scenefixture::Scene scene(NOSTATE);
  ASSERT_NE(scene.main, nullptr);
  Window window;
  const std::vector<Point> offsets = nextoffsets(4);
  Draw::screenshake = 4;
  update();
  scenefixture::resize(1280, 720);
  // Read after the resize and before the next update, so this is the new resting place without any
  // offset in it.
  const platform::Rect fitted = platform::viewport();
  // Starts at 1 because the update before the resize already used offset 0.
  for (int i = 1; i < 3; ++i) {
    update();
    EXPECT_EQ(portplace(), (Point{fitted.x + offsets[i].x, fitted.y + offsets[i].y})) << "update " << i;
  }
  update();
  EXPECT_EQ(portplace(), (Point{fitted.x, fitted.y}));
  EXPECT_EQ(platform::viewport().width, fitted.width);
}

TEST(Main, AnUpdateRunsItsServicesInOrderAndAStateWithoutHandlersOnlyThose) {
  scenefixture::Scene scene(NOSTATE);
  ASSERT_NE(scene.main, nullptr);
  std::vector<std::string> calls;
  // Each wrapper keeps its own copy of the step it replaces and calls it after noting the name, so
  // the update still does its real work while the order is recorded.
  for (Main::Step& step : Main::logicsteps)
    step.second = [&calls, name = step.first, run = step.second](Main& m) {
      calls.push_back(name);
      run(m);
    };
  const std::int32_t glow = corvane::Help::glow;
  update();
  EXPECT_EQ(calls, (std::vector<std::string>{"runscript", "updatetextboxes", "lerp", "profilerstart", "statelogic",
                                             "profilerend", "fadelogic", "cleanup", "processfade", "updateglow",
                                             "screenshake"}));
  EXPECT_NE(corvane::Help::glow, glow) << "the services run in any state";
  EXPECT_EQ(Game::gamestate, NOSTATE);
  // Drawing a state without handlers has no result to compare; it only has to come back.
  vantor::Core::dorender();
}

TEST(Main, TheQuitOverlayDarkensTheScreenUnderFourLines) {
  scenefixture::Scene scene(NOSTATE);
  ASSERT_NE(scene.main, nullptr);
  testsupport::Gamefont font;
  // Set directly rather than by ESCAPE, so the picture depends on render alone and no update runs
  // first.
  scene.main->gamemenu = true;
  testsupport::frame([&scene] { scene.main->render(); }, 0x3060C0);
  EXPECT_TRUE(matchesgolden(testsupport::picture(), ".", "main-quitoverlay"));
}

TEST(Main, TheKeyboardAlonePlaysAFloorToTheStairs) {
  scenefixture::Scene scene;
  ASSERT_NE(scene.main, nullptr);
  runfixture::Runworld world;
  const gridfixture::Rows rows = {
      "##########",
      "#@...i..>#",
      "##########",
  };
  corvane::World::changemapsize(10, 3);
  floorfixture::paint(rows);
  // The player and the kit are created by hand in the columns where the rows show @ and i, 1 and
  // 5; the stairs are in column 8.
  const std::int32_t player = corvane::Obj::createentity(1, 1, "player");
  corvane::Obj::createentity(5, 1, "item", "First Aid Kit");
  gamecontrol::Localworld::updatelighting();
  Game::turn = "playermove";
  // Low enough that the kit's effect shows later as a rise from 2 to 3.
  Game::health = 2;
  modernversion::AIDirector::floor = 1;
  modernversion::Modern::inventoryslots = 3;
  config::Entclass& me = corvane::ent(player);
  // Gives up after 200 updates, so a condition that never comes true fails the test instead of
  // hanging it. The final call counts a condition met by the last update.
  auto until = [](auto done) {
    for (int i = 0; i < 200 && !done(); ++i) update();
    return done();
  };

  down(Key::RIGHT);
  ASSERT_TRUE(until([] { return modernversion::Modern::popupwindow; })) << "walked onto the item";
  up(Key::RIGHT);
  EXPECT_EQ(modernversion::Modern::inventory[0], "First Aid Kit");
  ASSERT_TRUE(until([] { return modernversion::Modern::popupstate == 1; }));
  tap({Key::SPACE});
  ASSERT_TRUE(until([] { return !modernversion::Modern::popupwindow && Game::turn == "playermove"; }));
  // Taken once the turn is back with the player, so the next check shows that waiting passes a
  // turn without a step.
  const std::int32_t x = me.xp;

  tap({Key::SPACE});
  EXPECT_NE(Game::turn, "playermove") << "waited";
  ASSERT_TRUE(until([] { return Game::turn == "playermove"; }));
  EXPECT_EQ(me.xp, x);

  // The key uses the first slot, where the kit was picked up: the slot empties and health goes
  // from 2 to 3.
  tap({Key::ONE});
  EXPECT_EQ(modernversion::Modern::inventory[0], "");
  EXPECT_EQ(Game::health, 3);
  ASSERT_TRUE(until([] { return Game::turn == "playermove"; }));

  down(Key::RIGHT);
  ASSERT_TRUE(until([] { return modernversion::Modern::endlevelanimationstate > 0; }));
  EXPECT_EQ(modernversion::Modern::endlevelanimationaction, "next") << "took the stairs";
  EXPECT_EQ(me.xp, 8) << "on the stairs";
  up(Key::RIGHT);
  // The floor number changes some updates after the stairs are taken, while the level's end plays,
  // so it has to be waited for.
  ASSERT_TRUE(until([] { return modernversion::AIDirector::floor == 2; }));
  EXPECT_GE(corvane::Obj::getplayer(), 0) << "the next floor has its player";
}
