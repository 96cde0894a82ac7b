// Putting room templates on the map: by position keyword, near a point, anywhere
// within a bounds rectangle, or exactly at a cell.

#include <array>
#include <unordered_map>

#include "config/Roomcache.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"

namespace gamecontrol {

using corvane::Rand;
using corvane::World;

namespace {

// How a keyword sets one coordinate or extent from the map's size n (its width or
// height) and, for TOEDGE, the start s already chosen on that axis.
enum class Rule { ZERO, SIXTH, QUARTER, THIRD, HALF, LAST, FULL, RANDOM, TOEDGE, LEFTBAND, CENTREBAND };

std::int32_t apply(Rule rule, std::int32_t n, std::int32_t s = 0) {
  switch (rule) {
    case Rule::ZERO:
      return 0;
    case Rule::SIXTH:
      return n / 6;
    case Rule::QUARTER:
      return n / 4;
    case Rule::THIRD:
      return n / 3;
    case Rule::HALF:
      return n / 2;
    case Rule::LAST:
      return n - 1;
    case Rule::FULL:
      return n;
    case Rule::RANDOM:
      return Rand::pint(0, n - 1);
    case Rule::TOEDGE:
      return n - s;
    // The left and centre bands are two thirds of the width, like the right bands,
    // so that every band ends inside the map: the left one where the right ones
    // start their last third, the centre one as far from the right edge as it
    // starts from the left.
    case Rule::LEFTBAND:
      return n - n / 3;
    case Rule::CENTREBAND:
      return n - 2 * (n / 6);
  }
  return 0;
}

struct Bounds {
  Rule x, y, w, h;
};
struct Position {
  Rule x, y;
};

// The nine two-word places: each pair of words either way round, in full or by
// initials ("topleft", "tl", "lefttop", "lt").
constexpr std::array<const char*, 3> ROWWORDS = {"top", "middle", "bottom"};
constexpr std::array<const char*, 3> COLUMNWORDS = {"left", "center", "right"};

template <class Entry, class Make>
void addgrid(std::unordered_map<std::string, Entry>& table, Make make) {
  for (std::size_t r = 0; r < ROWWORDS.size(); ++r)
    for (std::size_t c = 0; c < COLUMNWORDS.size(); ++c) {
      const std::string row = ROWWORDS[r], column = COLUMNWORDS[c];
      const Entry entry = make(r, c);
      for (const std::string& word :
           {row + column, row.substr(0, 1) + column.substr(0, 1), column + row, column.substr(0, 1) + row.substr(0, 1)})
        table[word] = entry;
    }
}

const std::unordered_map<std::string, Bounds>& boundstable() {
  static const auto table = [] {
    std::unordered_map<std::string, Bounds> t = {
        {"anywhere", {Rule::ZERO, Rule::ZERO, Rule::FULL, Rule::FULL}},
        {"top", {Rule::ZERO, Rule::ZERO, Rule::FULL, Rule::HALF}},
        {"middle", {Rule::ZERO, Rule::QUARTER, Rule::FULL, Rule::HALF}},
        {"bottom", {Rule::ZERO, Rule::HALF, Rule::FULL, Rule::HALF}},
        {"left", {Rule::ZERO, Rule::ZERO, Rule::LEFTBAND, Rule::FULL}},
        {"center", {Rule::SIXTH, Rule::ZERO, Rule::CENTREBAND, Rule::FULL}},
        {"right", {Rule::HALF, Rule::ZERO, Rule::TOEDGE, Rule::FULL}},
    };
    const Rule rowstart[] = {Rule::ZERO, Rule::QUARTER, Rule::HALF};
    const Rule columnstart[] = {Rule::ZERO, Rule::SIXTH, Rule::THIRD};
    const Rule columnwidth[] = {Rule::LEFTBAND, Rule::CENTREBAND, Rule::TOEDGE};
    addgrid(t, [&](std::size_t r, std::size_t c) {
      return Bounds{columnstart[c], rowstart[r], columnwidth[c], Rule::HALF};
    });
    return t;
  }();
  return table;
}

const std::unordered_map<std::string, Position>& positiontable() {
  static const auto table = [] {
    std::unordered_map<std::string, Position> t = {
        {"anywhere", {Rule::ZERO, Rule::ZERO}}, {"top", {Rule::RANDOM, Rule::ZERO}},
        {"bottom", {Rule::RANDOM, Rule::LAST}}, {"middle", {Rule::RANDOM, Rule::HALF}},
        {"left", {Rule::ZERO, Rule::RANDOM}},   {"right", {Rule::LAST, Rule::RANDOM}},
        {"center", {Rule::HALF, Rule::RANDOM}},
    };
    const Rule place[] = {Rule::ZERO, Rule::HALF, Rule::LAST};
    addgrid(t, [&](std::size_t r, std::size_t c) { return Position{place[c], place[r]}; });
    return t;
  }();
  return table;
}

Roomclass& nextroom() {
  auto& rooms = Generator::rooms;
  if (Generator::numrooms >= static_cast<std::int32_t>(rooms.size())) rooms.resize(Generator::numrooms + 1);
  return rooms[static_cast<std::size_t>(Generator::numrooms)];
}

// Template tr of the category becomes the next room, drawn at once.
void takeroom(std::int32_t x, std::int32_t y, const std::string& category) {
  nextroom().load(x, y, category, Generator::tr);
  ++Generator::numrooms;
  Generator::placeactualroom();
}

// Draws a template and a position for it until one fits with a free cell all
// round, or rejects the attempt after PLACEMENTTRIES candidates. The first
// candidate, at (-1, -1), never fits.
template <class Drawposition>
void placecandidate(const std::string& category, Drawposition position) {
  using G = Generator;
  G::tx1 = G::ty1 = -1;
  G::attempts = G::PLACEMENTTRIES;
  const std::int32_t templates = config::Roomcache::numrooms(category);
  while (!G::checkfreespace(G::tx1, G::ty1, G::tx2, G::ty2, 1)) {
    if (G::attempts <= 0) {
      G::rejectmap = true;
      return;
    }
    G::tr = Rand::pint(0, templates - 1);
    G::tx2 = config::Roomcache::width(category, G::tr);
    G::ty2 = config::Roomcache::height(category, G::tr);
    position();
    --G::attempts;
  }
  takeroom(G::tx1, G::ty1, category);
}

}  // namespace

void Generator::addroom(std::int32_t x, std::int32_t y, const std::string& category, std::int32_t index) {
  nextroom().load(x, y, category, index);
  ++numrooms;
}

void Generator::addroom_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  nextroom().setrect(x, y, w, h);
  ++numrooms;
}

