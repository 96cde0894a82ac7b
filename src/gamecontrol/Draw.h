#pragma once
// Drawing of the map, entities, text boxes, menus and messages. For now the play
// view's size in tiles and the particle drawing, which stays empty: no particle is
// ever shown in this game.

#include <cstdint>

namespace gamecontrol {

struct Draw {
  // The play view in whole 12-pixel tiles: 32 x 20 on the 384 x 240 screen.
  static std::int32_t screentilewidth, screentileheight;

  static void drawparticles();
};

}  // namespace gamecontrol
