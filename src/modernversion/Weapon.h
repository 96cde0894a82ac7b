#pragma once
// The weapon and gadget names the run director hands out; each keys the item table.

#include <string_view>

namespace modernversion {

struct Weapon {
  static constexpr std::string_view PISTOL = "pistol";
  static constexpr std::string_view SKATEBOARD = "skateboard";
  static constexpr std::string_view KNOCKOUTGAS = "knockout gas";
  static constexpr std::string_view FIREEXTINGUISHER = "fire extinguisher";
  static constexpr std::string_view MATCHSTICK = "matchstick";
  static constexpr std::string_view SWORD = "sword";
  static constexpr std::string_view LEAFBLOWER = "leaf blower";
  static constexpr std::string_view EMPBLASTER = "emp blaster";
  static constexpr std::string_view TELEPORTER = "teleporter";
};

}  // namespace modernversion
