// The program of the browser tests' page: the game library on the web platform with
// the desktop tests' own fixtures, which the page's script drives one call at a
// time. The title and the taped run are drawn as the desktop's tests draw them and
// put on the canvas as the game's loop puts each frame; the save values go through
// the engine's own calls. Nothing runs until the page calls.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "Missingdata.h"
#include "Renderfixture.h"
#include "Scriptedgame.h"
#include "Titlefixture.h"
#include "platform/Render.h"
#include "support/Fonts.h"
#include "support/Reset.h"
#include "vantor/Data.h"

namespace {

constexpr const char* SAVEKEY = "webtest";

std::unique_ptr<scriptedgame::Scriptedgame> game;

}  // namespace

extern "C" {

// The title drawn as the desktop's picture test draws it, in the same fixture; 1 when
// the engine started.
int webtest_title() {
  renderfixture::Screen screen;
  if (!screen.booted) return 0;
  titlefixture::draw();
  platform::presentframe();
  return 1;
}

// A game at the title with every random source fixed, started as the desktop's
// scripted runs start it, on a fresh engine: the page is loaded anew for each.
// 1 when it started.
int webtest_tapestart() {
  game = std::make_unique<scriptedgame::Scriptedgame>();
  return game->booted ? 1 : 0;
}

void webtest_tapeframe() {
  game->tapeframe();
  platform::presentframe();
}

// The start of the desktop's test of a missing file, on the page's data without it; 1
// when the engine started.
int webtest_missingfile() {
  std::filesystem::remove(std::filesystem::path(testsupport::PROJECTROOT) / missingdata::FILE);
  game = std::make_unique<scriptedgame::Scriptedgame>();
  if (!game->booted) return 0;
  missingdata::play(*game);
  platform::presentframe();
  return 1;
}

void webtest_save(std::int32_t value) { vantor::Data::save(SAVEKEY, value); }

// The value saved, or -1 when there is none.
std::int32_t webtest_load() {
  const auto value = vantor::Data::load(SAVEKEY);
  const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return number ? *number : -1;
}

}  // extern "C"

// The reset point takes the modules' fresh state now, before anything has run, as the
// desktop's tests take it before their first test; the page calls in afterwards.
int main() {
  testsupport::resetmodules();
  return 0;
}
