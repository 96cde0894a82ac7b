/*
 * Each test builds a small map with blockgrid, runs the search or its heuristic on it, then reads
 * the outcome from state shared through Astar. That state outlives a search, so a later pathfind
 * replaces what an earlier one left.
 */
#include "corvane/StraightAstar.h"

#include <gtest/gtest.h>

#include "corvane/Gridfixture.h"
#include "corvane/Help.h"

using corvane::Astar;
using corvane::Help;
using corvane::StraightAstar;
using gridfixture::blockgrid;
using gridfixture::drawpath;
using gridfixture::entries;
using gridfixture::Rows;

TEST(StraightAstar, HeuristicCountsCellsAndPenalisesSidewaysSteps) {
  blockgrid({"..........", ".........."});
  struct Case {
    // Cell 0 to (3,1) is 3 + 1 = 4 cells, and facing LEFT or RIGHT adds 1; cell 13 is the target
    // itself, leaving just that 1.
    std::int32_t cell, dir, tx, ty, h;
  } cases[] = {{0, Help::UP, 3, 1, 4},   {0, Help::DOWN, 3, 1, 4}, {0, Help::LEFT, 3, 1, 5},
               {0, Help::RIGHT, 3, 1, 5}, {13, Help::LEFT, 3, 1, 1}, {19, Help::NODIRECTION, 0, 0, 10}};
  for (const Case& c : cases) EXPECT_EQ(StraightAstar::heuristic(c.cell, c.dir, c.tx, c.ty), c.h) << c.cell;
}

TEST(StraightAstar, DigsStraightDownThenStraightAcross) {
  for (const Rows& rows : {Rows{"....", "....", "....", "...."}, Rows(9, std::string(12, '.'))}) {
    blockgrid(rows);
    StraightAstar::pathfind(0, 0, 3, 3);
    // Entries run from goal back to start, after a leading entry that holds the start.
    EXPECT_EQ(entries(), "(0,0) (3,3) (2,3) (1,3) (0,3) (0,2) (0,1) (0,0)") << rows[0].size();
  }
}

TEST(StraightAstar, GoesAroundTheGeneratorsBlockedCells) {
  Rows rows = {
      "......",
      ".####.",
      ".#..#.",
      ".#.##.",
      "......",
  };
  blockgrid(rows);
  StraightAstar::pathfind(2, 0, 2, 2);
  Rows expected = {
      "**....",
      "*####.",
      "*#..#.",
      "*#*##.",
      "***...",
  };
  // Both ends keep their map character in the drawing. Going left takes 10 steps, going right 12.
  expected[0][2] = rows[0][2];
  expected[2][2] = rows[2][2];
  EXPECT_EQ(drawpath(rows), expected);
  EXPECT_TRUE(Astar::pathexists());
}

TEST(StraightAstar, FailedDigLeavesNoPathToFollow) {
  blockgrid({"..#.", "..#."});
  StraightAstar::pathfind(0, 0, 1, 1);
  // A non-zero length first, so the 0 below proves the failed search cleared it.
  ASSERT_EQ(Astar::pathlength, 4);
  StraightAstar::pathfind(0, 0, 3, 1);
  EXPECT_EQ(Astar::pathlength, 0);
  EXPECT_FALSE(Astar::pathexists());
  StraightAstar::pathfind(1, 1, 1, 1);
  EXPECT_EQ(entries(), "(1,1) (1,1)");
}
