/*
 * Checks an entity record: its starting values, what clear() resets and what it leaves, and the
 * helpers for messages, actions, shaking and sliding. Each test begins with fresh(), which sets
 * the logical screen before making the record, because the record's x2 and y2 follow the screen
 * size. The action list is storage plus a count: used() reads just the counted entries, while
 * direct indexing shows what still lies beyond the count. The shake test also sets the shared
 * random seed, so that it can tell how many draws were taken.
 */
#include "config/Entclass.h"

#include <gtest/gtest.h>

#include "corvane/Rand.h"
#include "vantor/Gfx.h"

using config::Entclass;

namespace {

// A record made on the game's logical screen.
Entclass fresh() {
  // Has to come before the record is made: its x2 and y2 are expected to be this width and height.
  vantor::Gfx::initgfx(384, 240);
  return Entclass{};
}

// Stops at the count, since the storage behind it may still hold entries from before a reset.
std::vector<std::string> used(const Entclass& e) {
  std::vector<std::string> out;
  for (int k = 0; k < e.numpossibleactions; ++k) out.push_back(e.possibleactions[k]);
  return out;
}

}  // namespace

TEST(Entclass, FreshRecordHoldsTheClearedValues) {
  Entclass e = fresh();
  // The storage starts with twenty empty strings although no action counts as used.
  EXPECT_EQ(e.possibleactions.vec(), std::vector<std::string>(20, ""));
  EXPECT_EQ(e.numpossibleactions, 0);
  EXPECT_EQ(e.action, "nothing");
  EXPECT_EQ(e.ai, "random");
  EXPECT_EQ(e.lightsource, "none");
  // The word "null" as text, not an empty string.
  for (const std::string* text : {&e.rule, &e.type, &e.name, &e.stringpara}) EXPECT_EQ(*text, "null");
  EXPECT_EQ(e.tileset, "sprites");
  EXPECT_EQ(e.health, 3);
  EXPECT_EQ(e.col, 0xFFFFFF);
  EXPECT_TRUE(e.canturn && e.canattack && e.alertbysound && e.collidable);
  EXPECT_FALSE(e.active || e.invis || e.actionset || e.fireproof || e.isarobot);
  EXPECT_EQ(e.x2, 384);
  EXPECT_EQ(e.y2, 240);
  EXPECT_EQ(e.message, "");
  EXPECT_EQ(e.messagecol, "");
  for (std::int32_t value : {e.target, e.oldxp, e.oldyp, e.xbound, e.ybound, e.shakecount, e.xp, e.yp, e.vx,
                             e.para, e.statedelay, e.drawframe, e.animx, e.animyrate})
    EXPECT_EQ(value, 0);
}

TEST(Entclass, ClearKeepsShakeTargetOldPositionAndActionEntries) {
  Entclass e = fresh();
  // The four fields that clear() must leave get values unlike the fresh ones, so that a reset of
  // any would show.
  e.shakecount = 7;
  e.xbound = 1;
  e.target = 4;
  e.oldxp = 9;
  for (const char* a : {"wait", "move_up", "move_down", "move_left", "move_right"}) e.addaction(a);
  e.active = true;
  e.rule = "enemy";
  e.health = 1;
  e.animx = 12;
  e.tileset = "terminal";
  e.canturn = e.collidable = false;
  // A new screen size between making and clearing shows whether clear() reads the current one.
  vantor::Gfx::initgfx(100, 50);
  e.clear();
  EXPECT_EQ(e.tileset, "sprites");
  EXPECT_TRUE(e.canturn && e.collidable);
  EXPECT_EQ(e.x2, 100) << "the screen as it is when the record is cleared";
  EXPECT_EQ(e.y2, 50);
  EXPECT_EQ(e.shakecount, 7);
  EXPECT_EQ(e.xbound, 1);
  EXPECT_EQ(e.target, 4);
  EXPECT_EQ(e.oldxp, 9);
  // Five actions were added, so the last one still stands at index 4; clear() only takes the count
  // back to 0.
  EXPECT_EQ(e.possibleactions[4], "move_right");
  EXPECT_EQ(e.numpossibleactions, 0);
  EXPECT_FALSE(e.active);
  EXPECT_EQ(e.rule, "null");
  EXPECT_EQ(e.health, 3);
  EXPECT_EQ(e.animx, 0);
}

