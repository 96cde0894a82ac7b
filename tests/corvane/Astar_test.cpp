#include "corvane/Astar.h"

#include <gtest/gtest.h>

#include <array>

#include "corvane/Gridfixture.h"
#include "corvane/Help.h"
#include "support/Logcapture.h"

using corvane::Astar;
using corvane::Help;
using gridfixture::blockgrid;
using gridfixture::drawpath;
using gridfixture::entries;
using gridfixture::find;
using gridfixture::loadmap;
using gridfixture::Rows;
using testsupport::loglines;

namespace {

// Searches from S to T of the rows, as laid out by loadmap.
void searchmarked(const Rows& rows) {
  auto [sx, sy] = find(rows, 'S');
  auto [tx, ty] = find(rows, 'T');
  Astar::pathfind(sx, sy, tx, ty);
}

void expectnopath() {
  EXPECT_EQ(Astar::pathlength, 0);
  EXPECT_FALSE(Astar::pathexists());
  EXPECT_EQ(Astar::getnextmove(), Help::NODIRECTION);
}

}  // namespace

TEST(Astar, HeuristicWeighsTheLongerAxisMore) {
  blockgrid({"..........", ".........."});
  struct Case {
    std::int32_t cell, tx, ty, h;
  } cases[] = {{0, 3, 1, 34}, {0, 1, 3, 34}, {0, 2, 2, 28}, {13, 3, 1, 0}, {19, 0, 0, 94}};
  for (const Case& c : cases) EXPECT_EQ(Astar::heuristic(c.cell, c.tx, c.ty), c.h) << c.cell;
}

// From (0, 0) to (1, 1) both routes cost the same: the right-hand neighbour is
// opened before the one below, so on equal F it is expanded first and becomes the
// target's parent.
TEST(Astar, EqualCostsGoToTheCellOpenedFirst) {
  blockgrid({"...", "...", "..."});
  Astar::pathfind(0, 0, 1, 1);
  EXPECT_EQ(entries(), "(0,0) (1,1) (1,0) (0,0)");
  EXPECT_EQ(Astar::getnextmove(), Help::UP);
  // F holds the step cost once more than G + H.
  EXPECT_EQ(Astar::gcost[1], 10);
  EXPECT_EQ(Astar::fcost[1], 30);
  EXPECT_EQ(Astar::fcost[2], 44);
}

// Round a blocked middle cell both ways are equally long: the way of the neighbour
// tried first (up before down, left before right) wins.
TEST(Astar, EqualRoutesRoundAnObstacleTakeTheFirstTriedSide) {
  struct Case {
    Rows rows, expected;
  } cases[] = {
      {{".S.", ".#.", ".T."}, {"*S.", "*#.", "*T."}},
      {{"...", "S#T", "..."}, {"***", "S#T", "..."}},
  };
  for (const Case& c : cases) {
    loadmap(c.rows);
    searchmarked(c.rows);
    EXPECT_EQ(drawpath(c.rows), c.expected) << c.rows[0];
  }
}

TEST(Astar, OpenGridCornerToCornerClimbsAStaircase) {
  for (const Rows& rows : {Rows{"....", "....", "....", "...."}, Rows(9, std::string(12, '.'))}) {
    blockgrid(rows);
    Astar::pathfind(0, 0, 3, 3);
    EXPECT_EQ(entries(), "(0,0) (3,3) (3,2) (2,2) (2,1) (1,1) (1,0) (0,0)") << rows[0].size();
    EXPECT_TRUE(Astar::pathexists());
    EXPECT_EQ(Astar::getnextmove(), Help::UP);
  }
}

TEST(Astar, FindsTheOnlyShortestWayThroughAMaze) {
  Rows maze = {
      "S.#.....",
      "#.#.##.#",
      "#...#..#",
      "###...#.",
      "#####..T",
  };
  loadmap(maze);
  searchmarked(maze);
  Rows expected = {
      "S*#.....",
      "#*#.##.#",
      "#***#..#",
      "###***#.",
      "#####**T",
  };
  EXPECT_EQ(drawpath(maze), expected);
  EXPECT_EQ(Astar::pathlength, 13);
  EXPECT_EQ(Astar::getnextmove(), Help::LEFT);  // from T towards S
}

TEST(Astar, ListMembershipMatchesTheListsAfterEachSearch) {
  auto among = [](const vantor::Growable<std::int32_t>& list, std::int32_t count, std::int32_t cell) {
    for (std::int32_t i = 0; i < count; ++i)
      if (list[i] == cell) return true;
    return false;
  };
  blockgrid({"......", ".####.", "......"});
  for (auto [sx, sy, tx, ty] : {std::array{0, 0, 5, 2}, {2, 2, 3, 0}, {0, 1, 0, 1}, {1, 1, 5, 0}}) {
    Astar::pathfind(sx, sy, tx, ty);
    for (std::int32_t cell = -1; cell < 20; ++cell) {
      EXPECT_EQ(Astar::onclosedlist(cell), among(Astar::closedlist, Astar::cln, cell)) << cell;
      EXPECT_EQ(Astar::onopenlist(cell), among(Astar::openlist, Astar::oln, cell)) << cell;
    }
  }
}

TEST(Astar, NextMovePointsFromTheTargetBackToTheStart) {
  blockgrid({"...", "...", "..."});
  struct Case {
    std::int32_t tx, ty, move;
  } cases[] = {{1, 0, Help::DOWN}, {0, 1, Help::RIGHT}, {2, 1, Help::LEFT}, {1, 2, Help::UP}};
  for (const Case& c : cases) {
    Astar::pathfind(1, 1, c.tx, c.ty);
    EXPECT_EQ(Astar::pathlength, 3);
    EXPECT_EQ(Astar::getnextmove(), c.move) << c.tx << "," << c.ty;
  }
}

