// The outdoor drawing: walled rectangles and their openings, the named buildings,
// the crater and its hole, random points and the six outdoor styles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corvane/Kindfixture.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "support/Seams.h"

using corvane::Rand;
using corvane::World;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using gamecontrol::Openworld;
using gridfixture::Rows;
using L = gamecontrol::Localworld;

namespace {

using Generator_ = generatorfixture::Fresh;

// Pairs one picture character with one tile kind, so that map checks can be written as rows of
// text.
struct Mark {
  char c;
  std::int32_t kind;
};
// Kinds and characters are both distinct here. outdoor() does not stop at the first match, so of
// two entries with the same kind the later would win, and two kinds sharing a character could no
// longer be told apart in a picture.
constexpr Mark MARKS[] = {
    {'.', L::FLOOR},         {'#', L::WALL},   {' ', L::BACKGROUND}, {',', L::OUTSIDE_GROUND}, {'=', L::OUTSIDE_EDGE},
    {'v', L::OUTSIDE_ABYSS}, {'"', L::DEBRIS}, {'>', L::STAIRS},     {'+', L::DOOR},           {'*', Generator::HOLE},
};

// The map in the outdoor alphabet; other kinds show as '?'.
Rows outdoor() {
  // Starting from '?' keeps a kind that has no entry visible as a mismatch instead of passing for
  // floor or ground.
  Rows rows(static_cast<std::size_t>(World::mapheight), std::string(static_cast<std::size_t>(World::mapwidth), '?'));
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      for (const Mark& m : MARKS)
        if (World::at(x, y) == m.kind) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = m.c;
  return rows;
}

// A w x h map of one kind.
void plain(std::int32_t w, std::int32_t h, std::int32_t kind) {
  Generator::changemapsize(w, h);
  Localworld::eachcell([=](std::int32_t x, std::int32_t y) { World::placetile(x, y, kind); });
}

// Builds a script of draws: the values of first are consumed first, then n copies of value.
// repeated(0.3, 3, {0.0}) gives 0.0, 0.3, 0.3, 0.3.
std::vector<double> repeated(double value, std::size_t n, std::vector<double> first = {}) {
  first.resize(first.size() + n, value);
  return first;
}

// Takes x before y, although the rows are indexed by y first. There is no range check, and a
// negative coordinate would turn into a huge index, so callers must stay inside the map.
char at(const Rows& rows, std::int32_t x, std::int32_t y) {
  return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

}  // namespace

// The ring belongs to the w x h rectangle and is not added around it. A rectangle one cell wide or
// high is therefore all wall, since its cells lie on the first and last column or row at once. The
// last case covers columns 4 to 8 and rows 3 to 7 of a 7 x 5 map: what remains is the top wall at
// columns 4 to 6 and, below it, one wall cell and two floor cells.
TEST_F(Generator_, AWalledRectangleDrawsOverWhateverLiesThere) {
  struct Case {
    const char* what;
    std::int32_t x, y, w, h, floor, wall;
    Rows picture;
  };
  const Case cases[] = {
      {"floor and wall", 1, 1, 5, 4, L::FLOOR, L::WALL, {",,,,,,,", ",#####,", ",#...#,", ",#...#,", ",#####,"}},
      {"-1 for the defaults", 1, 1, 5, 4, -1, -1, {",,,,,,,", ",#####,", ",#...#,", ",#...#,", ",#####,"}},
      {"an empty inside", 0, 0, 4, 3, L::BACKGROUND, L::WALL, {"####,,,", "#  #,,,", "####,,,", ",,,,,,,", ",,,,,,,"}},
      {"one wide: all wall", 2, 0, 1, 4, L::FLOOR, L::WALL, {",,#,,,,", ",,#,,,,", ",,#,,,,", ",,#,,,,", ",,,,,,,"}},
      {"one high: all wall", 0, 2, 7, 1, L::FLOOR, L::WALL, {",,,,,,,", ",,,,,,,", "#######", ",,,,,,,", ",,,,,,,"}},
      {"no width", 1, 1, 0, 3, L::FLOOR, L::WALL, {",,,,,,,", ",,,,,,,", ",,,,,,,", ",,,,,,,", ",,,,,,,"}},
      {"past the map's edge", 4, 3, 5, 5, L::FLOOR, L::WALL, {",,,,,,,", ",,,,,,,", ",,,,,,,", ",,,,###", ",,,,#.."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Repainted per case, because the call draws over what is there and leaves the rest alone.
    plain(7, 5, L::OUTSIDE_GROUND);
    Generator::placeactualroom_nochecks(c.x, c.y, c.w, c.h, c.floor, c.wall);
    EXPECT_EQ(outdoor(), c.picture);
  }
}

// The script shows the order of the draws: the first picks a horizontal or a vertical side, the
// second the place along it, the third which of the two sides. The expected cells agree with an
// offset of 2 + floor(draw x (side - 5)). With a side of 10 and 0.99 that is 2 + 4, so column 2 +
// 6 = 8; with a side of 4 and 0.5 it is 2 - 1, so column 2 + 1 = 3.
TEST_F(Generator_, AnOpeningOrStairsGoInTheRingTwoCellsFromACorner) {
  struct Case {
    const char* what;
    std::vector<double> draws;
    std::int32_t w;
    std::int32_t x, y;  // the opening
    // An opening in the top or bottom reports its column in tx, one in the left or right its row
    // in ty. The other coordinate is not written.
    bool setstx;        // else ty
  };
  const Case cases[] = {
      {"top", {0.2, 0.0, 0.3}, 10, 4, 1, true},
      {"bottom, far along", {0.2, 0.99, 0.6}, 10, 8, 8, true},
      {"left", {0.7, 0.0, 0.1}, 10, 2, 3, false},
      {"right, far down", {0.5, 0.99, 0.5}, 10, 11, 5, false},
      {"a side of 5: always 2 in", {0.2, 0.99, 0.1}, 5, 4, 1, true},
      {"a side of 4: 1 in", {0.2, 0.5, 0.1}, 4, 3, 1, true},
  };
  // Both kinds of opening must land on the same cells from the same draws; they differ in the tile
  // placed.
  for (bool outside : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (outside ? " outside" : " a door"));
      plain(14, 10, L::FLOOR);
      // -7 lies off the map, so it shows which of the two coordinates the call left untouched.
      Generator::tx = Generator::ty = -7;
      testsupport::Scriptedrand draws(c.draws);
      Generator::placedoorin(2, 1, c.w, 8, outside);
      EXPECT_EQ(World::at(c.x, c.y), outside ? L::OUTSIDE_GROUND : L::DOOR);
      EXPECT_EQ(c.setstx ? Generator::ty : Generator::tx, -7);
      EXPECT_EQ(c.setstx ? Generator::tx : Generator::ty, c.setstx ? c.x : c.y);
      EXPECT_EQ(draws.used(), 3);
    }
  }
  plain(14, 10, L::FLOOR);
  testsupport::Scriptedrand draws({0.7, 0.0, 0.1});
  // These are the draws of the "left" case above, so the stairs must land on the same cell, (2,
  // 3).
  Generator::placestairsin(2, 1, 10, 8);
  EXPECT_EQ(World::at(2, 3), L::STAIRS);
}

// Every cell of the 32 x 19 map is checked against a fixed layout: a ring with background inside,
// a field of floor and debris around it, and the untouched abyss beyond.
TEST_F(Generator_, TheTowerKeepsItsRingAndStairsForAnySeedWhileItsDebrisChanges) {
  std::vector<Rows> pictures;
  for (std::int32_t seed : {1, 2, 99999}) {
    plain(32, 19, L::OUTSIDE_ABYSS);
    Rand::setseed(seed);
    Generator::placeoutsideroom("vorrelytower");
    const Rows rows = outdoor();
    for (std::int32_t y = 0; y < 19; ++y)
      for (std::int32_t x = 0; x < 32; ++x) {
        const bool ring = (x == 11 || x == 21 || y == 4 || y == 13) && x >= 11 && x <= 21 && y >= 4 && y <= 13;
        const bool inside = x > 11 && x < 21 && y > 4 && y < 13;
        const bool field = x >= 9 && x <= 25 && y >= 2 && y <= 17;
        const char c = at(rows, x, y);
        // The order of the branches matters. The stairs sit in the ring's bottom row, and the ring
        // and its inside both lie within the field, so the narrower area has to be tested first.
        if (x == 16 && y == 13)
          EXPECT_EQ(c, '>');
        else if (ring)
          EXPECT_EQ(c, '#') << x << ", " << y;
        else if (inside)
          EXPECT_EQ(c, ' ') << x << ", " << y;
        else if (field)
          EXPECT_TRUE(c == '.' || c == '"') << x << ", " << y;
        else
          EXPECT_EQ(c, 'v') << x << ", " << y;
      }
    // The working rectangle is kept as corner and size, not as two corners: 11 + 11 - 1 = 21 is
    // the right column and 4 + 10 - 1 = 13 the bottom row tested above.
    EXPECT_EQ((std::vector<std::int32_t>{Generator::tx1, Generator::ty1, Generator::tx2, Generator::ty2}),
              (std::vector<std::int32_t>{11, 4, 11, 10}));
    pictures.push_back(rows);
  }
  // The checks above fix all but the choice between floor and debris, so a difference between two
  // pictures can come only from the debris.
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);

