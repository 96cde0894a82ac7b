/*
 * Drives the static Input class with made-up platform events and checks what it answers. Events go
 * through Stage::dispatch, which changes the typed text at once, while the key states are read
 * after an Input::update, so a test sends its events first, then updates, then asks. Stage, Input
 * and Text keep their state between tests, so a test begins with fresh(). The key timing cases are
 * tables of steps that play() runs one update at a time.
 */
#include "vantor/Input.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "vantor/Stage.h"
#include "vantor/Text.h"

using vantor::Input;
using vantor::Key;
using vantor::Stage;
using vantor::Text;
using platform::Event;
using platform::EventType;

namespace {

// The text buffer is emptied by hand because several tests compare it whole, and characters left
// by an earlier test would make them fail.
void fresh() {
  Stage::reset();
  Input::init();
  Input::keybuffer.clear();
  Text::init();
}

// Dispatch has finished its work when this returns: TypedTextBuffer reads the buffer straight
// after it with no update between. A charcode of 0 is for a key that types nothing.
void send(EventType type, int keycode, int charcode = 0) {
  Event event;
  event.type = type;
  event.keycode = keycode;
  event.charcode = charcode;
  Stage::dispatch(event);
}

void down(int keycode, int charcode = 0) { send(EventType::KeyDown, keycode, charcode); }
void up(int keycode, int charcode = 0) { send(EventType::KeyUp, keycode, charcode); }

// One update: the events before it ('d' key down, 'u' key up, 'f' focus lost) and
// what the key answers during it.
struct Step {
  // Order matters: "du" is a tap that ends with the key up, "ud" a release followed by a new
  // press.
  std::string events;
  bool justpressed, pressed;
  // Counts updates from 1 at the press and is -1 while the key is up, so 0 is not expected in
  // either state.
  int held;
  bool justreleased;
};

// Sends a step's events, runs one update and compares the four answers. The code and charcode go
// with both the down and the up event, since the pair decides which key is meant.
void play(Key key, int code, int charcode, const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    for (char e : step.events) {
      if (e == 'd') down(code, charcode);
      if (e == 'u') up(code, charcode);
      if (e == 'f') send(EventType::FocusLost, 0);
    }
    Input::update();
    SCOPED_TRACE("update " + std::to_string(i) + " after \"" + step.events + "\"");
    EXPECT_EQ(Input::justpressed(key), step.justpressed);
    EXPECT_EQ(Input::pressed(key), step.pressed);
    EXPECT_EQ(Input::pressheldtime(key), step.held);
    // Asking for a release uses it up, so this first read must be the one compared with the table
    // and the read after it must be false.
    EXPECT_EQ(Input::justreleased(key), step.justreleased);
    EXPECT_FALSE(Input::justreleased(key)) << "a release answers once";
  }
}

}  // namespace

// A press has to be seen for one update even if the key is already up again. "du" therefore
// answers pressed with held 1, and its release waits for the next update. With "ud" the new press
// wins: the release is not reported and held starts again at 1. Losing focus drops the key to -1
// with no release, and the key up that comes later stays silent too.
TEST(Input, KeyStatesAcrossUpdates) {
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
  } scenarios[] = {
      {"press, hold, release",
       {{"d", true, true, 1, false},
        {"", false, true, 2, false},
        {"", false, true, 3, false},
        {"u", false, false, -1, true},
        {"", false, false, -1, false}}},
      {"system repeats keep the hold",
       {{"d", true, true, 1, false}, {"dd", false, true, 2, false}, {"d", false, true, 3, false}, {"u", false, false, -1, true}}},
      {"a tap shorter than an update is a press, then a release",
       {{"du", true, true, 1, false}, {"", false, false, -1, true}, {"", false, false, -1, false}}},
      {"a tap, then held again before the update",
       {{"dud", true, true, 1, false}, {"", false, true, 2, false}, {"u", false, false, -1, true}}},
      {"released and pressed again between updates",
       {{"d", true, true, 1, false}, {"", false, true, 2, false}, {"ud", true, true, 1, false}, {"", false, true, 2, false}}},
      {"focus lost while held: up without a release",
       {{"d", true, true, 1, false}, {"", false, true, 2, false}, {"f", false, false, -1, false}, {"u", false, false, -1, false}}},
      {"focus lost during a tap", {{"df", false, false, -1, false}, {"u", false, false, -1, false}}},
  };
  for (const auto& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    // Some scenarios end with the key still down. Without a new start the next "d" would count as
    // a system repeat and not as a press.
    fresh();
    play(Key::A, 65, 'a', scenario.steps);
  }
}

