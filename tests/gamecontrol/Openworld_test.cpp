// The outside world grid: the "day5" world against its picture, the styles and seeds
// of cells on and off the grid, the one-past bounds of roads and rivers, the
// placements, and the world map.

#include "gamecontrol/Openworld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "DefaultAssetLibrary.h"
#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Engine.h"
#include "support/Fonts.h"
#include "support/Frame.h"
#include "support/Golden.h"
#include "support/Logcapture.h"
#include "support/ScopedAssets.h"
#include "vantor/Data.h"
#include "vantor/Gfx.h"

using corvane::Help;
using corvane::Rand;
using corvane::World;
using gamecontrol::Localworld;
using gamecontrol::Openworld;
using generatorfixture::drawsbetween;

namespace {

// The world state is static and survives from test to test, so tests that depend on a known grid
// build this first.
struct Freshgrid {
  Freshgrid() {
    World::init();
    Openworld::init();
  }
};

// An empty 40 x 18 grid of one kind.
void fillgrid(std::int32_t kind) {
  // The size is set first because placetile ignores cells off the grid, and count walks whatever
  // size is current.
  Openworld::changemapsize(40, 18);
  for (std::int32_t y = 0; y < 18; ++y)
    for (std::int32_t x = 0; x < 40; ++x) Openworld::placetile(x, y, kind);
}

std::int32_t count(std::int32_t kind) {
  std::int32_t n = 0;
  for (std::int32_t y = 0; y < Openworld::worldheight; ++y)
    for (std::int32_t x = 0; x < Openworld::worldwidth; ++x) n += Openworld::at(x, y) == kind;
  return n;
}

// The first n draws from seed, as floor(draw x 101).
std::vector<int> percentiles(std::int32_t seed, int n) {
  // Looks ahead without disturbing the generator: the current seed is kept and put back after the
  // draws. A draw of 0.6 gives 60.6 and so 60.
  std::int32_t now = Rand::seed;
  Rand::seed = seed;
  std::vector<int> p;
  for (int k = 0; k < n; ++k) p.push_back(static_cast<int>(std::floor(Rand::prandom() * 101)));
  Rand::seed = now;
  return p;
}

// One character per kind, then the room seeds row by row.
std::string picture() {
  // Indexed by the kind, 0 to 8. Any other value prints as an exclamation mark, so a stray kind
  // shows up in the text comparison instead of reading past the string.
  const char legend[] = "?.,:#~B=+";
  std::ostringstream out;
  out << "worldseed " << Openworld::worldseed << ", camp at (" << Openworld::worldx << ", " << Openworld::worldy
      << ")\n";
  for (std::int32_t y = 0; y < Openworld::worldheight; ++y) {
    for (std::int32_t x = 0; x < Openworld::worldwidth; ++x) {
      std::int32_t k = Openworld::at(x, y);
      out << (k >= 0 && k <= 8 ? legend[k] : '!');
    }
    out << "\n";
  }
  out << "room seeds\n";
  for (std::int32_t y = 0; y < Openworld::worldheight; ++y) {
    // Seven places hold the longest seed the day5 test allows, a minus sign and six digits, so the
    // columns stay aligned.
    for (std::int32_t x = 0; x < Openworld::worldwidth; ++x)
      out << (x ? " " : "") << std::setw(7) << Openworld::getroomseed(x, y);
    out << "\n";
  }
  return out.str();
}

}  // namespace