TEST(Astar, StartOnTheTargetIsAPathWithoutAMove) {
  blockgrid({"...", ".#.", "..."});
  Astar::pathfind(1, 1, 1, 1);  // blocked, as a goal cell holding an entity is
  EXPECT_EQ(entries(), "(1,1) (1,1)");
  EXPECT_TRUE(Astar::pathexists());
  EXPECT_EQ(Astar::getnextmove(), Help::NODIRECTION);
}

TEST(Astar, BlockedStartIsSearchedFromAllTheSame) {
  blockgrid({"#..", "..."});
  Astar::pathfind(0, 0, 2, 0);
  EXPECT_EQ(entries(), "(0,0) (2,0) (1,0) (0,0)");
}

TEST(Astar, ClosedDoorsLetTheSearchThroughAndLockedDoorsDoNot) {
  loadmap({"..#..", "..+..", "..#.."});
  Astar::pathfind(0, 1, 4, 1);
  EXPECT_EQ(entries(), "(0,1) (4,1) (3,1) (2,1) (1,1) (0,1)");
  loadmap({"..#..", "..L..", "..#.."});
  Astar::pathfind(0, 1, 4, 1);
  expectnopath();
}

TEST(Astar, FailedSearchLeavesNoPathBehind) {
  Rows rows = {"...#.", "...#."};
  loadmap(rows);
  Astar::pathfind(0, 0, 2, 1);
  ASSERT_TRUE(Astar::pathexists());
  Astar::pathfind(0, 0, 4, 0);  // the same start, walled off from the target
  expectnopath();
  EXPECT_EQ(Astar::pathx[1], 2);  // the old entries stay in the arrays
  EXPECT_EQ(Astar::pathy[1], 1);
  Astar::pathfind(1, 0, 4, 1);
  expectnopath();
  Astar::pathfind(1, 0, 3, 0);  // a wall as the target is never opened
  expectnopath();
}

// Cell numbers run on from the end of one row into the next and past the last row,
// but the search never steps across those seams.
TEST(Astar, NoStepWrapsRoundARowOrLeavesTheBottom) {
  blockgrid({".#.", ".#."});
  for (auto [sx, sy, tx, ty] : {std::array{0, 0, 2, 0}, {0, 1, 2, 1}, {2, 0, 0, 1}}) {
    Astar::pathfind(sx, sy, tx, ty);
    EXPECT_EQ(Astar::pathlength, 0) << sx << "," << sy << " to " << tx << "," << ty;
  }
}

TEST(Astar, EndsOutsideTheGridFindNoPath) {
  blockgrid({"...", "..."});
  Astar::pathfind(0, 0, 2, 0);
  for (auto [sx, sy, tx, ty] : {std::array{0, 0, 3, 0}, {3, 0, 0, 1}, {0, 0, 0, 2}, {-1, 1, 0, 0}, {0, 0, 0, -1}}) {
    Astar::pathfind(sx, sy, tx, ty);
    EXPECT_EQ(Astar::pathlength, 0) << sx << "," << sy << " to " << tx << "," << ty;
  }
}

// The only way from the top-left corner to the top-right one runs down the left
// edge, along the bottom row and up the right edge.
TEST(Astar, PathRunsAlongTheMapEdge) {
  Rows rows(19, "." + std::string(30, '#') + ".");
  rows[0] = ".#" + std::string(30, '.');
  rows[18] = std::string(32, '.');
  loadmap(rows);
  Astar::pathfind(0, 0, 31, 0);
  Rows expected = rows;
  for (std::size_t y = 1; y < 18; ++y) expected[y][0] = expected[y][31] = '*';
  expected[18] = std::string(32, '*');
  expected[0][0] = '.';
  EXPECT_EQ(drawpath(rows), expected);
  EXPECT_EQ(Astar::pathlength, 69);
  EXPECT_EQ(Astar::getnextmove(), Help::DOWN);
}

TEST(Astar, CollidePointsBlockOnlyCellsInsideTheGrid) {
  blockgrid({"...", "...", "..."});
  Astar::setcollidepoint(3, 0);
  Astar::setcollidepoint(-1, 1);
  Astar::setcollidepoint(0, 3);
  for (std::int32_t cell = 0; cell < 12; ++cell) EXPECT_EQ(Astar::contents[cell], 0) << cell;
  Astar::setcollidepoint(1, 0);
  Astar::setcollidepoint(1, 1);
  Astar::pathfind(0, 0, 2, 0);
  EXPECT_EQ(entries(), "(0,0) (2,0) (2,1) (2,2) (1,2) (0,2) (0,1) (0,0)");
}

TEST(Astar, GridFollowsTheMapSizeOnlyWhenItChanges) {
  loadmap({"...", "..."});
  EXPECT_EQ(Astar::mapwidth, 3);
  EXPECT_EQ(Astar::vmult[1], 3);
  Astar::vmult.set(1, 99);
  Astar::changemapsize(3, 2);
  EXPECT_EQ(Astar::vmult[1], 99);
  EXPECT_EQ(loglines([] { Astar::changemapsize(-1, 2); }), 1u);
  EXPECT_EQ(loglines([] { Astar::changemapsize(101, 100); }), 1u);
  EXPECT_EQ(Astar::mapwidth, 3);
  EXPECT_EQ(Astar::mapheight, 2);
}
