#pragma once
// One entity as a level's map string lists it: cell, kind name and the three
// parameter texts. Kept apart from the live entity made from it, so the level can
// be written back exactly as it was listed.

#include <cstdint>
#include <string>

namespace corvane {

struct Initentclass {
  std::int32_t xp = 0, yp = 0;
  std::string rule = "null";
  std::string para1, para2, para3;
  std::int32_t para1_selection = 0, para2_selection = 0, para3_selection = 0;
  // Pool index of the live entity made from this placement; -1 for none.
  std::int32_t entity = -1;
  std::int32_t drawframe = 0;

  void clear() { *this = Initentclass{}; }
  bool operator==(const Initentclass&) const = default;
};

}  // namespace corvane
