/*
 * Checks that tostring prints both ends and that a shorter setto resets the end left out.
 */
#include "gamecontrol/misc/Line.h"

#include <gtest/gtest.h>

using gamecontrol::misc::Line;

TEST(Line, SettoFillsMissingValuesWithZeroAndTostringHasNoInnerBlanks) {
  Line line(3, 4, 10, 4);
  EXPECT_EQ(line.tostring(), "(3,4) - (10,4)");
  line.setto(7, -2);
  EXPECT_EQ(line.tostring(), "(7,-2) - (0,0)");
  EXPECT_EQ(Line().tostring(), "(0,0) - (0,0)");
}
