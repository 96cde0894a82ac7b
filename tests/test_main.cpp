#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests boot the real engine without a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
