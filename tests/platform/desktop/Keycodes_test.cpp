/*
 * Checks a table of key names, each with its shift and caps lock state, against the key code and
 * character code that platform::keycodes returns.
 */
#include "platform/Keycodes.h"

#include <gtest/gtest.h>

TEST(Keycodes, SystemKeysGiveWebCodesAndCharacters) {
  struct Case {
    const char* name;
    // For a letter the two cancel out: "A" gives 'A' with either one and 'a' with both or neither.
    bool shift, capslock;
    // The key code stays the same whatever the modifiers: "1" is 49 with or without shift, while
    // its character goes from '1' to '!'. A character code of 0 means that the key types nothing,
    // as with "Left" or "F1".
    int keycode, charcode;
  } cases[] = {
      {"A", false, false, 65, 'a'},        {"A", true, false, 65, 'A'},       {"A", false, true, 65, 'A'},
      {"A", true, true, 65, 'a'},          {"1", false, false, 49, '1'},      {"1", true, false, 49, '!'},
      {"0", false, false, 48, '0'},        {"=", false, false, 187, '='},     {"=", true, false, 187, '+'},
      {"-", false, false, 189, '-'},       {"[", true, false, 219, '{'},      {"\\", false, false, 220, '\\'},
      {";", true, false, 186, ':'},        {"'", false, false, 222, '\''},    {"/", true, false, 191, '?'},
      {"Left", false, false, 37, 0},       {"Up", false, false, 38, 0},       {"PageDown", false, false, 34, 0},
      {"F1", false, false, 112, 0},        {"F12", false, false, 123, 0},     {"Space", false, false, 32, ' '},
      {"Return", false, false, 13, 13},    {"Backspace", false, false, 8, 8}, {"Escape", false, false, 27, 27},
      {"Delete", false, false, 46, 127},   {"Tab", false, false, 9, 9},       {"Left Shift", false, false, 16, 0},
      {"Right Ctrl", false, false, 17, 0}, {"Left Alt", false, false, 18, 0}, {"CapsLock", false, false, 20, 0},
      {"Keypad 7", false, false, 103, '7'}, {"Keypad 0", false, false, 96, '0'}, {"Keypad +", false, false, 107, '+'},
      {"Keypad Enter", false, false, 13, 13}, {"`", true, false, 192, '~'}, {"Insert", false, false, 45, 0},
  };
  for (auto c : cases) {
    auto codes = platform::keycodes(c.name, c.shift, c.capslock);
    // Ends the test at a name that gives no codes, since the next lines dereference the result.
    ASSERT_TRUE(codes) << c.name;
    EXPECT_EQ(codes->keycode, c.keycode) << c.name;
    EXPECT_EQ(codes->charcode, c.charcode) << c.name << " shift " << c.shift << " caps " << c.capslock;
  }
  // An unknown name gives an empty result, not codes of zero.
  EXPECT_FALSE(platform::keycodes("No Such Key"));
}