// A delay of 7 answers at held 1 and then at multiples of 7, so the first gap is six updates and
// the later ones seven. A delay of 0 answers at the press and does not repeat.
TEST(Input, DelayPressedRepeatsEveryDelayUpdates) {
  fresh();
  down(40);
  std::vector<int> seven, zero;
  // The key went down before the first update, so the loop counter equals the key's held time.
  for (int held = 1; held <= 21; ++held) {
    Input::update();
    if (Input::delaypressed(Key::DOWN, 7)) seven.push_back(held);
    if (Input::delaypressed(Key::DOWN, 0)) zero.push_back(held);
  }
  EXPECT_EQ(seven, (std::vector<int>{1, 7, 14, 21}));
  EXPECT_EQ(zero, (std::vector<int>{1}));
  up(40);
  Input::update();
  EXPECT_FALSE(Input::delaypressed(Key::DOWN, 7));
}

// After a forced release, the system repeats of a key still physically down must not press it
// again. The real key up lifts the block and is not itself reported as a release; the next key
// down is then a normal press.
TEST(Input, ForceReleaseHoldsTheKeyUpUntilLetGo) {
  fresh();
  down(32);
  Input::update();
  Input::update();
  Input::forcerelease(Key::SPACE);
  for (int i = 0; i < 3; ++i) {
    down(32);  // repeats
    Input::update();
    EXPECT_FALSE(Input::pressed(Key::SPACE));
    EXPECT_FALSE(Input::justpressed(Key::SPACE));
    EXPECT_FALSE(Input::delaypressed(Key::SPACE, 1));
    EXPECT_EQ(Input::pressheldtime(Key::SPACE), -1);
  }
  up(32);
  Input::update();
  EXPECT_FALSE(Input::justreleased(Key::SPACE));
  down(32);
  Input::update();
  EXPECT_TRUE(Input::justpressed(Key::SPACE));

  // Forcing a key that is already up must leave no block behind, or the press that follows would
  // be swallowed.
  fresh();
  Input::forcerelease(Key::SPACE);  // on a key that is up: nothing
  down(32);
  Input::update();
  EXPECT_TRUE(Input::justpressed(Key::SPACE));
}

// After the tap's first update the key still answers as pressed and its release is due on the next
// one. Forcing it here cancels that release. The key up has already arrived, so the next key down
// counts at once.
TEST(Input, ForceReleaseDuringATapReportsNoRelease) {
  fresh();
  down(32);
  up(32);
  Input::update();
  Input::forcerelease(Key::SPACE);
  Input::update();
  EXPECT_FALSE(Input::justreleased(Key::SPACE));
  EXPECT_FALSE(Input::pressed(Key::SPACE));
  down(32);
  Input::update();
  EXPECT_TRUE(Input::justpressed(Key::SPACE));
}

// With Control down, Z and Y set the undo and redo flags and neither show as pressed nor reach the
// text. C is not special: it is tracked and typed, which leaves "c" in the buffer.
TEST(Input, ControlWithZOrYIsUndoOrRedo) {
  fresh();
  down(17);
  down(90, 'z');
  down(89, 'y');
  down(67, 'c');
  Input::update();
  EXPECT_TRUE(Input::undo);
  EXPECT_TRUE(Input::redo);
  EXPECT_FALSE(Input::pressed(Key::Z));
  EXPECT_FALSE(Input::pressed(Key::Y));
  EXPECT_TRUE(Input::pressed(Key::C));
  EXPECT_EQ(Input::keybuffer, "c");
}

