#pragma once
// The text boxes and menus that replace the play view, and the world map's text
// mode: the open box's name, its options with their colour codes and selection,
// and the fixed texts each box shows. Letters type themselves out as
// Game::lettertime grows; the item screen describes the selected inventory entry.
//
// A name without a menu gets one empty option, and a name without a text draws
// nothing.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace gamecontrol {

struct Menu {
  static constexpr std::int32_t MENUOPTIONS = 120;

  // 0 the play view, 1 a text box or menu, 2 the world map.
  static std::int32_t textmode;
  // The name of the open box; it selects the box's text and options.
  static std::string showscript;
  // Option texts and colour codes (0 plain, 2 the equipped gadget); only the first
  // menusize count, the rest keep what an earlier menu left. They grow past 120
  // when a menu needs more.
  static vantor::Growable<std::string> menuoptions;
  static vantor::Growable<std::int32_t> menucol;
  static std::int32_t menusize;
  static std::int32_t currentmenu;
  static std::int32_t menuoffset;

  static void init();
  // Every colour code back to plain.
  static void clearmenucol();
  // Opens the named box on its first option; callers set textmode.
  static void createmenu(const std::string& name);
  // Back to the play view; the player announces equipment the menu changed.
  static void backtogame();
  // The open box's text, once per drawn frame in text mode 1.
  static void showtextbox();
};

}  // namespace gamecontrol
