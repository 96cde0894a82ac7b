#pragma once
// One named group of keys that the game asks about as a whole, such as "action",
// with the count of the calls that found one of its keys down.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vantor/Key.h"

struct Keygroup {
  std::string name;
  // In binding order: the earlier key wins a tie.
  std::vector<vantor::Key> list;
  // Calls of justpressed and delaypressed in a row that found a key of the group down.
  std::int32_t held = 0;

  Keygroup(std::string groupname, std::vector<vantor::Key> keys) : name(std::move(groupname)), list(std::move(keys)) {}
  bool operator==(const Keygroup&) const = default;
};
