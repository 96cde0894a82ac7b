#pragma once
// One dialogue balloon: a name line and text lines, where it stands and how big it
// is, and its life from growing open through typing its text out to shrinking away.
// The game's drawing reads the fields directly.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace corvane::util {

struct Textboxclass {
  // With showname, entry 0 is the name and the text lines follow it.
  vantor::Growable<std::string> line;
  // Pixels on the logical screen.
  std::int32_t xp = 0, yp = 0;
  // The widest line in the current font, as of the last resize.
  std::int32_t linewidth = 0;
  std::int32_t width = 0, height = 0;
  // Lines in use, the name line included.
  std::int32_t numlines = 0;
  bool active = false;
  bool showname = true;
  // Line tbline shows its first tbcursor characters, the lines before it whole and
  // the lines after it not at all.
  std::int32_t tbcursor = 0;
  std::int32_t tbline = 1;
  // One of Textbox's STATE_ values.
  std::int32_t textboxstate = 0;
  // The colour style, 0 to 3 in the game; the drawing turns it into colours.
  std::int32_t col = 0;
  // How far the box is open: 0 shut, 1 open, above 1 while it overshoots appearing.
  double lerp = 0;
  // The name of the box's appear timer.
  std::string lerptimer;

  Textboxclass();

  void firstcreate();
  // Ready for a new box; the colour style stays.
  void clear();
  void centerx();
  void centery();
  // Keeps the box 3 pixels inside the screen; one larger than the screen sticks out
  // on the left or the top.
  void adjust();
  // One frame of the box's life.
  void update();
  // Closing takes 6 frames from now, or 2 with removefast.
  void remove();
  void removefast();
  void resize();
  // Twelve lines do not fit: the twelfth empties the box, and the next line added
  // overwrites entry 0.
  void addline(const std::string& text);
  bool operator==(const Textboxclass&) const = default;
};

}  // namespace corvane::util
