/*
 * Gives the kinds built on it a one-cell box, the default animation and drawing that heeds the
 * fog; their create calls setupcollision itself.
 */
#include "objs/Ent_still.h"

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Localworld.h"

namespace objs {

using gamecontrol::Draw;

Ent_still::Ent_still(const std::string& kindname) {
  name = kindname;
  init_drawframe = 1;
}

void Ent_still::setupcollision(std::int32_t i) { boxonecell(i); }

void Ent_still::animate(std::int32_t i) { corvane::Obj::animate_default(i); }

void Ent_still::drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  Draw::draw_defaultinit(a, b, c, d);
}

void Ent_still::drawseenorunknown(std::int32_t i) {
  const config::Entclass& e = corvane::ent(i);
  // Only a fog value of 1 counts as seen; any other gives the question mark.
  if (gamecontrol::Localworld::fogat(e.xp, e.yp) == 1)
    Draw::draw_default_items(i);
  else
    Draw::draw_unknown(i);
}

}  // namespace objs
