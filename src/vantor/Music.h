#pragma once
// Sound effects and music. Placeholder until audio plays.

namespace vantor {

struct Music {
  static void init();
  static void processmusic();
};

}  // namespace vantor
