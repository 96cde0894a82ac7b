#pragma once
// The floor generator: blueprints, placing and connecting room templates, walls
// and the things to place. For now its working point, the treasure pile count, the
// distance measure the entities use, the room records with their scratch list of
// connection points, and the spawn queue the rooms fill as they are drawn; the
// building itself comes with floor generation.

#include <cstdint>
#include <string>
#include <vector>

#include "config/Numlist.h"
#include "gamecontrol/Roomclass.h"
#include "vantor/Lang.h"

namespace gamecontrol {

struct Generator {
  // The working point, left by getrandompoint_awayfromedge among others.
  static std::int32_t tx, ty;
  // Piles the floor's treasure is split into.
  static std::int32_t treasuredrops;
  // The rooms of the floor, numbered in placement order.
  static std::vector<Roomclass> rooms;
  // Candidate connection points of the last Roomclass::getconnection.
  static vantor::Growable<std::int32_t> connectionsort;
  static std::int32_t numconnectionsort;
  // The spawn queue: entity kind, name and cell of each thing the drawn rooms hold,
  // in drawing order.
  static config::Numlist thingstoplace, thingstoplace_type;
  static vantor::Growable<std::int32_t> xplace, yplace;

  // Manhattan distance of two cells.
  static std::int32_t closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Filled by floor generation: builds one floor ("indoors") or outside screen into
  // the tile map, filling the placement lists "stairs" and "collectable".
  static void generate(const std::string& style, bool flag = false);
  // Filled by floor generation: the random-placement candidates into the path
  // finder's open list.
  static void setup_randomplacementlist();
  // Filled by floor generation: a point at least 2 cells from every edge into tx, ty.
  static void getrandompoint_awayfromedge();
  // Queues a thing to create at the map cell once the floor is laid out.
  static void placelater(std::int32_t x, std::int32_t y, const std::string& kind, const std::string& name);
};

}  // namespace gamecontrol