  // A name the table lacks draws nothing and leaves the working rectangle alone.
  Generator::tx1 = 5;
  Generator::placeoutsideroom("castle");
  EXPECT_EQ(outdoor(), pictures[2]);
  EXPECT_EQ(Generator::tx1, 5);
}

TEST_F(Generator_, ACraterStartedAtTheCornerOfItsBoxFillsTheBoxAndNoMore) {
  plain(32, 19, L::FLOOR);
  // Start at the box's top-left corner (6, 4) and spread on every draw.
  testsupport::Scriptedrand draws(repeated(0.3, 21 * 11 * 4, {0.0, 0.0}));
  Generator::placeoutsidecrater();
  // Two draws choose the start and four follow for each of the 21 x 11 cells, 926 together. Cells
  // on the rim make their four draws too, and no cell is dug twice.
  EXPECT_EQ(draws.used(), 2 + 21 * 11 * 4);
  const Rows rows = outdoor();
  for (std::int32_t y = 0; y < 19; ++y)
    for (std::int32_t x = 0; x < 32; ++x) {
      const bool inbox = x >= 6 && x <= 26 && y >= 4 && y <= 14;
      // The box is full, so each of its columns is one unbroken run: the edge tile in row 4 and
      // abyss in the ten rows below.
      EXPECT_EQ(at(rows, x, y), !inbox ? '.' : y == 4 ? '=' : 'v') << x << ", " << y;
    }
}

