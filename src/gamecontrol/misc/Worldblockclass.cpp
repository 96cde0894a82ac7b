/*
 * Fills in a tile kind's look; set hands its colours to setcol, which also resets flamable, so a
 * kind with another heat must have it assigned after either call.
 */
#include "gamecontrol/misc/Worldblockclass.h"

namespace gamecontrol::misc {

void Worldblockclass::set(std::int32_t charlit, std::int32_t charfog, std::int32_t frontlit, std::int32_t frontfog,
                          std::int32_t backlit, std::int32_t backfog) {
  charcode_lit = charlit;
  charcode_fog = charfog;
  setcol(frontlit, frontfog, backlit, backfog);
}

void Worldblockclass::setcol(std::int32_t frontlit, std::int32_t frontfog, std::int32_t backlit, std::int32_t backfog) {
  front_lit = frontlit;
  front_fog = frontfog;
  back_lit = backlit;
  back_fog = backfog;
  flamable = DEFAULTFLAMABLE;
}

}  // namespace gamecontrol::misc
