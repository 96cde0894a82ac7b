#pragma once
// A named list of candidate cells from which the rules pick where stairs, items and
// gems go. Each entry is a cell with a contents text and a weight that is kept but
// never consulted. The list grows past its first 50 entries when a floor adds more.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace gamecontrol::misc {

struct Placementclass {
  struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };

  std::string name;
  vantor::Growable<Point> list;
  vantor::Growable<std::string> contents;
  vantor::Growable<std::int32_t> odds;
  std::int32_t length = 0;
  // The entry the last pick chose; -1 after a pick on an empty list.
  std::int32_t selection = 0;

  explicit Placementclass(std::string listname);

  void add(std::int32_t x, std::int32_t y, const std::string& what, std::int32_t weight);
  std::int32_t getodds(std::int32_t i) const;
  // Entry i's cell, truncated toward zero.
  std::int32_t x(std::int32_t i) const;
  std::int32_t y(std::int32_t i) const;
  // One draw from the floor generator for a list that holds entries, none otherwise.
  std::int32_t pick();
  // Removes the selected entry; a selection outside the list changes nothing.
  void remove();
  void shift(std::int32_t i, std::int32_t dx, std::int32_t dy);
  // Entries stay in the arrays; only the first length count.
  void clear();
  bool operator==(const Placementclass&) const = default;
};

}  // namespace gamecontrol::misc
