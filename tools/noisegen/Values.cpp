/*
 * Links field levels and table values through the sorted order of the cells. anchorlevels goes
 * from a fixed value to a level, rankvalues from levels to values; both need the same counts.
 */
#include "Values.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace noisegen {

std::vector<Anchor> anchorlevels(const Grid<double>& field, const std::vector<int>& counts) {
  std::vector<double> levels = field.cells;
  std::sort(levels.begin(), levels.end());
  std::vector<Anchor> anchors;
  for (const Pin& pin : pins()) {
    const int below = std::accumulate(counts.begin(), counts.begin() + (pin.value - LOWEST), 0);
    // Takes the middle of the value's block in sorted order: with 2 entries below and a count of
    // 4, the block is 2..5 and the index 4.
    anchors.push_back({pin.x, pin.y, levels[below + counts[pin.value - LOWEST] / 2]});
  }
  return anchors;
}

Grid<int> rankvalues(const Grid<double>& field, const std::vector<int>& counts) {
  Grid<int> table;
  std::vector<bool> pinned(CELLS, false);
  std::vector<int> left = counts;
  for (const Pin& pin : pins()) {
    table.at(pin.x, pin.y) = pin.value;
    pinned[Grid<int>::index(pin.x, pin.y)] = true;
    // Fixed entries use up their counts first, so the total per value stays as given.
    if (--left[pin.value - LOWEST] < 0) throw std::logic_error("the counts leave no room for a telling entry");
  }
  std::vector<int> order;
  for (int i = 0; i < CELLS; ++i)
    if (!pinned[i]) order.push_back(i);
  // Stable, so equal levels keep cell order and the result is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return field.cells[a] < field.cells[b]; });
  int value = 0;
  // The counts must cover all cells, or value would run past the end of left.
  for (int cell : order) {
    while (left[value] == 0) ++value;
    table.cells[cell] = LOWEST + value;
    --left[value];
  }
  return table;
}

}  // namespace noisegen