TEST_F(Generator_, EveryCraterStaysInItsBoxWithItsEdgeOnTopOfEachRun) {
  for (std::int32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    plain(32, 19, L::FLOOR);
    Rand::setseed(seed);
    Generator::placeoutsidecrater();
    const Rows rows = outdoor();
    for (std::int32_t y = 0; y < 19; ++y)
      for (std::int32_t x = 0; x < 32; ++x) {
        const char c = at(rows, x, y);
        // The box spans columns 6 to 26 and rows 4 to 14, whatever the seed.
        if (x < 6 || x > 26 || y < 4 || y > 14) {
          EXPECT_EQ(c, '.') << x << ", " << y;
        }
        if (c == '.') continue;
        // The guard keeps at() off row -1. The box check above does not end the loop when it
        // fails, so row 0 can get here with a crater cell.
        const char above = y > 0 ? at(rows, x, y - 1) : '.';
        // A crater cell is edge when the cell above is not crater, and abyss otherwise. A column
        // with a gap in it therefore gets a second edge below the gap.
        EXPECT_EQ(c, above == '=' || above == 'v' ? 'v' : '=') << x << ", " << y;
      }
  }
}

TEST_F(Generator_, AHoleOutsideItsBoxOrOffTheMapDrawsNothing) {
  plain(32, 19, L::FLOOR);
  testsupport::Scriptedrand none({});
  // Column 5 is one left of the box and row 15 one below it. The script is empty, so the refusal
  // has to come before the first draw.
  Generator::dighole(5, 9);
  Generator::dighole(16, 15);
  EXPECT_EQ(none.used(), 0);
  // On a map smaller than the box the spread ends at the map's edge.
  plain(5, 3, L::FLOOR);
  // A draw of 0.0 spreads in every direction, yet 15 cells use just 60 draws: a cell already dug
  // is not dug again. The start (2, 1) is outside columns 6 to 26, so the box has to move with the
  // map's size; 16 - 10 and 16 + 10 give those columns on a map 32 wide.
  testsupport::Scriptedrand spread(repeated(0.0, 15 * 4));
  Generator::dighole(2, 1);
  EXPECT_EQ(outdoor(), (Rows{"*****", "*****", "*****"}));
  EXPECT_EQ(spread.used(), 15 * 4);
}

