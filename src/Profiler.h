#pragma once
// Frame, logic and drawing times of the last frames, and an overlay in the screen's
// bottom-left corner that draws them. Nothing in a run switches it on: the scene's
// brackets around its logic and drawing return at once while it is inactive.

#include <array>
#include <cstdint>
#include <deque>
#include <string>

struct Profiler {
  static constexpr std::int32_t PROFILE_MAIN = 0;
  static constexpr std::int32_t PROFILE_RENDER = 1;
  static constexpr std::int32_t PROFILE_LOGIC = 2;
  static constexpr std::int32_t SECTIONS = 3;
  // The figures read the last FIGURES durations of a section; the graph reads the
  // last graphwidth of the whole frame, so no section keeps more than that.
  static constexpr std::size_t FIGURES = 30;
  static constexpr std::int32_t graphwidth = 120;

  using Sections = std::array<std::int32_t, SECTIONS>;

  static bool active;
  static std::int32_t starttime;
  static std::int32_t framesthissecond;
  static std::int32_t fps;
  // The overlay's phase: 2 warming up, 1 counting the first second, 0 running.
  static std::int32_t started;
  // While a section runs, the time it began; after, how long it took.
  static Sections frametime;
  static std::array<std::deque<std::int32_t>, SECTIONS> lastframes;
  // Of the last FIGURES durations; -1 until one more than that exist.
  static Sections averageframetime, maxframetime, minframetime;
  static std::int32_t ypos;
  static std::int32_t graphy;

  static void init();
  static void startframe(std::int32_t section);
  static void endframe(std::int32_t section);
  static void startframefunction();
  static void callafterframe();
  static void update();
  static std::int32_t now();
  // The overlay's line of a section's figures: the whole frame's, the logic's or
  // the drawing's.
  static std::string figures(std::int32_t section);
};
