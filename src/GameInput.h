#pragma once
// The keyboard turned into game actions, one handler per game state: moves, waits
// and slot uses in play, answers to the open pop-up, the menus and dialogue boxes,
// restarting, and the keys of the title and the ending. Direction keys are asked
// about as held keys, so a held direction keeps stepping every turn.

#include <array>
#include <cstdint>
#include <string>

struct GameInput {
  // Held time of each direction (up, down, left, right): the longer-held of its two
  // keys, -1 when neither is down.
  static std::array<std::int32_t, 4> heldkeys;
  // The direction that moves the player this update, "" when none is down.
  static std::string lastpressed;
  // The newest of several held directions and its held time, -2 when none is down;
  // a single held direction leaves them alone.
  static std::int32_t newestkey;
  static std::int32_t newestkeyheld;

  static void titleinput();
  static void gameinput();
  static void endinginput();
  static void fallfromtowerinput();
  static void getkeypriority();
  static void popupinput();
};
