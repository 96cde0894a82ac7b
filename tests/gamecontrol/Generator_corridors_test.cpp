/*
 * Draws small rooms from text pictures, joins them and compares the resulting map with another
 * picture. connectrooms opens a connection point in both rooms, plans a straight, Z or
 * corner-shaped corridor from their positions and facings, and falls back on a path search when
 * the plan does not work. Its traces stay in static fields of Generator, such as numlines, tpoint,
 * lockedtype and rejectmap. Once rejectmap is set, further joining and centring leave the map
 * alone, so a test that builds a second map resets flags and rooms first. The remaining tests
 * cover the geometry and nearest-room queries, connectall and centermap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Logcapture.h"

using corvane::Help;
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

// Rooms of 4 x 4 with one connection point on the named side.
const Rows EXITRIGHT = {"%%%%", "%..+", "%..%", "%%%%"};
// The point is in row 1, level with EXITRIGHT's, so two rooms at the same height get a straight
// corridor. EXITLEFTLOW has it one row lower, which forces a jog.
const Rows EXITLEFT = {"%%%%", "+..%", "%..%", "%%%%"};
const Rows EXITLEFTLOW = {"%%%%", "%..%", "+..%", "%%%%"};
const Rows EXITDOWN = {"%%%%", "%..%", "%..%", "%+%%"};
const Rows EXITUP = {"%%+%", "%..%", "%..%", "%%%%"};
const Rows NOEXIT = {"%%%%", "%..%", "%..%", "%%%%"};
// A tall room leaving right low down.
const Rows TALLRIGHT = {"%%%%", "%..%", "%..%", "%..%", "%..%", "%..%", "%..%", "%..+", "%..%", "%%%%"};

// Door behaviour that neither marks nor draws, for corridor shapes alone.
constexpr std::int32_t NODOORS = 0;
constexpr std::int32_t RIPPLE = 1, PLAIN = 2, EXIT = 3;

gamecontrol::Roomclass& room(std::int32_t i) { return Generator::rooms[static_cast<std::size_t>(i)]; }

struct Placed {
  std::int32_t x, y;
  Rows rows;
};

// The rooms on a blank map, joined 0 to 1.
Rows joined(std::int32_t w, std::int32_t h, const Placed& a, const Placed& b) {
  // Room numbers follow from the order of the adds: a is room 0 and b is room 1, provided no rooms
  // were in use before.
  blankmap(w, h);
  addpictured(a.x, a.y, a.rows, NODOORS);
  addpictured(b.x, b.y, b.rows, NODOORS);
  Generator::connectrooms(0, 1);
  return picture();
}

}  // namespace

// The jog lies halfway between the exits, rounded down. In the stacked case they are at 2,4 and
// 3,8, so the crossing row is int((4 + 8) / 2) = 6, where the picture has floor in both columns.
TEST_F(Generator_, RoomsSideBySideOrStackedGetAStraightCorridorOrAZ) {
  const Rows STRAIGHT{
      "              ",
      " ###########  ",
      " #.........#  ",
      " #..#####..#  ",
      " ####   ####  ",
      "              ",
  };
  struct Case {
    const char* name;
    std::int32_t w, h;
    Placed a, b;
    Rows expected;
  } cases[] = {
      {"straight", 14, 6, {1, 1, EXITRIGHT}, {8, 1, EXITLEFT}, STRAIGHT},
      // The jog lies in the middle column, int((4 + 9) / 2) = 6.
      {"z",
       15,
       6,
       {1, 1, EXITRIGHT},
       {9, 1, EXITLEFTLOW},
       {
           "               ",
           " ####### ####  ",
           " #.....###..#  ",
           " #..##......#  ",
           " ############  ",
           "               ",
       }},
      {"stacked",
       7,
       13,
       {1, 1, EXITDOWN},
       {1, 8, EXITUP},
       {
           "       ",
           " ####  ",
           " #..#  ",
           " #..#  ",
           " #.##  ",
           " #.##  ",
           " #..#  ",
           " ##.#  ",
           " ##.#  ",
           " #..#  ",
           " #..#  ",
           " ####  ",
           "       ",
       }},
      // Reversed, B first: the facings swap with the order.
      {"straight, the right room first", 14, 6, {8, 1, EXITLEFT}, {1, 1, EXITRIGHT}, STRAIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // connectrooms leaves this flag true, and the last case's rooms are still in use. Both are
    // cleared so that the next pair starts afresh as rooms 0 and 1.
    Generator::startconnections = false;
    Generator::clearrooms();
    EXPECT_EQ(joined(c.w, c.h, c.a, c.b), c.expected);
    EXPECT_FALSE(Generator::rejectmap);
    EXPECT_TRUE(room(0).isconnectedtoroom(1));
  }
}

TEST_F(Generator_, ADiagonalPairMeetsAtTheSecondExitsColumnAndTheFirstExitsRow) {
  EXPECT_EQ(joined(15, 11, {1, 1, EXITRIGHT}, {9, 6, EXITUP}), (Rows{
                                                                   "               ",
                                                                   " #######       ",
                                                                   " #..........   ",
                                                                   " #..####  #.#  ",
                                                                   " ####     #.#  ",
                                                                   "          #.#  ",
                                                                   "         ##.#  ",
                                                                   "         #..#  ",
                                                                   "         #..#  ",
                                                                   "         ####  ",
                                                                   "               ",
                                                               }))
      << "the ring is only added where the floor lies near a wall";
  // One line runs from A's exit at 4,2 to the corner at 11,2, the other from there down to B's
  // exit at 11,6.
  EXPECT_EQ(Generator::numlines, 2);
  EXPECT_EQ(Generator::tpoint.x, 11);
  EXPECT_EQ(Generator::tpoint.y, 2);
}

// Room B's rows lie strictly inside room A's, so the pair counts as diagonal, and
// B's exit, above A's, points away from the corner: the path finder digs.
TEST_F(Generator_, AnExitPointingAwayFromTheCornerIsDugByThePathFinder) {
  const Rows dug = joined(14, 12, {1, 1, TALLRIGHT}, {8, 4, EXITUP});
  EXPECT_FALSE(Generator::rejectmap);
  // A's exit is at 4,8 and B's at 10,4, so the corner would be 10,8, below an exit that faces up.
  // No line is planned, and the path has to come round to 10,3 first. Pictures are indexed row
  // first: dug[8][4] is x 4, y 8.
  EXPECT_EQ(Generator::numlines, 0);
  EXPECT_EQ(dug[8][4], '.');
  EXPECT_EQ(dug[4][10], '.');
  EXPECT_EQ(dug[3][10], '.') << "the path enters B's exit from above";
  EXPECT_EQ(room(0).facing, Help::RIGHT);
  EXPECT_EQ(room(1).facing, Help::UP);
}

TEST_F(Generator_, ABlockedPlanFallsBackToAPathDigThatBreaksWalls) {
  blankmap(14, 6);
  addpictured(1, 1, EXITRIGHT, NODOORS);
  addpictured(8, 1, EXITLEFT, NODOORS);
  // The order matters: the path grid is taken while row 2 is clear, and startconnections is set so
  // that connectrooms does not take it anew. Otherwise the grid would hold the wall at 6,2 and the
  // search would avoid it.
  Generator::updateastarmap();
  Generator::startconnections = true;
  // A wall the path grid does not know about, on the planned corridor.
  World::placetile(6, 2, Localworld::WALL);
  Generator::connectrooms(0, 1);
  EXPECT_FALSE(Generator::rejectmap);
  EXPECT_EQ(Generator::tr, 1);
  EXPECT_EQ(picture()[2], " #.........#  ");
}

TEST_F(Generator_, APlanThroughADoorOrRoomCellIsBlockedButOpenGroundAndFloorAreNot) {
  gridfixture::loadmap({"  .   ", " #+k  ", "      "});
  // With true as the last argument simpledrill tests a segment and writes nothing, which the final
  // picture confirms: row 0 is not filled. The two calls without it run towards lower coordinates,
  // and turn open ground into floor while leaving '#', '+' and 'k' as they are.
  EXPECT_TRUE(Generator::simpledrill(0, 0, 5, 0, true));
  EXPECT_TRUE(Generator::simpledrill(1, 1, 1, 1, true)) << "a single cell is no segment";
  EXPECT_FALSE(Generator::simpledrill(1, 0, 1, 2, true));
  EXPECT_FALSE(Generator::simpledrill(2, 0, 2, 2, true));
  EXPECT_TRUE(Generator::simpledrill(0, 0, 4, 2, true)) << "a diagonal pair is no segment";
  Generator::simpledrill(5, 1, 0, 1);
  Generator::simpledrill(4, 2, 4, 0);
  EXPECT_EQ(picture(), (Rows{"  . . ", ".#+k..", "    . "}));
}

TEST_F(Generator_, NoPathRejectsTheFloorButTheConnectionIsStillRecorded) {
  // The wall in column 6 runs the full height of the map and stands there before the first
  // connection, so the path search knows it and finds no way through.
  gridfixture::loadmap({
      "      #       ",
      "      #       ",
      "      #       ",
      "      #       ",
      "      #       ",
      "      #       ",
  });
  addpictured(1, 1, EXITRIGHT, EXIT);
  addpictured(8, 1, EXITLEFT, NODOORS);
  Generator::connectrooms(0, 1);
  EXPECT_TRUE(Generator::rejectmap);
  EXPECT_TRUE(room(0).isconnectedtoroom(1));
  // The marker on the first room and the flip of lockedtype have already happened when the search
  // fails, and they are not undone.
  EXPECT_EQ(Generator::lockedtype, "B");
  EXPECT_EQ(picture()[2][4], 'a');
  const Rows before = picture();
  Generator::connectrooms(1, 0);
  Generator::centermap();
  Generator::updateastarmap();
  EXPECT_EQ(picture(), before) << "a rejected attempt changes nothing more";
  EXPECT_EQ(Generator::lockedtype, "B");
}

TEST_F(Generator_, ARoomWithoutAConnectionPointRejectsTheFloor) {
  blankmap(14, 6);
  addpictured(1, 1, EXITRIGHT, NODOORS);
  addpictured(8, 1, NOEXIT, NODOORS);
  Generator::connectrooms(0, 1);
  EXPECT_TRUE(Generator::rejectmap);
  EXPECT_FALSE(room(0).isconnectedtoroom(1));
  EXPECT_EQ(picture()[2][4], '#') << "walls open only once both ends are found";
}

TEST_F(Generator_, ARoomIndexPastTheRoomsInUseDoesNothing) {
  blankmap(14, 6);
  addpictured(1, 1, EXITRIGHT, NODOORS);
  const Rows before = picture();
  Generator::connectrooms(0, 1);
  Generator::connectrooms(-1, 0);
  EXPECT_EQ(picture(), before);
  EXPECT_FALSE(Generator::rejectmap);
  // The flag goes up even though both calls named a room that is not there.
  EXPECT_TRUE(Generator::startconnections);
}

// The exit marker alternates with every corridor, whichever rooms it joins; ripple
// rooms always get the locked-door marker, plain rooms a door one time in eight,
// and only plain rooms draw for it.
TEST_F(Generator_, DoorMarkersOnTheCorridorEnds) {
  blankmap(30, 14);
  addpictured(1, 1, EXITRIGHT, PLAIN);
  addpictured(8, 1, {"%%%%", "+..+", "%..%", "%%+%"}, PLAIN);
  addpictured(15, 1, {"%%%%", "+..+", "%..%", "%%%%"}, EXIT);
  addpictured(22, 1, EXITLEFT, EXIT);
  addpictured(8, 8, EXITUP, RIPPLE);
  // A corridor costs two draws plus one per plain room: 0-1 has two plain rooms and takes 4, 2-3
  // has none and takes 2. Exit markers use the locked type from before the corridor, which then
  // flips: 1-2 starts with B, marks 'b' and leaves A, so 2-3 marks 'a' at both ends and leaves B.
  struct Step {
    std::int32_t a, b;
    std::int32_t draws;
    const char* lockedtype;
    char enda, endb;  // '?' where the door draw decides
  } steps[] = {
      {0, 1, 4, "B", '?', '?'},
      {1, 2, 3, "A", '?', 'b'},
      {2, 3, 2, "B", 'a', 'a'},
      {4, 1, 3, "A", 'r', '?'},
  };
  Rand::setseed(8675309);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.a) + "-" + std::to_string(s.b));
    const std::int32_t before = Rand::seed;
    Generator::connectrooms(s.a, s.b);
    const std::int32_t after = Rand::seed;
    ASSERT_FALSE(Generator::rejectmap);
    EXPECT_EQ(drawsbetween(before, after), s.draws);
    EXPECT_EQ(Generator::lockedtype, s.lockedtype);
    // The door draws are the last ones of the corridor, one per plain room, in room order.
    std::vector<char> doors;
    // Rewinds to the seed from before the corridor and takes the same draws again. The first two
    // are not about doors and are skipped; of the rest, a draw below 0.125 gives floor(draw * 8) =
    // 0 and so a '+'.
    Rand::seed = before;
    for (std::int32_t i = 0; i < s.draws; ++i) {
      const double draw = Rand::prandom();
      if (i >= 2) doors.push_back(std::floor(draw * 8) == 0 ? '+' : '.');
    }
    auto door = doors.begin();
    const Rows map = picture();
    // The ends are visited in room order because *door++ hands out the replayed results one by
    // one, and just to ends marked '?'.
    for (auto [end, x, y] :
         {std::tuple{s.enda, Generator::tx1, Generator::ty1}, {s.endb, Generator::tx2, Generator::ty2}})
      EXPECT_EQ(map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], end == '?' ? *door++ : end);
  }
}

TEST_F(Generator_, OverlapTestsAreAsymmetric) {
  Generator::addroom_rect(0, 0, 4, 10);   // 0: rows 0..9
  Generator::addroom_rect(6, 3, 4, 3);    // 1: rows 3..5, strictly inside
  Generator::addroom_rect(2, 8, 5, 4);    // 2: rows 8..11, columns 2..6
  Generator::addroom_rect(20, 10, 2, 2);  // 3: rows 10..11, columns 20..21
  // The test is whether an end row or end column of the first room lies in the second's span. Rows
  // 0 and 9 of room 0 both miss rows 3 to 5 of room 1, so 0 in 1 is false; row 3 lies within 0 to
  // 9, so 1 in 0 is true.
  struct Case {
    std::int32_t a, b;
    bool vertical, horizontal;
  } cases[] = {
      {0, 1, false, false}, {1, 0, true, false}, {0, 2, true, true},   {2, 0, true, true},
      {2, 3, true, false},  {3, 2, true, false}, {0, 3, false, false}, {1, 2, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Generator::roomoverlap_vertical(c.a, c.b), c.vertical) << c.a << " rows in " << c.b;
    EXPECT_EQ(Generator::roomoverlap_horizontal(c.a, c.b), c.horizontal) << c.a << " columns in " << c.b;
  }
}

TEST_F(Generator_, GetdirAndTheCornerOfTwoExits) {
  // getdir gives the way from a cell to tpoint when they share a row or a column: from 5,1 to 5,5
  // is down. The same cell, or one that shares neither, has no direction.
  Generator::tpoint = {5, 5};
  struct Dir {
    std::int32_t x, y, dir;
  } dirs[] = {{5, 5, Help::NODIRECTION}, {5, 1, Help::DOWN}, {5, 9, Help::UP},
              {1, 5, Help::RIGHT},       {9, 5, Help::LEFT}, {4, 4, Help::NODIRECTION}};
  for (const Dir& d : dirs) EXPECT_EQ(Generator::getdir(d.x, d.y), d.dir) << d.x << "," << d.y;
  // For perpendicular exits the corner takes its column from the vertical one and its row from the
  // horizontal one: 2,3 right and 8,9 up give 8,3. tpoint is written even when the result is false
  // because an exit points the wrong way, so its value alone does not tell that a corridor fits.
  struct Corner {
    std::int32_t x1, y1, dir1, x2, y2, dir2;
    bool meets;
    double cx, cy;
  } corners[] = {
      {2, 3, Help::RIGHT, 8, 9, Help::UP, true, 8, 3},      {2, 9, Help::UP, 8, 3, Help::LEFT, true, 2, 3},
      {2, 3, Help::LEFT, 8, 9, Help::UP, false, 8, 3},       // A leaves away from the corner
      {2, 3, Help::RIGHT, 8, 1, Help::UP, false, 8, 3},      // B lies above A's row
      {2, 3, Help::RIGHT, 8, 9, Help::LEFT, false, -1, -1},  // not perpendicular: tpoint kept
  };
  for (const Corner& c : corners) {
    Generator::tpoint = {-1, -1};
    EXPECT_EQ(Generator::getintersectionpoint(c.x1, c.y1, c.dir1, c.x2, c.y2, c.dir2), c.meets);
    EXPECT_EQ(Generator::tpoint.x, c.cx);
    EXPECT_EQ(Generator::tpoint.y, c.cy);
  }
}

TEST_F(Generator_, ClosestRoomSearches) {
  // Centres: 0 (5, 5), 1 (9, 5), 2 (5, 9), 3 (20, 5), 4 (5, 20).
  for (auto [x, y] : {std::pair{4, 4}, {8, 4}, {4, 8}, {19, 4}, {4, 19}}) Generator::addroom_rect(x, y, 3, 3);
  EXPECT_EQ(Generator::closestroom(0), 1) << "a tie goes to the lower index";
  EXPECT_EQ(Generator::closestroom(3), 1);
  room(1).connectto(1, 0);
  EXPECT_EQ(Generator::closestroom_cutoff(0), 2);
  EXPECT_EQ(Generator::closestroom_cutoff(1), 2);
  room(0).groundroom();
  EXPECT_EQ(Generator::closestroom_grounded(2), 0);
  EXPECT_EQ(Generator::closestroom_grounded(0), -1) << "1 is joined to 0 already";
  EXPECT_EQ(Generator::closestroom_ungrounded(0), 2);
  // Room 1 is nearer to 3 than 2 is, 11 columns away against 15 columns and 4 rows. Getting 2
  // shows that grounding room 0 has also grounded room 1, which is joined to it.
  EXPECT_EQ(Generator::closestroom_ungrounded(3), 2);
  // A diagonal step costs 14 and a straight one 10: offsets 3 and 7 make three diagonal and four
  // straight steps, 42 + 40 = 82. The straight variant adds the offsets, 3 + 4 = 7.
  EXPECT_EQ(Generator::closestroom_getdist(0, 0, 3, 7), 82);
  EXPECT_EQ(Generator::closestroom_getdist(0, 0, 7, 3), 82);
  EXPECT_EQ(Generator::closestroom_getdist(2, 2, 5, 5), 42);
  EXPECT_EQ(Generator::closestroom_getdist_straight(1, 9, 4, 5), 7);
}

TEST_F(Generator_, ConnectallWithOneRoomOnlyGroundsIt) {
  blankmap(8, 8);
  addpictured(1, 1, EXITRIGHT, PLAIN);
  const Rows before = picture();
  Rand::setseed(5);
  Generator::connectall();
  EXPECT_TRUE(room(0).grounded);
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(Rand::seed, 5);
  EXPECT_EQ(Generator::lockedtype, "A");
  EXPECT_TRUE(Generator::allroomsgrounded());
  EXPECT_NE(testsupport::traceof([] { Generator::debugroomconnections("one"); }).find("   - IS GROUNDED\n"),
            std::string::npos);
}

TEST_F(Generator_, ConnectallGroundsEveryRoomOrRejects) {
  // An opening on all four sides gives a connection point whichever way two rooms lie to each
  // other.
  const Rows cross = {"%%+%%", "%...%", "+...+", "%...%", "%%+%%"};
  blankmap(30, 22);
  for (auto [x, y] : {std::pair{2, 2}, {12, 2}, {22, 2}, {2, 14}, {22, 14}}) addpictured(x, y, cross, NODOORS);
  Rand::setseed(31337);
  Generator::connectall();
  ASSERT_FALSE(Generator::rejectmap);
  for (std::int32_t i = 0; i < Generator::numrooms; ++i) EXPECT_TRUE(room(i).grounded) << i;

  blankmap(30, 22);
  Generator::rejectmap = false;
  Generator::startconnections = false;
  Generator::clearrooms();
  addpictured(2, 2, cross, NODOORS);
  addpictured(12, 2, NOEXIT, NODOORS);
  Generator::connectall();
  EXPECT_TRUE(Generator::rejectmap);
  // The answer is true although room 1 has no point to be joined by, so it has to be read together
  // with rejectmap.
  EXPECT_TRUE(Generator::allroomsgrounded()) << "a rejected floor counts as grounded";
}

TEST_F(Generator_, CentermapMovesTheMapItsRoomsPointsAndLists) {
  gridfixture::loadmap({
      ".#          ",
      "##          ",
      "            ",
      "            ",
      "            ",
      "            ",
      "            ",
  });
  Generator::addroom_rect(0, 0, 2, 2);
  Game::addplacement("stairs", "stairs", 0, 0, 0);
  Game::addplacement("collectable", "any", 1, 0, 0);
  // The block moves 4 right and 2 down. The same offset has to reach the rooms and the placement
  // lists, or they would still refer to the old cells: the collectable at x 1 ends at 5.
  Generator::centermap();
  EXPECT_EQ(picture(), (Rows{
                           "            ",
                           "            ",
                           "    .#      ",
                           "    ##      ",
                           "            ",
                           "            ",
                           "            ",
                       }))
      << "margins 4 and 6 across, 2 and 3 down";
  EXPECT_EQ(room(0).x, 4);
  EXPECT_EQ(room(0).y, 2);
  EXPECT_EQ(room(24).x, 4) << "every record moves, in use or not";
  EXPECT_EQ(Game::placement[0].x(0), 4);
  EXPECT_EQ(Game::placement[0].y(0), 2);
  EXPECT_EQ(Game::placement[1].x(0), 5);
}

TEST_F(Generator_, CentermapMargins) {
  struct Case {
    Rows map, centred;
  } cases[] = {
      {{"#...#", "     "}, {"#...#", "     "}},                    // spans the width; one row more below is kept
      {{"#.#   "}, {" #.#  "}},                                    // 0 left, 3 right: one step right
      {{"   #.#"}, {"  #.# "}},                                    // 3 left, 0 right: one step left
      {{"  #.#  "}, {"  #.#  "}},                                  // even
      {{"     ", "     ", "  #  "}, {"     ", "  #  ", "     "}},  // 2 above, 0 below: one step up
      {{"   ", "   "}, {"   ", "   "}},                            // empty
  };
  // An odd amount of spare space ends one cell uneven: margins of 0 and 3 become 1 and 2, and 3
  // and 0 become 2 and 1. With 2 above and none below the result is even. A map with nothing on it
  // has no margins to balance and stays as it is.
  for (const Case& c : cases) {
    gridfixture::loadmap(c.map);
    Generator::centermap();
    EXPECT_EQ(picture(), c.centred);
  }
}
