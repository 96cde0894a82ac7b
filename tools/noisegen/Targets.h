#pragma once
// What the table must be (range, step limits, the telling entries) and the figures
// that describe the character of the rest, which the generator aims at and the report
// measures against.

#include <vector>

#include "Grid.h"

namespace noisegen {

constexpr int LOWEST = 66;
constexpr int HIGHEST = 185;
constexpr int VALUES = HIGHEST - LOWEST + 1;

// Largest allowed difference between neighbours along x, along y and diagonally.
constexpr int XSTEP = 6;
constexpr int YSTEP = 7;
constexpr int DIAGONALSTEP = 10;

struct Pin {
  int x, y, value;
};

// The telling entries, each cell once.
const std::vector<Pin>& pins();

// The value distribution.
constexpr double MEAN = 124.04;
constexpr double DEVIATION = 19.58;
constexpr int MODE = 114;
constexpr int MODECOUNT = 2063;
constexpr int FREQUENTFROM = 112;  // the values FREQUENTFROM..FREQUENTTO outnumber all others
constexpr int FREQUENTTO = 120;
constexpr int FLAMELEVEL = 150;
constexpr int ABOVEFLAME = 9664;

struct Percentile {
  int percent, value;
};
constexpr Percentile PERCENTILES[] = {{1, 82}, {5, 95}, {25, 110}, {50, 122}, {75, 137}, {95, 159}, {99, 171}};

// Share in percent of the entries whose value / 20 is the class, for classes 3 to 9.
constexpr int FIRSTCLASS = 3;
constexpr double CLASSSHARES[] = {0.75, 8.54, 35.46, 33.32, 17.02, 4.71, 0.20};

// Smoothness.
constexpr double XMEANSTEP = 1.28;
constexpr double YMEANSTEP = 1.36;
constexpr double EQUALSHARE = 25;  // percent of neighbouring pairs
constexpr double BIGSTEPSHARE = 1;  // at most this percent differ by BIGSTEP or more
constexpr int BIGSTEP = 5;

struct Correlation {
  int lag;
  double value;
};
constexpr Correlation CORRELATIONS[] = {{4, 0.96}, {8, 0.88}, {16, 0.68}, {24, 0.50}, {32, 0.35}};

// Edges: the jumps met by a reader that wraps its indexes.
constexpr double XWRAPMEAN = 19.9;
constexpr int XWRAPMAX = 59;
constexpr double YWRAPMEAN = 29.3;
constexpr int YWRAPMAX = 79;
constexpr double UNRELATEDMEAN = 22;

// Trend: the spread of the column means and of the row means.
constexpr double COLUMNMEANLOW = 111.6;
constexpr double COLUMNMEANHIGH = 141.9;
constexpr double ROWMEANLOW = 107.4;
constexpr double ROWMEANHIGH = 137.6;

}  // namespace noisegen
