#pragma once
// What a bump does: the entity or the tile in the cell a mover steps toward reacts
// before anybody moves. Also the effects of used items and gadgets, chosen by the
// item's lower-cased name; a name without an effect does nothing.

#include <cstdint>

namespace gamecontrol {

struct Use {
  // The locked-door message was given for the direction key held now.
  static bool doorknockcheck;
  // Scratch of the effects: the user's cell, the effect's direction, the last cell
  // query and the teleporter's candidate cell.
  static std::int32_t tx, ty, tdir, temp, tx2, ty2;

  // Entity target, standing in the bumped cell, reacts to the actor; only the
  // player's bumps do anything: attacks, shops, gems and pick-ups.
  static void interactwith(std::int32_t target, std::int32_t actor);
  // The tile of cell (x, y) reacts to the actor: enemies open doors; the player
  // opens doors and locked doors, takes keys and the stairs.
  static void interactwithblock(std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t actor);
  // The effect of usable item number item, used by the player.
  static void doitemaction(std::int32_t item);
  // Entity uses gadget number item; using one ends the cardboard box.
  static void usegadget(std::int32_t entity, std::int32_t item);
};

}  // namespace gamecontrol
