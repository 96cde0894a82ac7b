/*
 * Solves a dense linear system by Gaussian elimination with row swaps, followed by back
 * substitution. solve takes both arguments by value and uses those copies as its working space.
 */
#include "Linear.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace noisegen {

std::vector<double> solve(std::vector<double> a, std::vector<double> b) {
  const std::size_t n = b.size();
  if (a.size() != n * n) throw std::runtime_error("solve: matrix and vector sizes differ");
  auto at = [&](std::size_t row, std::size_t col) -> double& { return a[row * n + col]; };
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row)
      if (std::fabs(at(row, col)) > std::fabs(at(pivot, col))) pivot = row;
    // The pivot is the largest entry left in its column, so a tiny one means no usable row
    // remains. The threshold is absolute, not scaled to the matrix.
    if (std::fabs(at(pivot, col)) < 1e-12) throw std::runtime_error("solve: singular system");
    if (pivot != col) {
      for (std::size_t k = 0; k < n; ++k) std::swap(at(pivot, k), at(col, k));
      std::swap(b[pivot], b[col]);
    }
    for (std::size_t row = col + 1; row < n; ++row) {
      const double factor = at(row, col) / at(col, col);
      if (factor == 0) continue;
      for (std::size_t k = col; k < n; ++k) at(row, k) -= factor * at(col, k);
      b[row] -= factor * b[col];
    }
  }
  std::vector<double> x(n);
  // Testing before the decrement lets the unsigned row run from n - 1 down to 0 without wrapping.
  for (std::size_t row = n; row-- > 0;) {
    double sum = b[row];
    for (std::size_t k = row + 1; k < n; ++k) sum -= at(row, k) * x[k];
    x[row] = sum / at(row, row);
  }
  return x;
}

}  // namespace noisegen
