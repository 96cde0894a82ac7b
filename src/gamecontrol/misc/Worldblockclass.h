#pragma once
// The look of one tile kind: its glyph and colours when seen lit and seen in the
// dark, and the heat at which it catches fire (negative: never).

#include <cstdint>

namespace gamecontrol::misc {

struct Worldblockclass {
  std::int32_t charcode_lit = 0;
  std::int32_t charcode_fog = 0;
  std::int32_t front_lit = 0;
  std::int32_t front_fog = 0;
  std::int32_t back_lit = 0;
  std::int32_t back_fog = 0;
  std::int32_t flamable = 0;
};

}  // namespace gamecontrol::misc
