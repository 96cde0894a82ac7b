/*
 * Sends button and wheel events through Stage::dispatch and checks the static Mouse state after
 * Mouse::update. A button's state is one number, current, plus a held time, and answers() turns
 * both into the values the tables list. Wheel movement changes as soon as the event is dispatched
 * and then fades over updates. The state is shared, so tests begin with fresh().
 */
#include "vantor/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantor/Input.h"
#include "vantor/Stage.h"

using vantor::Input;
using vantor::Mouse;
using vantor::Stage;
using platform::Event;
using platform::EventType;

namespace {

constexpr int LEFT = 0, MIDDLE = 1, RIGHT = 2;

// The wheel is zeroed by hand so that a turn left over from an earlier test cannot add to the
// counts.
void fresh() {
  Stage::reset();
  Input::init();
  Mouse::init();
  Mouse::mousewheel = 0;
}

void send(EventType type, int button = 0, int wheel = 0) {
  Event event;
  event.type = type;
  event.button = button;
  event.wheel = wheel;
  Stage::dispatch(event);
}

// The flag marks the first update of a display frame, and the wheel count moves on such updates
// only. The position stays at 0, 0 because the button tests do not need it.
void update(bool first = true) { Mouse::update(0, 0, first); }

struct Answers {
  bool click, held, released;
  int heldtime;
  bool operator==(const Answers&) const = default;
};

// current is 2 on the update of the click, positive while held, -1 on the update of the release
// and 0 while up. A click therefore answers as held too.
Answers answers(const Mouse::Button& b) { return {b.current == 2, b.current > 0, b.current == -1, b.held}; }

// One update: the events before it ('D' down, 'U' up) and what the button answers.
struct Step {
  std::string events;
  Answers expected;
};

}  // namespace

// As with keys, a down and up between two updates give a click first and the release one update
// later. Held time is 0 here when the button is up, not -1 as for a key.
TEST(Mouse, ButtonStatesAcrossUpdates) {
  struct Scenario {
    const char* name;
    int button;
    std::vector<Step> steps;
  } scenarios[] = {
      {"left press, hold, release",
       LEFT,
       {{"D", {true, true, false, 1}},
        {"", {false, true, false, 2}},
        {"U", {false, false, true, 0}},
        {"", {false, false, false, 0}}}},
      {"a left click shorter than an update is a click, then a release",
       LEFT,
       {{"DU", {true, true, false, 1}}, {"", {false, false, true, 0}}, {"", {false, false, false, 0}}}},
      {"the same for the right button", RIGHT, {{"DU", {true, true, false, 1}}, {"", {false, false, true, 0}}}},
      {"and the middle one",
       MIDDLE,
       {{"D", {true, true, false, 1}}, {"", {false, true, false, 2}}, {"U", {false, false, true, 0}}}},
      {"a right press after a release restarts the held time",
       RIGHT,
       {{"D", {true, true, false, 1}},
        {"", {false, true, false, 2}},
        {"U", {false, false, true, 0}},
        {"D", {true, true, false, 1}}}},
  };
  for (const auto& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    fresh();
    // A reference, so each comparison reads the live button after the update and not a copy from
    // before it.
    const Mouse::Button& button = scenario.button == LEFT ? Mouse::left : scenario.button == RIGHT ? Mouse::right : Mouse::middle;
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
      for (char e : scenario.steps[i].events) send(e == 'D' ? EventType::MouseDown : EventType::MouseUp, scenario.button);
      update();
      EXPECT_EQ(answers(button), scenario.steps[i].expected) << "update " << i;
    }
  }
}

TEST(Mouse, QueriesReadTheButtons) {
  fresh();
  send(EventType::MouseDown, LEFT);
  update();
  EXPECT_TRUE(Mouse::leftclick());
  EXPECT_TRUE(Mouse::leftheld());
  EXPECT_EQ(Mouse::leftheldpresstime(), 1);
  EXPECT_TRUE(Mouse::leftdelaypressed(0));
  update();
  EXPECT_FALSE(Mouse::leftclick());
  EXPECT_FALSE(Mouse::leftdelaypressed(0)) << "a delay of 0 never repeats";
  // The held time is now 2, a multiple of the delay.
  EXPECT_TRUE(Mouse::leftdelaypressed(2));
  EXPECT_FALSE(Mouse::rightheld());
  EXPECT_FALSE(Mouse::middleheld());
}

// Input must update before the mouse event, so that Control already counts as down. The left press
// then becomes a right one, and letting go of the left button releases the right, with the left
// never leaving 0.
TEST(Mouse, ControlClickIsARightClick) {
  fresh();
  Event control;
  control.type = EventType::KeyDown;
  control.keycode = 17;
  Stage::dispatch(control);
  Input::update();
  send(EventType::MouseDown, LEFT);
  update();
  EXPECT_TRUE(Mouse::rightclick());
  EXPECT_FALSE(Mouse::leftheld());
  send(EventType::MouseUp, LEFT);
  update();
  EXPECT_TRUE(Mouse::rightreleased());
  EXPECT_FALSE(Mouse::leftreleased());
  EXPECT_EQ(Mouse::left.current, 0);
}

// The release shows at once, without an update, even on a button that was up. It lasts through the
// next update and ends with the one after.
TEST(Mouse, ForceReleaseReportsAReleaseForTwoUpdates) {
  fresh();
  update();
  Mouse::leftforcerelease();
  EXPECT_TRUE(Mouse::leftreleased());
  update();
  EXPECT_TRUE(Mouse::leftreleased());
  update();
  EXPECT_FALSE(Mouse::leftreleased());
}

// Only the direction of a turn counts, so 3 gives 1, and a delta of 0 counts as -1. The event
// stores twice the direction and the first update of a frame takes one step towards zero: 2, then
// 1 for the whole frame, then 0.
TEST(Mouse, WheelLastsOneDisplayFrame) {
  struct Case {
    int delta, reported;
  } cases[] = {{3, 1}, {-1, -1}, {0, -1}};
  for (auto c : cases) {
    fresh();
    send(EventType::MouseWheel, 0, c.delta);
    EXPECT_EQ(Mouse::mousewheel, 2 * c.reported);
    update(true);
    EXPECT_EQ(Mouse::mousewheel, c.reported);
    update(false);
    EXPECT_EQ(Mouse::mousewheel, c.reported) << "every update of the frame sees it";
    update(true);
    EXPECT_EQ(Mouse::mousewheel, 0);
  }
}

// Movement is judged against the position of the previous update, so the same coordinates again
// are no move. reset() keeps the position.
TEST(Mouse, CursorMoved) {
  fresh();
  Mouse::update(10, 20, true);
  EXPECT_TRUE(Mouse::cursormoved());
  EXPECT_EQ(Mouse::x, 10);
  EXPECT_EQ(Mouse::y, 20);
  Mouse::update(10, 20, true);
  EXPECT_FALSE(Mouse::cursormoved());
  Mouse::reset();
  EXPECT_EQ(Mouse::x, 10);
}
