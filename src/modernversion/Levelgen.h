#pragma once
// The floor builder: turns the run director's floor design into a playable floor,
// builds the outside screens, and the small map edits of the acceptance test.
// Every random choice draws from the floor's seeded Rand.

#include <cstdint>
#include <string>

namespace modernversion {

struct Levelgen {
  // One attempt at building the floor of AIDirector's design: the map from one of
  // its blueprints, then entrance, player, gems, keys, enemies, stairs, the doors
  // (the exit side away from the entrance locked when the design says so), items,
  // fog and light.
  static void createroom();
  // Fire in the rectangle: every inner cell, each border cell on a draw below 0.5;
  // cells off the map take no draw.
  static void firebox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  // Filled by run control: the current outside screen.
  static void outsidegen();
  // The sum of the text's byte values.
  static std::int32_t stringseed(const std::string& text);
  // Up to n real doors, drawn at random, become floor with a portable-door item.
  static void swaprealdoorforfakedoor(std::int32_t n);
  // Tiles only; key entities do not count.
  static std::int32_t countlockeddoors();
  static std::int32_t countkeys();
  // Up to n key tiles, drawn at random, become floor with a gem.
  static void swapkeysforgems(std::int32_t n);
  // A shopkeeper selling the named stock on a random open floor cell or inner corner
  // within 4 cells of the player, never beside it nor right of a door; none when no
  // cell qualifies. Tiles alone decide, so it may share a cell with an entity.
  static void placeshopkeeper(const std::string& name);
};

}  // namespace modernversion
