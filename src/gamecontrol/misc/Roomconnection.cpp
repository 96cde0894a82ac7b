#include "gamecontrol/misc/Roomconnection.h"

namespace gamecontrol::misc {

void Roomconnection::clear() { *this = Roomconnection{}; }

void Roomconnection::set(std::int32_t px, std::int32_t py, std::int32_t direction) {
  inuse = true;
  x = px;
  y = py;
  dir = direction;
}

// Frees the point for a search without a direction.
void Roomconnection::use() { inuse = false; }

}  // namespace gamecontrol::misc
