#pragma once
// One short-lived particle: a point moved by velocity and acceleration, or a text
// marker that hops in place. Its behaviour by type lives in objs::Particlelogic.

#include <cstdint>
#include <string>

namespace corvane::util {

struct Particleclass {
  bool active = false;
  std::string type = "null";
  std::int32_t tile = 0;
  std::int32_t life = 0;
  std::int32_t colour = 0;
  std::int32_t state = 0;
  std::int32_t statedelay = 0;
  double xp = 0, yp = 0;
  double ax = 0, ay = 0;
  double vx = 0, vy = 0;

  void clear() { *this = Particleclass{}; }
  bool operator==(const Particleclass&) const = default;
};

}  // namespace corvane::util
