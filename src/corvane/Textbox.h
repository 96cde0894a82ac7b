#pragma once
// The dialogue balloons of the scripts. Boxes are built one at a time: createtextbox
// opens the next one and makes it the box being built (m); addline, the placing
// operations and starttextbox then act on that box. updatetextboxes runs every box
// once per logic frame, and tbprint draws one line with its typing.
//
// The pool has 30 records, but only the first 20 are ever set up: a box asked for
// while 20 are counted goes to a spare record that stays inactive and is never
// drawn. Past the 30th request nothing has a record: operations on the box being
// built do nothing, and walks over the boxes stop at the pool's end.

#include <cstdint>
#include <string>
#include <vector>

#include "corvane/util/Textboxclass.h"

namespace corvane {

struct Textbox {
  static constexpr std::int32_t STATE_READY = 0;
  static constexpr std::int32_t STATE_BOXAPPEARING = 1;
  static constexpr std::int32_t STATE_TEXTAPPEARING = 2;
  static constexpr std::int32_t STATE_VISABLE = 3;
  static constexpr std::int32_t STATE_DISAPPEARING = 4;
  static constexpr std::int32_t STATE_DELETING = 5;

  // The parts of a colour style, for the drawing's colour lookup.
  static constexpr std::int32_t TEXTBORDER = 0;
  static constexpr std::int32_t TEXTBACKING = 1;
  static constexpr std::int32_t TEXTHIGHLIGHT = 2;

  static constexpr std::int32_t POOLSIZE = 30;
  static constexpr std::int32_t MAXBOXES = 20;
  // Lines are wrapped before they reach this width in pixels.
  static constexpr double WRAPWIDTH = 240;

  // The box being built.
  static std::int32_t m;
  // One past the highest box in use.
  static std::int32_t ntextbox;
  static std::vector<util::Textboxclass> tb;
  // The typed part of the line tbprint drew last.
  static std::string tempstring;
  // The word wrap's line in progress and its position in the text.
  static std::string stringbreak;
  static std::int32_t stringbreakcounter;
  // The colour style the scripts ask for; they pass it to createtextbox.
  static std::int32_t col;

  // A fresh pool of 30 inactive records, none in use.
  static void init();
  // An empty name gives a box without a name line; x = -1 centres the box on the name.
  static void createtextbox(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t colour);
  // Word-wraps the text into lines of the box: a line breaks after its last space,
  // and a word too wide for a line of its own is cut where it reaches the width.
  static void addline(const std::string& text);
  // Over the entity, or below it when it faces down, kept on the screen. A negative
  // index only keeps the box on the screen; an index past the entity pool does nothing.
  static void textboxposition(std::int32_t entity);
  static void starttextbox();
  static void textboxcenter();
  static void textboxcenterx();
  static void textboxcentery();
  // 0 when no box is being built.
  static std::int32_t textboxwidth();
  static void textboxmove(std::int32_t dx, std::int32_t dy);
  static void textboxmoveto(std::int32_t x);
  static void textboxadjust();
  // Closes every box below ntextbox, in use or not.
  static void textboxremove();
  static void textboxremovefast();
  // Closes every box below ntextbox but the one being built.
  static void textboxactive();
  static void textboxcleanup();
  static void updatetextboxes();
  // Line i of a box at (x, y + 12 i): whole before typing line k, its first n
  // characters at three quarters of the brightness on line k, nothing after it.
  // The colour is 0xRRGGBB, or red, green and blue when green and blue are given;
  // x = -1 centres the line on the screen.
  static void tbprint(std::int32_t i, std::int32_t k, std::int32_t n, std::int32_t x, std::int32_t y,
                      const std::string& text, std::int32_t colour, std::int32_t green = -1, std::int32_t blue = -1);

 private:
  // The box being built, or null when m is outside the pool.
  static util::Textboxclass* building();
  // How many boxes the walks visit: those below ntextbox that exist.
  static std::int32_t inuse();
};

}  // namespace corvane
