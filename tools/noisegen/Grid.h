#pragma once
// A value per cell of the noise table, stored column by column so that cell (x, y)
// sits where the finished table keeps it.

#include <cstddef>
#include <vector>

namespace noisegen {

constexpr int WIDTH = 384;
constexpr int HEIGHT = 240;
constexpr int CELLS = WIDTH * HEIGHT;

template <class T>
struct Grid {
  std::vector<T> cells = std::vector<T>(CELLS);

  static std::size_t index(int x, int y) { return static_cast<std::size_t>(x) * HEIGHT + y; }
  T& at(int x, int y) { return cells[index(x, y)]; }
  const T& at(int x, int y) const { return cells[index(x, y)]; }
};

}  // namespace noisegen
