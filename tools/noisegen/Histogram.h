#pragma once
// The number of entries the table gets for each value.

#include <vector>

namespace noisegen {

// Counts for LOWEST..HIGHEST (index 0 is LOWEST). They add up to the table's size,
// give each colour class and the values above the flame level their share, the
// extremes only their telling entries, the most frequent value its count, and come
// as close to the mean and deviation as whole counts allow; between those, the
// counts run as smoothly as possible.
std::vector<int> targetcounts();

}  // namespace noisegen
