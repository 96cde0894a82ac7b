#pragma once
// Time taken by each frame, logic step and drawing step, with an overlay of recent
// figures. Filled by application start-up; until then measuring stays off.

#include <cstdint>

struct Profiler {
  static constexpr std::int32_t PROFILE_MAIN = 0;
  static constexpr std::int32_t PROFILE_RENDER = 1;
  static constexpr std::int32_t PROFILE_LOGIC = 2;

  // The start and the end of one measured section.
  static void startframe(std::int32_t section);
  static void endframe(std::int32_t section);
};
