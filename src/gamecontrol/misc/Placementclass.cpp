/*
 * Keeps each entry in three parallel arrays under one index, with length marking how many count.
 * Entries come in through add; pick then leaves a random index in selection, and remove acts on
 * that index.
 */
#include "gamecontrol/misc/Placementclass.h"

#include <cmath>

#include "corvane/Rand.h"

namespace gamecontrol::misc {

namespace {
constexpr int INITIALENTRIES = 50;
}

Placementclass::Placementclass(std::string listname) : name(std::move(listname)) {
  for (int i = 0; i < INITIALENTRIES; ++i) {
    list.push(Point{});
    contents.push("");
    odds.push(0);
  }
}

void Placementclass::add(std::int32_t px, std::int32_t py, const std::string& what, std::int32_t weight) {
  list.set(length, Point{static_cast<double>(px), static_cast<double>(py)});
  contents.set(length, what);
  odds.set(length, weight);
  ++length;
}

std::int32_t Placementclass::getodds(std::int32_t i) const { return odds[i]; }

std::int32_t Placementclass::x(std::int32_t i) const { return vantor::toint(list[i].x); }
std::int32_t Placementclass::y(std::int32_t i) const { return vantor::toint(list[i].y); }

std::int32_t Placementclass::pick() {
  selection = length > 0 ? corvane::Rand::pbelow(length) : -1;
  return selection;
}

void Placementclass::remove() {
  if (selection < 0 || selection >= length) return;
  // Closes the gap in order: with length 4 and selection 1, entries 2 and 3 move to 1 and 2.
  // selection stays, so another remove without a new pick takes the entry that moved in.
  for (std::int32_t i = selection; i < length - 1; ++i) {
    list.set(i, list[i + 1]);
    contents.set(i, contents[i + 1]);
    odds.set(i, odds[i + 1]);
  }
  --length;
}

void Placementclass::shift(std::int32_t i, std::int32_t dx, std::int32_t dy) {
  Point& p = list.ref(i);
  p.x += dx;
  p.y += dy;
}

void Placementclass::clear() { length = 0; }

}  // namespace gamecontrol::misc
