#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Matrix;
using platform::Point;

TEST(Geometry, MatrixStepsApplyInTheOrderGiven) {
  Matrix m;
  m.translate(-6, -6);  // about a 12 x 12 tile's centre
  m.scale(2, 3);
  m.rotate(M_PI / 2);  // clockwise on screen
  m.translate(100, 50);
  // (12, 6) -> (6, 0) -> (12, 0) -> (0, 12) -> (100, 62)
  Point p = m.apply({12, 6});
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 62, 1e-12);

  m.identity();
  p = m.apply({3, 4});
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
}

TEST(Geometry, ConcatAppliesTheOtherMatrixAfter) {
  Matrix first{2, 0, 0, 2, 1, 0};   // scale by 2, then move right by 1
  Matrix second{1, 0, 0, 1, 0, 10};  // move down by 10
  first.concat(second);
  Point p = first.apply({5, 5});
  EXPECT_EQ(p.x, 11);
  EXPECT_EQ(p.y, 20);
}
