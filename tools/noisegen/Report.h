#pragma once
// Measuring a table against what it must be and what it should look like.

#include <cstdint>
#include <string>
#include <vector>

#include "Grid.h"

namespace noisegen {

struct Figure {
  std::string name;
  double target, achieved;
  double low, high;  // the achieved value passes within these
  bool bound;        // the table must meet it; otherwise it only describes the character
  bool met() const { return achieved >= low && achieved <= high; }
};

std::vector<Figure> measure(const Grid<int>& table);

// FNV-1a over the values column by column, one 32-bit word per value; the table's
// test pins it so that the committed copy cannot drift.
std::uint32_t checksum(const Grid<int>& table);

// One line per figure, then a summary line.
std::string describe(const std::vector<Figure>& figures);

}  // namespace noisegen
