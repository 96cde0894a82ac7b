/*
 * Plays the whole game with a set clock, fixed random numbers and queued key events, so that a run
 * repeats exactly. Time passes in frame, which moves the clock, delivers the queued events and
 * runs the engine's frame; pressing keys, watching for a text and waiting for a condition all step
 * through it. The free functions below arrange a situation on the current map by moving the
 * player, and sometimes by changing tiles. They answer with the key to press and the number of
 * steps, or with an empty Way when the map offers no such place.
 */
#include "Scriptedgame.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "DefaultAssetLibrary.h"
#include "Scriptedtape.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "platform/Keycodes.h"
#include "platform/Platform.h"
#include "vantor/Core.h"
#include "vantor/Data.h"
#include "vantor/Random.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

namespace scriptedgame {

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;

bool Scriptedgame::beforeboot() {
  // The library has to be registered before initassets, which sets up the assets from it.
  platform::assets::registerlibrary(DefaultAssetLibrary().assets());
  vantor::Data::initassets();
  platform::setsystemrandom([] { return 0.37; });
  return true;
}

Scriptedgame::Scriptedgame(const std::string& folder) : root(folder) {
  // Seeded before the scene starts, for what its start-up draws (the title's stars).
  vantor::Random::setseed(12345);
  vantor::Scene::init();
  // The first update is due one frame from now, and the frames come exactly a
  // thirtieth of a second apart, so each frame runs one update and draws it.
  vantor::Core::_target3 = START * 3 + vantor::Core::_rate3;
}

void Scriptedgame::frame() {
  ++updates;
  // The time is worked out from the total count and not added up frame by frame, so rounding
  // cannot build up. With a _rate3 of 100, frames 1, 2 and 3 fall 33 1/3, 66 2/3 and 100 after
  // START.
  clock.now = START + updates * vantor::Core::_rate3 / 3;
  // Events go out before the engine's frame, so a key queued beforehand acts in this very update.
  platform::pollevents(vantor::Stage::dispatch);
  vantor::Core::onEnterFrame();
  if (afterupdate) afterupdate();
}

void Scriptedgame::tapeframe() {
  // The tape is read with the count as it stands before frame raises it.
  if (const auto key = scriptedtape::event(updates)) platform::queueevent(*key);
  frame();
}

void Scriptedgame::press(std::string_view key) {
  const auto codes = platform::keycodes(key);
  if (!codes) throw std::invalid_argument("no key called " + std::string(key));
  platform::queueevent({platform::EventType::KeyDown, codes->keycode, codes->charcode});
  // The key is held for two frames and released in a third, so one press moves the game on by
  // three.
  frame();
  frame();
  platform::queueevent({platform::EventType::KeyUp, codes->keycode, codes->charcode});
  frame();
}

bool Scriptedgame::shows(const std::string& text) {
  bool shown = false;
  // The hook refers to a local variable and must be removed before returning. It also replaces any
  // other recorder of drawn texts, which is not put back.
  vantor::Text::ondisplay = [&](double, double, const std::string& t, std::int32_t) { shown |= t == text; };
  frame();
  vantor::Text::ondisplay = nullptr;
  return shown;
}

bool Scriptedgame::frameuntil(const std::function<bool()>& done, int limit) {
  // The condition is tested before each frame, so one that already holds costs no frame. It is
  // asked once more at the end, because the last frame allowed may have met it.
  for (int k = 0; k < limit && !done(); ++k) frame();
  return done();
}

bool Scriptedgame::untilplayermoves() {
  return frameuntil([] { return Game::turn == "playermove"; });
}

namespace {

struct Heading {
  std::int32_t dir;
  std::string_view key;
};
// The order matters: where several sides of a cell are free, the first heading listed here wins.
constexpr std::array<Heading, 4> headings{
    {{Help::LEFT, LEFT}, {Help::RIGHT, RIGHT}, {Help::UP, UP}, {Help::DOWN, DOWN}}};

config::Entclass& player() { return ent(Obj::getplayer()); }

// Nothing but the player may stand there.
bool free(std::int32_t x, std::int32_t y) {
  if (!World::inmap(x, y)) return false;
  const std::int32_t standing = Game::checkforentity(x, y);
  return standing == -1 || standing == Obj::getplayer();
}

void putplayer(std::int32_t x, std::int32_t y) {
  player().xp = x;
  player().yp = y;
}

// The first cell in reading order that `wanted` picks with a free cell before it in
// some heading: the player is put there.
Way besidefirst(const std::function<bool(std::int32_t, std::int32_t)>& wanted) {
  if (Obj::getplayer() < 0) return {};
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) {
      if (!wanted(x, y)) continue;
      for (const Heading& h : headings) {
        // One step back against the heading, so that pressing its key leads onto the wanted cell:
        // for RIGHT the player stands to its left.
        const std::int32_t fromx = x - Localworld::xstep(h.dir), fromy = y - Localworld::ystep(h.dir);
        if (!free(fromx, fromy)) continue;
        putplayer(fromx, fromy);
        return {std::string(h.key), 1};
      }
    }
  return {};
}

bool sky(std::int32_t tile) {
  return tile == Localworld::ROOFBACKGROUND || tile == Localworld::ROOFSIDE || tile == Localworld::ROOFSTARS;
}

}  // namespace

Way besidestairs() {
  return besidefirst([](std::int32_t x, std::int32_t y) { return World::at(x, y) == Localworld::STAIRS; });
}

Way besidecharacter() {
  return besidefirst([](std::int32_t x, std::int32_t y) {
    const std::int32_t standing = Game::checkforentity(x, y);
    // The sign is tested first because -1 means nobody is there and is no index for ent.
    return standing >= 0 && ent(standing).rule == "npc";
  });
}

Way borethroughroof() {
  if (Game::floor != modernversion::Modern::ROOFTOP || Obj::getplayer() < 0) return {};
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) {
      if (!free(x, y) || sky(World::at(x, y))) continue;
      for (const Heading& h : headings) {
        const std::int32_t dx = Localworld::xstep(h.dir), dy = Localworld::ystep(h.dir);
        // Counts the walls in a row from the next cell on. With walls at x + 1 and x + 2 the count
        // is 2, x + 3 must be sky, and the way is 3 steps: two through the bored walls and one
        // out.
        int walls = 0;
        while (World::at(x + (walls + 1) * dx, y + (walls + 1) * dy) == Localworld::WALL) ++walls;
        if (walls == 0 || !sky(World::at(x + (walls + 1) * dx, y + (walls + 1) * dy))) continue;
        putplayer(x, y);
        Localworld::drill(x + dx, y + dy, h.dir);
        return {std::string(h.key), walls + 1};
      }
    }
  return {};
}

Way attheedge(std::string_view key) {
  if (Obj::getplayer() < 0) return {};
  for (const Heading& h : headings) {
    if (h.key != key) continue;
    std::int32_t x = player().xp, y = player().yp;
    if (h.dir == Help::LEFT) x = 0;
    if (h.dir == Help::RIGHT) x = World::mapwidth - 1;
    if (h.dir == Help::UP) y = 0;
    if (h.dir == Help::DOWN) y = World::mapheight - 1;
    // A blocking edge cell becomes floor so the player can stand there. This comes before the
    // check for others, so the tile stays changed even when the answer is an empty Way.
    if (World::collide(x, y)) World::placetile(x, y, Localworld::FLOOR);
    if (!free(x, y)) return {};
    putplayer(x, y);
    return {std::string(key), 1};
  }
  return {};
}

}  // namespace scriptedgame