// The last two arguments are a size, not a corner: 0.999 over 6 rows from row 4 gives 4 + 5 = 9.
// Away from the edge, the extreme draws give column 29 of 32 and row 2, which leaves two cells
// free on either side.
TEST_F(Generator_, RandomPoints) {
  plain(32, 19, L::FLOOR);
  testsupport::Scriptedrand draws({0.0, 0.999, 0.999, 0.0});
  Generator::getrandompointin(3, 4, 5, 6);
  EXPECT_EQ(Generator::tx, 3);
  EXPECT_EQ(Generator::ty, 9);
  Generator::getrandompoint_awayfromedge();
  EXPECT_EQ(Generator::tx, 29);
  EXPECT_EQ(Generator::ty, 2);
}

// The world is 40 x 18 screens, so 39 and 17 are the last column and row. A corner screen gets two
// walls, a screen on one border gets one, and an inner screen none.
TEST_F(Generator_, BoundaryScreensWallTheSidesThatFaceOffTheGrid) {
  struct Case {
    std::int32_t worldx, worldy;
    bool left, right, top, bottom;
  };
  const Case cases[] = {
      {0, 0, true, false, true, false},   {39, 17, false, true, false, true}, {0, 17, true, false, false, true},
      {39, 0, false, true, true, false},  {7, 0, false, false, true, false},  {0, 7, true, false, false, false},
      {7, 7, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.worldx) + ", " + std::to_string(c.worldy));
    Openworld::changemapsize(40, 18);
    Openworld::worldx = c.worldx;
    Openworld::worldy = c.worldy;
    Rand::setseed(777);
    Generator::generate("outside_boundary");
    ASSERT_EQ(World::mapwidth, 32);
    ASSERT_EQ(World::mapheight, 19);
    // Every band is 3 to 5 cells deep; without a band, a full column or row of wall
    // in ten is all but impossible.
    auto walled = [](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
      // Both corners are included, and one cell of another kind is enough to make the answer
      // false.
      for (std::int32_t y = y1; y <= y2; ++y)
        for (std::int32_t x = x1; x <= x2; ++x)
          if (World::at(x, y) != L::WALL) return false;
      return true;
    };
    // The strips tested are three cells deep, the least depth a band can have. A deeper strip
    // would fail on some seeds.
    EXPECT_EQ(walled(0, 0, 2, 18), c.left);
    EXPECT_EQ(walled(29, 0, 31, 18), c.right);
    EXPECT_EQ(walled(0, 0, 31, 2), c.top);
    EXPECT_EQ(walled(0, 16, 31, 18), c.bottom);
    for (std::int32_t y = 0; y < 19; ++y)
      for (std::int32_t x = 0; x < 32; ++x)
        EXPECT_TRUE(World::at(x, y) == L::WALL || World::at(x, y) == L::OUTSIDE_GROUND);
  }
}

