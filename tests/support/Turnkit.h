#pragma once
// Playing turns in tests: a floor drawn as text with its entities, runturn for one
// whole turn, and a recorder of the sounds and messages a turn gives. The random
// sources and the clock have their seams in Seams.h.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Kindfixture.h"
#include "support/Seams.h"

namespace testsupport {

using Rows = std::vector<std::string>;

struct Enemyspec {
  std::string ai = "";
  std::int32_t dir = corvane::Help::UP;
  std::int32_t speed = 0;
  // An enemy type for the game's own enemy kind, which then sets the enemy up; a
  // mode given above still overrides its mode, facing and speed.
  std::string type = "";
};

// A fresh pool with the player kind and a recording kind named "enemy", and a map
// from rows of text. Tiles: '#' wall, '+' closed door, 'L' locked door, '%' banana
// peel, anything else floor. Entities are created in reading order: '@' the player,
// any letter of the legend an enemy with that spec. A legend naming enemy types
// registers the game's enemy kind after the recording one, so that it handles
// "enemy" instead.
class Floor {
  kindfixture::Freshpool pool;

 public:
  explicit Floor(const Rows& rows, const std::map<char, Enemyspec>& legend = {});

  // Pool index of the entity marked; -1 when there is none.
  std::int32_t operator[](char mark) const;
  // The rows as they stand: tiles, then each active entity's mark on its cell.
  Rows picture() const;

  kindfixture::Recordingkind& enemykind;

 private:
  std::map<char, std::int32_t> marks;
};

// One turn as the keyboard plays it: the move starts, then three logic updates.
void runturn(const std::string& action);

// Hears every sound effect asked for and every message shown while it lives; runturn
// notices messages after each update.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Messages of the message line as "text [colour]", speech as "index: text".
  void noticemessages();

  std::vector<std::string> sounds;
  std::vector<std::string> messages;

 private:
  std::string lastline;
  std::map<std::int32_t, std::string> lastspeech;
};

}  // namespace testsupport
