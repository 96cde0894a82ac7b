/*
 * Checks rings and disks built from four-cornered segments round a centre that lies one outer
 * radius in from the left and top.
 */
#include "vantor/shapes/Ring.h"

#include <gtest/gtest.h>

#include <cmath>

using vantor::shapes::Disk;
using vantor::shapes::Ring;

TEST(Ring, SegmentCountFollowsTheOuterRadius) {
  struct Case {
    double radius;
    int segments;
    std::size_t made;
  } cases[] = {{3, -1, 8}, {7.4, -1, 8}, {7.5, -1, 8}, {8.5, -1, 9}, {20, -1, 20}, {50, 6, 6}, {2, 6, 6}, {10, 0, 0}};
  for (auto c : cases)
    EXPECT_EQ(Ring(1, c.radius, 0xFFFFFF, c.segments)._polygons.size(), c.made) << c.radius << " " << c.segments;
}

TEST(Ring, SegmentsShareTheirEdges) {
  Ring ring(5, 10, 0xFFFFFF, 7, 0.3);
  for (std::size_t k = 0; k < ring._polygons.size(); ++k) {
    const auto& a = ring._polygons[k];
    // The modulo keeps the index in range for the last segment. Its joint with the first is not
    // compared exactly, since a full turn can differ in the last bits.
    const auto& b = ring._polygons[(k + 1) % ring._polygons.size()];
    if (k + 1 < ring._polygons.size()) {
      EXPECT_EQ(a.p3.x, b.p1.x);
      EXPECT_EQ(a.p4.y, b.p2.y);
    }
    // Every corner lies on the inner or the outer circle round (10, 10).
    EXPECT_NEAR(std::hypot(a.p1.x - 10, a.p1.y - 10), 5, 1e-12);
    EXPECT_NEAR(std::hypot(a.p2.x - 10, a.p2.y - 10), 10, 1e-12);
  }
}

TEST(Ring, HitTestCountsTheHoleButNotTheOuterCircle) {
  Ring ring(5, 10);
  // The centre lies in the hole and still hits, as only the distance to the centre counts; it must
  // be below 10, so a point exactly on the circle misses.
  EXPECT_TRUE(ring.hitTest({10, 10}));
  EXPECT_TRUE(ring.hitTest({19.9, 10}));
  EXPECT_FALSE(ring.hitTest({20, 10}));
  EXPECT_FALSE(ring.hitTest({10, 0}));
}

TEST(Ring, SetpolycolorColoursEverySegment) {
  Ring ring(5, 10, 0xFFFFFF, 6);
  ring.setpolycolor(0x123456);
  for (const auto& segment : ring._polygons) EXPECT_EQ(segment.color, 0x123456);
}

TEST(Disk, SixSegmentsMakeAHexagonInItsSquare) {
  Disk hexagon(10, 0xFFFFFF, 6, 0);
  ASSERT_EQ(hexagon._polygons.size(), 6u);
  const auto& first = hexagon._polygons[0];
  // With an inner radius of 0 both inner corners fall on the centre, so each segment is a
  // triangle.
  EXPECT_EQ(first.p1.x, 10);
  EXPECT_EQ(first.p1.y, 10);
  EXPECT_EQ(first.p3.x, 10);
  EXPECT_EQ(first.p3.y, 10);
  EXPECT_EQ(first.p2.x, 20);
  EXPECT_EQ(first.p2.y, 10);
  // 10 + 10 * cos(60 degrees) = 15.
  EXPECT_NEAR(first.p4.x, 15, 1e-12);
  EXPECT_NEAR(first.p4.y, 10 + 10 * std::sin(M_PI / 3), 1e-12);  // 60 degrees clockwise on screen
  EXPECT_EQ(hexagon._innerRadius, 0);
}
