#include "gamecontrol/Menu.h"

namespace gamecontrol {

std::int32_t Menu::textmode = 0;
std::string Menu::showscript = "none";
vantor::Growable<std::string> Menu::menuoptions;
vantor::Growable<std::int32_t> Menu::menucol;
std::int32_t Menu::menusize = 0;
std::int32_t Menu::currentmenu = 0;
std::int32_t Menu::menuoffset = 0;

void Menu::init() {
  for (std::int32_t i = 0; i < MENUOPTIONS; ++i) {
    menuoptions.push("");
    menucol.push(0);
  }
  menusize = 0;
  currentmenu = 0;
}

void Menu::createmenu(const std::string&) {}

void Menu::backtogame() {}

void Menu::showtextbox() {}

}  // namespace gamecontrol
