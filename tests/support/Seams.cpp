#include "support/Seams.h"

#include <gtest/gtest.h>

#include <memory>

#include "corvane/Rand.h"
#include "platform/Assets.h"
#include "platform/Platform.h"
#include "vantor/Core.h"
#include "vantor/Random.h"

namespace testsupport {

void feedsystemrandom(std::vector<double> values) {
  if (values.empty()) {
    platform::setsystemrandom(nullptr);
    return;
  }
  auto next = std::make_shared<std::size_t>(0);
  platform::setsystemrandom([values = std::move(values), next] {
    const double value = values[*next % values.size()];
    ++*next;
    return value;
  });
}

void unnamedprogramfolder(std::string fault) {
  platform::assets::setprogramfolder([fault = std::move(fault)] {
    return platform::assets::Programfolder{std::nullopt, fault};
  });
}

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

Fakeclock::Fakeclock(std::int32_t start) : now(start), previous(vantor::Core::timer) {
  vantor::Core::timer = [this] { return now; };
}

Fakeclock::~Fakeclock() { vantor::Core::timer = previous; }

}  // namespace testsupport
