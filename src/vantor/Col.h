#pragma once
// Colours are 0xRRGGBB in a signed 32-bit integer, without alpha. The value 1 is
// the sentinel TRANSPARENT: shape calls given it draw nothing.

#include <array>
#include <cstdint>

namespace vantor {

struct Col {
  static constexpr std::int32_t BLACK = 0x000000;
  static constexpr std::int32_t GREY = 0x9D9D9D;
  static constexpr std::int32_t GRAY = 0x9D9D9D;
  static constexpr std::int32_t WHITE = 0xFFFFFF;
  static constexpr std::int32_t RED = 0xBE2633;
  static constexpr std::int32_t PINK = 0xE06F8B;
  static constexpr std::int32_t DARKBROWN = 0x493C2B;
  static constexpr std::int32_t BROWN = 0xA46422;
  static constexpr std::int32_t ORANGE = 0xEB8931;
  static constexpr std::int32_t YELLOW = 0xF7E26B;
  static constexpr std::int32_t DARKGREEN = 0x2F484E;
  static constexpr std::int32_t GREEN = 0x44891A;
  static constexpr std::int32_t LIGHTGREEN = 0xA3CE27;
  static constexpr std::int32_t NIGHTBLUE = 0x1B2632;
  static constexpr std::int32_t DARKBLUE = 0x005784;
  static constexpr std::int32_t BLUE = 0x31A2F2;
  static constexpr std::int32_t LIGHTBLUE = 0xB2DCEF;
  static constexpr std::int32_t MAGENTA = 0xFF00FF;
  static constexpr std::int32_t TRANSPARENT = 1;

  // Channels of the last colour hsl built, each 0 to 1.
  static std::array<double, 3> hslval;

  // Channels are neither masked nor clamped: out-of-range values spill.
  static std::int32_t rgb(std::int32_t r, std::int32_t g, std::int32_t b);
  static std::int32_t hsl(double hue, double saturation, double lightness);
  static std::int32_t getred(std::int32_t c) { return (c >> 16) & 0xFF; }
  static std::int32_t getgreen(std::int32_t c) { return (c >> 8) & 0xFF; }
  static std::int32_t getblue(std::int32_t c) { return c & 0xFF; }
  static std::int32_t gethue(std::int32_t c);
  static double getsaturation(std::int32_t c);
  static double getlightness(std::int32_t c);
};

}  // namespace vantor
