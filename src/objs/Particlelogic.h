#pragma once
// What each particle type does when it is made and on every advance: "pixel" flies
// for 45 updates, "rpgtext" hops up and back down in place, anything else flies
// for one update. An index outside the particle pool changes nothing.

#include <cstdint>

namespace objs {

struct Particlelogic {
  static void initparticle(std::int32_t i);
  static void updateparticle(std::int32_t i);
};

}  // namespace objs
