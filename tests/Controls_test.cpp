/*
 * Tests the named key groups along the path a real key takes: it goes down or up on the stage,
 * Input::update takes that in, and Controls is then asked about a group. The state sits behind
 * static calls and outlasts a test, so each test makes a Keyboard before it touches a key. Some
 * queries also count their calls, so how often a group is asked between updates matters to the
 * results.
 */
#include "Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenefixture.h"
#include "vantor/Input.h"
#include "vantor/Stage.h"

using scenefixture::down;
using scenefixture::up;
using vantor::Input;
using vantor::Key;

namespace {

// Fresh keys and groups; keys go down and up through the stage as the platform
// reports them (scenefixture's down and up).
struct Keyboard {
  // Without this reset a test, or a block within one, would start with the keys, counts and
  // bindings its predecessor left.
  Keyboard() {
    vantor::Stage::reset();
    Input::init();
    Controls::init();
  }
};

// The updates, counted from 1, in which delaypressed("action", 7) fires, with
// keys going down before the update named in presses.
std::vector<int> actionfires(int updates, const std::vector<std::pair<int, Key>>& presses) {
  std::vector<int> fired;
  for (int u = 1; u <= updates; ++u) {
    for (const auto& [when, key] : presses)
      if (when == u) down(key);
    // Presses go in ahead of the update that is to see them, and the group is asked once per
    // update, as the game's rhythm is counted in updates.
    Input::update();
    if (Controls::delaypressed("action", 7)) fired.push_back(u);
  }
  return fired;
}

}  // namespace

TEST(Controls, TheSevenGroupsInIndexOrderWithTheirKeysInBindingOrder) {
  Keyboard keyboard;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"up", "Up / W"},       {"down", "Down / S"}, {"left", "Left / A"},
      {"right", "Right / D"}, {"menu", "Tab"},      {"action", "Space / Z / X / Enter"},
      {"esc", "Esc"},
  };
  ASSERT_EQ(Controls::keygroups.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(Controls::keygroups[k].name, expected[k].first);
    // The index must match the place in keygroups; a later test compares currentkey with these
    // numbers.
    EXPECT_EQ(Controls::keyindex.at(expected[k].first), static_cast<std::int32_t>(k));
    EXPECT_EQ(Controls::showallassigned(expected[k].first), expected[k].second);
  }
  EXPECT_EQ(Controls::showfirstassigned("action"), "Space");
}

TEST(Controls, DelayPressedFollowsTheMostRecentlyPressedKey) {
  {
    Keyboard keyboard;
    // A held key fires on its 1st update and then on multiples of the delay: 7 and 14 within 15
    // updates.
    EXPECT_EQ(actionfires(15, {{1, Key::SPACE}}), (std::vector<int>{1, 7, 14}));
  }
  {
    // Counted from Z's own press at 17, the updates 17, 23 and 30 are its 1st, 7th and 14th.
    // SPACE's next ones, 21 and 28, must not appear.
    Keyboard keyboard;
    // Z goes down while SPACE is held 16 updates: it fires at once and its own
    // rhythm takes over.
    EXPECT_EQ(actionfires(30, {{1, Key::SPACE}, {17, Key::Z}}), (std::vector<int>{1, 7, 14, 17, 23, 30}));
  }
  {
    Keyboard keyboard;
    EXPECT_EQ(actionfires(15, {{1, Key::X}, {1, Key::Z}}), (std::vector<int>{1, 7, 14}))
        << "two keys of one update fire as one";
  }
  Keyboard keyboard;
  // The key is down for one update and up by the next, so the group has nothing left to time.
  down(Key::ENTER);
  Input::update();
  up(Key::ENTER);
  Input::update();
  EXPECT_FALSE(Controls::delaypressed("action", 7)) << "nothing held";
}

TEST(Controls, HeldCountsTheCallsThatFoundAKeyDown) {
  Keyboard keyboard;
  down(Key::S);
  Input::update();
  EXPECT_TRUE(Controls::justpressed("down"));
  EXPECT_TRUE(Controls::delaypressed("down", 7));
  Input::update();
  EXPECT_FALSE(Controls::justpressed("down")) << "one press, one update";
  // Three calls found S down: justpressed and delaypressed in the first update, then justpressed
  // in the second, which counts although it answers false.
  EXPECT_EQ(Controls::held("down"), 3);
  EXPECT_TRUE(Controls::pressed("down"));
  EXPECT_EQ(Controls::held("down"), 3) << "pressed does not count";
  Controls::setheld("down", 10);
  EXPECT_EQ(Controls::held("down"), 10);
  up(Key::S);
  Input::update();
  EXPECT_FALSE(Controls::justpressed("down"));
  // The count of 10 set above does not survive the release.
  EXPECT_EQ(Controls::held("down"), 0);
}