TEST(Openworld, Day5BuildsItsWorld) {
  Freshgrid grid;
  // A placement that gives up writes a log line, so zero lines means everything found its cell.
  EXPECT_EQ(testsupport::loglines([] { Openworld::generate("day5"); }), 0u);
  EXPECT_EQ(Openworld::worldseed, 36859);
  EXPECT_EQ(Openworld::worldwidth, 40);
  EXPECT_EQ(Openworld::worldheight, 18);

  std::int32_t camps = 0, buildings = 0, negativeseeds = 0;
  for (std::int32_t y = 0; y < 18; ++y)
    for (std::int32_t x = 0; x < 40; ++x) {
      const std::int32_t k = Openworld::at(x, y), seed = Openworld::getroomseed(x, y);
      EXPECT_TRUE(k >= 1 && k <= 8) << x << ", " << y << ": " << k;
      // Seeds can have either sign, so the bound is checked on both sides and the negative ones
      // are counted for the check below.
      EXPECT_TRUE(seed > -233280 && seed < 233280) << seed;
      negativeseeds += seed < 0;
      if (k == Openworld::CAMP) {
        ++camps;
        // The camp stays within 8 columns and 5 rows of cell (20, 9), the middle of the 40 x 18
        // grid.
        EXPECT_TRUE(x >= 12 && x <= 28 && y >= 4 && y <= 14) << x << ", " << y;
        // Generation leaves the current world position on the camp, which is where the game starts
        // from.
        EXPECT_EQ(x, Openworld::worldx);
        EXPECT_EQ(y, Openworld::worldy);
      }
      if (k == Openworld::BUILDING) {
        ++buildings;
        // Buildings keep two cells clear of every edge: columns 2 to 37 of 0 to 39, rows 2 to 15
        // of 0 to 17.
        EXPECT_TRUE(x >= 2 && x <= 37 && y >= 2 && y <= 15) << x << ", " << y;
      }
    }
  EXPECT_EQ(camps, 1);
  EXPECT_EQ(buildings, 10);
  EXPECT_GT(negativeseeds, 0);  // products past 2^31 wrap negative
  EXPECT_GT(count(Openworld::RIVER), 0);
  EXPECT_GT(count(Openworld::ROAD), 0);
  EXPECT_TRUE(matchesgoldentext(picture(), "gamecontrol", "day5"));
}

TEST(Openworld, StylesAndSeedsOnAndOffTheGrid) {
  Freshgrid grid;
  fillgrid(Openworld::RUIN1);
  Openworld::worldseed = 36859;
  struct Case {
    std::int32_t kind, x, y;
    const char* style;
  };
  // Most kinds turn into the boundary style on the outermost row or column and get their own style
  // one cell further in. A river keeps its style even in the corner (0, 0). Kinds 9 and -1 belong
  // to no style and fall back to wasteland.
  const Case cases[] = {
      {Openworld::RUIN2, 0, 5, "outside_boundary"},
      {Openworld::RUIN3, 1, 5, "outside_ruin"},
      {Openworld::ROAD, 39, 5, "outside_boundary"},
      {Openworld::ROAD, 38, 5, "outside_ruin"},
      {Openworld::RUIN4, 7, 17, "outside_boundary"},
      {Openworld::BUILDING, 7, 0, "outside_boundary"},
      {Openworld::BUILDING, 7, 1, "outside_building"},
      {Openworld::RIVER, 0, 0, "outside_river"},
      {Openworld::RIVER, 5, 5, "outside_river"},
      {Openworld::CAMP, 20, 9, "outside_camp"},
      {Openworld::PIT, 21, 9, "outside_ruin"},
      {9, 22, 9, "wasteland"},
      {-1, 23, 9, "wasteland"},
  };
  for (const Case& c : cases) {
    Openworld::placetile(c.x, c.y, c.kind);
    Openworld::generateroomseed(c.x, c.y, -1234 - c.x);
    EXPECT_EQ(Openworld::roomat(c.x, c.y), c.style) << c.kind << " at " << c.x << ", " << c.y;
    EXPECT_EQ(Openworld::getroomseed(c.x, c.y), -1234 - c.x);
  }
  struct Off {
    std::int32_t x, y, seed;
  };
  // Off the grid the seed is worked out as x + 40 * y + worldseed. For (-3, -2) that is -3 - 80 =
  // -83, and for (0, 18) it is 720, each added to 36859.
  for (const Off& o : {Off{-1, 0, 36858}, Off{40, 0, 40 + 36859}, Off{0, 18, 36859 + 720}, Off{-3, -2, 36859 - 83}}) {
    EXPECT_EQ(Openworld::roomat(o.x, o.y), "wasteland");
    EXPECT_EQ(Openworld::getroomseed(o.x, o.y), o.seed) << o.x << ", " << o.y;
    EXPECT_EQ(Openworld::at(o.x, o.y), Openworld::PIT);
  }
  // Writes off the grid never land on the next row.
  Openworld::placetile(40, 3, Openworld::CAMP);
  Openworld::generateroomseed(-1, 4, 99);
  // With rows stored one after another, (40, 3) would be index 160, which is (0, 4), and (-1, 4)
  // would be index 159, which is (39, 3). Those two cells must be untouched.
  EXPECT_EQ(Openworld::at(0, 4), Openworld::RUIN1);
  EXPECT_EQ(Openworld::getroomseed(39, 3), 0);
}

