#pragma once
// The precomputed noise field that burning cells sample for their flicker: 384
// columns of 240 values, part of the program's data. It is constant-initialised, so
// it is whole before any code of the game runs and never changes afterwards.

#include <array>
#include <cstdint>

struct Perlinarray {
  static constexpr int WIDTH = 384;
  static constexpr int HEIGHT = 240;
  using Column = std::array<std::int32_t, HEIGHT>;

  // Indexed [x][y]; every value lies in 66..185.
  static const std::array<Column, WIDTH> perlinnoise;
};
