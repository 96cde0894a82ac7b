#pragma once
// Seams for tests: the clock-seeded random source fed from a list, and a fake
// millisecond clock for the engine. The engine's own generator and the floor's are
// seeded through Random::setseed and Rand::setseed.

#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport {

// The clock-seeded source gives these values in turn, round and round; no values
// put the clock-seeded source back.
void feedsystemrandom(std::vector<double> values);

// Core's millisecond timer reads `now` while this lives.
class Fakeclock {
 public:
  explicit Fakeclock(std::int32_t start = 0);
  ~Fakeclock();
  Fakeclock(const Fakeclock&) = delete;
  Fakeclock& operator=(const Fakeclock&) = delete;

  std::int32_t now;

 private:
  std::function<std::int32_t()> previous;
};

}  // namespace testsupport
