// Builds every floor of a range of seeds as a run builds them and reports the
// most generator attempts one build took and the most builds one floor took, against
// the caps past which each gives up. Usage: quandrel_floorsweep [first] [last]
// (default 1 to 100000).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "../../tests/support/Floorworld.h"

namespace {

struct Most {
  std::int32_t count = 0, seed = 0, floor = 0;
  void note(std::int32_t n, std::int32_t s, std::int32_t f) {
    if (n > count) *this = {n, s, f};
  }
};

void report(const char* what, const Most& most, std::int32_t cap) {
  std::printf("%s: %d of a cap of %d (seed %d floor %d)\n", what, most.count, cap, most.seed, most.floor);
}

}  // namespace

int main(int argc, char** argv) {
  using gamecontrol::Generator;
  const std::int32_t first = argc > 1 ? std::atoi(argv[1]) : 1, last = argc > 2 ? std::atoi(argv[2]) : 100000;
  floorworld::setup();
  // Each attempt of the generator runs the indoor style once; the failures so far
  // tell which attempt it is.
  std::int32_t attempt = 0;
  Generator::styles["indoors"] = [indoors = Generator::styles["indoors"], &attempt] {
    attempt = std::max(attempt, Generator::numrejections + 1);
    indoors();
  };
  Most attempts, builds;
  const auto start = std::chrono::steady_clock::now();
  std::int32_t seed = first, floor = 1;
  try {
    for (; seed <= last; ++seed) {
      for (floor = 1; floor <= modernversion::Modern::ROOFTOP; ++floor) {
        attempt = 0;
        builds.note(floorworld::build(seed, floor), seed, floor);
        attempts.note(attempt, seed, floor);
      }
      if (seed % 1000 == 0) std::fprintf(stderr, "seed %d\n", seed);
    }
  } catch (const std::exception& e) {
    std::printf("seed %d floor %d: %s\n", seed, floor, e.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seeds %d to %d, %d floors each, all built in %.0f s\n", first, last, modernversion::Modern::ROOFTOP,
              seconds);
  report("most generator attempts in one build", attempts, Generator::MAXATTEMPTS);
  report("most builds of one floor", builds, modernversion::Modern::MAXREBUILDS);
  return 0;
}
