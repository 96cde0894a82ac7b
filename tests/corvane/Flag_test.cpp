/*
 * Checks that a named flag gets its slot when it is first set, in order, and that neither asking
 * for a flag nor resetting the values changes the slots.
 */
#include "corvane/Flag.h"

#include <gtest/gtest.h>

using corvane::Flag;

namespace {

class Flag_ : public testing::Test {
 protected:
  void SetUp() override { Flag::init(); }
};

}  // namespace

TEST_F(Flag_, TestingNeverCreatesASlot) {
  EXPECT_FALSE(Flag::istrue("door"));
  EXPECT_TRUE(Flag::isfalse("door"));
  EXPECT_EQ(Flag::numflag, 0);
}

TEST_F(Flag_, SlotsInOrderOfFirstSetAndCaseMatters) {
  Flag::setfalse("a");
  Flag::settrue("b");
  EXPECT_EQ(Flag::flagindex["a"], 0);
  EXPECT_EQ(Flag::flagindex["b"], 1);
  EXPECT_FALSE(Flag::istrue("a"));
  EXPECT_TRUE(Flag::istrue("b"));
  EXPECT_FALSE(Flag::istrue("B"));
}

TEST_F(Flag_, ResetClearsTheFirst300ValuesButKeepsSlots) {
  // Slots 0 to 299 are the ones reset; f300, in slot 300, is the first to keep its value.
  for (int i = 0; i < 301; ++i) Flag::settrue("f" + std::to_string(i));
  EXPECT_EQ(Flag::flagindex["f300"], 300);
  Flag::resetflags();
  EXPECT_FALSE(Flag::istrue("f0"));
  EXPECT_TRUE(Flag::istrue("f300"));
  Flag::settrue("new");
  EXPECT_EQ(Flag::flagindex["new"], 301);
}
