#pragma once
// The usable item names the run director hands out; each keys the item table.

#include <string_view>

namespace modernversion {

struct Item {
  static constexpr std::string_view FIRSTAIDKIT = "first aid kit";
  static constexpr std::string_view LIGHTBULB = "lightbulb";
  static constexpr std::string_view TIMESTOPPER = "time stopper";
  static constexpr std::string_view SIGNALJAMMER = "signal jammer";
  static constexpr std::string_view CARDBOARDBOX = "cardboard box";
  static constexpr std::string_view DRILL = "drill";
  static constexpr std::string_view ICECUBE = "ice cube";
  static constexpr std::string_view PORTABLEDOOR = "portable door";
  static constexpr std::string_view BANANAPEEL = "banana";
  static constexpr std::string_view BOMB = "bomb";
  static constexpr std::string_view HELIXWING = "helix wing";
  // What glitch mode leaves in place of treasure.
  static constexpr std::string_view ERRORBOMB = "error";
};

}  // namespace modernversion
