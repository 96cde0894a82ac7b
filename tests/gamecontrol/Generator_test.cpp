/*
 * Runs the map generator with small recipes entered in its table of styles and compares the
 * resulting maps, as text pictures, and the generator's shared static state with fixed values. The
 * first tests cover the retry loop: a recipe sets rejectmap, generate() counts the failure,
 * reseeds and runs the recipe again until an attempt is accepted or the cap is reached. The next
 * ones call single steps such as the free-space test, the bounds, room placement and the wall
 * passes on hand-drawn maps. The last two run a whole recipe. Since the state is static, a test
 * sets the seed, map and room list it depends on before the call.
 */
#include "gamecontrol/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Golden.h"

using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using generatorfixture::addpictured;
using generatorfixture::blankmap;
using generatorfixture::drawsbetween;
using gridfixture::picture;
using gridfixture::Rows;

namespace {

using Generator_ = generatorfixture::Fresh;

// In the order x, y, width, height, which the expected tables follow.
std::vector<std::int32_t> bounds() {
  return {Generator::boundx, Generator::boundy, Generator::boundw, Generator::boundh};
}

// The last row gets a line break too, so the stored text has to end with one.
std::string joined(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) text += row + "\n";
  return text;
}

}  // namespace

// The recipe records the seed as it finds it. Reading 4321 back shows that generate() neither
// reseeds nor draws before the first attempt.
TEST_F(Generator_, AFreshCallNeitherReseedsNorKeepsTheFailureCount) {
  std::vector<std::int32_t> seeds;
  Generator::styles["probe"] = [&] { seeds.push_back(Rand::seed); };
  // A leftover count from an earlier call; it must be back at 0, or the first repeat would be
  // seeded as if it were the eighth.
  Generator::numrejections = 7;
  Rand::setseed(4321);
  Generator::generate("probe");
  EXPECT_EQ(seeds, std::vector<std::int32_t>{4321});
  EXPECT_EQ(Generator::numrejections, 0);
  EXPECT_EQ(Generator::treasuredrops, 3);
  EXPECT_EQ(World::tileset, "terminal");
}

