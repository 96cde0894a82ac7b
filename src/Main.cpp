#include "Main.h"

#include "Controls.h"
#include "Init.h"
#include "corvane/Flag.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Script.h"
#include "modernversion/Itemstats.h"
#include "platform/Platform.h"
#include "vantor/Gfx.h"

namespace {

// The noise differs from start to start; the floors' layouts do not depend on it.
void initperlin() {
  const auto seed = static_cast<std::int32_t>(platform::systemrandom() * 10);
  corvane::Rand::initperlin(seed, 8, 0.5);
}

}  // namespace

Main::Main() {
  using namespace corvane;
  using namespace gamecontrol;
  Init::runsteps({
      {"Gfx.resizescreen", [] { vantor::Gfx::resizescreen(384, 240); }},
      {"Controls.init", Controls::init},
      {"Help.init", Help::init},
      {"Lerp.init", Lerp::init},
      {"Flag.init", Flag::init},
      {"Script.init", Script::init},
      {"World.init", World::init},
      {"Obj.init", Obj::init},
      {"Textbox.init", Textbox::init},
      {"Game.init", Game::init},
      {"Localworld.init", Localworld::init},
      {"Generator.init", Generator::init},
      {"Openworld.init", Openworld::init},
      {"Draw.init", Draw::init},
      {"Itemstats.init", modernversion::Itemstats::init},
      {"Rand.initperlin", initperlin},
      {"Init.init", Init::init},
  });
}

void Main::update() {}

void Main::render() {}