void Generator::setbounds(const std::string& keyword) {
  const auto& table = boundstable();
  auto found = table.find(keyword);
  if (found == table.end()) return;
  const Bounds& b = found->second;
  boundx = apply(b.x, World::mapwidth);
  boundy = apply(b.y, World::mapheight);
  boundw = apply(b.w, World::mapwidth, boundx);
  boundh = apply(b.h, World::mapheight, boundy);
}

void Generator::setposition(const std::string& keyword) {
  const auto& table = positiontable();
  auto found = table.find(keyword);
  if (found == table.end()) return;
  boundx = apply(found->second.x, World::mapwidth);
  boundy = apply(found->second.y, World::mapheight);
}

void Generator::roughplace(const std::string& category, const std::string& position, std::int32_t n) {
  setposition(position);
  place(category, boundx, boundy, n);
}

void Generator::place(const std::string& category, std::int32_t x, std::int32_t y, std::int32_t n) {
  if (rejectmap) return;
  setbounds("anywhere");
  placecandidate(category, [=] {
    tx1 = x + Rand::pint(0, 2 * n) - n;
    ty1 = y + Rand::pint(0, 2 * n) - n;
  });
}

void Generator::randomroom(const std::string& category, const std::string& bounds) {
  if (rejectmap) return;
  setbounds(bounds);
  placecandidate(category, [] {
    tx1 = boundx + Rand::pint(0, boundw - tx2 - 1);
    ty1 = boundy + Rand::pint(0, boundh - ty2 - 1);
  });
}

void Generator::exactplace(const std::string& category, std::int32_t x, std::int32_t y) {
  if (rejectmap) return;
  tr = Rand::pint(0, config::Roomcache::numrooms(category) - 1);
  takeroom(x, y, category);
}

}  // namespace gamecontrol
