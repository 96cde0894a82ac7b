#pragma once
// What runs every update for each game state: the title, the turn engine of play,
// the ending and the fall from the tower, with the end-of-level animation that
// carries every change of screen, the pop-ups and the per-update timers.

#include <cstdint>
#include <string>

struct Logic {
  // The step of the ending or of the fall, updates spent in it (gems counted during
  // the count), and updates until the next gem is counted.
  static std::string endingstate;
  static std::int32_t endingstatepara;
  static std::int32_t endingstatedelay;
  // Updates that must still pass before the turn may end.
  static std::int32_t turndelay;

  static void titlelogic();
  // One update of play: pop-ups, timers, the turn's phase, then every entity's
  // animation.
  static void gamelogic();
  static void endinglogic();
  static void fallfromtowerlogic();
  static void dopopuplogic();
  static void updatetimersandanimations();
  // The end-of-turn rules, the tower-exit check last.
  static void endturn();
  // A turn still sliding ends at once, its end-of-turn rules included, so that a
  // new turn can start in the same update.
  static void finishturn();
};