TEST_F(Generator_, AWastelandHoldsNoStairsOrKey) {
  for (std::int32_t seed : {3, 4, 5}) {
    Rand::setseed(seed);
    Generator::generate("wasteland");
    ASSERT_EQ(World::mapwidth, 32);
    for (std::int32_t y = 0; y < 19; ++y)
      for (std::int32_t x = 0; x < 32; ++x) {
        const std::int32_t k = World::at(x, y);
        EXPECT_TRUE(k >= 0 && k < L::numworldblocks && k != L::STAIRS && k != L::KEY) << k;
      }
  }
  // A cell reading stairs or a key is drawn again.
  testsupport::Scriptedrand draws(repeated(0.0, 32 * 19 - 1, {7.5 / 14, 5.5 / 14, 1.5 / 14}));
  Generator::wasteland();
  // The first cell takes three draws. Times 14 they give 7 and 5, the two refused kinds, and then
  // 1, which stands; the added half keeps each product clear of rounding. The other 607 cells take
  // one draw each, so 610 are used, two more than there are cells.
  EXPECT_EQ(World::at(0, 0), L::FLOOR);
  EXPECT_EQ(draws.used(), 32 * 19 + 2);
}

TEST_F(Generator_, ARuinScreenHoldsCratersOrARuinWithAnItemOrNeither) {
  kindfixture::Freshpool pool;
  // The recording kind keeps the calls it receives as text, which lets the test read where an item
  // was put and with what rule.
  auto& items = kindfixture::registerkind<kindfixture::Recordingkind>("item");
  const std::size_t CELLS = 32 * 19;
  // Two craters at most, and then never a ruin.
  {
    // The ground takes one draw per cell before anything else is decided, and 0.0 makes it floor.
    // The values added below are the decisions that follow.
    auto script = repeated(0.0, CELLS);
    for (double d : {0.95, 0.5, 0.5, 0.9, 0.9, 0.9, 0.9, 0.5}) script.push_back(d);
    testsupport::Scriptedrand craters(script);
    Generator::outside_ruin();
    // 0.95 starts a crater, the two 0.5 put it at (6 + 10, 4 + 5) = (16, 9), and four times 0.9
    // refuse to spread, so it stays one cell. The last 0.5 declines a second crater. No draw is
    // left for a ruin, which is how the script shows that none is considered.
    EXPECT_EQ(craters.used(), static_cast<int>(script.size()));
    const Rows rows = outdoor();
    std::int32_t edges = 0;
    for (const auto& row : rows) edges += static_cast<std::int32_t>(std::count(row.begin(), row.end(), '='));
    EXPECT_EQ(edges, 1);
    EXPECT_EQ(at(rows, 16, 9), '=');
    EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), '#'), 0);
    EXPECT_TRUE(items.calls.empty());
    EXPECT_EQ(Generator::tpoint.x, -1);
  }
  // A ruin: its rectangle, an opening on the left, an item inside.
  {
    auto script = repeated(0.0, CELLS);
    for (double d : {0.5, 0.8, 0.0, 0.0, 0.0, 0.0, 0.7, 0.0, 0.1, 0.0, 0.0, 0.5}) script.push_back(d);
    testsupport::Scriptedrand ruin(script);
    Generator::outside_ruin();
    // 0.5 declines a crater and 0.8 asks for a ruin. Four zeros give the corner (3, 3) and the
    // size 7 x 7. 0.7, 0.0, 0.1 open the left side two cells down, at (3, 5), and the next two
    // zeros pick the first inside cell, (4, 4), for the item.
    EXPECT_EQ(ruin.used(), static_cast<int>(script.size()));
    EXPECT_EQ((std::vector<std::int32_t>{Generator::tx1, Generator::ty1, Generator::tx2, Generator::ty2}),
              (std::vector<std::int32_t>{3, 3, 7, 7}));
    const Rows rows = outdoor();
    EXPECT_EQ(rows[2].substr(0, 12), "............");
    // The slice covers columns 2 to 10: one floor cell, the seven columns of the ruin, and one
    // floor cell.
    EXPECT_EQ(rows[3].substr(2, 9), ".#######.");
    EXPECT_EQ(rows[5].substr(2, 9), ".,.....#.");  // the opening on the left side
    EXPECT_EQ(rows[9].substr(2, 9), ".#######.");
    ASSERT_EQ(items.calls.size(), 1u);
    // Compared from " at " on, so the text before the position does not matter to the test.
    EXPECT_EQ(items.calls[0].substr(items.calls[0].find(" at ")), " at 4,4 [matchstick||] rule item type item");
  }
  // Neither.
  {
    auto script = repeated(0.0, CELLS);
    for (double d : {0.5, 0.5}) script.push_back(d);
    testsupport::Scriptedrand plainruin(script);
    Generator::outside_ruin();
    EXPECT_EQ(plainruin.used(), static_cast<int>(script.size()));
    EXPECT_EQ(outdoor(), Rows(19, std::string(32, '.')));
  }
}

