#pragma once
// The look of one tile kind: its glyphs and colours seen lit and seen in fog, and
// the heat at which it catches fire.

#include <cstdint>

namespace gamecontrol::misc {

struct Worldblockclass {
  std::int32_t charcode_lit = 0;
  std::int32_t charcode_fog = 0;
  std::int32_t front_lit = 0;
  std::int32_t front_fog = 0;
  std::int32_t back_lit = 0;
  std::int32_t back_fog = 0;
  // Negative: the kind never catches fire.
  std::int32_t flamable = 0;
};

}  // namespace gamecontrol::misc
