#pragma once
// Grid path finding with A*: four-way steps of cost 10 over a grid of free and
// blocked cells. Enemies search from their goal to their own cell, so the second
// path entry is the mover and the third is where it steps next. One search runs at
// a time and each overwrites the last one's lists, costs and path.
//
// The floor generator fills contents with its own blocked cells and, between
// searches, keeps a list of candidate cells in the same arrays: column of candidate
// i in fcost[i], row in gcost[i], for i below oln. A search overwrites that list.
//
// Step order and ties decide which of several equally short paths comes out, and
// floors are only reproducible if that never changes: the open list keeps the order
// in which cells were opened, the first of several lowest F wins, and neighbours are
// tried up, left, right, down.

#include <cstdint>

#include "vantor/Lang.h"

namespace corvane {

struct Astar {
  static constexpr std::int32_t STEPCOST = 10;

  static std::int32_t mapwidth, mapheight;
  // Cell (x, y) is x + vmult[y] in every per-cell array.
  static vantor::Growable<std::int32_t> vmult;
  // 1 blocked, 0 free.
  static vantor::Growable<std::int32_t> contents;
  // The first oln / cln entries, in opening / closing order.
  static vantor::Growable<std::int32_t> openlist, closedlist;
  static std::int32_t oln, cln;
  // Per cell; only the entries of cells opened by the last search mean anything.
  static vantor::Growable<std::int32_t> parentsquare, gcost, fcost;
  // Entry 0 is the search's start, entry 1 the target, then the parents from the
  // target back to the start, which ends the path again. 0 entries after a search
  // that found no path.
  static vantor::Growable<std::int32_t> pathx, pathy;
  static std::int32_t pathlength;
  // Working values: the best open position and its F while scanning, then the cell
  // being expanded and its column, then the path entry being built.
  static std::int32_t currentsquare, pathtemp;
  // Per cell: the number of the search that opened / closed it.
  static vantor::Growable<std::uint32_t> openedin, closedin;
  static std::uint32_t searchnumber;

  // The arrays at 10 000 cells and a grid of 100 x 100 offsets, size 0 x 0.
  static void init();
  // Nothing when the size is unchanged. Cells keep their values. Refused, with one
  // log line, for a negative size or more cells than a map layer holds.
  static void changemapsize(std::int32_t w, std::int32_t h);
  // The map's size and solid cells; closed doors stay free, since movers open them.
  static void setmapcollision();
  // Cells outside the grid are ignored.
  static void setcollidepoint(std::int32_t x, std::int32_t y);

  // Whether the last search put the cell on the closed or the open list. Each search
  // also marks membership per cell, so these cost one read instead of a scan of the
  // lists; they agree with the lists as long as only the searches write them.
  static bool onclosedlist(std::int32_t cell);
  static bool onopenlist(std::int32_t cell);
  static bool blockcheck(std::int32_t cell);
  static std::int32_t heuristic(std::int32_t cell, std::int32_t tx, std::int32_t ty);
  // Opens or improves one neighbour of currentsquare.
  static void checksquare(std::int32_t cell, std::int32_t cost, std::int32_t tx, std::int32_t ty);

  static void pathfind(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty);
  // From the cell in path entry 0. A start or target outside the grid finds no path.
  static void findpath(std::int32_t tx, std::int32_t ty);

  // The direction from path entry 1 to entry 2; NODIRECTION without a path or when
  // start and target are one cell.
  static std::int32_t getnextmove();
  static bool pathexists();

 protected:
  // H of a cell entered by a step in direction dir.
  using Estimate = std::int32_t (*)(std::int32_t cell, std::int32_t dir, std::int32_t tx, std::int32_t ty);

  static void search(std::int32_t tx, std::int32_t ty, Estimate estimate);
  static void opensquare(std::int32_t cell, std::int32_t dir, std::int32_t cost, std::int32_t tx, std::int32_t ty,
                         Estimate estimate);
  static std::int32_t column(std::int32_t cell);
  static std::int32_t row(std::int32_t cell);

 private:
  static void startsearch();
  static bool ingrid(std::int32_t x, std::int32_t y);
  static std::int32_t takecheapestopen();
  static void buildpath(std::int32_t tx, std::int32_t ty);
};

}  // namespace corvane
