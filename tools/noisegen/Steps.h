#pragma once
// Keeping neighbours within the step limits.

#include "Grid.h"

namespace noisegen {

// Pulls every pair of neighbours that differ by more than their limit together, the
// telling entries staying put, until no pair does. Throws std::runtime_error if that
// does not settle.
void limitsteps(Grid<int>& table);

}  // namespace noisegen
