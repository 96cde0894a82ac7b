#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Reset.h"

namespace {

// Runs before every test, whatever ran before it in this process.
class Resetbeforeeachtest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { testsupport::resetmodules(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Tests boot the real engine without a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  // Nor with the session's message bus, which a game on a test's own X server has no
  // business with; and none is started for it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Resetbeforeeachtest);
  return RUN_ALL_TESTS();
}