TEST(Openworld, RoadsAndRiversMakeOneMorePassOnePastTheRightEdgeAndWriteNothingThere) {
  // A straight road of 7 from x 33, or river of 4 from x 36, ends on x 40, so a
  // second pass draws again.
  struct Case {
    // Roads and rivers share the signature of start cell and direction, so one body can test both.
    void (*flow)(std::int32_t, std::int32_t, std::int32_t);
    std::int32_t x, seed, straightbelow, kind, cells;
  };
  for (const Case& c : {Case{Openworld::roadflow, 33, 12345, 90, Openworld::ROAD, 7},
                        Case{Openworld::riverflow, 36, 777, 60, Openworld::RIVER, 4}}) {
    SCOPED_TRACE(c.kind);
    Freshgrid grid;
    fillgrid(Openworld::RUIN1);
    // The lengths below only hold if both passes go straight, so a seed that turns stops the test
    // here instead of failing later in a confusing way.
    for (int p : percentiles(c.seed, 2)) ASSERT_LT(p, c.straightbelow);
    Rand::setseed(c.seed);
    c.flow(c.x, 5, Help::RIGHT);
    // Two draws mean two passes: the second one starts on x 40, one past the last column. Stopping
    // at the edge itself would leave only one.
    EXPECT_EQ(drawsbetween(c.seed, Rand::seed), 2);
    for (std::int32_t x = c.x; x < 40; ++x) EXPECT_EQ(Openworld::at(x, 5), c.kind) << x;
    // Counted over the whole grid: columns 33 to 39 make 7 cells and 36 to 39 make 4, so the extra
    // pass has not spilled onto another row.
    EXPECT_EQ(count(c.kind), c.cells);
  }
}

TEST(Openworld, ARiverJogsThreeCellsAsideAndGoesOnItsWay) {
  Freshgrid grid;
  fillgrid(Openworld::RUIN1);
  // Find a seed whose first draw jogs (60 to 79: clockwise) and whose next ones run straight.
  std::int32_t seed = 1;
  while (!(percentiles(seed, 1)[0] >= 60 && percentiles(seed, 1)[0] < 80)) ++seed;
  // Set only after the search, so that the river's first draw is the one the search examined.
  Rand::setseed(seed);
  Openworld::riverflow(20, 0, Help::DOWN);
  // Down one, then three to the clockwise side of DOWN (LEFT), then down again.
  EXPECT_EQ(Openworld::at(20, 0), Openworld::RIVER);
  for (std::int32_t x : {19, 18, 17}) EXPECT_EQ(Openworld::at(x, 1), Openworld::RIVER) << x;
  EXPECT_EQ(Openworld::at(20, 1), Openworld::RIVER);
  // After the jog the river heads down again in its new column, 17, and does not return to 20.
  EXPECT_EQ(Openworld::at(17, 2), Openworld::RIVER);
  EXPECT_NE(Openworld::at(21, 1), Openworld::RIVER);
}

TEST(Openworld, FloodWidensARiverByOneCellAndNoFurther) {
  Freshgrid grid;
  fillgrid(Openworld::ROAD);
  // A single river cell makes the reach of the flood easy to read: its eight neighbours may
  // change, and the ring around them may not.
  Openworld::placetile(10, 10, Openworld::RIVER);
  Rand::setseed(42);
  Openworld::flood();
  for (std::int32_t y = 8; y <= 12; ++y)
    for (std::int32_t x = 8; x <= 12; ++x) {
      const std::int32_t k = Openworld::at(x, y);
      // The ring at distance 2 has to stay road. If freshly flooded cells spread water in turn
      // during the same call, it would be reached.
      if (std::abs(x - 10) == 2 || std::abs(y - 10) == 2)
        EXPECT_EQ(k, Openworld::ROAD) << x << ", " << y;
      else
        EXPECT_TRUE(k == Openworld::RIVER || Openworld::ruinat(x, y)) << x << ", " << y << ": " << k;
    }
  // Two draws per marked cell.
  EXPECT_EQ(drawsbetween(42, Rand::seed), 16);
}

