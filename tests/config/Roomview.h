#pragma once
// A template of the room library seen as a grid, with the questions the library
// checks ask of it: what lies where, which cells join, which border cells open.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Roomcache.h"
#include "config/Roomlegend.h"

namespace roomcheck {

enum Code : int {
  KEYNPC = 2, CONNECTION = 7, KEY = 12, SWORD = 14, BACKGROUND = 32, GEM = 36, LOCKEDDOOR = 38, FLOOR = 46,
  COLLECTABLE = 63, BOMB = 78, DOOR = 79, WALL = 177, STAIRS = 240,
};

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
  auto operator<=>(const Cell&) const = default;
};

// The direction a connection point takes, in the order the floor generator tests.
enum class Facing { LEFT, UP, RIGHT, DOWN, NODIRECTION };

class Roomview {
 public:
  Roomview(std::string category, int index) : category(std::move(category)), index(index) {
    auto array = config::Roomcache::getroomstring(this->category, index);
    w = array.get(0) - 48;
    h = array.get(1) - 48;
    for (int i = 2; i < array.length(); i += 2) cells.push_back(array.get(i));
  }

  std::string category;
  int index;
  int w = 0;
  int h = 0;
  std::vector<int> cells;

  std::string name() const { return "\"" + category + "\" " + std::to_string(index); }
  bool inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < w && c.y < h; }
  bool onborder(Cell c) const { return c.x == 0 || c.y == 0 || c.x == w - 1 || c.y == h - 1; }
  bool corner(Cell c) const { return (c.x == 0 || c.x == w - 1) && (c.y == 0 || c.y == h - 1); }
  // -1 off the template.
  int at(Cell c) const { return inside(c) ? cells[static_cast<std::size_t>(c.y * w + c.x)] : -1; }
  int at(int x, int y) const { return at(Cell{x, y}); }
  static bool open(int code) { return code >= 0 && code != WALL && code != CONNECTION && code != BACKGROUND; }
  bool open(Cell c) const { return open(at(c)); }

  int count(int code) const {
    int n = 0;
    for (int cell : cells) n += cell == code;
    return n;
  }
  std::vector<Cell> find(int code) const {
    std::vector<Cell> found;
    for (Cell c : all())
      if (at(c) == code) found.push_back(c);
    return found;
  }
  std::vector<Cell> all() const {
    std::vector<Cell> list;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) list.push_back({x, y});
    return list;
  }
  std::vector<Cell> border() const {
    std::vector<Cell> list;
    for (Cell c : all())
      if (onborder(c)) list.push_back(c);
    return list;
  }
  static std::array<Cell, 4> neighbours(Cell c) {
    return {Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}, Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}};
  }

  std::string picture() const {
    std::string text;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) text += config::roompicture(at(x, y)).value_or('#');
      text += '\n';
    }
    return text;
  }

  Facing facing(Cell c) const {
    if (c.x == 0) return Facing::LEFT;
    if (c.y == 0) return Facing::UP;
    if (c.x == w - 1) return Facing::RIGHT;
    if (c.y == h - 1) return Facing::DOWN;
    const Facing order[] = {Facing::UP, Facing::DOWN, Facing::LEFT, Facing::RIGHT};
    auto around = neighbours(c);
    for (int i = 0; i < 4; ++i)
      if (at(around[static_cast<std::size_t>(i)]) == BACKGROUND) return order[i];
    return Facing::NODIRECTION;
  }
  // The neighbour opposite the facing: where a corridor's doorway leads in.
  static Cell inward(Cell c, Facing f) {
    switch (f) {
      case Facing::LEFT: return {c.x + 1, c.y};
      case Facing::UP: return {c.x, c.y + 1};
      case Facing::RIGHT: return {c.x - 1, c.y};
      default: return {c.x, c.y - 1};
    }
  }

  // Open border cells, counted per side (top, bottom, left, right); a corner counts twice.
  std::array<int, 4> openingsperside() const {
    std::array<int, 4> sides{};
    for (Cell c : border()) {
      if (!open(c)) continue;
      sides[0] += c.y == 0;
      sides[1] += c.y == h - 1;
      sides[2] += c.x == 0;
      sides[3] += c.x == w - 1;
    }
    return sides;
  }
  std::vector<Cell> openings() const {
    std::vector<Cell> list;
    for (Cell c : border())
      if (open(c)) list.push_back(c);
    return list;
  }

  // Cells reached from the seeds through cells that pass; the seeds must pass too.
  std::vector<bool> reach(const std::vector<Cell>& seeds, const std::function<bool(Cell)>& passes) const {
    std::vector<bool> seen(cells.size());
    std::deque<Cell> queue;
    auto visit = [&](Cell c) {
      if (!inside(c) || !passes(c) || seen[slot(c)]) return;
      seen[slot(c)] = true;
      queue.push_back(c);
    };
    for (Cell c : seeds) visit(c);
    while (!queue.empty()) {
      Cell c = queue.front();
      queue.pop_front();
      for (Cell n : neighbours(c)) visit(n);
    }
    return seen;
  }
  std::vector<bool> reachopen(const std::vector<Cell>& seeds) const {
    return reach(seeds, [&](Cell c) { return open(c); });
  }
  bool reached(const std::vector<bool>& seen, Cell c) const { return inside(c) && seen[slot(c)]; }

  // The fewest cells of one code on a path over open cells from any seed to the target,
  // seeds included; -1 when no path exists.
  int fewest(const std::vector<Cell>& seeds, Cell target, int costly, const std::function<bool(Cell)>& passes) const {
    std::vector<int> best(cells.size(), -1);
    std::deque<Cell> queue;
    auto relax = [&](Cell c, int cost, bool front) {
      if (!inside(c) || !passes(c)) return;
      cost += at(c) == costly;
      if (best[slot(c)] >= 0 && best[slot(c)] <= cost) return;
      best[slot(c)] = cost;
      front ? queue.push_front(c) : queue.push_back(c);
    };
    for (Cell c : seeds) relax(c, 0, false);
    while (!queue.empty()) {
      Cell c = queue.front();
      queue.pop_front();
      for (Cell n : neighbours(c)) relax(n, best[slot(c)], at(n) != costly);
    }
    return inside(target) ? best[slot(target)] : -1;
  }

  // A door standing in a straight wall: wall on two opposite sides, and on the other
  // two an open cell or, off the template, the floor it opens onto.
  bool instraightwall(Cell c) const {
    auto isopen = [&](Cell n) { return !inside(n) || open(n); };
    auto [up, down, left, right] = neighbours(c);
    return (at(up) == WALL && at(down) == WALL && isopen(left) && isopen(right)) ||
           (at(left) == WALL && at(right) == WALL && isopen(up) && isopen(down));
  }

 private:
  std::size_t slot(Cell c) const { return static_cast<std::size_t>(c.y * w + c.x); }
};

}  // namespace roomcheck
