#include "gamecontrol/Openworld.h"

namespace gamecontrol {

bool Openworld::inside = true;
std::int32_t Openworld::worldx = 0;
std::int32_t Openworld::worldy = 0;
std::int32_t Openworld::viewmap = 0;

std::int32_t Openworld::getroomseed(std::int32_t, std::int32_t) { return 0; }

std::string Openworld::roomat(std::int32_t, std::int32_t) { return "wasteland"; }

}  // namespace gamecontrol
