#pragma once
// What the room library must hold, template by template, written the way the
// design tables state it. Picture characters stand for cell codes throughout.

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/Roomview.h"

namespace roomcheck {

// One template's row. Fields left empty (or -1) are not stated for its category.
struct Row {
  std::string_view room;    // "<category> <index>"
  int width;
  int height;
  std::string_view counts;  // "<picture> <n> ...": every code the template holds, and how often
  std::string_view cells = {};        // cells at fixed places: "<picture>(x,y)", ranges "(x0-x1,y0-y1)"
  std::string_view connections = {};  // connection points by facing and place along the side,
                                      // "U4 D4 L4 R4"; one inside the rectangle adds "@<row>"
  std::string_view openings = {};     // open border cells per side: "top bottom left right"
  int dooropenings = -1;
  int lockedopenings = -1;
  int fewestdoors = -1;   // doors on the best path from an opening to the stairs point
  int fewestlocked = -1;  // locked doors on that path
  std::string_view edges = {};  // open columns of the top and bottom rows, open rows of the
                                // outer columns: "top|bottom|left|right", "-" for none
  int part = -1;  // kingpin: cells behind the locked door; exit: cells before the door
};

// A template built by rule: a rectangle walled on its border with floor inside, then
// the layout's cells, in order, each overriding what lay there.
struct Layout {
  std::string_view room;
  int width;
  int height;
  bool cornerpoints;  // the eight connection points one cell in from each corner
  std::string_view frame;
  std::string_view layout;
};

extern const std::span<const Row> ROWS;
const Row* findrow(std::string_view room);
extern const std::span<const Layout> LAYOUTS;

// Readers of the row notation.
std::pair<std::string, int> parseroom(std::string_view room);
std::map<int, int> parsecounts(std::string_view text);                  // code -> cells
std::vector<std::pair<int, Cell>> parsecells(std::string_view text);    // (code, cell), ranges spread out
std::vector<std::string> parsewords(std::string_view text);
std::vector<int> parsenumbers(std::string_view text);
std::vector<int> parseranges(std::string_view text);  // "0-2,4-8" -> 0 1 2 4 5 6 7 8; "-" -> none

}  // namespace roomcheck
