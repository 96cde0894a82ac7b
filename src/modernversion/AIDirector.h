#pragma once
// The run director's per-floor design and the glitch effects. For now the floor's
// flags and reinforcement plan that the rules read; the design table, the
// acceptance test and the glitches come with the run director.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace modernversion {

struct AIDirector {
  // 1 to 16 in the tower (16 the rooftop), 0 outside.
  static std::int32_t floor;
  static bool outside;
  static bool glitchmode;
  // While set, every turn ends with every cell unseen again.
  static bool darkroom;
  // The floor starts with every cell seen.
  static bool roomlit;
  // Which entrance point was used: "X" before it is placed, then "A" or "B".
  static std::string entrance;
  // Enemy types of the floor's reinforcement waves in order ("_" joins
  // alternatives), the count each waits, and the count before the first.
  static vantor::Growable<std::string> reinforcements;
  static vantor::Growable<std::int32_t> reinforcementtime;
  static std::int32_t reinforcementdelay;
  static std::int32_t onthisrun_keysused;

  // Filled by the glitch effects: one glitch at the end of a turn.
  static void glitch();
  // Filled by the glitch effects: 4n - 20 tile swaps away from the player, for n of
  // 5 or more.
  static void glitchoutside(std::int32_t n);
};

}  // namespace modernversion
