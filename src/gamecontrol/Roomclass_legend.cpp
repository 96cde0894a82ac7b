// The cell legend: what every template cell code puts on the map. A code is a tile
// kind, a point of one of the rules' placement lists, or a thing queued to be
// created once the floor is laid out; a code without a meaning is floor.

#include <algorithm>
#include <array>
#include <string>

#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Roomclass.h"

namespace gamecontrol {

namespace {

using corvane::Rand;
using L = Localworld;

// What a cell does besides giving its tile: nothing more, queue a thing through
// Generator::placelater, or add a point through Game::addplacement.
enum class Effect { NONE, QUEUE, PLACEMENT };

// One row of the legend. The tile is returned whatever the effect is, so a queued thing or a
// placement point also needs a tile to stand on; the helpers below give it floor.
struct Meaning {
  std::int32_t code;
  std::int32_t tile;
  Effect effect = Effect::NONE;
  // Queued: the entity kind and its name. Placement: the list and the contents.
  const char* kind = "";
  const char* name = "";
  // Draws the queued name, once per drawn cell, in place of name.
  std::string (*drawname)() = nullptr;
};

// Each call draws again, so two cells of this code on one floor can hold different items. The draw
// falls when blockat reads the cell, which makes the order of reading cells part of the result.
std::string itemforcode24() {
  return Rand::ppickstring("drill", "lightbulb", "first aid kit", "signal jammer", "skateboard", "leaf blower",
                           "banana");
}

std::string itemforcode25() {
  return Rand::ppickstring("drill", "time stopper", "cardboard box", "teleporter", "pistol", "fire extinguisher",
                           "sword", "bomb");
}

constexpr Meaning queue(std::int32_t code, const char* kind, const char* name) {
  return {code, L::FLOOR, Effect::QUEUE, kind, name};
}
constexpr Meaning enemy(std::int32_t code, const char* name) { return queue(code, "enemy", name); }
constexpr Meaning item(std::int32_t code, const char* name) { return queue(code, "item", name); }
constexpr Meaning tile(std::int32_t code, std::int32_t kind) { return {code, kind}; }
// The list travels in the kind field and the contents in the name field, the order in which
// blockat hands them on.
constexpr Meaning placement(std::int32_t code, const char* list, const char* contents) {
  return {code, L::FLOOR, Effect::PLACEMENT, list, contents};
}

// Rows may stand in any order, as meaningof finds them by code; if a code stood twice, the later
// row would win. Code 7, the connection point that makeconnectionlist collects, is laid as wall.
constexpr Meaning LEGEND[] = {
    queue(2, "npc", "Key"),
    queue(3, "npc", "randomitem"),
    item(4, "lightbulb"),
    tile(7, L::WALL),
    tile(12, L::KEY),
    item(14, "sword"),
    enemy(15, "drone_light"),
    item(16, "leaf blower"),
    enemy(18, "drone_laser"),
    item(21, "pistol"),
    item(23, "drill"),
    {24, L::FLOOR, Effect::QUEUE, "item", "", itemforcode24},
    {25, L::FLOOR, Effect::QUEUE, "item", "", itemforcode25},
    tile(32, L::BACKGROUND),
    queue(36, "treasure", "gem"),
    tile(38, L::LOCKEDDOOR),
    placement(63, "collectable", "any"),
    enemy(66, "bombbot"),
    enemy(67, "camera"),
    enemy(68, "dog"),
    enemy(69, "laserguard"),
    enemy(70, "fireman"),
    enemy(71, "guard"),
    enemy(72, "guard_clockwise_u"),
    enemy(73, "guard_clockwise_r"),
    enemy(74, "guard_clockwise_d"),
    enemy(75, "guard_clockwise_l"),
    enemy(76, "lasersentinal"),
    item(78, "bomb"),
    tile(79, L::DOOR),
    enemy(83, "sentinal"),
    enemy(88, "lasercamera"),
    item(90, "portable door"),
    enemy(144, "tripwire_up"),
    enemy(145, "tripwire_down"),
    enemy(146, "tripwire_left"),
    enemy(147, "tripwire_right"),
    enemy(148, "laserwire_up"),
    enemy(149, "laserwire_down"),
    enemy(150, "laserwire_left"),
    enemy(151, "laserwire_right"),
    enemy(165, "rook"),
    tile(177, L::WALL),
    enemy(233, "robot"),
    enemy(234, "terminator"),
    placement(240, "stairs", "stairs"),
};

constexpr std::int32_t CODES = 256;
// meaningof uses the code of each row as an array index without a test, so a row outside 0 to 255
// has to stop the build.
static_assert(std::all_of(std::begin(LEGEND), std::end(LEGEND),
                          [](const Meaning& m) { return m.code >= 0 && m.code < CODES; }));

// Also the meaning of code 0, which at returns for a cell outside the room.
constexpr Meaning NOMEANING = tile(0, L::FLOOR);

// The table is built on the first call and holds pointers into LEGEND and to NOMEANING, which last
// as long as the program. Code 21 finds the pistol row; 5, which has no row, and 300, which is
// past the table, both give plain floor.
const Meaning& meaningof(std::int32_t code) {
  static const auto BYCODE = [] {
    std::array<const Meaning*, static_cast<std::size_t>(CODES)> table{};
    table.fill(&NOMEANING);
    for (const Meaning& meaning : LEGEND) table[static_cast<std::size_t>(meaning.code)] = &meaning;
    return table;
  }();
  return code >= 0 && code < CODES ? *BYCODE[static_cast<std::size_t>(code)] : NOMEANING;
}

}  // namespace

// Map coordinates become the room's own by taking off its corner: in a room at (10, 5), map cell
// (12, 6) reads cell (2, 1). If that holds 78, a bomb is queued at (12, 6) and floor is returned.
// A map cell outside the room gives floor as well, so test contains first where that matters.
std::int32_t Roomclass::blockat(std::int32_t mx, std::int32_t my) {
  temp = at(mx - x, my - y);
  const Meaning& meaning = meaningof(temp);
  if (meaning.effect == Effect::QUEUE)
    Generator::placelater(mx, my, meaning.kind, meaning.drawname ? meaning.drawname() : meaning.name);
  else if (meaning.effect == Effect::PLACEMENT)
    Game::addplacement(meaning.kind, meaning.name, mx, my, 0);
  return meaning.tile;
}

}  // namespace gamecontrol
