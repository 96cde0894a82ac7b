#pragma once
// From a smooth field to whole values: the field gives the order of the cells, the
// value counts give the values handed out in that order.

#include <vector>

#include "Field.h"
#include "Grid.h"
#include "Targets.h"

namespace noisegen {

// The field level at which each telling entry sits among the cells when the field's
// order is turned into values with these counts.
std::vector<Anchor> anchorlevels(const Grid<double>& field, const std::vector<int>& counts);

// The telling entries keep their values; the other cells, lowest field level first,
// take what the counts leave over, lowest value first.
Grid<int> rankvalues(const Grid<double>& field, const std::vector<int>& counts);

}  // namespace noisegen
