#pragma once
// Smooth random fields over the table: broad blobs with finer detail on them, made
// by blurring white noise at several widths and adding the layers up, on a slope.

#include <cstdint>
#include <vector>

#include "Grid.h"

namespace noisegen {

struct Layer {
  double xwidth, ywidth;  // blur radius along x and y, in cells (a Gaussian's standard deviation)
  double share;           // share of the field's variance
};

struct FieldShape {
  std::vector<Layer> layers;
  // Share of the variance given to a straight slope from the top row to the bottom
  // row, rising or falling as the seed draws.
  double tilt;
};

// Mean 0 and variance 1 over the table. The noise is drawn beyond the table's edges,
// so the field does not wrap.
Grid<double> smoothfield(const FieldShape& shape, std::uint64_t seed);

// The layers' correlation between two cells dx and dy apart; the slope is left out,
// so anchors bend the detail around them and not the whole table.
double correlation(const FieldShape& shape, double dx, double dy);

struct Anchor {
  int x, y;
  double value;
};

// Bends the field through each anchor with the least change its own correlation
// allows (the misfit spread by simple kriging), so that the field keeps its character
// around the anchors.
void anchor(Grid<double>& field, const FieldShape& shape, const std::vector<Anchor>& anchors);

}  // namespace noisegen
