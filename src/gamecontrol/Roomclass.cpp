/*
 * Turns a room template into cell codes, odds and connection points, and keeps the graph of joined
 * rooms. load goes in a fixed order: place and size first, then the cells, then the scan for
 * connection points, as each step reads what the one before it stored. Joining and grounding work
 * across rooms: connectto and groundroom look up their partners by index in Generator::rooms and
 * call each other's methods there. getconnection collects its candidates in a list that belongs to
 * Generator and is shared by the whole pool, so its content lasts only until the next call.
 */
#include "gamecontrol/Roomclass.h"

#include <cmath>

#include "config/Roomcache.h"
#include "corvane/Rand.h"
#include "gamecontrol/Generator.h"

namespace gamecontrol {

using corvane::Help;

namespace {

// Room for the largest template (19 x 14) and the most connection points (12).
constexpr int CELLS = 20 * 20;
constexpr int CONNECTIONS = 30;

// The template's empty outside cell.
constexpr std::int32_t OUTSIDECODE = 32;
constexpr std::int32_t CONNECTIONCODE = 7;

// An index that names no room of the generator joins nothing.
Roomclass* generatorroom(std::int32_t index) {
  auto& rooms = Generator::rooms;
  return index >= 0 && index < static_cast<std::int32_t>(rooms.size()) ? &rooms[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

}  // namespace

Roomclass::Roomclass() {
  for (int i = 0; i < CELLS; ++i) {
    contents.push(0);
    odds.push(0);
  }
  // One count sizes three lists: the row offsets in vmult, the connection points and the joined
  // rooms.
  for (int i = 0; i < CONNECTIONS; ++i) {
    vmult.push(0);
    connections.push(misc::Roomconnection{});
    connectedrooms.push(0);
  }
}

void Roomclass::changemapsize(std::int32_t w, std::int32_t h) {
  width = w;
  height = h;
  // With a width of 19, row 3 starts at 57. Slots from h on keep old offsets, which the bounds
  // check in inside keeps from being read.
  for (std::int32_t i = 0; i < h; ++i) vmult.set(i, w * i);
}

// Zeroing the counts is enough to empty both lists, since their loops stop at the count. Place,
// size, category and odds stay as they were.
void Roomclass::clear() {
  for (auto& cell : contents) cell = 0;
  numconnections = 0;
  numconnectedrooms = 0;
  grounded = false;
}

void Roomclass::load(std::int32_t px, std::int32_t py, const std::string& name, std::int32_t index) {
  setrect(px, py, config::Roomcache::width(name, index), config::Roomcache::height(name, index));
  category = name;
  roomnumber = index;
  numconnectedrooms = 0;
  grounded = false;
  // The ripple test comes first, so a name that passes both tests gets 1.
  doorodds = Help::isinstring(name, "ripple") ? 1 : Help::isinstring(name, "exit") ? 3 : 2;
  fillcontents();
  makeconnectionlist();
}

void Roomclass::setrect(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h) {
  x = px;
  y = py;
  changemapsize(w, h);
}

// The far edges are exclusive: x = 10 with width 4 covers map columns 10 to 13.
bool Roomclass::contains(std::int32_t mx, std::int32_t my) const {
  return mx >= x && mx < x + width && my >= y && my < y + height;
}

bool Roomclass::inside(std::int32_t cx, std::int32_t cy) const {
  return cx >= 0 && cy >= 0 && cx < width && cy < height;
}

std::int32_t Roomclass::at(std::int32_t cx, std::int32_t cy) const {
  return inside(cx, cy) ? contents[cx + vmult[cy]] : 0;
}

void Roomclass::pset(std::int32_t cx, std::int32_t cy, std::int32_t code) {
  if (inside(cx, cy)) contents.set(cx + vmult[cy], code);
}

void Roomclass::psetodds(std::int32_t cx, std::int32_t cy, std::int32_t value) {
  if (inside(cx, cy)) odds.set(cx + vmult[cy], value);
}

void Roomclass::fillcontents() {
  roomarray = config::Roomcache::getroomstring(category, roomnumber);
  // The first two entries are skipped; after them each cell has a pair, code then odds, row by
  // row. In a template 19 wide, cell (3, 1) is number 22, so its code is at 2 + 2 x 22 = 46 and
  // its odds at 47.
  temp = 2;
  for (std::int32_t cy = 0; cy < height; ++cy) {
    for (std::int32_t cx = 0; cx < width; ++cx) {
      pset(cx, cy, roomarray[temp]);
      psetodds(cx, cy, roomarray[temp + 1]);
      temp += 2;
    }
  }
}

// An inner point opens towards a neighbouring outside cell, tested above, below,
// left, then right.
std::int32_t Roomclass::outsidefacing(std::int32_t cx, std::int32_t cy) const {
  struct Step {
    std::int32_t dx, dy, dir;
  };
  // makeconnectionlist asks only for cells off all four edges, so the four neighbours lie within
  // the room.
  static constexpr Step STEPS[] = {{0, -1, Help::UP}, {0, 1, Help::DOWN}, {-1, 0, Help::LEFT}, {1, 0, Help::RIGHT}};
  for (const Step& step : STEPS)
    if (at(cx + step.dx, cy + step.dy) == OUTSIDECODE) return step.dir;
  return Help::NODIRECTION;
}

void Roomclass::makeconnectionlist() {
  numconnections = 0;
  for (std::int32_t cy = 0; cy < height; ++cy) {
    for (std::int32_t cx = 0; cx < width; ++cx) {
      if (at(cx, cy) != CONNECTIONCODE) continue;
      // The edges decide before the neighbours, so corners take the first edge that holds.
      if (cx == 0)
        temp = Help::LEFT;
      else if (cy == 0)
        temp = Help::UP;
      else if (cx == width - 1)
        temp = Help::RIGHT;
      else if (cy == height - 1)
        temp = Help::DOWN;
      else
        temp = outsidefacing(cx, cy);
      connections.ref(numconnections).set(cx, cy, temp);
      ++numconnections;
    }
  }
}

// The result indexes connections, not the candidate list: if points 0 and 2 face the wanted side,
// a draw of 1 returns 2. With a direction given, a point already in use still qualifies.
std::int32_t Roomclass::getconnection(std::int32_t direction) {
  Generator::numconnectionsort = 0;
  for (std::int32_t i = 0; i < numconnections; ++i) {
    const misc::Roomconnection point = connections[i];
    if (point.dir == direction || (direction == Help::NODIRECTION && !point.inuse))
      Generator::connectionsort.set(Generator::numconnectionsort++, i);
  }
  if (Generator::numconnectionsort == 0) return -1;
  std::int32_t k = corvane::Rand::pbelow(Generator::numconnectionsort);
  std::int32_t chosen = Generator::connectionsort[k];
  connections.ref(chosen).inuse = true;
  return chosen;
}

void Roomclass::connectto(std::int32_t me, std::int32_t other) {
  Roomclass* room = generatorroom(other);
  if (room == nullptr) return;
  bool found = false;
  for (std::int32_t i = 0; i < numconnectedrooms; ++i) {
    if (connectedrooms[i] != other) continue;
    found = true;
    if (grounded) room->groundroom();
  }
  if (found) return;
  // The link is stored before the call below because the other room calls back here; without it
  // the two would call each other without end.
  connectedrooms.set(numconnectedrooms++, other);
  // The other side lists this room, finds the link back and passes its own grounding.
  room->connectto(other, me);
  if (grounded) room->groundroom();
}

// Stops at a grounded room, so a ring of rooms ends the flood.
void Roomclass::groundroom() {
  if (grounded) return;
  // Marked before the neighbours are visited, since each of them lists this room too and would
  // call straight back.
  grounded = true;
  for (std::int32_t i = 0; i < numconnectedrooms; ++i)
    if (Roomclass* room = generatorroom(connectedrooms[i])) room->groundroom();
}

// Tests direct joins only; a room reached through a third one gives false.
bool Roomclass::isconnectedtoroom(std::int32_t index) const {
  for (std::int32_t i = 0; i < numconnectedrooms; ++i)
    if (connectedrooms[i] == index) return true;
  return false;
}

}  // namespace gamecontrol
