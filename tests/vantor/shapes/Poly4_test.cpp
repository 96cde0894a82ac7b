/*
 * Checks the box that a four-cornered shape derives from its corners, and how scaling changes it.
 */
#include "vantor/shapes/Poly4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vantor::shapes::Poly4;

TEST(Poly4, TriangleSitsAtTheTopLeftOfItsCorners) {
  // Giving the last corner twice makes a triangle. `_lowerRight` is relative to the position,
  // while xmax, ymax and the corners below keep the coordinates passed in.
  Poly4 triangle(0, 0, 10, 0, 5, 8, 5, 8);
  EXPECT_EQ(triangle.x, 0);
  EXPECT_EQ(triangle.y, 0);
  EXPECT_EQ(triangle._lowerRight.x, 10);
  EXPECT_EQ(triangle._lowerRight.y, 8);

  Poly4 moved(12, 30, 20, 25, 16, 40, 16, 40);
  EXPECT_EQ(moved.x, 12);
  EXPECT_EQ(moved.y, 25);
  EXPECT_EQ(moved.xmax, 20);
  EXPECT_EQ(moved.ymax, 40);
  EXPECT_EQ(moved.p2.y, 25);
}

TEST(Poly4, BoundsComeFromTheBoxOfAllCorners) {
  // p4 is not the lower-right corner here.
  Poly4 quad(0, 5, 10, 0, 2, 12, 8, 7);
  platform::Rect own = quad.getBounds(Poly4::Space::Own);
  EXPECT_EQ(own.x, 0);
  EXPECT_EQ(own.y, 0);
  EXPECT_EQ(own.width, 10);
  EXPECT_EQ(own.height, 12);

  // The own box is 10 by 12. Scaled by -2 it runs from 0 back to -20, and by 0.5 it is 6 high.
  quad.scalex = -2;
  quad.scaley = 0.5;
  platform::Rect parent = quad.getBounds(Poly4::Space::Parent);
  EXPECT_EQ(parent.x, -20);  // mirrored: reaches back from its position
  EXPECT_EQ(parent.y, 0);
  EXPECT_EQ(parent.width, 20);
  EXPECT_EQ(parent.height, 6);
}

TEST(Poly4, Min4AndMax4PassNotANumberOn) {
  EXPECT_EQ(Poly4::min4(3, -1, 7, 2), -1);
  EXPECT_EQ(Poly4::max4(3, -1, 7, 2), 7);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The NaN is placed among ordinary numbers because a bare comparison with it is false and could
  // let it drop out.
  EXPECT_TRUE(std::isnan(Poly4::min4(1, 2, nan, 0)));
  EXPECT_TRUE(std::isnan(Poly4::max4(nan, 2, 3, 0)));
}