// The camp is checked at chosen cells for one seed, the river by its fire over the whole map, and
// the building by its shape for three seeds, since its rectangle varies.
TEST_F(Generator_, TheCampTheBurningRiverAndTheBuilding) {
  Rand::setseed(31);
  Generator::generate("outside_camp");
  Rows rows = outdoor();
  EXPECT_EQ(rows[5].substr(9, 14), "#====########,");  // the pawnshop over the campground
  EXPECT_EQ(rows[11].substr(9, 3), ",,,");             // the campground's left wall opened
  EXPECT_EQ(at(rows, 12, 8), ',');                     // and its door
  EXPECT_EQ(rows[14].substr(20, 9), "#########");
  EXPECT_EQ(at(rows, 24, 10), '>');  // the storeroom's stairs

  Rand::setseed(31);
  Generator::generate("outside_river");
  // The flag and the fire values are separate state, and both must be set.
  EXPECT_TRUE(Localworld::onfire);
  for (std::int32_t y = 0; y < 19; ++y)
    for (std::int32_t x = 0; x < 32; ++x) EXPECT_GE(World::fire[World::cellindex(x, y)], 100) << x << ", " << y;

  for (std::int32_t seed : {31, 32, 33}) {
    Rand::setseed(seed);
    Generator::generate("outside_building");
    rows = outdoor();
    // Read after generate(), which leaves the building's corner and size here.
    const std::int32_t x1 = Generator::tx1, y1 = Generator::ty1, w = Generator::tx2, h = Generator::ty2;
    std::int32_t stairs = 0;
    // The window starts one cell before the rectangle and ends two cells past its last column and
    // row. at() does not check its range, so the building has to keep that distance from the map's
    // edge.
    for (std::int32_t y = y1 - 1; y <= y1 + h + 1; ++y)
      for (std::int32_t x = x1 - 1; x <= x1 + w + 1; ++x) {
        const char c = at(rows, x, y);
        const bool inring = x >= x1 && x < x1 + w && y >= y1 && y < y1 + h;
        const bool ring = inring && (x == x1 || x == x1 + w - 1 || y == y1 || y == y1 + h - 1);
        stairs += c == '>';
        if (!inring)
          EXPECT_EQ(c, ',');
        else if (ring)
          EXPECT_TRUE(c == '#' || c == '>');
        else
          EXPECT_EQ(c, 'v') << x << ", " << y;
      }
    // Stairs are accepted on any ring cell above, so this count is what rules out a building with
    // none or with two.
    EXPECT_EQ(stairs, 1);
  }
}