TEST(Openworld, APlacementWithoutRuinsTakesTheLastOfItsDrawsUnlessAnAvoidedKindIsNear) {
  Freshgrid grid;
  fillgrid(Openworld::ROAD);
  Rand::setseed(99);
  Openworld::placeatrandom_avoiding(Openworld::BUILDING, Openworld::RIVER);
  EXPECT_EQ(count(Openworld::BUILDING), 1);
  // tx and ty hold the last cell tried, and after a successful placement that is the cell just
  // filled.
  EXPECT_EQ(Openworld::at(Openworld::tx, Openworld::ty), Openworld::BUILDING);
  // The grid has no ruin to end the search early, so the full 500 draws are used up.
  EXPECT_EQ(drawsbetween(99, Rand::seed), 500);

  // A ruin is taken at once.
  Openworld::placetile(30, 12, Openworld::RUIN3);
  // The generator has already moved on from 99, so the draws of the second placement are counted
  // from here.
  std::int32_t before = Rand::seed;
  Openworld::placeatrandom_avoiding(Openworld::BUILDING);
  // Cell (30, 12) is the only ruin, and it has to turn up among the random tries. That depends on
  // the sequence begun with seed 99: another seed, or an extra draw earlier on, may miss it.
  EXPECT_EQ(Openworld::at(30, 12), Openworld::BUILDING);
  EXPECT_LT(drawsbetween(before, Rand::seed), 500);

  // A river everywhere: every round ends near one, so the placement gives up.
  fillgrid(Openworld::RIVER);
  EXPECT_EQ(testsupport::loglines([] { Openworld::placeatcenter_avoiding(Openworld::CAMP, Openworld::RIVER); }), 1u);
  // Giving up leaves the grid as it was and reports it with one log line, rather than forcing the
  // camp in beside a river.
  EXPECT_EQ(count(Openworld::CAMP), 0);
}

TEST(Openworld, ASeedTextOfSeedZeroStillEnds) {
  Freshgrid grid;
  // Every draw is 0: the second building's cell is the first's, forever.
  EXPECT_GE(testsupport::loglines([] { Openworld::generate(""); }), 1u);
  EXPECT_EQ(Openworld::worldseed, 0);
  // The tries for a building are limited, so the loop ends with one building standing, where day5
  // gets ten.
  EXPECT_EQ(count(Openworld::BUILDING), 1);
}

TEST(Openworld, TheLooksOfTheKinds) {
  Freshgrid grid;
  EXPECT_EQ(Openworld::worldblock.size(), 100u);
  EXPECT_EQ(Openworld::charmap(Openworld::RUIN1, 1), '.');
  EXPECT_EQ(Openworld::charmap(Openworld::RUIN4, 1), '#');
  EXPECT_EQ(Openworld::charmap(Openworld::CAMP, 1), '+');
  // The second argument decides whether the kind's character is given at all: 1 yields the plus
  // sign, 0 yields nothing.
  EXPECT_EQ(Openworld::charmap(Openworld::CAMP, 0), 0);
  EXPECT_EQ(Openworld::colourmap(Openworld::RIVER, 1), 0xA01010);
  EXPECT_EQ(Openworld::backcolourmap(Openworld::RUIN2, 1), 0x202020);
  EXPECT_EQ(Openworld::backcolourmap(Openworld::ROAD, 1), 0x112945);
  // Kind 50 lies inside the table of 100 but has no look, while 500 lies past its end. Both must
  // answer 0, so callers can pass any such kind.
  EXPECT_EQ(Openworld::charmap(50, 1), 0);
  EXPECT_EQ(Openworld::charmap(500, 1), 0);
  EXPECT_EQ(Openworld::worldblock[Openworld::PIT].front_fog, 0x000020);
}

