/*
 * Builds the list of cells whose values are fixed in advance, from short runs along the table's
 * edges and a few single extremes. pins hands the same list to every caller, so all steps agree on
 * which cells must hold.
 */
#include "Targets.h"

#include <array>
#include <stdexcept>

namespace noisegen {

namespace {

// Twelve entries in a row, starting at (x, y) and stepping by (dx, dy).
struct Run {
  int x, y, dx, dy;
  std::array<int, 12> values;
};

// Runs may cross: the first and sixth both hold (0, 0) with 144, so a change there must be made in
// both.
constexpr Run RUNS[] = {
    {0, 0, 0, 1, {144, 145, 146, 147, 148, 148, 149, 150, 149, 147, 148, 149}},
    {0, 228, 0, 1, {137, 137, 136, 134, 131, 129, 127, 127, 127, 128, 128, 128}},
    {1, 0, 0, 1, {140, 142, 143, 144, 145, 147, 149, 149, 148, 147, 147, 147}},
    {383, 0, 0, 1, {116, 112, 109, 108, 104, 99, 95, 92, 90, 91, 91, 92}},
    {383, 228, 0, 1, {128, 128, 126, 124, 123, 122, 120, 120, 119, 120, 122, 123}},
    {0, 0, 1, 0, {144, 140, 139, 138, 135, 134, 133, 132, 132, 132, 132, 132}},
    {0, 239, 1, 0, {128, 129, 130, 131, 132, 132, 135, 137, 137, 139, 141, 142}},
};

constexpr Pin EXTREMES[] = {
    {60, 139, LOWEST},   {61, 139, LOWEST},   {61, 140, LOWEST},   {255, 97, HIGHEST},
    {255, 98, HIGHEST},  {256, 98, HIGHEST},  {257, 98, HIGHEST},
};

// Keeps each cell once: a repeat with the same value is dropped, one with another value throws.
void add(std::vector<Pin>& list, Pin pin) {
  for (const Pin& known : list) {
    if (known.x != pin.x || known.y != pin.y) continue;
    if (known.value != pin.value) throw std::logic_error("two telling entries disagree");
    return;
  }
  list.push_back(pin);
}

std::vector<Pin> collect() {
  std::vector<Pin> list;
  for (const Run& run : RUNS)
    for (int i = 0; i < 12; ++i) add(list, {run.x + i * run.dx, run.y + i * run.dy, run.values[i]});
  for (const Pin& pin : EXTREMES) add(list, pin);
  return list;
}

}  // namespace

const std::vector<Pin>& pins() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<Pin> list = collect();
  return list;
}

}  // namespace noisegen
