#pragma once
// A tower floor drawn as text for the floor builder's map edits and the acceptance
// test, over fresh pools whose kinds record what they are asked. The test buffer is
// made as run control makes it.
//
// Tiles: '#' wall, '.' floor, ' ' open ground, '+' door, 'L' locked door, 'k' key,
// '>' stairs, 'E' entrance, 'a' 'b' 'r' the generator's exit A, exit B and locked
// door markers. Records, on floor unless said: '@' the player, 'g' a guard, 'c' a
// camera, 'i' a Tazer, '$' a gem, 'G' a guard on a key, 'I' a Tazer on a key, 'D' a
// guard in a doorway.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Gridfixture.h"
#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "vantor/Data.h"

namespace builtfloor {

using gridfixture::Rows;
using gamecontrol::Localworld;

struct Mark {
  std::int32_t tile;
  const char* rule;
  const char* type;
};

inline const std::map<char, Mark>& marks() {
  static const std::map<char, Mark> table{
      {'@', {Localworld::FLOOR, "player", "player"}}, {'g', {Localworld::FLOOR, "enemy", "guard"}},
      {'c', {Localworld::FLOOR, "enemy", "camera"}},  {'i', {Localworld::FLOOR, "item", "item"}},
      {'$', {Localworld::FLOOR, "treasure", "treasure"}}, {'G', {Localworld::KEY, "enemy", "guard"}},
      {'I', {Localworld::KEY, "item", "item"}},        {'D', {Localworld::DOOR, "enemy", "guard"}},
  };
  return table;
}

inline std::int32_t tilekind(char c) {
  static const std::map<char, std::int32_t> extra{{'>', Localworld::STAIRS}, {'E', Localworld::ENTRANCE}};
  if (auto m = marks().find(c); m != marks().end()) return m->second.tile;
  if (auto e = extra.find(c); e != extra.end()) return e->second;
  return gridfixture::tilekind(c);
}

struct Floor : worldfixture::Freshworld {
  explicit Floor(const Rows& rows) {
    for (const char* rule : {"player", "enemy", "item", "treasure", "npc"})
      kindfixture::registerkind<kindfixture::Recordingkind>(rule);
    gamecontrol::Localworld::init();
    modernversion::AIDirector::testmap = vantor::Data::blank2darray(100, 100);
    corvane::World::changemapsize(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) {
        const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        corvane::World::placetile(x, y, tilekind(c));
        if (auto m = marks().find(c); m != marks().end()) add(x, y, m->second.rule, m->second.type);
      }
  }

  std::int32_t add(std::int32_t x, std::int32_t y, const std::string& rule, const std::string& type) {
    const std::int32_t i = corvane::Obj::createentity(x, y, rule);
    kindfixture::ent(i).type = type;
    kindfixture::ent(i).name = type == "item" ? "Tazer" : type;
    return i;
  }

  // The active records' types, in pool order.
  static std::vector<std::string> active() {
    std::vector<std::string> types;
    for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i)
      if (kindfixture::ent(i).active) types.push_back(kindfixture::ent(i).type);
    return types;
  }

  static std::int32_t count(std::int32_t tile) {
    std::int32_t n = 0;
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) n += corvane::World::at(x, y) == tile ? 1 : 0;
    return n;
  }
};

}  // namespace builtfloor
