/*
 * Computes an animated value for a moment t by turning time into a fraction of the duration,
 * bending that fraction with a power, sine, exponential, root or bounce formula, and scaling the
 * result by c from b. The functions keep no state, so calls may come in any order. For d above 0
 * each curve gives b at t = 0 and b + c at t = d, up to rounding. The curves divide by d, so it
 * must not be 0.
 */
#include "corvane/util/Easing.h"

#include <cmath>

namespace corvane::util {

namespace {

// Shared by both easeInOutBack overloads. v runs from 0 to 2, and both halves give b + c / 2 at v
// = 1, so the curve has no jump there: the first bracket is 1, the second is -1 + 2.
double backinout(double t, double b, double c, double d, double s) {
  double v = t / (d / 2);
  if (v < 1) return c / 2 * (v * v * ((s + 1) * v - s)) + b;
  double w = v - 2;
  return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
}

}  // namespace

double Easing::easeLinear(double t, double b, double c, double d) { return c * t / d + b; }

double Easing::easeInSine(double t, double b, double c, double d) { return c - c * std::cos(t / d * PI_D2) + b; }
double Easing::easeOutSine(double t, double b, double c, double d) { return c * std::sin(t / d * PI_D2) + b; }
double Easing::easeInOutSine(double t, double b, double c, double d) {
  return -c / 2 * (std::cos(std::numbers::pi * t / d) - 1) + b;
}

double Easing::easeInQuad(double t, double b, double c, double d) {
  double u = t / d;
  return c * u * u + b;
}
// With b = 0 and c = 100, half the time gives -100 * 0.5 * (0.5 - 2) = 75, where easeInQuad gives
// 25.
double Easing::easeOutQuad(double t, double b, double c, double d) {
  double u = t / d;
  return b - c * u * (u - 2);
}
double Easing::easeInOutQuad(double t, double b, double c, double d) {
  double v = t / (d / 2);
  if (v < 1) return c / 2 * v * v + b;
  double w = v - 1;
  return -c / 2 * (w * (w - 2) - 1) + b;
}

double Easing::easeInCubic(double t, double b, double c, double d) {
  double u = t / d;
  return c * u * u * u + b;
}
double Easing::easeOutCubic(double t, double b, double c, double d) {
  double w = t / d - 1;
  return c * (w * w * w + 1) + b;
}
// w runs from -1 to 0 in the second half, so the cube is negative and the + 2 lifts it to meet the
// first half at c / 2.
double Easing::easeInOutCubic(double t, double b, double c, double d) {
  double v = t / (d / 2);
  if (v < 1) return c / 2 * v * v * v + b;
  double w = v - 2;
  return c / 2 * (w * w * w + 2) + b;
}

double Easing::easeInQuart(double t, double b, double c, double d) {
  double u = t / d;
  return c * u * u * u * u + b;
}
// An even power of w is positive, so the sign is turned round here, unlike in the cubic and
// quintic curves.
double Easing::easeOutQuart(double t, double b, double c, double d) {
  double w = t / d - 1;
  return b - c * (w * w * w * w - 1);
}
double Easing::easeInOutQuart(double t, double b, double c, double d) {
  double v = t / (d / 2);
  if (v < 1) return c / 2 * v * v * v * v + b;
  double w = v - 2;
  return -c / 2 * (w * w * w * w - 2) + b;
}

double Easing::easeInQuint(double t, double b, double c, double d) {
  double u = t / d;
  return c * u * u * u * u * u + b;
}
double Easing::easeOutQuint(double t, double b, double c, double d) {
  double w = t / d - 1;
  return c * (w * w * w * w * w + 1) + b;
}
double Easing::easeInOutQuint(double t, double b, double c, double d) {
  double v = t / (d / 2);
  if (v < 1) return c / 2 * v * v * v * v * v + b;
  double w = v - 2;
  return c / 2 * (w * w * w * w * w + 2) + b;
}

double Easing::easeInExpo(double t, double b, double c, double d) {
  // At t = 0 the power is 2^-10, about 0.001 of c rather than 0, so the start is returned exactly.
  return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
// The power never reaches 0, so without the test the curve would end about 0.001 of c short. The
// test is for equality: only t exactly equal to d takes it.
double Easing::easeOutExpo(double t, double b, double c, double d) {
  return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
}
double Easing::easeInOutExpo(double t, double b, double c, double d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  double v = t / (d / 2);
  if (v < 1) return c / 2 * std::pow(2, 10 * (v - 1)) + b;
  return c / 2 * (2 - std::pow(2, -10 * (v - 1))) + b;
}

// t must lie between -d and d, or the root is taken of a negative number and the result is NaN.
double Easing::easeInCircular(double t, double b, double c, double d) {
  double u = t / d;
  return b - c * (std::sqrt(1 - u * u) - 1);
}
double Easing::easeOutCircular(double t, double b, double c, double d) {
  double w = t / d - 1;
  return c * std::sqrt(1 - w * w) + b;
}
double Easing::easeInOutCircular(double t, double b, double c, double d) {
  double v = t / (d / 2);
  if (v < 1) return -c / 2 * (std::sqrt(1 - v * v) - 1) + b;
  double w = v - 2;
  return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}

double Easing::easeInBack(double t, double b, double c, double d, double s) {
  double u = t / d;
  return c * u * u * ((s + 1) * u - s) + b;
}
double Easing::easeOutBack(double t, double b, double c, double d, double s) {
  double w = t / d - 1;
  return c * (w * w * ((s + 1) * w + s) + 1) + b;
}
// The constant is BACK * 1.525, so passing BACK to the other overload gives the same curve up to
// rounding.
double Easing::easeInOutBack(double t, double b, double c, double d) { return backinout(t, b, c, d, 2.5949095); }
double Easing::easeInOutBack(double t, double b, double c, double d, double overshoot) {
  return backinout(t, b, c, d, overshoot * 1.525);
}

// Four arcs of one parabola. 7.5625 is 2.75 squared, so the first arc reaches exactly c at u = 1 /
// 2.75. The later arcs dip to 0.75, 0.9375 and 0.984375 of c at their middles and return to c at
// their ends, which keeps the joins level. Changing one constant alone breaks a join.
double Easing::easeOutBounce(double t, double b, double c, double d) {
  double u = t / d;
  if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
  if (u < 2 / 2.75) {
    double w = u - 1.5 / 2.75;
    return c * (7.5625 * w * w + 0.75) + b;
  }
  if (u < 2.5 / 2.75) {
    double w = u - 2.25 / 2.75;
    return c * (7.5625 * w * w + 0.9375) + b;
  }
  double w = u - 2.625 / 2.75;
  return c * (7.5625 * w * w + 0.984375) + b;
}
// easeOutBounce played backwards and upside down; it runs from 0 so that b is added only once.
double Easing::easeInBounce(double t, double b, double c, double d) { return c - easeOutBounce(d - t, 0, c, d) + b; }
double Easing::easeInOutBounce(double t, double b, double c, double d) {
  // Each half runs a whole bounce at double speed and half height. At t = d / 2 the second half
  // starts from 0 and adds c / 2, where the first half ends.
  if (t < d / 2) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
  return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

}  // namespace corvane::util
