#include "Steps.h"

#include <cstdlib>
#include <stdexcept>

#include "Targets.h"

namespace noisegen {

namespace {

struct Neighbour {
  int dx, dy, limit;
};

constexpr Neighbour NEIGHBOURS[] = {{1, 0, XSTEP}, {0, 1, YSTEP}, {1, 1, DIAGONALSTEP}, {1, -1, DIAGONALSTEP}};
constexpr int MAXPASSES = 1000;

// Brings a and b within the limit; returns whether it had to. Two free cells both
// move by half the excess rounded up: splitting an odd excess unevenly could hand the
// same cell back and forth between two pulls for ever.
bool pull(int& a, bool afixed, int& b, bool bfixed, int limit) {
  const int excess = std::abs(a - b) - limit;
  if (excess <= 0) return false;
  if (afixed && bfixed) throw std::logic_error("two telling entries break a step limit");
  const int towardb = a > b ? -1 : 1;
  const int half = (excess + 1) / 2;
  a += towardb * (afixed ? 0 : bfixed ? excess : half);
  b -= towardb * (bfixed ? 0 : afixed ? excess : half);
  return true;
}

}  // namespace

void limitsteps(Grid<int>& table) {
  Grid<char> fixed;
  for (const Pin& pin : pins()) fixed.at(pin.x, pin.y) = 1;
  for (int pass = 0; pass < MAXPASSES; ++pass) {
    bool pulled = false;
    for (const Neighbour& n : NEIGHBOURS)
      for (int x = 0; x + n.dx < WIDTH; ++x)
        for (int y = 0; y < HEIGHT; ++y) {
          const int ny = y + n.dy;
          if (ny < 0 || ny >= HEIGHT) continue;
          pulled |= pull(table.at(x, y), fixed.at(x, y), table.at(x + n.dx, ny), fixed.at(x + n.dx, ny), n.limit);
        }
    if (!pulled) return;
  }
  throw std::runtime_error("the step limits did not settle");
}

}  // namespace noisegen
