/*
 * Builds a floor from rows of characters, plays turns on it and records the messages and sounds
 * that come out. A Floor loads the map, creates the entities and hands the turn to the player;
 * runturn then starts an action and steps the logic, letting the listening Recorder look after
 * each step. Map, entities and listener are global state, so a later Floor or Recorder works on
 * the same ones.
 */
#include "support/Turnkit.h"

#include <algorithm>

#include "Logic.h"
#include "corvane/Gridfixture.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_enemy.h"
#include "objs/Ent_player.h"
#include "vantor/Music.h"

namespace testsupport {

using corvane::Obj;
using gamecontrol::Localworld;
using kindfixture::ent;

namespace {

// Holds one recorder at most: a newer one takes over, and the end of either clears it.
Recorder* listening = nullptr;

constexpr char PLAYER = '@';
constexpr char BANANA = '%';

}  // namespace

Floor::Floor(const Rows& rows, const std::map<char, Enemyspec>& legend)
    : enemykind((kindfixture::registerkind<objs::Ent_player>(),
                 kindfixture::registerkind<kindfixture::Recordingkind>("enemy"))) {
  // One typed entry is enough to register this kind for the whole floor; the choice is not made
  // per mark.
  if (std::any_of(legend.begin(), legend.end(), [](const auto& spec) { return !spec.second.type.empty(); }))
    kindfixture::registerkind<objs::Ent_enemy>();
  // Marks become floor in a copy, while rows keeps them for placing entities: with 'E' in the
  // legend, "#E@" loads as "#..".
  Rows tiles = rows;
  for (auto& row : tiles)
    for (char& c : row)
      if (c == PLAYER || legend.contains(c)) c = '.';
  gridfixture::loadmap(tiles);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      const auto cx = static_cast<std::int32_t>(x), cy = static_cast<std::int32_t>(y);
      if (c == BANANA) corvane::World::placetile(cx, cy, Localworld::BANANAPEEL);
      auto spec = legend.find(c);
      if (c != PLAYER && spec == legend.end()) continue;
      const std::int32_t i = spec == legend.end() ? Obj::createentity(cx, cy, "player")
                                                  : Obj::createentity(cx, cy, "enemy", spec->second.type);
      // A mark used twice keeps only its last entity in reading order, so lookup and picture miss
      // the earlier one.
      marks[c] = i;
      // Without an ai in the legend, its dir and speed are ignored too.
      if (spec == legend.end() || spec->second.ai.empty()) continue;
      ent(i).ai = spec->second.ai;
      ent(i).dir = spec->second.dir;
      ent(i).speed = spec->second.speed;
    }
  gamecontrol::Game::turn = "playermove";
}

std::int32_t Floor::operator[](char mark) const {
  auto found = marks.find(mark);
  return found == marks.end() ? -1 : found->second;
}

Rows Floor::picture() const {
  using corvane::World;
  Rows rows(static_cast<std::size_t>(World::mapheight), std::string(static_cast<std::size_t>(World::mapwidth), '.'));
  static const std::map<std::int32_t, char> glyphs{
      {Localworld::WALL, '#'},       {Localworld::DOOR, '+'},       {Localworld::OPENDOOR, '/'},
      {Localworld::LOCKEDDOOR, 'L'}, {Localworld::BANANAPEEL, '%'},
  };
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (auto glyph = glyphs.find(World::at(x, y)); glyph != glyphs.end())
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = glyph->second;
  // Entities go on after the tiles, so a mark hides the door or peel beneath it.
  for (const auto& [mark, i] : marks) {
    const config::Entclass& e = ent(i);
    if (e.active && e.yp >= 0 && e.yp < World::mapheight && e.xp >= 0 && e.xp < World::mapwidth)
      rows[static_cast<std::size_t>(e.yp)][static_cast<std::size_t>(e.xp)] = mark;
  }
  return rows;
}

void runturn(const std::string& action) {
  gamecontrol::Game::startmove(action);
  // Looks after every update, since a message replaced by the next update would otherwise be
  // missed.
  for (int update = 0; update < 3; ++update) {
    Logic::gamelogic();
    if (listening) listening->noticemessages();
  }
}

Recorder::Recorder() {
  listening = this;
  vantor::Music::onplaysound = [this](const std::string& name) { sounds.push_back(name); };
}

Recorder::~Recorder() {
  listening = nullptr;
  vantor::Music::onplaysound = nullptr;
}

void Recorder::noticemessages() {
  using gamecontrol::Game;
  const std::string line = Game::message + " [" + Game::messagecol + "]";
  // A line that stays up over several updates is recorded once; when its delay runs out lastline
  // empties, so the same text shown later counts again.
  if (Game::messagedelay > 0 && line != lastline) messages.push_back(line);
  lastline = Game::messagedelay > 0 ? line : "";
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    std::string& last = lastspeech[i];
    // The index tells speakers apart: "Stop" from entity 2 becomes "2:Stop".
    if (e.messagedelay > 0 && e.message != last) messages.push_back(std::to_string(i) + ":" + e.message);
    last = e.messagedelay > 0 ? e.message : "";
  }
}

}  // namespace testsupport
