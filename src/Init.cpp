/*
 * Brings the game from nothing to its title state by running a fixed list of named steps in order.
 * Later steps build on earlier ones: the entity kinds are registered before their templates are
 * loaded, and the resources are loaded before a sound is played or the final font is selected. The
 * step list is plain data handed to runsteps, which reports each name to onstep.
 */
#include "Init.h"

#include <array>
#include <memory>

#include "Render.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/Modern.h"
#include "objs/Ent_enemy.h"
#include "objs/Ent_item.h"
#include "objs/Ent_npc.h"
#include "objs/Ent_player.h"
#include "objs/Ent_treasure.h"
#include "vantor/Gfx.h"
#include "vantor/Music.h"
#include "vantor/Text.h"

using corvane::Obj;
using vantor::Gfx;
using vantor::Music;
using vantor::Text;

std::function<void(const std::string&)> Init::onstep;

namespace {

constexpr std::array<const char*, 20> SOUNDS = {
    "collectgem", "collectitem", "collectkey", "damaged", "destroy", "nextfloor", "lockeddoor",
    "opendoor",   "shoot",       "spotted",    "stun",    "unlock",  "useitem",   "talk",
    "alarm",      "ticker",      "victory",    "fall",    "start",   "restart"};

// The kinds' positions in the list are their indices, "player" 0 to "npc" 4, also
// when the game starts a second time in one process.
void registerkinds() {
  // Clearing first keeps the indices right on a second start; without it the new kinds would be
  // appended from index 5 on.
  Obj::templates.clear();
  Obj::templates.push_back(std::make_unique<objs::Ent_player>());
  Obj::templates.push_back(std::make_unique<objs::Ent_enemy>());
  Obj::templates.push_back(std::make_unique<objs::Ent_item>());
  Obj::templates.push_back(std::make_unique<objs::Ent_treasure>());
  Obj::templates.push_back(std::make_unique<objs::Ent_npc>());
}

// Selecting a font reads it, so both are read here, before any frame.
void loadfont(const std::string& name) {
  Text::set_size(1);
  Text::set_font(name);
}

}  // namespace

void Init::runsteps(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    // The name is reported before the step runs, so if a step throws, the last name heard is the
    // one that failed. An unset onstep is skipped.
    if (onstep) onstep(step.name);
    step.run();
  }
}

void Init::init() {
  using gamecontrol::Game;
  // The closing font step is needed because loadresources leaves the bold font selected, the last
  // one it loads.
  runsteps({
      {"World.changecamera", [] { corvane::World::changecamera("none"); }},
      {"register kinds", registerkinds},
      {"Obj.loadtemplates", Obj::loadtemplates},
      {"Init.loadresources", loadresources},
      // The same seed text on every start gives the same outside grid.
      {"Openworld.generate", [] { gamecontrol::Openworld::generate("day5"); }},
      {"Render.initstars", Render::initstars},
      {"Game.changestate", [] { Game::changestate(Game::TITLEMODE); }},
      {"Music.playsound", [] { Music::playsound("start"); }},
      {"Modern.start", modernversion::Modern::start},
      {"Text.font", [] { Text::set_font("fffhomepage"); }},
  });
}

void Init::loadresources() {
  for (const char* sound : SOUNDS) Music::loadsound(sound);
  Music::loadsong("helicopter", 0.25);
  Music::loadsong("silence");
  // The song is started only after it has been loaded above.
  Music::playsong("silence");
  Gfx::loadtiles("terminal", 12, 12);
  Gfx::loadtiles("colorterminal", 12, 12);
  Gfx::loadimage("guibar");
  loadfont("fffhomepage");
  loadfont("fffhomepagebold");
}
