/*
 * Swaps the platform's and engine's replaceable sources for callables that a test controls.
 */
#include "support/Seams.h"

#include <memory>

#include "platform/Assets.h"
#include "platform/Platform.h"
#include "vantor/Core.h"

namespace testsupport {

void feedsystemrandom(std::vector<double> values) {
  if (values.empty()) {
    platform::setsystemrandom(nullptr);
    return;
  }
  // Shared, so copies of the callable go on from one position; with three values the fourth draw
  // takes index 3 % 3 = 0.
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

Fakeclock::Fakeclock(std::int32_t start) : now(start), previous(vantor::Core::timer) {
  // Captures this, so nested clocks must end in reverse order.
  vantor::Core::timer = [this] { return now; };
}

Fakeclock::~Fakeclock() { vantor::Core::timer = previous; }

}  // namespace testsupport
