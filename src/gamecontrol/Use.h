#pragma once
// What a bump does: the entity or the tile in the cell a mover steps toward reacts
// before anybody moves. Also the effects of used items and gadgets. For now the
// entry points; the reactions and effects come with the items.

#include <cstdint>

namespace gamecontrol {

struct Use {
  // The locked-door message was given for the direction key held now.
  static bool doorknockcheck;
  // Scratch of the effects: the user's cell, the effect's direction, the last cell
  // query and the teleporter's candidate cell.
  static std::int32_t tx, ty, tdir, temp, tx2, ty2;

  // Filled with bumping: entity target, standing in the bumped cell, reacts to the
  // actor.
  static void interactwith(std::int32_t target, std::int32_t actor);
  // The tile of cell (x, y) reacts to the actor: an enemy opens a closed door. The
  // player's reactions are filled with bumping.
  static void interactwithblock(std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t actor);
  // Filled with the items: the effect of usable item number item.
  static void doitemaction(std::int32_t item);
  // Filled with the items: entity uses gadget number item.
  static void usegadget(std::int32_t entity, std::int32_t item);
};

}  // namespace gamecontrol
