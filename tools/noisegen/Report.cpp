/*
 * Turns a finished table into a list of named figures, each with a target, the achieved value and
 * the range that passes, and prints that list as text. measure first checks the telling entries,
 * then has three helpers append figures on the value distribution, on neighbouring entries, and on
 * the edges and line means. The helpers share no state beyond the output list, whose order is the
 * order of the printed lines. Each figure also says whether missing it breaks the table or merely
 * describes it.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "Targets.h"

namespace noisegen {

namespace {

// Marks a range as open on one side, and is the starting value when looking for a minimum or
// maximum.
constexpr double NONE = std::numeric_limits<double>::infinity();

// The tolerances for the descriptive figures.
constexpr double CENTRETOLERANCE = 1;      // mean, median, deviation, percentiles
constexpr double SHARETOLERANCE = 1;       // percentage points
constexpr double MODECOUNTTOLERANCE = 100;  // entries
constexpr double MEANSTEPTOLERANCE = 0.1;
constexpr double EQUALSHARETOLERANCE = 5;  // percentage points around "about a quarter"
constexpr double CORRELATIONTOLERANCE = 0.05;
constexpr double EDGEMEANTOLERANCE = 3;
constexpr double EDGEMAXTOLERANCE = 10;
constexpr double UNRELATEDTOLERANCE = 1;
constexpr double TRENDTOLERANCE = 3;

// Equal low and high leave the target as the one passing value; being a bound, a miss stops main
// from writing the table.
Figure exact(std::string name, double target, double achieved) {
  return {std::move(name), target, achieved, target, target, true};
}
Figure atmost(std::string name, double limit, double achieved) {
  return {std::move(name), limit, achieved, -NONE, limit, true};
}
// Not a bound, so a miss is reported but does not stop the table from being written. A tolerance
// of 0 still demands the exact target, as for the most frequent value.
Figure near(std::string name, double target, double achieved, double tolerance) {
  return {std::move(name), target, achieved, target - tolerance, target + tolerance, false};
}

double percent(double part) { return 100.0 * part / CELLS; }

struct Steps {
  int largest = 0;
  long total = 0, pairs = 0, equal = 0, big = 0;
};

// Compares each entry with the one at offset (dx, dy), skipping partners outside the table. dx
// must not be negative, as only dy is guarded on both sides: with dy = -1 the inner loop starts at
// y = 1. Each pair is met once.
Steps steps(const Grid<int>& t, int dx, int dy) {
  Steps s;
  for (int x = 0; x + dx < WIDTH; ++x)
    for (int y = std::max(0, -dy); y < HEIGHT && y + dy < HEIGHT; ++y) {
      const int d = std::abs(t.at(x, y) - t.at(x + dx, y + dy));
      s.largest = std::max(s.largest, d);
      s.total += d;
      ++s.pairs;
      s.equal += d == 0;
      s.big += d >= BIGSTEP;
    }
  return s;
}

// Pearson correlation of the entries with those lag cells further along (dx, dy).
double correlation(const Grid<int>& t, int dx, int dy) {
  // The two ends of the pairs cover different parts of the table, so each end gets its own mean
  // and variance. One pass gathers the sums; the covariance is then the mean product less the
  // product of the means.
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  long n = 0;
  for (int x = 0; x + dx < WIDTH; ++x)
    for (int y = 0; y + dy < HEIGHT; ++y) {
      const double a = t.at(x, y), b = t.at(x + dx, y + dy);
      sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b, ++n;
    }
  const double cov = sab / n - (sa / n) * (sb / n);
  return cov / std::sqrt((saa / n - sa * sa / n / n) * (sbb / n - sb * sb / n / n));
}

struct Jumps {
  double mean = 0;
  int largest = 0;
};

// Differences between matching entries of two lines of the table.
template <class At>
Jumps jumps(int length, At at) {
  Jumps j;
  for (int i = 0; i < length; ++i) {
    const int d = std::abs(at(i));
    // Holds the running sum until the division after the loop.
    j.mean += d;
    j.largest = std::max(j.largest, d);
  }
  j.mean /= length;
  return j;
}

struct Spread {
  // The reversed infinities make the first line's mean replace both ends.
  double low = NONE, high = -NONE;
  int repeats = 0;  // pairs of equal lines
};

// Means of the lines (columns when along y, rows when along x) and how many are equal.
Spread spread(const Grid<int>& t, bool columns) {
  const int lines = columns ? WIDTH : HEIGHT, length = columns ? HEIGHT : WIDTH;
  auto at = [&](int line, int i) { return columns ? t.at(line, i) : t.at(i, line); };
  Spread s;
  for (int a = 0; a < lines; ++a) {
    double sum = 0;
    for (int i = 0; i < length; ++i) sum += at(a, i);
    s.low = std::min(s.low, sum / length);
    s.high = std::max(s.high, sum / length);
    // Starting at a + 1 compares each pair of lines once, so three identical lines count as 3
    // repeats. i reaches length only when no entry differs.
    for (int b = a + 1; b < lines; ++b) {
      int i = 0;
      while (i < length && at(a, i) == at(b, i)) ++i;
      s.repeats += i == length;
    }
  }
  return s;
}

void distribution(const Grid<int>& table, std::vector<Figure>& out) {
  std::vector<long> counts(VALUES, 0);
  double sum = 0, squares = 0;
  for (int v : table.cells) {
    // The check keeps the index inside counts. A value outside the range still enters the sums
    // here and the lowest and highest figures below, so it does not go unnoticed.
    if (v >= LOWEST && v <= HIGHEST) ++counts[v - LOWEST];
    sum += v;
    squares += static_cast<double>(v) * v;
  }
  const auto [lowest, highest] = std::minmax_element(table.cells.begin(), table.cells.end());
  out.push_back(exact("lowest value", LOWEST, *lowest));
  out.push_back(exact("highest value", HIGHEST, *highest));
  out.push_back(exact("values of the range present",
                      VALUES, static_cast<double>(std::count_if(counts.begin(), counts.end(), [](long c) { return c > 0; }))));

  const double mean = sum / CELLS;
  out.push_back(near("mean", MEAN, mean, CENTRETOLERANCE));
  // Mean of the squares less the square of the mean, taken over all cells rather than CELLS - 1.
  out.push_back(near("standard deviation", DEVIATION, std::sqrt(squares / CELLS - mean * mean), CENTRETOLERANCE));

  // Finds the smallest value at which the running count reaches a rank counted from 1. With counts
  // 2, 0, 3 for the first three values, rank 3 passes over 66 and 67, where the running count is
  // 2, and gives 68. HIGHEST is the answer when values outside the range leave the counts short.
  auto valueatrank = [&](long rank) {
    long seen = 0;
    for (int i = 0; i < VALUES; ++i)
      if ((seen += counts[i]) >= rank) return LOWEST + i;
    return HIGHEST;
  };
  for (const Percentile& p : PERCENTILES)
    out.push_back(near("percentile " + std::to_string(p.percent), p.value,
                       valueatrank(static_cast<long>(std::ceil(p.percent / 100.0 * CELLS))), CENTRETOLERANCE));

  // On a tie max_element picks the first, so the lowest of equally frequent values is reported.
  const int mode = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  out.push_back(near("most frequent value", MODE, LOWEST + mode, 0));
  out.push_back(near("its count", MODECOUNT, static_cast<double>(counts[mode]), MODECOUNTTOLERANCE));
  std::vector<int> byfrequency(VALUES);
  std::iota(byfrequency.begin(), byfrequency.end(), 0);
  const int frequent = FREQUENTTO - FREQUENTFROM + 1;
  // Sorts value indexes by falling count; being stable, it puts the lower value first on a tie.
  std::stable_sort(byfrequency.begin(), byfrequency.end(), [&](int a, int b) { return counts[a] > counts[b]; });
  // Nine different values whose lowest is 112 and highest is 120 can only be 112..120, so checking
  // the two ends checks the whole set.
  const auto [first, last] = std::minmax_element(byfrequency.begin(), byfrequency.begin() + frequent);
  out.push_back(near("lowest of the 9 most frequent", FREQUENTFROM, LOWEST + *first, 0));
  out.push_back(near("highest of the 9 most frequent", FREQUENTTO, LOWEST + *last, 0));

  // Starts at index 151 - 66 = 85, so entries equal to the flame level are not counted.
  const long above = std::accumulate(counts.begin() + (FLAMELEVEL + 1 - LOWEST), counts.end(), 0L);
  out.push_back(near("% above 150", percent(ABOVEFLAME), percent(static_cast<double>(above)), SHARETOLERANCE));
  for (std::size_t i = 0; i < std::size(CLASSSHARES); ++i) {
    const int colourclass = FIRSTCLASS + static_cast<int>(i);
    long inclass = 0;
    // Integer division makes the classes 20 values wide, cut off by the range at both ends: class
    // 3 holds only 66..79 and class 9 only 180..185.
    for (int v = LOWEST; v <= HIGHEST; ++v) inclass += v / 20 == colourclass ? counts[v - LOWEST] : 0;
    out.push_back(near("% in colour class " + std::to_string(colourclass), CLASSSHARES[i],
                       percent(static_cast<double>(inclass)), SHARETOLERANCE));
  }

  // Gives the expected difference of two entries drawn independently, working from the counts
  // instead of visiting every pair of cells. With one entry of 1 and three of 2 the sum is 6, and
  // 6 / 4 / 4 = 0.375.
  double unrelated = 0;
  for (int a = 0; a < VALUES; ++a)
    for (int b = 0; b < VALUES; ++b) unrelated += static_cast<double>(counts[a]) * counts[b] * std::abs(a - b);
  out.push_back(near("mean difference of unrelated entries", UNRELATEDMEAN,
                     unrelated / CELLS / CELLS, UNRELATEDTOLERANCE));
}

void smoothness(const Grid<int>& table, std::vector<Figure>& out) {
  const Steps x = steps(table, 1, 0), y = steps(table, 0, 1);
  // These two offsets cover both diagonals; the opposite offsets would only meet the same pairs
  // again.
  const Steps down = steps(table, 1, 1), up = steps(table, 1, -1);
  out.push_back(atmost("largest step along x", XSTEP, x.largest));
  out.push_back(atmost("largest step along y", YSTEP, y.largest));
  out.push_back(atmost("largest diagonal step", DIAGONALSTEP, std::max(down.largest, up.largest)));
  out.push_back(near("mean step along x", XMEANSTEP, static_cast<double>(x.total) / x.pairs, MEANSTEPTOLERANCE));
  out.push_back(near("mean step along y", YMEANSTEP, static_cast<double>(y.total) / y.pairs, MEANSTEPTOLERANCE));
  // Both directions are pooled, so the shares below are weighted by the number of pairs along
  // each.
  const double pairs = static_cast<double>(x.pairs + y.pairs);
  out.push_back(near("% of neighbours equal", EQUALSHARE, 100 * (x.equal + y.equal) / pairs, EQUALSHARETOLERANCE));
  // Built by hand because neither helper fits: it has only an upper limit that matters, yet
  // missing it must not stop the table. The low end of 0 makes describe print a range.
  out.push_back({"% of neighbours 5 or more apart", BIGSTEPSHARE, 100 * (x.big + y.big) / pairs, 0, BIGSTEPSHARE,
                 false});
  for (const Correlation& c : CORRELATIONS) {
    out.push_back(near("correlation along x at lag " + std::to_string(c.lag), c.value, correlation(table, c.lag, 0),
                       CORRELATIONTOLERANCE));
    out.push_back(near("correlation along y at lag " + std::to_string(c.lag), c.value, correlation(table, 0, c.lag),
                       CORRELATIONTOLERANCE));
  }
}

void edgesandtrend(const Grid<int>& table, std::vector<Figure>& out) {
  // Pairs the last column with the first in the same row, the step a reader takes when its index
  // wraps.
  const Jumps acrossx = jumps(HEIGHT, [&](int y) { return table.at(WIDTH - 1, y) - table.at(0, y); });
  const Jumps acrossy = jumps(WIDTH, [&](int x) { return table.at(x, HEIGHT - 1) - table.at(x, 0); });
  out.push_back(near("mean jump from column 383 to 0", XWRAPMEAN, acrossx.mean, EDGEMEANTOLERANCE));
  out.push_back(near("largest jump from column 383 to 0", XWRAPMAX, acrossx.largest, EDGEMAXTOLERANCE));
  out.push_back(near("mean jump from row 239 to 0", YWRAPMEAN, acrossy.mean, EDGEMEANTOLERANCE));
  out.push_back(near("largest jump from row 239 to 0", YWRAPMAX, acrossy.largest, EDGEMAXTOLERANCE));
  const Spread columns = spread(table, true), rows = spread(table, false);
  out.push_back(near("lowest column mean", COLUMNMEANLOW, columns.low, TRENDTOLERANCE));
  out.push_back(near("highest column mean", COLUMNMEANHIGH, columns.high, TRENDTOLERANCE));
  out.push_back(near("lowest row mean", ROWMEANLOW, rows.low, TRENDTOLERANCE));
  out.push_back(near("highest row mean", ROWMEANHIGH, rows.high, TRENDTOLERANCE));
  out.push_back(exact("pairs of equal columns", 0, columns.repeats));
  out.push_back(exact("pairs of equal rows", 0, rows.repeats));
}

// Whole numbers print without decimals and others with three, so 59 stays "59" and 1.28 becomes
// "1.280".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.3f", value);
  return text;
}

}  // namespace

std::vector<Figure> measure(const Grid<int>& table) {
  std::vector<Figure> out;
  long telling = 0;
  // Each comparison adds 1 when the entry has its value, so the figure is met only if all of them
  // survived the earlier steps.
  for (const Pin& pin : pins()) telling += table.at(pin.x, pin.y) == pin.value;
  out.push_back(exact("telling entries held", static_cast<double>(pins().size()), static_cast<double>(telling)));
  distribution(table, out);
  smoothness(table, out);
  edgesandtrend(table, out);
  return out;
}

std::uint32_t checksum(const Grid<int>& table) {
  std::uint32_t hash = 2166136261u;
  // Unsigned arithmetic wraps at 32 bits, as the hash needs. Mixing whole words gives a different
  // result from hashing the same values byte by byte, and the order of the cells matters too.
  for (int value : table.cells) hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u;
  return hash;
}

std::string describe(const std::vector<Figure>& figures) {
  std::string text;
  int met = 0;
  char line[160];
  std::snprintf(line, sizeof line, "%-40s %9s %9s   %-17s %s\n", "figure", "target", "achieved", "allowed", "");
  text += line;
  for (const Figure& f : figures) {
    // Equal ends are tested first, so a descriptive figure with tolerance 0 also reads "exactly".
    // Only figures with an open low end reach "at most".
    const std::string allowed = f.low == f.high ? "exactly"
                                : std::isinf(f.low) ? "at most " + number(f.high)
                                                    : number(f.low) + ".." + number(f.high);
    // snprintf cuts a line that would overflow the buffer, so a very long name loses the end of
    // its line, newline included.
    std::snprintf(line, sizeof line, "%-40s %9s %9s   %-17s %s\n", f.name.c_str(), number(f.target).c_str(),
                  number(f.achieved).c_str(), allowed.c_str(),
                  f.met() ? "met" : f.bound ? "BROKEN" : "off");
    text += line;
    met += f.met();
  }
  std::snprintf(line, sizeof line, "%d of %zu figures met\n", met, figures.size());
  return text + line;
}

}  // namespace noisegen
