// The scripted generators, apart from the other seams: a draw past the script fails
// the test, so these alone need GoogleTest, and the seams serve the browser's test
// page as well.

#include <gtest/gtest.h>

#include "corvane/Rand.h"
#include "support/Seams.h"
#include "vantor/Random.h"

namespace testsupport {

Scriptedrand::Scriptedrand(std::vector<double> list, Past past)
    : Scriptedrand(std::move(list), corvane::Rand::drawsource, past, corvane::Rand::seededdraw) {}

Scriptedrand::Scriptedrand(std::vector<double> list, std::function<double()>& target, Past past,
                           std::function<double()> seeded)
    : draws(std::move(list)), source(target) {
  source = [this, past, seeded] {
    if (next >= draws.size() && past == SEEDED) {
      ++next;
      return seeded();
    }
    if (next >= draws.size()) {
      ADD_FAILURE() << "draw " << next + 1 << " asked of a script of " << draws.size();
      ++next;
      return 0.0;
    }
    return draws[next++];
  };
}

Scriptedrand::~Scriptedrand() { source = nullptr; }

Scriptedrandom::Scriptedrandom(std::vector<double> list)
    : Scriptedrand(std::move(list), vantor::Random::drawsource, FAIL, nullptr) {}

}  // namespace testsupport
