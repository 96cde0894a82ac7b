/*
 * Offers stateless curves that share one parameter order, so a caller can swap one for another
 * without changing its arguments. The caller keeps the clock and asks again for each new t. In
 * curves start slowly, Out curves end slowly, and InOut curves do both, meeting at half the
 * change. Back curves leave the range from b to b + c on the way, so a result may not suit a use
 * that needs a bounded value.
 */
#pragma once
// The classic easing curves: t is the time, b the start value, c the change and d
// the duration. Nothing clamps t.

#include <numbers>

namespace corvane::util {

struct Easing {
  static constexpr double PI_M2 = 2 * std::numbers::pi;
  static constexpr double PI_D2 = std::numbers::pi / 2;
  // With this value easeInBack dips 10 percent of c below b, at about t = 0.42 d, and easeOutBack
  // rises as far above b + c.
  static constexpr double BACK = 1.70158;

  static double easeLinear(double t, double b, double c, double d);
  static double easeInSine(double t, double b, double c, double d);
  static double easeOutSine(double t, double b, double c, double d);
  static double easeInOutSine(double t, double b, double c, double d);
  static double easeInQuint(double t, double b, double c, double d);
  static double easeOutQuint(double t, double b, double c, double d);
  static double easeInOutQuint(double t, double b, double c, double d);
  static double easeInQuart(double t, double b, double c, double d);
  static double easeOutQuart(double t, double b, double c, double d);
  static double easeInOutQuart(double t, double b, double c, double d);
  static double easeInQuad(double t, double b, double c, double d);
  static double easeOutQuad(double t, double b, double c, double d);
  static double easeInOutQuad(double t, double b, double c, double d);
  static double easeInExpo(double t, double b, double c, double d);
  static double easeOutExpo(double t, double b, double c, double d);
  static double easeInOutExpo(double t, double b, double c, double d);
  static double easeInCircular(double t, double b, double c, double d);
  static double easeOutCircular(double t, double b, double c, double d);
  static double easeInOutCircular(double t, double b, double c, double d);
  // A larger s gives a deeper dip; s = 0 leaves the plain cubic curve.
  static double easeInBack(double t, double b, double c, double d, double s = BACK);
  static double easeOutBack(double t, double b, double c, double d, double s = BACK);
  // Without an overshoot the curve uses 2.5949095; with one, overshoot x 1.525.
  static double easeInOutBack(double t, double b, double c, double d);
  // A separate overload rather than a default argument, because the overshoot is scaled here and
  // the other two Back curves use s as given.
  static double easeInOutBack(double t, double b, double c, double d, double overshoot);
  static double easeInBounce(double t, double b, double c, double d);
  static double easeOutBounce(double t, double b, double c, double d);
  static double easeInOutBounce(double t, double b, double c, double d);
  static double easeInCubic(double t, double b, double c, double d);
  static double easeOutCubic(double t, double b, double c, double d);
  static double easeInOutCubic(double t, double b, double c, double d);
};

}  // namespace corvane::util
