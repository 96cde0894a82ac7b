#pragma once
// The text boxes and menus that replace the play view, and the world map's text
// mode. For now the menu's state and its emptying at start-up; the boxes and menus
// themselves come with the presentation.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace gamecontrol {

struct Menu {
  static constexpr std::int32_t MENUOPTIONS = 120;

  // 0 the play view, 1 a text box or menu, 2 the world map.
  static std::int32_t textmode;
  // The name of the open box.
  static std::string showscript;
  // Option texts and colour codes; only the first menusize count.
  static vantor::Growable<std::string> menuoptions;
  static vantor::Growable<std::int32_t> menucol;
  static std::int32_t menusize;
  static std::int32_t currentmenu;
  static std::int32_t menuoffset;

  static void init();
  // Filled by the presentation: opens the named box and builds its options.
  static void createmenu(const std::string& name);
  // Filled by the presentation: closes the box and announces changed equipment.
  static void backtogame();
  // Filled by the presentation: the open box's text, once per drawn frame in text mode 1.
  static void showtextbox();
};

}  // namespace gamecontrol
