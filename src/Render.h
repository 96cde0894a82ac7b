#pragma once
// Every screen of the game, one drawn frame at a time: the play view with its
// status bar, inventory bar and pop-ups; the title with its walking figure; the
// ending that counts the gems carried out and gives a rank; and the fall from the
// roof. Only drawing happens here, except the status bar's three flash counters,
// the drop window's current item and the title figure, which all move once per
// drawn frame rather than per update.

#include <array>
#include <cstdint>
#include <vector>

struct Render {
  // The hero's yellow, which the title, the ending, the fall and the helicopter's
  // light share.
  static constexpr std::int32_t HEROYELLOW = 0xFFEA03;

  // The status line: its text row, set every frame, and where each piece starts.
  static std::int32_t texty;
  static std::int32_t floortextx, hptextx, keytextx, gemtextx;

  // The night sky of the ending and the fall: 50 stars drifting right.
  static std::vector<double> star_x, star_y, star_speed;
  // The last scroll of a row of hills.
  static std::int32_t scrolloffset;

  // The title's background by rows: 0 floor, 1 wall, 2 wall front.
  static const std::array<std::array<std::int32_t, 16>, 10> titlescreenmap;
  // The title's walking figure: its cell on the path, the slide towards it, its
  // base tile as the hero and as the guard, and the step of its walk.
  static std::int32_t titleherox, titleheroy, titleheroanimx, titleheroanimy;
  static std::int32_t titleheroframe, titleguardframe;
  static std::int32_t titleherostate, titleherostatedelay;
  // Which figure walks the plain path and which its mirror image; whether the
  // figure shown is the guard; the guard's colour cycle.
  static bool titleplayeronleftguardonright, titleshowguard;
  static std::int32_t titleguardjumpframe;

  // Game state 3 by text mode: the world map, a text box with its menu, or the
  // play view; any other mode draws nothing.
  static void gamerender();
  // The open pop-up window sliding in or out.
  static void showpopups();

  static void initstars();
  static void drawstarfield();
  // count + 1 shapes of a row of hills standing on y + height, scrolling right at
  // speed pixels a second, everything below filled. Style 0 peaks, above 0 slopes
  // falling right, below 0 slopes rising right. A count of 0 draws nothing.
  static void drawbackdrop(std::int32_t count, std::int32_t y, std::int32_t height, std::int32_t col,
                           std::int32_t speed, std::int32_t style);
  static void drawhelicopter(std::int32_t x, std::int32_t y, double scale);
  // The stars, the three rows of hills at rest and the helicopter bobbing.
  static void standardbacking();

  static void titlerender();
  // Everything the ending has shown up to its current step.
  static void endingrender();
  static void fallfromtowerrender();

  static void showyouescaped(std::int32_t y);
  static void showyouleftthetowerwith(std::int32_t y);
  static void showgemcount(std::int32_t n, std::int32_t y);
  static void showcongratulationsyouhavereachedrank(std::int32_t y);
  // The rank's row of numbered boxes with the reached one lit.
  static void showranknumber(std::int32_t n, std::int32_t y);
  static void showrankname(std::int32_t y);

 private:
  static void playview();
  static void statusline();
  static void advancetitlefigure();
  static void drawtitlefigure();
  // The end-of-level animation over the title, the ending and the fall, which
  // have no map: closing round the screen's middle, or opening again.
  static void closingfade();
  // The three rows of hills, below their resting place by the given pixels,
  // scrolling or standing still; the helicopter's height as it bobs.
  static void drawhills(double below, bool moving);
  static std::int32_t helicopterbob();
};
