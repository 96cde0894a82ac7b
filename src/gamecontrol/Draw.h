#pragma once
// Drawing of the map, entities, text boxes, menus and messages. For now only the
// particle drawing, which stays empty: no particle is ever shown in this game.

namespace gamecontrol {

struct Draw {
  static void drawparticles();
};

}  // namespace gamecontrol