TEST(Entclass, SetmessagePadsTextAndTakesDefaults) {
  Entclass e = fresh();
  e.setmessage("Found GEM", "cash", 40);
  EXPECT_EQ(e.message, " Found GEM ");
  EXPECT_EQ(e.messagecol, "cash");
  EXPECT_EQ(e.messagedelay, 40);
  // The short call must replace the "cash" and 40 left from the first one with the defaults.
  e.setmessage("Hi");
  EXPECT_EQ(e.messagecol, "white");
  EXPECT_EQ(e.messagedelay, 120);
  // An explicit delay of 0 is kept and not taken for a missing argument.
  e.setmessage("Hi", "red", 0);
  EXPECT_EQ(e.messagedelay, 0);
}

TEST(Entclass, RemoveactionDropsEveryMatchAmongTheUsedEntries) {
  struct Case {
    std::vector<std::string> added;
    std::string removed;
    std::vector<std::string> left;
  } cases[] = {
      {{"move_up", "move_up", "move_left", "wait"}, "move_up", {"move_left", "wait"}},
      {{"wait", "move_up", "wait"}, "wait", {"move_up"}},
      {{"move_left", "wait"}, "move_down", {"move_left", "wait"}},
      {{"wait"}, "wait", {}},
  };
  // The first case has two matches side by side: a loop that shifts the list down and then steps
  // on would miss the second.
  for (const Case& c : cases) {
    Entclass e = fresh();
    for (const auto& a : c.added) e.addaction(a);
    e.removeaction(c.removed);
    EXPECT_EQ(used(e), c.left) << c.removed;
  }
}

TEST(Entclass, ResetactionsKeepsStorageAndEntriesBeyondTheCountAreIgnored) {
  Entclass e = fresh();
  e.addaction("move_up");
  e.addaction("wait");
  e.resetactions();
  EXPECT_EQ(e.numpossibleactions, 0);
  EXPECT_EQ(e.possibleactions[1], "wait");
  // Overwrites entry 0 and makes the count 1, so the old "wait" at index 1 is stored but not in
  // use.
  e.addaction("move_left");
  e.removeaction("wait");  // stands only beyond the used entry
  EXPECT_EQ(used(e), std::vector<std::string>{"move_left"});
  EXPECT_EQ(e.possibleactions[1], "wait");
}

TEST(Entclass, TwentyFirstActionGrowsTheList) {
  Entclass e = fresh();
  for (int k = 0; k < 21; ++k) e.addaction("a" + std::to_string(k));
  EXPECT_EQ(e.possibleactions.length(), 21);
  EXPECT_EQ(e.possibleactions[20], "a20");
  // Closes the gap: a4 to a20 each move down one place, which puts a20 at index 19 and leaves 20
  // in use.
  e.removeaction("a3");
  EXPECT_EQ(e.numpossibleactions, 20);
  EXPECT_EQ(e.possibleactions[3], "a4");
  EXPECT_EQ(e.possibleactions[19], "a20");
}

TEST(Entclass, ShakeDrawsOnlyWithABoundAndThenOneDrawEach) {
  Entclass e = fresh();
  e.startshake();
  EXPECT_EQ(e.shakecount, 12);
  corvane::Rand::setseed(77);
  EXPECT_EQ(e.shakex(), 0);
  EXPECT_EQ(e.shakey(), 0);
  EXPECT_EQ(corvane::Rand::seed, 77) << "no draw without a bound";

  // One bound other than 0 is enough for both directions to draw.
  e.startshake(0, -1);
  // The next draws are 0.7556 and 0.5587, so floor(7r) - 3 gives 2 and 0.
  corvane::Rand::setseed(282475249);
  EXPECT_EQ(e.shakex(), 2);
  EXPECT_EQ(e.shakey(), 0);
  EXPECT_EQ(corvane::Rand::seed, -1199696159) << "one draw each";
  // With r from 0 up to but not including 1, floor(7r) - 3 is a whole number from -3 to 3.
  for (int k = 0; k < 200; ++k) {
    double v = e.shakex();
    EXPECT_TRUE(v >= -3 && v <= 3 && v == static_cast<int>(v)) << v;
  }
}

TEST(Entclass, ClearanimZeroesTheSlide) {
  Entclass e = fresh();
  e.animx = 12;
  e.animy = -12;
  e.animxrate = e.animyrate = 4;
  e.clearanim();
  EXPECT_EQ(e.animx + e.animy + e.animxrate + e.animyrate, 0);
}
