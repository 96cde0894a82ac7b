#pragma once
// One room of a tower floor: the cells of its template, the connection points a
// corridor may leave through, and the rooms it is joined to. The generator keeps a
// pool of these and reuses them for every floor.

#include <cstdint>
#include <string>

#include "corvane/Help.h"
#include "gamecontrol/misc/Roomconnection.h"
#include "vantor/Lang.h"

namespace gamecontrol {

struct Roomclass {
  // Map cell of the top-left corner.
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;
  // Scratch: the read cursor of fillcontents, the direction makeconnectionlist just
  // found, the code blockat just read.
  std::int32_t temp = 0;
  // Joined, directly or through other rooms, to room 0.
  bool grounded = false;
  // 1 for rippled rooms, 3 for exits, 2 otherwise; the corridor builder reads it.
  std::int32_t doorodds = 0;
  std::string category;
  // The template's index within its category.
  std::int32_t roomnumber = 0;
  vantor::Growable<std::int32_t> roomarray;
  // The side the current corridor leaves through.
  std::int32_t facing = 0;
  // Cell (cx, cy) at cx + vmult[cy], packed by the room's own width.
  vantor::Growable<std::int32_t> contents, odds, vmult;
  vantor::Growable<misc::Roomconnection> connections;
  std::int32_t numconnections = 0;
  // Indices into Generator::rooms.
  vantor::Growable<std::int32_t> connectedrooms;
  std::int32_t numconnectedrooms = 0;

  Roomclass();

  void changemapsize(std::int32_t w, std::int32_t h);
  void clear();
  // Template index of the category at map cell (px, py); a template the library
  // lacks gives an empty room.
  void load(std::int32_t px, std::int32_t py, const std::string& name, std::int32_t index);
  // A room without a template: every cell reads 0.
  void setrect(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h);
  bool contains(std::int32_t mx, std::int32_t my) const;
  // The tile kind the room puts on map cell (mx, my). Spawn cells queue their thing
  // and placement cells add their point, once per call.
  std::int32_t blockat(std::int32_t mx, std::int32_t my);
  // 0 outside the room.
  std::int32_t at(std::int32_t cx, std::int32_t cy) const;
  // Writes outside the room are ignored.
  void pset(std::int32_t cx, std::int32_t cy, std::int32_t code);
  void psetodds(std::int32_t cx, std::int32_t cy, std::int32_t value);
  void fillcontents();
  // Every code-7 cell in reading order, facing the outside it borders.
  void makeconnectionlist();
  // A random point facing the direction, or without one a point facing nowhere or
  // not yet in use; -1, without a draw, when none qualifies.
  std::int32_t getconnection(std::int32_t direction = corvane::Help::NODIRECTION);
  // Joins this room (index me) and room other both ways, carrying the grounding.
  void connectto(std::int32_t me, std::int32_t other);
  void groundroom();
  bool isconnectedtoroom(std::int32_t index) const;

  bool operator==(const Roomclass&) const = default;

 private:
  bool inside(std::int32_t cx, std::int32_t cy) const;
  std::int32_t outsidefacing(std::int32_t cx, std::int32_t cy) const;
};

}  // namespace gamecontrol