TEST(Input, TypedTextBuffer) {
  fresh();
  // Keycode 0 with a charcode shows that text comes from the charcode alone.
  for (char c : std::string("Hi there")) down(0, c);
  EXPECT_EQ(Input::keybuffer, "Hi there");
  down(8, 8);
  down(8, 8);  // repeats delete too
  EXPECT_EQ(Input::keybuffer, "Hi the");
  down(37, 0);  // types nothing
  down(13, 13);
  EXPECT_EQ(Input::keybuffer, "Hi the");

  // At 40 characters another one is dropped, but backspace still works and gives 39. Backspace on
  // an empty buffer leaves it empty.
  Input::keybuffer = std::string(40, 'x');
  down(65, 'a');
  EXPECT_EQ(Input::keybuffer.size(), 40u) << "a full buffer drops characters";
  down(8, 8);
  EXPECT_EQ(Input::keybuffer.size(), 39u);
  Input::keybuffer.clear();
  down(8, 8);
  EXPECT_EQ(Input::keybuffer, "");
}

// Keycode 103 types its character, yet no entry of KEYS goes down, Key::SEVEN included.
TEST(Input, KeypadTypesButTracksNoKey) {
  fresh();
  down(103, '7');
  Input::update();
  EXPECT_EQ(Input::keybuffer, "7");
  for (const auto& info : vantor::KEYS) EXPECT_FALSE(Input::pressed(info.key)) << info.name;
}

// The same keycode can mean different keys depending on the charcode: 65 with 'a' is Key::A
// elsewhere in these tests, but 65 with 0 is Key::END here. The key up has to carry the same pair
// to release the same key.
TEST(Input, CorrectionTableReachesTheMeantKeys) {
  struct Case {
    int charcode, keycode;
    Key key;
  } cases[] = {{49, 38, Key::ONE}, {0, 80, Key::F1}, {0, 90, Key::F11}, {0, 65, Key::END},
               {123, 222, Key::LBRACKET}, {0, 266, Key::DELETE}};
  for (auto c : cases) {
    fresh();
    down(c.keycode, c.charcode);
    Input::update();
    EXPECT_TRUE(Input::justpressed(c.key)) << c.charcode << "_" << c.keycode;
    up(c.keycode, c.charcode);
    Input::update();
    EXPECT_TRUE(Input::justreleased(c.key)) << c.charcode << "_" << c.keycode;
  }
}

// The character is gone after the second update although the key is still down.
TEST(Input, GetcharReportsOneUpdate) {
  fresh();
  down(65, 'a');
  Input::update();
  EXPECT_EQ(Input::getchar(), "a");
  Input::update();
  EXPECT_EQ(Input::getchar(), "");
}

TEST(Key, CodesAndNames) {
  fresh();
  struct Case {
    Key key;
    int code;
    const char* name;
  } cases[] = {{Key::A, 65, "A"},          {Key::Z, 90, "Z"},          {Key::ZERO, 48, "0"},
               {Key::SEVEN, 55, "7"},      {Key::F5, 116, "F5"},       {Key::F12, 123, "F12"},
               {Key::ESCAPE, 27, "Esc"},   {Key::BACKSLASH, 220, "\\"}, {Key::QUOTE, 222, "'"},
               {Key::CONTROL, 17, "Ctrl"}, {Key::PAGEUP, 33, "Page Up"}, {Key::PAGEDOWN, 34, "Page Down"}};
  for (auto c : cases) {
    EXPECT_EQ(Input::keymap.at(c.key), c.code) << c.name;
    EXPECT_EQ(Input::keyname(c.key), c.name);
  }
  std::set<int> codes;
  for (std::size_t i = 0; i < vantor::KEYS.size(); ++i) {
    // An entry's position must equal its enum value, so a key added to one has to be added at the
    // same place in the other.
    EXPECT_EQ(static_cast<std::size_t>(vantor::KEYS[i].key), i) << "declaration order";
    EXPECT_LT(vantor::KEYS[i].code, 256);
    codes.insert(vantor::KEYS[i].code);
  }
  // The set drops duplicates, so this counts distinct codes; adding a key with a code of its own
  // makes it 77.
  EXPECT_EQ(codes.size(), 76u);
}
