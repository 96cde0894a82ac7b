/*
 * Converts colours between packed 0xRRGGBB and hue in degrees with saturation and lightness from 0
 * to 1. hsl packs a colour and overwrites the shared hslval as it works. The getters for hue,
 * saturation and lightness go the other way, starting from the scaled channels and their extremes.
 */
#include "vantor/Col.h"

#include <algorithm>
#include <cmath>

#include "vantor/Lang.h"

namespace vantor {

std::array<double, 3> Col::hslval = {0.0, 0.0, 0.0};

std::int32_t Col::rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
  auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
  return static_cast<std::int32_t>((u(r) << 16) | (u(g) << 8) | u(b));
}

namespace {

struct Channels {
  double r, g, b, max, min;
};

Channels channels(std::int32_t c) {
  Channels ch{Col::getred(c) / 255.0, Col::getgreen(c) / 255.0, Col::getblue(c) / 255.0, 0, 0};
  ch.max = std::max({ch.r, ch.g, ch.b});
  ch.min = std::min({ch.r, ch.g, ch.b});
  return ch;
}

}  // namespace

std::int32_t Col::hsl(double hue, double saturation, double lightness) {
  double q = lightness < 0.5 ? (saturation + 1) * lightness : (saturation + lightness) - saturation * lightness;
  double reduced = std::fmod(hue, 360.0);
  if (reduced < 0) reduced += 360.0;
  if (reduced >= 360.0) reduced = 0.0;  // a tiny negative hue can round up to 360
  double h = reduced / 360.0;
  double p = 2 * lightness - q;
  double e = (q - p) * 6;
  // Red, green and blue read the same curve a third of a turn apart. hsl(120, 1, 0.5) gives q = 1,
  // p = 0 and offsets 2/3, 1/3, 0, which become 0, 1, 0: pure green.
  hslval = {1.0 / 3.0 + h, h, h - 1.0 / 3.0};
  for (double& t : hslval) {
    // Offsets lie between -1/3 and 4/3, so one wrap is enough.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6.0)
      t = t * e + p;
    else if (t < 1.0 / 2.0)
      t = q;
    else if (t < 2.0 / 3.0)
      t = (2.0 / 3.0 - t) * e + p;
    else
      t = p;
  }
  return rgb(toint(hslval[0] * 255), toint(hslval[1] * 255), toint(hslval[2] * 255));
}

std::int32_t Col::gethue(std::int32_t c) {
  auto ch = channels(c);
  // Greys have no hue, and d would be zero below.
  if (ch.max == ch.min) return 0;
  double d = ch.max - ch.min, h;
  if (ch.max == ch.r)
    h = (ch.g - ch.b) / d + (ch.g < ch.b ? 6 : 0);
  else if (ch.max == ch.g)
    h = (ch.b - ch.r) / d + 2;
  else
    h = (ch.r - ch.g) / d + 4;
  return toint(h / 6 * 360);
}

double Col::getsaturation(std::int32_t c) {
  auto ch = channels(c);
  // Leaving here for greys also keeps black and white from dividing by zero.
  if (ch.max == ch.min) return 0.0;
  double l = (ch.max + ch.min) * 0.5;
  return l > 0.5 ? (ch.max - ch.min) / (2 - ch.max - ch.min) : (ch.max - ch.min) / (ch.max + ch.min);
}

double Col::getlightness(std::int32_t c) {
  auto ch = channels(c);
  return (ch.max + ch.min) * 0.5;
}

}  // namespace vantor
