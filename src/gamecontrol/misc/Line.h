#pragma once
// One planned corridor segment between two cells.

#include <cstdint>
#include <string>

namespace gamecontrol::misc {

struct Line {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  explicit Line(std::int32_t ax = 0, std::int32_t ay = 0, std::int32_t bx = 0, std::int32_t by = 0);

  void setto(std::int32_t ax = 0, std::int32_t ay = 0, std::int32_t bx = 0, std::int32_t by = 0);
  // "(x1,y1) - (x2,y2)".
  std::string tostring() const;
  bool operator==(const Line&) const = default;
};

}  // namespace gamecontrol::misc
