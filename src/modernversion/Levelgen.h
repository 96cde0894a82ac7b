#pragma once
// The floor builder: turns the run director's floor design into a playable floor,
// builds the outside screens, and the small map edits of the acceptance test.
// Every operation is filled by the run director.

#include <cstdint>
#include <string>

namespace modernversion {

struct Levelgen {
  // One attempt at building the floor of AIDirector's design.
  static void createroom();
  // A box of fire on an outside screen.
  static void firebox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  // The current outside screen.
  static void outsidegen();
  // The seed of a fixed seed text.
  static std::int32_t stringseed(const std::string& text);
  // Real doors into portable-door items.
  static void swaprealdoorforfakedoor(std::int32_t n);
  static std::int32_t countlockeddoors();
  static std::int32_t countkeys();
  static void swapkeysforgems(std::int32_t n);
  // The named shopkeeper next to the player.
  static void placeshopkeeper(const std::string& name);
};

}  // namespace modernversion
