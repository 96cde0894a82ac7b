#pragma once
// The floor: tiles, light, sight, fog and fire. For now the tile kinds, the solid
// kinds, loading a level by name, the direction steps and the entry points of
// light, fog and fire.

#include <cstdint>
#include <string>

namespace gamecontrol {

struct Localworld {
  // Tile kinds, the small integers held in the map grid.
  static constexpr std::int32_t BACKGROUND = 0;
  static constexpr std::int32_t FLOOR = 1;
  static constexpr std::int32_t BLOOD = 2;
  static constexpr std::int32_t WALL = 3;
  static constexpr std::int32_t DOOR = 4;
  static constexpr std::int32_t KEY = 5;
  static constexpr std::int32_t OPENDOOR = 6;
  static constexpr std::int32_t STAIRS = 7;
  static constexpr std::int32_t RUBBLE = 8;
  static constexpr std::int32_t EMPTYBACKGROUND = 9;
  static constexpr std::int32_t ENTRANCE = 10;
  static constexpr std::int32_t OUTSIDE_GROUND = 11;
  static constexpr std::int32_t OUTSIDE_EDGE = 12;
  static constexpr std::int32_t OUTSIDE_ABYSS = 13;
  static constexpr std::int32_t LOCKEDDOOR = 14;
  static constexpr std::int32_t CONSIDERLOCKEDEXIT_A = 15;
  static constexpr std::int32_t CONSIDERLOCKEDEXIT_B = 16;
  static constexpr std::int32_t CONSIDERLOCKEDDOOR = 17;
  static constexpr std::int32_t BANANAPEEL = 18;
  static constexpr std::int32_t DEBRIS = 19;
  static constexpr std::int32_t ROOFSIDE = 20;
  static constexpr std::int32_t ROOFBACKGROUND = 21;
  static constexpr std::int32_t ROOFSTARS = 22;

  // Some cell of the floor burns.
  static bool onfire;

  // Marks the solid kinds in the tile map: a closed door is solid, an open one not.
  static void initcollisionarray();
  // The level file, else the built-in map of that name, else the current map
  // cleared to floor; then whether the map fits the screen on each axis.
  static void loadlevel(const std::string& stage, const std::string& level);

  // One step of dist cells in a direction: xstep is -dist for LEFT and dist for
  // RIGHT, ystep -dist for UP and dist for DOWN; 0 for anything else.
  static std::int32_t xstep(std::int32_t dir, std::int32_t dist = 1);
  static std::int32_t ystep(std::int32_t dir, std::int32_t dist = 1);

  // Filled with light and sight: every enemy's light and laser pattern, the
  // player's view and who sees the player.
  static void updatelighting();
  // Filled with light and sight: every cell seen (1) or unseen (0).
  static void setroomfog(std::int32_t seen);
  // Filled with light and sight: the flash of highlighted cells ends.
  static void clearhighlight();
  // Filled with fire: heat gathers and spreads.
  static void updatefire();
  // Filled with fire: what stands in burning cells burns.
  static void incinerate();
  // Filled with fire: every fire cell of the map goes out.
  static void clearfire();
};

}  // namespace gamecontrol
