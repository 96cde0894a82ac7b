// Building a tower floor: its design once, then builds from the design until one
// passes the acceptance test.

#include <stdexcept>
#include <string>

#include "modernversion/AIDirector.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"

namespace modernversion {

std::int32_t Modern::buildfloor() {
  AIDirector::designfloor();
  for (std::int32_t builds = 1;; ++builds) {
    Levelgen::createroom();
    if (AIDirector::assessroom()) return builds;
    if (builds >= MAXREBUILDS)
      throw std::runtime_error("No acceptable floor " + std::to_string(AIDirector::floor) + " was built in " +
                               std::to_string(builds) + " attempts");
  }
}

}  // namespace modernversion
