#pragma once
// Small helpers shared across the game: grid directions and their turns, angles,
// box and triangle tests, a Bresenham line into shared arrays, colour packing, the
// glow counters that animate pulsing colours, and text and number helpers.

#include <cstdint>
#include <string>
#include <string_view>

#include "vantor/Lang.h"

namespace corvane {

struct Help {
  static constexpr std::int32_t NODIRECTION = -1;
  static constexpr std::int32_t UP = 0;
  static constexpr std::int32_t DOWN = 1;
  static constexpr std::int32_t LEFT = 2;
  static constexpr std::int32_t RIGHT = 3;

  static vantor::Growable<double> sine;
  static vantor::Growable<double> cosine;
  static std::int32_t longglow, longglowdir;
  static std::int32_t glow, glowdir;
  static std::int32_t fastglow, fastglowdir;
  static std::int32_t slowsine;
  static std::int32_t tenseconds;
  static vantor::Growable<std::int32_t> bresx, bresy;
  static std::int32_t bressize;

  static void init();

  // Directions. Anything that is not one of the four (NODIRECTION included) counts
  // as the last case of each table.
  static std::int32_t randomdirection();
  static std::int32_t convertcardinaltoangle(std::int32_t d);
  static std::int32_t oppositedirection(std::int32_t d);
  // times quarter turns; absent, 0 or negative means one.
  static std::int32_t anticlockwise(std::int32_t d, std::int32_t times = 1);
  static std::int32_t clockwise(std::int32_t d, std::int32_t times = 1);

  static std::int32_t RGB(std::int32_t r, std::int32_t g, std::int32_t b);
  // Into [low, high) for low 0; low + (v rem range) otherwise. low when high <= low.
  static std::int32_t wrap(std::int32_t value, std::int32_t low, std::int32_t high);

  // Game angles: degrees, RIGHT 0, UP 90, growing anticlockwise as seen on screen.
  static double fixangle(double a);
  static double seekangle(double current, double target, std::int32_t step);
  static std::int32_t toangle(double r);
  static double torad(double a);
  // The direction from entity e2 to entity e1: in game degrees, and in radians in
  // the screen's own sense. 0 when either index lies outside the entity pool.
  static double getarctan(std::int32_t e1, std::int32_t e2);
  static double getarctan_rad(std::int32_t e1, std::int32_t e2);

  static double sign(double x1, double y1, double x2, double y2, double x3, double y3);
  static bool PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3);
  static bool inbox(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // The far edges x1 + w and y1 + h are inside.
  static bool inboxw(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t w, std::int32_t h);

  // Cells from (x0, y0) to (x1, y1), both ends included, into bresx/bresy[0, bressize),
  // at most BRESENHAMCAP of them: a longer line keeps its first cells from (x0, y0).
  static void bresenhamline(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  // Far more than any line on a map (a layer holds 10000 cells, and rays aim at
  // twice their reach), yet it keeps a wild coordinate from filling gigabytes of
  // cells: the ends may lie 2^32 apart.
  static constexpr std::int32_t BRESENHAMCAP = 65536;

  // Once per logic update.
  static void updateglow();

  // Text helpers. A delimiter or character argument longer than one byte matches
  // nothing.
  static vantor::Growable<std::string> letters;

  static std::string getroot(std::string_view s, std::string_view delimiter);
  static std::string getbranch(std::string_view s, std::string_view delimiter);
  static std::string getlastbranch(std::string_view s, std::string_view delimiter);
  static bool isinstring(std::string_view s, std::string_view sub);
  // 1-based position of sub at or after the 1-based start (below 1 counts as 1); 0 when absent.
  static std::int32_t Instr(std::string_view s, std::string_view sub, std::int32_t start = 1);
  static std::string Mid(std::string_view s, std::int32_t start = 0, std::int32_t length = 1);
  static std::string Left(std::string_view s, std::int32_t length = 1);
  static std::string Right(std::string_view s, std::int32_t length = 1);
  // Only a one-character sub is removed; any other sub leaves s unchanged.
  static std::string removefromstring(std::string_view s, std::string_view sub);
  static std::string removenewlines(std::string_view s);
  static std::string replacechar(std::string_view s, std::string_view ch = "|", std::string_view replacement = "");
  static std::string reversetext(std::string_view s);
  static std::string trimspaces(std::string_view s);
  // What stands between the first "(" and the last ")".
  static std::string getbrackets(std::string_view s);
  // "item3" -> "item4", "item9" -> "item10"; a last character that is no digit counts as 0.
  static std::string stringplusplus(std::string_view s);
  static bool isNumber(std::string_view s);
  static std::string randomletter(bool capital = false);
  static std::string number(std::int32_t n);
  static std::string twodigits(std::int32_t n);
  static std::string threedigits(std::int32_t n);
  static std::string thousand(std::int32_t n);
  static std::string encodebase64(std::string_view s);
  // Throws std::invalid_argument for a character outside the alphabet.
  static std::string decodebase64(std::string_view s);
};

}  // namespace corvane
