#pragma once
// The look of one tile kind: the glyph and the front and back colours of a cell that
// is seen and lit, and of one that is only remembered, and the heat at which the
// kind catches fire.

#include <cstdint>

namespace gamecontrol::misc {

struct Worldblockclass {
  // The backgrounds a record gets when its setter is not told otherwise.
  static constexpr std::int32_t DEFAULTBACKLIT = 0x113F79;
  static constexpr std::int32_t DEFAULTBACKFOG = 0x112945;
  // Every setter makes the kind burn at this heat.
  static constexpr std::int32_t DEFAULTFLAMABLE = 30;

  std::int32_t charcode_lit = 0;
  std::int32_t charcode_fog = 0;
  std::int32_t front_lit = 0;
  std::int32_t front_fog = 0;
  std::int32_t back_lit = 0;
  std::int32_t back_fog = 0;
  // Below 0 the kind never catches fire.
  std::int32_t flamable = 0;

  void set(std::int32_t charlit, std::int32_t charfog, std::int32_t frontlit, std::int32_t frontfog,
           std::int32_t backlit = DEFAULTBACKLIT, std::int32_t backfog = DEFAULTBACKFOG);
  void setcol(std::int32_t frontlit, std::int32_t frontfog, std::int32_t backlit = DEFAULTBACKLIT,
              std::int32_t backfog = DEFAULTBACKFOG);
  bool operator==(const Worldblockclass&) const = default;
};

}  // namespace gamecontrol::misc