TEST(Openworld, TheWorldMapBlinksThePlayersMarkerWhileItRuns) {
  ASSERT_TRUE(bootengine());
  Freshgrid grid;
  Openworld::generate("day5");
  // The asset source has to be in place before initassets, and the assets must be loaded before
  // the tiles can be cut into 12 x 12 cells.
  testsupport::ScopedAssets assets{testsupport::PROJECTROOT, DefaultAssetLibrary().assets()};
  vantor::Data::initassets();
  vantor::Gfx::loadtiles("terminal", 12, 12);
  auto draw = [] { Openworld::drawmap(4, 1, "terminal"); };

  testsupport::frame(draw);
  EXPECT_TRUE(matchesgolden(testsupport::picture(), "gamecontrol", "worldmap"));
  // The map is drawn 4 columns and 1 row in, on 12-pixel cells. A camp at (20, 9) would have its
  // top left corner at pixel (288, 120).
  const std::int32_t markerx = (Openworld::worldx + 4) * 12, markery = (Openworld::worldy + 1) * 12;
  const auto cornerpixel = [&] {
    // The qualified name matters: this is the drawn frame, while the plain picture() above returns
    // the grid as text. The mask drops the alpha byte, leaving a colour that can be compared.
    auto p = testsupport::picture();
    return p.argb[static_cast<std::size_t>(markery * p.width + markerx)] & 0xFFFFFF;
  };
  EXPECT_EQ(cornerpixel(), 0x000000u);

  Openworld::viewmap = 90;
  // A clock shared with the rest of the program, so it is kept here and put back after the two
  // blink phases, 25 showing the cell and 30 the marker.
  const std::int32_t tenseconds = Help::tenseconds;
  Help::tenseconds = 25;
  testsupport::frame(draw);
  EXPECT_EQ(cornerpixel(), 0x112945u);  // the camp's own background
  Help::tenseconds = 30;
  testsupport::frame(draw);
  EXPECT_EQ(cornerpixel(), 0x000000u);
  Help::tenseconds = tenseconds;
  // The loaded assets are static and would otherwise still be there for the tests that follow.
  vantor::Data::embeddedassets.clear();
  vantor::Data::embeddedassets_original.clear();
}

TEST(Openworld, APlayerOffTheScreenGoesOnAtTheOppositeEdgeOfTheNeighbouringCell) {
  struct Case {
    std::int32_t x, y, arrivex, arrivey, worldx, worldy;
  };
  // The room is 32 x 19, so x 31 and y 18 are the last cells on screen, and the final case stays
  // put. In the diagonal case only x is handled in that call: y is still -1 and worldy still 4.
  const Case cases[] = {
      {-1, 5, 31, 5, 9, 4}, {32, 5, 0, 5, 11, 4},   {7, -1, 7, 18, 10, 3},
      {7, 19, 7, 0, 10, 5}, {-1, -1, 31, -1, 9, 4}, {31, 18, 31, 18, 10, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    floorfixture::Plainfloor floor(floorfixture::open(32, 19));
    const std::int32_t player = corvane::Obj::createentity(c.x, c.y, "player");
    // Room changes only happen outside, as the next test shows, so this must be cleared before the
    // call.
    Openworld::inside = false;
    Openworld::worldx = 10;
    Openworld::worldy = 4;
    Openworld::checkforroomchange();
    const auto& p = corvane::Obj::entities[static_cast<std::size_t>(player)];
    EXPECT_EQ(p.xp, c.arrivex);
    EXPECT_EQ(p.yp, c.arrivey);
    EXPECT_EQ(Openworld::worldx, c.worldx);
    EXPECT_EQ(Openworld::worldy, c.worldy);
  }
}

TEST(Openworld, ScreenChangesPutOutFireAroundTheArrivalAndOnlyOutside) {
  floorfixture::Plainfloor floor(floorfixture::open(32, 19));
  // Already one past the right edge, so the same player would change screens on either call, and
  // only the inside flag makes the difference.
  corvane::Obj::createentity(32, 9, "player");
  const auto burn = [] {
    // Columns 0, 2 and 3 are that many cells from the arrival at (0, 9). They bracket the reach of
    // the extinguishing: 2 is still covered, 3 is not.
    for (std::int32_t x : {0, 2, 3}) World::fire.set(World::cellindex(x, 9), 100);
    Localworld::onfire = true;
  };
  burn();
  Openworld::checkforroomchange();  // inside the tower nothing moves
  EXPECT_EQ(Openworld::worldx, 0);
  EXPECT_EQ(World::fire[World::cellindex(0, 9)], 100);
  // The next screen is built burning; the arrival's surroundings are put out.
  Openworld::roomat = [](std::int32_t, std::int32_t) { return std::string("burning"); };
  // The entry holds its own copy of burn, so it does not refer back to a local of this test.
  gamecontrol::Generator::styles["burning"] = [burn] {
    gridfixture::loadmap(floorfixture::open(32, 19));
    burn();
  };
  Openworld::inside = false;
  Openworld::checkforroomchange();
  EXPECT_EQ(Openworld::worldx, 1);
  // The builder sets this cell to 100 while the new screen is made, so a 0 here shows that the
  // fire is put out after building and not before.
  EXPECT_EQ(World::fire[World::cellindex(0, 9)], 0);
  EXPECT_EQ(World::fire[World::cellindex(2, 9)], 0);
  EXPECT_EQ(World::fire[World::cellindex(3, 9)], 100);
}
