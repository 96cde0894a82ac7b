#pragma once
// What the enemy kind's operations share: the record by index, speech lines and
// the colours the enemies take.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/Entclass.h"
#include "corvane/Ent.h"
#include "corvane/Rand.h"

namespace objs::enemy {

constexpr std::int32_t WHITE = 0xFFFFFF;
constexpr std::int32_t RED = 0xFF0000;
constexpr std::int32_t YELLOW = 0xFFFF00;
constexpr std::int32_t GREY = 0xAAAAAA;
constexpr std::int32_t ROBOTRED = 0xFF4444;
constexpr std::int32_t TERMINATORYELLOW = 0xFFFF44;

// Each type's own glyph, which its set-up and its look both start from.
constexpr std::int32_t DRONEGLYPH = 15;
constexpr std::int32_t CAMERAGLYPH = 67;
constexpr std::int32_t GUARDGLYPH = 71;
constexpr std::int32_t SENTINALGLYPH = 99;
constexpr std::int32_t FIREMANGLYPH = 102;
constexpr std::int32_t DOGGLYPH = 115;
// Up; down, left and right follow.
constexpr std::int32_t TRIPWIREGLYPH = 144;
constexpr std::int32_t ROOKGLYPH = 165;
constexpr std::int32_t BOMBBOTGLYPH = 206;
constexpr std::int32_t ROBOTGLYPH = 236;
constexpr std::int32_t TERMINATORGLYPH = 252;

// An alert's blink, in updates: the reaction starts it, the look counts it round.
constexpr std::int32_t BLINK = 120;
// A bombbot's fuse when lit: the turn update waits at this count for the player to
// come within reach.
constexpr std::int32_t FUSE = 10;
// A table's number field that leaves the record's own value alone.
constexpr std::int32_t UNCHANGED = -1;

using corvane::ent;

// A table's beam pattern: nullptr leaves the record's, "" takes the type's own name.
inline void setlight(config::Entclass& e, const char* lightsource) {
  if (lightsource) e.lightsource = *lightsource ? lightsource : e.type;
}

// The texts one speech line is drawn from; a text listed twice is twice as likely.
struct Lines {
  std::vector<std::string_view> texts;
  const char* colour;
};

// One text of several is picked by the floor's generator; a single text draws nothing.
inline void say(config::Entclass& e, const Lines& lines) {
  const std::string_view text = lines.texts.size() > 1 ? corvane::Rand::ppick(lines.texts) : lines.texts.front();
  e.setmessage(std::string(text), lines.colour);
}

inline const Lines BARK{{"WOOF! WOOF! WOOF!", "WOOF!", "WOOF! WOOF!"}, "flashing"};

}  // namespace objs::enemy
