#pragma once
// Dense linear systems small enough to solve by elimination (a few hundred unknowns).

#include <vector>

namespace noisegen {

// Solves a x = b for a square matrix a stored row by row. Throws std::runtime_error
// when a is singular.
std::vector<double> solve(std::vector<double> a, std::vector<double> b);

}  // namespace noisegen