TEST(Controls, AForceReleasedGroupIsNotJustPressedUntilLetGoAndPressedAgain) {
  Keyboard keyboard;
  down(Key::SPACE);
  Input::update();
  EXPECT_TRUE(Controls::justpressed("action"));
  Controls::forcerelease("action");
  EXPECT_EQ(Controls::held("action"), 0);
  // The key is physically down throughout, yet both queries must deny it over several updates,
  // repeats included.
  for (int u = 0; u < 3; ++u) {
    down(Key::SPACE);  // the system's repeats
    Input::update();
    EXPECT_FALSE(Controls::justpressed("action"));
    EXPECT_FALSE(Controls::pressed("action"));
  }
  // The release gets an update of its own, so the next press arrives as a new one.
  up(Key::SPACE);
  Input::update();
  EXPECT_FALSE(Controls::justpressed("action"));
  down(Key::SPACE);
  Input::update();
  EXPECT_TRUE(Controls::justpressed("action"));
}

TEST(Controls, ANameThatIsNoGroupActsOnUp) {
  Keyboard keyboard;
  down(Key::W);
  Input::update();
  // Starts from an index other than 0, so that the check below proves the lookup wrote it.
  Controls::currentkey = 5;
  EXPECT_TRUE(Controls::justpressed("jump"));
  EXPECT_EQ(Controls::currentkey, 0);
  EXPECT_EQ(Controls::held("up"), 1);
  EXPECT_EQ(Controls::showfirstassigned("jump"), "Up");
  EXPECT_FALSE(Controls::pressed("menu"));
  // The lookup sets currentkey even when the answer is false; 4 is the place of menu among the
  // groups.
  EXPECT_EQ(Controls::currentkey, 4);
}

TEST(Controls, AssigningKeys) {
  Keyboard keyboard;
  Controls::clearassigned("action");
  EXPECT_EQ(Controls::showfirstassigned("action"), "Unassigned");
  EXPECT_EQ(Controls::showallassigned("action"), "Unassigned");
  // SPACE was one of the group's keys until the clearing, so a binding left behind would show
  // here.
  down(Key::SPACE);
  Input::update();
  EXPECT_FALSE(Controls::pressed("action")) << "a group without keys is never pressed";
  Controls::assign("action", Key::F5);
  EXPECT_EQ(Controls::showallassigned("action"), "F5");
  EXPECT_TRUE(Controls::assigned("action", Key::F5));
  EXPECT_FALSE(Controls::assigned("action", Key::SPACE));
  // A further key goes to the end of the list, so F5 stays the first one shown.
  Controls::assign("action", Key::SPACE);
  EXPECT_EQ(Controls::showallassigned("action"), "F5 / Space");
  // SPACE has been down since before it was assigned; the group counts as pressed at once, with no
  // update in between.
  EXPECT_TRUE(Controls::pressed("action"));
}

TEST(Controls, TheLongRepeatRule) {
  // One row of the table: t is the count of updates, starting at 1 for the press, and a firstdelay
  // of -1 leaves the extra rule off.
  struct Case {
    int t, delay;
    double firstdelay;
    bool fires;
  };
  // Delay 7: d1 = 16, so 1, 17, 24, 31 ...; a first delay of 2 adds every update
  // past 16 + 14.
  const Case cases[] = {
      {0, 7, -1, false},
      {-1, 7, -1, false},
      {1, 7, -1, true},
      {2, 7, -1, false},
      {16, 7, -1, false},
      {17, 7, -1, true},
      {18, 7, -1, false},
      {23, 7, -1, false},
      {24, 7, -1, true},
      {31, 7, -1, true},
      {30, 7, 2, false},
      {31, 7, 2, true},
      {32, 7, 2, true},
      // A first delay below 1 adds nothing.
      {33, 7, 0.5, false},
      {24, 7, 0.5, true},
      // Delay 0: only 0 is a multiple of 0.
      {1, 0, -1, true},
      {2, 0, -1, false},
      {9, 0, -1, false},
      {9, 0, 1, true},
  };
  // The message names the row, since all rows fail on the same line.
  for (const Case& c : cases)
    EXPECT_EQ(Controls::processdelaypress(c.t, c.delay, c.firstdelay), c.fires)
        << "t " << c.t << ", delay " << c.delay << ", first delay " << c.firstdelay;

  // The same rule through a live key: after the 1st update comes 1 + 16 = 17, then 17 + 7 = 24.
  // The group's delaypressed fires at 7 and 14 instead, so the two calls are not interchangeable.
  Keyboard keyboard;
  down(Key::D);
  std::vector<int> fired;
  for (int u = 1; u <= 24; ++u) {
    Input::update();
    if (Controls::keydelaypressed(Key::D, 7)) fired.push_back(u);
  }
  EXPECT_EQ(fired, (std::vector<int>{1, 17, 24}));
}
