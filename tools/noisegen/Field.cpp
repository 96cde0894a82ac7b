#include "Field.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <random>

#include "Linear.h"

namespace noisegen {

namespace {

// Box-Muller over the standard engine, so a seed gives the same field with any
// standard library.
class Gaussian {
 public:
  explicit Gaussian(std::uint64_t seed) : engine(seed) {}
  double operator()() {
    if (spare) {
      double value = *spare;
      spare.reset();
      return value;
    }
    const double u = (static_cast<double>(engine() >> 11) + 1) / 9007199254740993.0;
    const double v = static_cast<double>(engine() >> 11) / 9007199254740992.0;
    const double radius = std::sqrt(-2 * std::log(u));
    spare = radius * std::sin(2 * std::numbers::pi * v);
    return radius * std::cos(2 * std::numbers::pi * v);
  }

 private:
  std::mt19937_64 engine;
  std::optional<double> spare;
};

// Gaussian weights out to three radii, scaled so that blurred unit white noise keeps
// variance 1.
std::vector<double> kernel(double radius) {
  const int reach = static_cast<int>(std::ceil(3 * radius));
  std::vector<double> weights(2 * reach + 1);
  double squares = 0;
  for (int i = -reach; i <= reach; ++i) {
    const double w = std::exp(-0.5 * i * i / (radius * radius));
    weights[i + reach] = w;
    squares += w * w;
  }
  for (double& w : weights) w /= std::sqrt(squares);
  return weights;
}

// One layer: white noise over the table widened by the kernels' reach, blurred along
// x, then along y.
std::vector<double> blurrednoise(Gaussian& draw, double xradius, double yradius) {
  const auto kx = kernel(xradius), ky = kernel(yradius);
  const int rx = static_cast<int>(kx.size() / 2), ry = static_cast<int>(ky.size() / 2);
  const int nw = WIDTH + 2 * rx, nh = HEIGHT + 2 * ry;
  std::vector<double> noise(static_cast<std::size_t>(nw) * nh);
  for (double& n : noise) n = draw();
  // Columns of noise (nh tall) blurred along x into WIDTH columns.
  std::vector<double> alongx(static_cast<std::size_t>(WIDTH) * nh, 0.0);
  for (int x = 0; x < WIDTH; ++x)
    for (int k = 0; k < static_cast<int>(kx.size()); ++k)
      for (int y = 0; y < nh; ++y) alongx[x * nh + y] += kx[k] * noise[(x + k) * nh + y];
  std::vector<double> layer(CELLS, 0.0);
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      double sum = 0;
      for (int k = 0; k < static_cast<int>(ky.size()); ++k) sum += ky[k] * alongx[x * nh + y + k];
      layer[Grid<double>::index(x, y)] = sum;
    }
  return layer;
}

}  // namespace

Grid<double> smoothfield(const FieldShape& shape, std::uint64_t seed) {
  Gaussian draw(seed);
  double total = shape.tilt;
  for (const Layer& layer : shape.layers) total += layer.share;
  Grid<double> field;
  // Over a table only a few blobs wide, a broad layer's spread varies a lot from seed
  // to seed; giving each part exactly its share keeps the balance of broad and fine
  // detail, and so the step sizes, the same for every seed.
  auto add = [&](const std::vector<double>& part, double share) {
    double mean = 0, squares = 0;
    for (double p : part) mean += p;
    mean /= CELLS;
    for (double p : part) squares += (p - mean) * (p - mean);
    const double amplitude = std::sqrt(share / total / (squares / CELLS));
    for (std::size_t i = 0; i < part.size(); ++i) field.cells[i] += amplitude * (part[i] - mean);
  };
  for (const Layer& layer : shape.layers) add(blurrednoise(draw, layer.xwidth, layer.ywidth), layer.share);
  if (shape.tilt > 0) {
    const double direction = draw() < 0 ? -1 : 1;
    std::vector<double> slope(CELLS);
    for (int x = 0; x < WIDTH; ++x)
      for (int y = 0; y < HEIGHT; ++y) slope[Grid<double>::index(x, y)] = direction * y;
    add(slope, shape.tilt);
  }
  return field;
}

double correlation(const FieldShape& shape, double dx, double dy) {
  double total = 0, sum = 0;
  for (const Layer& layer : shape.layers) {
    const double wx = layer.xwidth, wy = layer.ywidth;
    sum += layer.share * std::exp(-dx * dx / (4 * wx * wx) - dy * dy / (4 * wy * wy));
    total += layer.share;
  }
  return sum / total;
}

void anchor(Grid<double>& field, const FieldShape& shape, const std::vector<Anchor>& anchors) {
  // A little independent noise on each anchor keeps the system well posed where
  // anchors touch.
  constexpr double NUGGET = 1e-4;
  const std::size_t n = anchors.size();
  std::vector<double> covariance(n * n), misfit(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j)
      covariance[i * n + j] =
          correlation(shape, anchors[i].x - anchors[j].x, anchors[i].y - anchors[j].y) + (i == j ? NUGGET : 0);
    misfit[i] = anchors[i].value - field.at(anchors[i].x, anchors[i].y);
  }
  const auto weights = solve(covariance, misfit);
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      double change = 0;
      for (std::size_t i = 0; i < n; ++i) change += weights[i] * correlation(shape, x - anchors[i].x, y - anchors[i].y);
      field.at(x, y) += change;
    }
}

}  // namespace noisegen
