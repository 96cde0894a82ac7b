/*
 * Drives the game one update or one drawn frame at a time by looking up the handlers of
 * Game::gamestate and running them among the shared services. The lookup is made afresh for input,
 * logic and drawing, so a state changed by input or by a script already gets its own logic in the
 * same update. The constructor must run first, since it starts the modules these calls rely on.
 */
#include "Main.h"

#include <cstdint>
#include <unordered_map>

#include "Controls.h"
#include "GameInput.h"
#include "Init.h"
#include "Logic.h"
#include "Profiler.h"
#include "Render.h"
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
#include "platform/Render.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Random.h"
#include "vantor/Text.h"

using gamecontrol::Draw;
using gamecontrol::Game;
using vantor::Gfx;
using vantor::Input;
using vantor::Key;
using vantor::Text;

namespace {

// What each game state does per update and per drawn frame; a state missing here
// does nothing in all three.
struct Statehandlers {
  void (*input)();
  void (*logic)();
  void (*render)();
};

// The table is built on the first call and never changed, so the returned pointer stays valid; a
// state without a row gives null.
const Statehandlers* handlers() {
  static const std::unordered_map<std::int32_t, Statehandlers> table{
      {Game::TITLEMODE, {GameInput::titleinput, Logic::titlelogic, Render::titlerender}},
      {Game::GAMEMODE, {GameInput::gameinput, Logic::gamelogic, Render::gamerender}},
      {Game::ENDINGMODE, {GameInput::endinginput, Logic::endinglogic, Render::endingrender}},
      {Game::FALLINGFROMTOWER, {GameInput::fallfromtowerinput, Logic::fallfromtowerlogic, Render::fallfromtowerrender}},
  };
  auto found = table.find(Game::gamestate);
  return found == table.end() ? nullptr : &found->second;
}

// The noise differs from start to start; the floors' layouts do not depend on it.
void initperlin() {
  // The cast drops the fraction: a draw of 0.73 gives seed 7.
  const auto seed = static_cast<std::int32_t>(platform::systemrandom() * 10);
  corvane::Rand::initperlin(seed, 8, 0.5);
}

constexpr std::int32_t SHAKEREACH = 4;  // window pixels each way

// The size counts as well as the corner, so a window change that leaves x and y alone is still
// noticed.
bool sameplace(const platform::Rect& a, const platform::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// dologic runs these from top to bottom. The two profiler steps must enclose the state's logic,
// because the second turns the start time stored by the first into a duration.
std::vector<Main::Step> Main::logicsteps{
    {"runscript", [](Main&) { gamecontrol::Script::runscript(); }},
    {"updatetextboxes", [](Main&) { corvane::Textbox::updatetextboxes(); }},
    {"lerp", [](Main&) { corvane::Lerp::update(); }},
    {"profilerstart", [](Main&) { Profiler::startframe(Profiler::PROFILE_LOGIC); }},
    {"statelogic",
     [](Main&) {
       if (const Statehandlers* state = handlers()) state->logic();
     }},
    {"profilerend", [](Main&) { Profiler::endframe(Profiler::PROFILE_LOGIC); }},
    {"fadelogic", [](Main&) { Game::fadelogic(); }},
    {"cleanup", [](Main&) { corvane::Obj::cleanup(); }},
    {"processfade", [](Main&) { Draw::processfade(); }},
    {"updateglow", [](Main&) { corvane::Help::updateglow(); }},
    {"screenshake", [](Main& scene) { scene.screenshake(); }},
};

Main::Main() {
  using namespace corvane;
  using namespace gamecontrol;
  Init::runsteps({
      {"Gfx.resizescreen", [] { Gfx::resizescreen(384, 240); }},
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

// The overlay's keys are read before the state's input, so that a release made here comes before
// doinput. The else-if chain lets one press do one thing: the first ESCAPE opens the overlay and
// only a later one quits.
void Main::update() {
  if (standalonemode) {
    if (!gamemenu) {
      if (Input::justpressed(Key::ESCAPE)) gamemenu = true;
    } else if (Input::justpressed(Key::ESCAPE)) {
      platform::exitprocess(0);
    } else if (Input::justpressed(Key::SPACE)) {
      gamemenu = false;
      // The press that closes the overlay waits no turn and confirms nothing.
      Input::forcerelease(Key::SPACE);
    }
    if (Input::justpressed(Key::F5)) Gfx::setfullscreen(!Gfx::fullscreen());
  }
  doinput();
  dologic();
}

void Main::render() {
  dorender();
  if (standalonemode && gamemenu) drawquitoverlay();
}

void Main::doinput() {
  if (const Statehandlers* state = handlers()) state->input();
}

void Main::dologic() {
  for (const Step& step : logicsteps) step.second(*this);
}

// The fade and the quit overlay are drawn after the bracket closes, so the measured drawing time
// leaves them out.
void Main::dorender() {
  Profiler::startframe(Profiler::PROFILE_RENDER);
  if (const Statehandlers* state = handlers()) state->render();
  Profiler::endframe(Profiler::PROFILE_RENDER);
  Draw::drawfade();
}

void Main::drawquitoverlay() {
  Gfx::fillbox(0, 0, Gfx::screenwidth, Gfx::screenheight, vantor::Col::BLACK, 0.6);
  Draw::setboldtext();
  Text::set_size(2);
  Text::align(Text::CENTER);
  Text::display(Gfx::screenwidthmid, Gfx::screenheightmid - 20, "Do you want to quit?");
  Draw::setnormaltext();
  Text::set_size(1);
  Text::display(Gfx::screenwidthmid, Gfx::screenheightmid + 20, "Press ESCAPE again to quit,");
  Text::display(Gfx::screenwidthmid, Gfx::screenheightmid + 35, "or SPACE to return to the game.");
  Text::display(Gfx::screenwidthmid, Gfx::screenheight - 25, "Press F5 to toggle fullscreen");
}

// The picture jumps by a few window pixels every update and comes back to rest in
// the update that ends the shake. A resize or full-screen change during the shake
// fits the view port to the new window; that place becomes the resting place, and
// the shake goes on around it.
void Main::screenshake() {
  if (Draw::screenshake <= 0) return;
  platform::Rect port = platform::viewport();
  // The port read here still carries the last jump, so it is taken as the resting place only when
  // a shake starts or when something else has moved it. Saving it every update would let the
  // picture drift.
  if (!screenshakestart || !sameplace(port, shakenport)) {
    realviewportx = port.x;
    realviewporty = port.y;
    screenshakestart = true;
  }
  // Each jump is measured from the resting place: with rest at 100, jumps of 3 and then -2 give
  // 103 and 98, not 103 and 101.
  port.x = realviewportx + vantor::Random::_int(-SHAKEREACH, SHAKEREACH);
  port.y = realviewporty + vantor::Random::_int(-SHAKEREACH, SHAKEREACH);
  platform::setviewport(port);
  shakenport = port;
  // The test sees the count before the decrement. A count of 3 jumps on three updates, and the
  // third, which finds 1, goes on to put the port back.
  if (Draw::screenshake-- != 1) return;
  port.x = realviewportx;
  port.y = realviewporty;
  platform::setviewport(port);
  screenshakestart = false;
}
