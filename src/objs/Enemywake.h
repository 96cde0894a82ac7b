#pragma once
// How an enemy comes back to normal: after a stun (the turn update's countdown,
// which a dealert runs at once) and when an alert's countdown of a drone, robot
// or terminator runs out.

#include <cstdint>
#include <string>

namespace objs::enemy {

// Runs the wake from a stun of the record's type; false for a type without one.
bool recoverfromstun(std::int32_t i);
// Runs the end of an alert's countdown; false for a type without one.
bool calmdown(std::int32_t i);

}  // namespace objs::enemy
