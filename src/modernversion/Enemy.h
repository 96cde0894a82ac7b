/*
 * Gives the enemy kinds one spelling for the floor design table to share. The constants view
 * string literals, which last as long as the program, so tables can hold them without owning text;
 * the design code makes a string of its own when it adds a kind to a floor's list.
 */
#pragma once
// The enemy kind names the run director places; each becomes an enemy's type.

#include <string_view>

namespace modernversion {

struct Enemy {
  // The floor checks compare an entity's type with the literals guard and laserguard, not with
  // these constants, so a new spelling here would make them overlook such guards.
  static constexpr std::string_view GUARD = "guard";
  static constexpr std::string_view LASERGUARD = "laserguard";
  static constexpr std::string_view DOG = "dog";
  static constexpr std::string_view CAMERA = "camera";
  static constexpr std::string_view LASERCAMERA = "lasercamera";
  static constexpr std::string_view SENTINAL = "sentinal";
  static constexpr std::string_view LASERSENTINAL = "lasersentinal";
  static constexpr std::string_view FIREMAN = "fireman";
  static constexpr std::string_view BOMBBOT = "bombbot";
  static constexpr std::string_view ROBOT = "robot";
  static constexpr std::string_view TERMINATOR = "terminator";
  static constexpr std::string_view ROOK = "rook";
  static constexpr std::string_view TRIPWIRE_LEFT = "tripwire_left";
  static constexpr std::string_view TRIPWIRE_RIGHT = "tripwire_right";
  static constexpr std::string_view TRIPWIRE_UP = "tripwire_up";
  static constexpr std::string_view TRIPWIRE_DOWN = "tripwire_down";
  static constexpr std::string_view LASERDOG = "laserdog";
  static constexpr std::string_view LASERWIRE_LEFT = "laserwire_left";
  static constexpr std::string_view LASERWIRE_RIGHT = "laserwire_right";
  static constexpr std::string_view LASERWIRE_UP = "laserwire_up";
  static constexpr std::string_view LASERWIRE_DOWN = "laserwire_down";
  static constexpr std::string_view DRONE_LIGHT = "drone_light";
  static constexpr std::string_view DRONE_LASER = "drone_laser";
};

}  // namespace modernversion