// A repeat is seeded with the state the failed attempt left plus the number of failures so far.
// Without the added count, a recipe that leaves the same state each time would repeat the same
// failure forever.
TEST_F(Generator_, EachRepeatReseedsWithTheStatePlusTheFailuresAlsoAcrossThe32BitEdge) {
  struct Case {
    const char* name;
    std::int32_t leftstate;  // what each failed attempt leaves in Rand
    std::vector<std::int32_t> expected;
  } cases[] = {
      {"ordinary", 1000, {555, 1001, 1002, 1003}},
      // 2147483646 + 1 is the modulus itself; + 2 wraps to INT_MIN, whose remainder is -1.
      // +3 gives INT_MIN + 1, whose remainder is 0 again.
      {"edge", 2147483646, {555, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> seeds;
    // The seed is recorded before the size is tested, so attempts 1 to 3 are rejected and the
    // fourth is accepted. Each attempt leaves the same state, so the seeds are 1000 + 1, 1000 + 2
    // and 1000 + 3 and not a running sum.
    Generator::styles["failthrice"] = [&] {
      seeds.push_back(Rand::seed);
      Rand::seed = c.leftstate;
      Generator::rejectmap = seeds.size() <= 3;
    };
    Rand::setseed(555);
    Generator::generate("failthrice");
    // In the edge case the third seed is 1, the remainder -1 without its sign.
    EXPECT_EQ(seeds, c.expected);
    EXPECT_EQ(Generator::numrejections, 3);
  }
  // The sum has to wrap by definition; plain signed overflow is undefined behaviour in C++.
  EXPECT_EQ(vantor::wrapadd(2147483646, 2), INT_MIN);
}

// The first attempt fills two placement lists and the queue and is then rejected. Anything that
// survived would show up in the length the second attempt records.
TEST_F(Generator_, EveryAttemptStartsWithEmptyListsAndQueue) {
  std::vector<std::int32_t> lengths;
  Generator::styles["queue"] = [&] {
    // Lengths are not negative, so a sum of 0 means that all four lists are empty.
    lengths.push_back(Game::placement[0].length + Game::placement[1].length + Generator::thingstoplace.length +
                      Generator::thingstoplace_type.length);
    Game::addplacement("stairs", "stairs", 1, 1, 0);
    Game::addplacement("collectable", "any", 1, 1, 0);
    Generator::placelater(2, 2, "enemy", "guard");
    Generator::rejectmap = lengths.size() == 1;
  };
  Generator::generate("queue");
  EXPECT_EQ(lengths, (std::vector<std::int32_t>{0, 0}));
}

// The recipe rejects every attempt, so the cap is the one way out of the loop. The count stands at
// the cap when the error is thrown.
TEST_F(Generator_, AnUnsatisfiableRecipeStopsAtTheCapWithAnError) {
  Generator::styles["never"] = [] { Generator::rejectmap = true; };
  EXPECT_THROW(Generator::generate("never"), std::runtime_error);
  EXPECT_EQ(Generator::numrejections, Generator::MAXATTEMPTS);
}

// The map from before the call stays as it was, and the attempt counts as accepted, so nothing is
// repeated.
TEST_F(Generator_, AStyleWithoutAnEntryDrawsNothing) {
  gridfixture::loadmap({"#.#"});
  Generator::generate("no such style");
  EXPECT_EQ(picture(), (Rows{"#.#"}));
  EXPECT_FALSE(Generator::rejectmap);
}

// 500 candidates that cannot fit reject the attempt; the rest of it changes
// nothing, and the next attempt runs normally.
TEST_F(Generator_, FiveHundredFailedCandidatesRejectTheAttempt) {
  std::int32_t attempt = 0;
  std::int32_t before = 0, after = 0;
  Rows afterreject;
  Generator::styles["crowded"] = [&] {
    // The second attempt draws nothing and is accepted, which leaves the results of the first in
    // place for the checks below.
    if (++attempt > 1) return;
    Generator::clearrooms();
    // With wall everywhere no candidate can fit, so the outcome does not depend on the seed.
    gridfixture::loadmap(Rows(8, std::string(8, '#')));
    before = Rand::seed;
    Generator::place("normal", 2, 2);
    after = Rand::seed;
    EXPECT_TRUE(Generator::rejectmap);
    // The candidate count is back at 0 after the rejection, ready for the next placement.
    EXPECT_EQ(Generator::attempts, 0);
    // From here on rejectmap is set, and each step has to return without touching the map.
    // clearmap() would otherwise blank the walls, and the room calls would add to the room list.
    Generator::clearmap();
    Generator::exactplace("normal", 1, 1);
    Generator::randomroom("normal");
    Generator::connectall();
    Generator::centermap();
    Generator::addwalls();
    Generator::dustwalls();
    afterreject = picture();
  };
  Rand::setseed(99);
  Generator::generate("crowded");
  // A candidate takes its three draws before it is tested, so failures cost as much as successes:
  // 500 x 3 = 1500.
  EXPECT_EQ(drawsbetween(before, after), 500 * 3) << "template, column and row of every candidate";
  EXPECT_EQ(afterreject, Rows(8, std::string(8, '#')));
  EXPECT_EQ(Generator::numrooms, 0);
  EXPECT_EQ(attempt, 2);
  EXPECT_EQ(Generator::numrejections, 1);
  EXPECT_FALSE(Generator::rejectmap);
}

// The area tested is the rectangle widened by the border on all four sides. For (1, 1), 2 x 2 and
// border 1 that is columns 0 to 3, which miss the wall at (4, 2); one column further right it is
// columns 1 to 4, which meet it. An area without rows or columns counts as free even on a wall or
// past the edge, because no cell is looked at.
TEST_F(Generator_, CheckfreespaceWantsOpenGroundInsideTheMap) {
  gridfixture::loadmap({
      "      ",
      "      ",
      "    # ",
      "      ",
      "      ",
  });
  struct Case {
    std::int32_t x, y, w, h, border;
    bool free;
  } cases[] = {
      {0, 0, 4, 5, 0, true},                            // the whole left part
      {0, 0, 2, 2, 1, false},                           // the border reaches column -1
      {-1, 2, 1, 1, 0, false},                          // a negative corner
      {1, 1, 2, 2, 1, true},   {2, 1, 2, 2, 1, false},  // the border meets the wall
      {3, 1, 3, 1, 0, true},   {4, 0, 3, 1, 0, false},  // past the right edge
      {0, 3, 2, 3, 0, false},                           // past the bottom edge
      {4, 2, 0, 0, 0, true},                            // no rows at all, even on the wall
      {3, 3, 5, -2, 1, true},                           // h + 2 x border is 0
      {1, 1, -1, 3, 0, true},                           // no columns: nothing is looked at
  };
  for (const Case& c : cases)
    EXPECT_EQ(Generator::checkfreespace(c.x, c.y, c.w, c.h, c.border), c.free)
        << c.x << "," << c.y << " " << c.w << "x" << c.h << " border " << c.border;
}

// On a 60 x 40 map the corner and centre words give a band of 40 x 20. It starts at 0, at half the
// remainder (10) or at the whole remainder (20). A single word limits one direction and leaves the
// other at full size, and "right" alone is narrower: 30 columns from column 30.
TEST_F(Generator_, SetboundsKeywords) {
  blankmap(60, 40);
  struct Case {
    const char* word;
    std::int32_t x, y, w, h;
  } cases[] = {
      {"anywhere", 0, 0, 60, 40},
      {"topleft", 0, 0, 40, 20},
      {"lt", 0, 0, 40, 20},
      {"tc", 10, 0, 40, 20},
      {"righttop", 20, 0, 40, 20},
      {"ml", 0, 10, 40, 20},
      {"centermiddle", 10, 10, 40, 20},
      {"rm", 20, 10, 40, 20},
      {"bottomleft", 0, 20, 40, 20},
      {"cb", 10, 20, 40, 20},
      {"br", 20, 20, 40, 20},
      {"top", 0, 0, 60, 20},
      {"middle", 0, 10, 60, 20},
      {"bottom", 0, 20, 60, 20},
      {"left", 0, 0, 40, 40},
      {"center", 10, 0, 40, 40},
      {"right", 30, 0, 30, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::int32_t> expected{c.x, c.y, c.w, c.h};
    Generator::setbounds(c.word);
    EXPECT_EQ(bounds(), expected);
    EXPECT_LE(Generator::boundx + Generator::boundw, 60) << "every band ends inside the map";
    // An unknown word, which includes a known one in capitals, keeps the bounds of the last valid
    // call.
    for (const char* unknown : {"", "TOPLEFT", "somewhere"}) {
      Generator::setbounds(unknown);
      EXPECT_EQ(bounds(), expected) << unknown;
    }
  }
}

TEST_F(Generator_, SetpositionKeywords) {
  blankmap(60, 40);
  Rand::setseed(2024);
  // Worked out ahead with the same seed. "top" draws its column first and "left" its row second,
  // so the order of those two cases matters, and an extra draw by an earlier word would shift
  // both.
  const std::int32_t column = static_cast<std::int32_t>(Rand::prandom() * 60);
  const std::int32_t row = static_cast<std::int32_t>(Rand::prandom() * 40);
  struct Case {
    const char* word;
    std::int32_t x, y;
  } cases[] = {
      {"anywhere", 0, 0},      {"tl", 0, 0},          {"topcenter", 30, 0},
      {"rt", 59, 0},           {"leftmiddle", 0, 20}, {"mc", 30, 20},
      {"mr", 59, 20},          {"lb", 0, 39},         {"centerbottom", 30, 39},
      {"rightbottom", 59, 39}, {"top", column, 0},    {"left", 0, row},
  };
  Rand::setseed(2024);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Generator::setposition(c.word);
    EXPECT_EQ(Generator::boundx, c.x);
    EXPECT_EQ(Generator::boundy, c.y);
    const std::int32_t state = Rand::seed;
    // An unknown word must leave the random state alone as well, or it would change the rest of
    // the floor.
    Generator::setposition("nowhere");
    EXPECT_EQ(Generator::boundx, c.x);
    EXPECT_EQ(Generator::boundy, c.y);
    EXPECT_EQ(Rand::seed, state);
  }
}

TEST_F(Generator_, PlacedRoomsKeepOneFreeCellToTheEdgeAndToEarlierRooms) {
  for (std::int32_t seed : {1, 77, 4242, 900001}) {
    SCOPED_TRACE(seed);
    Rand::setseed(seed);
    blankmap(40, 30);
    Generator::rejectmap = false;
    Generator::clearrooms();
    const char* categories[] = {"exit", "big", "normal", "intro_ripple", "normal", "normal"};
    for (std::size_t i = 0; i < std::size(categories); ++i) {
      // Taken before the room is drawn, since afterwards its own cells are no longer blank.
      const Rows before = picture();
      if (i % 2 == 0)
        Generator::randomroom(categories[i]);
      else
        Generator::place(categories[i], 15, 10, 8);
      // A crowded map may legitimately run out of room. The last entry would then be an older
      // room, which is already part of the snapshot.
      if (Generator::rejectmap) break;
      const gamecontrol::Roomclass& room = Generator::rooms[static_cast<std::size_t>(Generator::numrooms - 1)];
      EXPECT_GE(room.x, 1);
      EXPECT_GE(room.y, 1);
      // The room's last column is x + width - 1, so a sum of 39 ends it at column 38 and leaves
      // column 39 free.
      EXPECT_LE(room.x + room.width, 39);
      EXPECT_LE(room.y + room.height, 29);
      // Covers the room and a ring of one cell around it, all of which must have been blank
      // before.
      for (std::int32_t y = room.y - 1; y <= room.y + room.height; ++y)
        for (std::int32_t x = room.x - 1; x <= room.x + room.width; ++x)
          ASSERT_EQ(before[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], ' ') << x << "," << y;
    }
  }
}

TEST_F(Generator_, PlaceWithNoSpreadOnlyVariesTheTemplate) {
  blankmap(30, 30);
  Generator::clearrooms();
  Rand::setseed(3);
  // With a spread of 0 the corner stays at (6, 7) whatever is drawn; the seed decides the template
  // alone.
  Generator::place("normal", 6, 7, 0);
  EXPECT_EQ(Generator::rooms[0].x, 6);
  EXPECT_EQ(Generator::rooms[0].y, 7);
}

// A centre band 14 wide on a 20-wide map cannot hold a 15-wide template: the
// candidate starts one column left of the band, and the free-space test decides.
TEST_F(Generator_, RandomroomStartsATemplateWiderThanItsBoundsLeftOfThem) {
  bool sawwide = false;
  for (std::int32_t seed = 1; seed <= 40; ++seed) {
    Rand::setseed(seed);
    blankmap(20, 30);
    Generator::clearrooms();
    Generator::randomroom("big", "center");
    // Has to stop the test, because the checks below read the first room and there is none after a
    // rejection.
    ASSERT_FALSE(Generator::rejectmap);
    EXPECT_EQ(Generator::boundx, 3);
    EXPECT_EQ(Generator::boundw, 14);
    const gamecontrol::Roomclass& room = Generator::rooms[0];
    if (room.width == 15) {
      sawwide = true;
      EXPECT_EQ(room.x, 2);
    } else {
      EXPECT_GE(room.x, 3);
      // A room 5 wide starts at column 3 + 8 = 11 at the latest. For one 14 wide the difference is
      // -1, and the 0 holds it at column 3.
      EXPECT_LE(room.x, 3 + std::max(0, 14 - room.width - 1));
    }
  }
  // Without a 15-wide template among the 40 seeds the special case would go untested and the test
  // would still pass.
  EXPECT_TRUE(sawwide);
}

// The map is all wall, so a cell the room skips still shows '#'. Those are the two '_' cells, at
// (1, 1) and (1, 2).
TEST_F(Generator_, ADrawnRoomOverwritesEverythingButItsOutsideCells) {
  gridfixture::loadmap(Rows(6, std::string(6, '#')));
  addpictured(1, 1, {"_...", "_.%.", "...."});
  EXPECT_EQ(picture(), (Rows{
                           "######",
                           "##...#",
                           "##.#.#",
                           "#....#",
                           "######",
                           "######",
                       }));
}

TEST_F(Generator_, DustwallsAddsExactlyOneRingAroundFloorNearAWall) {
  gridfixture::loadmap({
      "            ",
      "  ......    ",
      "  ......  ~ ",
      "            ",
      "           #",
      "         .  ",
      "            ",
  });
  // The floor at (9, 5) is two columns from the wall at (11, 4) and gets its ring. The block on
  // the left ends at column 7, four columns from that wall. The new wall at (8, 4) is within two
  // cells of the block but starts no ring there, so one call adds one ring and does not spread.
  Generator::dustwalls();
  EXPECT_EQ(picture(), (Rows{
                           "            ",
                           "  ......    ",
                           "  ......  # ",
                           "            ",
                           "        ####",
                           "        #.# ",
                           "        ### ",
                       }))
      << "only the floor within two cells of a wall is ringed; a blood marker becomes wall";
  // Here the floor touches a wall and would be ringed; the set flag is what keeps the map
  // unchanged.
  Generator::rejectmap = true;
  gridfixture::loadmap({"   ", " .#", "   "});
  Generator::dustwalls();
  EXPECT_EQ(picture(), (Rows{"   ", " .#", "   "}));
}

// The two differ in what they respect: addwalls() fills blank cells and keeps floor and the 'k'
// cell, while clearmap() blanks those too.
TEST_F(Generator_, AddwallsAndClearmapFillEveryOpenCell) {
  gridfixture::loadmap({" . ", "k  "});
  Generator::addwalls();
  EXPECT_EQ(picture(), (Rows{"#.#", "k##"}));
  Generator::clearmap();
  EXPECT_EQ(picture(), (Rows{"   ", "   "}));
}

// The rectangle covers columns 1 to 4 and rows 0 to 3. Its outer cells become wall and its inner
// ones floor, but the 'k' at (2, 1) is not blank and stays.
TEST_F(Generator_, FillrectRingsAndFillsOnlyOpenCells) {
  gridfixture::loadmap({"      ", "  k   ", "      ", "      "});
  Generator::fillrect(1, 0, 4, 4, Localworld::WALL, Localworld::FLOOR);
  EXPECT_EQ(picture(), (Rows{" #### ", " #k.# ", " #..# ", " #### "}));
}

// Compares the whole floor with a stored text. A change in the number or order of random draws
// anywhere in the recipe changes the floor, even when the result is still a valid one.
TEST_F(Generator_, AFixedSeedGivesTheCheckedInFloor) {
  Rand::setseed(20261216);
  Generator::generate("testrecipe");
  EXPECT_TRUE(matchesgoldentext(joined(picture()), "gamecontrol", "generator-testrecipe"));
}

// The recipe succeeds on every seed within far fewer attempts than the cap, and
// each floor is joined and centred.
TEST_F(Generator_, TheTestRecipeBuildsJoinedCentredFloorsForManySeeds) {
  std::int32_t most = 0;
  for (std::int32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    // The factor spreads the seeds apart; the largest, 200 x 7919 = 1583800, is far from
    // overflowing.
    Rand::setseed(seed * 7919);
    Generator::generate("testrecipe");
    most = std::max(most, Generator::numrejections);
    ASSERT_EQ(Generator::numrooms, 5);
    for (std::int32_t i = 0; i < Generator::numrooms; ++i)
      ASSERT_TRUE(Generator::rooms[static_cast<std::size_t>(i)].grounded);
    // The flag of each room and the generator's own summary must agree.
    ASSERT_TRUE(Generator::allroomsgrounded());
  }
  EXPECT_LT(most, 100);
}
