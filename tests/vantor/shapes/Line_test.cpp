/*
 * Checks how a line is turned into a four-cornered shape, widened by half its thickness on both
 * sides and past both ends.
 */
#include "vantor/shapes/Line.h"

#include <gtest/gtest.h>

#include <cmath>

using vantor::shapes::Line;

TEST(Line, CornersReachHalfTheThicknessRoundTheSegment) {
  Line line(0, 0, 10, 0, 2, 0xFFFFFF);
  EXPECT_EQ(line.l1.x, -1);
  EXPECT_EQ(line.l1.y, -1);
  EXPECT_EQ(line.l2.x, -1);
  EXPECT_EQ(line.l2.y, 1);
  EXPECT_EQ(line.l3.x, 11);
  EXPECT_EQ(line.l3.y, -1);
  EXPECT_EQ(line.l4.x, 11);
  EXPECT_EQ(line.l4.y, 1);
  EXPECT_EQ(line.x, -1);
  EXPECT_EQ(line.y, -1);
  // Measured from the shape's own corner: 11 - (-1) = 12 and 1 - (-1) = 2.
  EXPECT_EQ(line._lowerRight.x, 12);
  EXPECT_EQ(line._lowerRight.y, 2);
  EXPECT_EQ(line.from.x, 0);
  EXPECT_EQ(line.to.x, 10);
}

TEST(Line, SlantedLineIsAsWideAsItsThickness) {
  Line line(0, 0, 30, 40, 4, 0xFFFFFF);
  EXPECT_NEAR(std::hypot(line.l1.x - line.l2.x, line.l1.y - line.l2.y), 4, 1e-12);
  // The segment is 50 long, and 2 more at each end make 54.
  EXPECT_NEAR(std::hypot(line.l3.x - line.l1.x, line.l3.y - line.l1.y), 54, 1e-12);
}

TEST(Line, CoincidingEndsGiveNoCorners) {
  Line line(5, 5, 5, 5, 1, 0xFFFFFF);
  // Ends that coincide have no direction, and the NaN spreads to the corners and bounds.
  EXPECT_TRUE(std::isnan(line.l1.x));
  EXPECT_TRUE(std::isnan(line.xmin));
}
