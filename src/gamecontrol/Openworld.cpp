#include "gamecontrol/Openworld.h"

namespace gamecontrol {

bool Openworld::inside = true;
std::int32_t Openworld::worldx = 0;
std::int32_t Openworld::worldy = 0;
std::int32_t Openworld::viewmap = 0;

namespace {

// Filled by floor generation.
std::int32_t roomseedof(std::int32_t, std::int32_t) { return 0; }

// Filled by floor generation.
std::string roomkindof(std::int32_t, std::int32_t) { return "wasteland"; }

}  // namespace

std::function<std::int32_t(std::int32_t, std::int32_t)> Openworld::getroomseed = roomseedof;
std::function<std::string(std::int32_t, std::int32_t)> Openworld::roomat = roomkindof;

}  // namespace gamecontrol
