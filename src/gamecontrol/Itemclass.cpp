/*
 * Turns an entry number into a filled item record. A fixed table holds the named items, and a
 * second table, indexed by item type, supplies a glyph and colours to entries that have none.
 * Construction first resets the record to defaults and then lays the entry's values over them; an
 * entry past the named ones keeps the defaults and so becomes a treasure with no name.
 * Inventory::init builds its table this way, so a row's position here is the item number used by
 * the carried slots.
 */
#include "gamecontrol/Itemclass.h"

#include <optional>
#include <vector>

#include "gamecontrol/Inventory.h"
#include "vantor/Col.h"
#include "vantor/S.h"

namespace gamecontrol {

namespace {

// The glyph and colours travel together: an entry either gives all of them or takes all of its
// type's, never a mixture.
struct Look {
  std::int32_t glyph;
  // Three separate channels from 0 to 255, while highlight packs its colour into one number:
  // 0x90FF90 is red 144, green 255, blue 144.
  std::int32_t r, g, b;
  std::int32_t highlight;
};

// Rows are filled by position, so a new field must go into every row at the same place. New items
// belong at the end of the table, as a row put in between would renumber those after it.
struct Entry {
  const char* name;
  std::int32_t type;
  // Entries without a look of their own take their type's.
  std::optional<Look> look;
  // Copied into the record and handed out by Inventory::getitemlistamount; the Tazer's 8, for
  // example, is what that look-up returns for it.
  std::int32_t typical;
  const char* multiname;
  bool hasmultipleshots;
  bool lethal;
  const char* letter;
  // The number of lines becomes descriptionsize, blank ones included: the Time Stopper has a line,
  // a blank and another line, so its size is 3. A row may hold at most DESCRIPTIONLINES lines,
  // because they are copied into a fixed array.
  std::vector<const char*> lines;
};

// Short names for the table's rows. No row is a weapon, so that type has no short name here, yet
// it keeps its place in typelook so that the later types still line up with their index.
constexpr std::int32_t USEABLE = Inventory::USEABLE;
constexpr std::int32_t GADGET = Inventory::GADGET;
constexpr std::int32_t TREASURE = Inventory::TREASURE;
constexpr std::int32_t LETTER = Inventory::LETTER;
constexpr std::int32_t MAP = Inventory::MAP;

// By type; the map has no look at all.
const std::optional<Look> typelook[] = {
    Look{42, 96, 96, 255, 0x9090FF},    // USEABLE "*"
    Look{47, 225, 128, 128, 0x90FF90},  // WEAPON "/"
    Look{21, 255, 128, 128, 0xFF9090},  // GADGET
    Look{36, 196, 196, 32, 0xFFFF60},   // TREASURE "$"
    Look{20, 180, 180, 180, 0xE0E0E0},  // LETTER
    std::nullopt,                       // MAP
};

// clang-format off
const Entry entries[] = {
    {"Photograph", TREASURE, std::nullopt, 1, "CHARGE", false, false, "",
     {"An old, faded photograph of what the", "world looked like before the whole", "armageddon thing happened."}},
    {"First Aid Kit", USEABLE, Look{6, 128, 225, 128, 0x90FF90}, 1, "CHARGE", false, false, "",
     {"Restores some of your health."}},
    {"Tazer", GADGET, std::nullopt, 8, "CHARGE", false, false, "",
     {"Can knock someone out at very close range.", "(Between 1-5 spaces)."}},
    {"Time Stopper", USEABLE, Look{13, 128, 128, 255, 0x8080FF}, 1, "CHARGE", false, false, "",
     {"Stops time.", "", "If you attack someone or use a gadget while", "time is stopped, time will start again!"}},
    {"Pistol", GADGET, std::nullopt, 4, "AMMO", true, true, "",
     {"Multiple uses. Very noisy, but effective!", "", "Destroys whatever it aims at, but alerts",
      "everything on the current floor to you."}},
    {"Signal Jammer", USEABLE, Look{5, 140, 140, 255, 0xAEAEFF}, 1, "CHARGE", false, false, "",
     {"Temporarily disable nearby cameras and sentinels."}},
    {"Cardboard Box", USEABLE, Look{8, 192, 192, 192, 0xE2E2E2}, 1, "CHARGE", false, false, "",
     {"Hide from enemies! You might not be able to", "see where you're going when you wear it, though."}},
    {"Skateboard", GADGET, Look{100, 96, 255, 96, 0x60FF60}, 3, "CHARGE", true, false, "",
     {"Skate forward until you bump into something!"}},
    {"Tranquilizer", GADGET, std::nullopt, 3, "AMMO", false, false, "",
     {"Shoots tranquilizer darts. Puts human and animal", "enemies to sleep for a while.", "",
      "No effect on robots."}},
    {"Sniper Rifle", GADGET, std::nullopt, 3, "AMMO", false, true, "",
     {"Kill someone from a long way away, without", "making any noise."}},
    {"Knockout Gas", GADGET, std::nullopt, 4, "CANISTER", false, false, "",
     {"Knocks out nearby human and animal enemies.", "No effect on robots."}},
    {"Lightbulb", USEABLE, Look{4, 255, 255, 24, 0xFFFF30}, 1, "CHARGE", false, false, "",
     {"Switch on the lights so you can see properly!"}},
    {"Drill", USEABLE, Look{7, 255, 255, 255, 0xFFFFFF}, 3, "CHARGE", false, false, "",
     {"Make a hole in a wall big enough to walk through.", "Drills all the way through to the other side."}},
    {"Letter from Pellam", LETTER, std::nullopt, 1, "CHARGE", false, false, "pellamletter",
     {"The back reads, \"from Pellam\".", "", "Some kind of instructions, maybe?"}},
    {"Valuable Art", TREASURE, std::nullopt, 1, "CHARGE", false, false, "",
     {"A very valuable art. Highly sought after", "as a source of fuel."}},
    {"Ice Cube", USEABLE, std::nullopt, 1, "CHARGE", false, false, "",
     {"Swallow to make you immune to fire for", "a short time."}},
    {"World Map", MAP, std::nullopt, 1, "CHARGE", false, false, "",
     {"A rough sketch of the city, updated", "throughout your travels."}},
    {"Storeroom Inventory", LETTER, std::nullopt, 1, "CHARGE", false, false, "storeroomletter", {""}},
    {"Fire Extinguisher", GADGET, Look{41, 225, 128, 128, 0x90FF90}, 6, "CHARGE", true, false, "",
     {"Puts out fires! Also stuns whatever", "it hits - cameras, robots, everything."}},
    {"Matchstick", GADGET, Look{37, 230, 136, 60, 0xF0B182}, 10, "CHARGE", false, false, "",
     {"Probably completely safe to use."}},
    {"Sword", GADGET, Look{14, 255, 255, 255, 0xFFFFFF}, 6, "CHARGES", false, true, "",
     {"Deadly sword slices through enemies.", "", "When used, dash forwards until you hit a",
      "wall, and destroy everything in your path."}},
    {"Leaf Blower", GADGET, Look{16, 96, 255, 96, 0x60FF60}, 8, "CHARGE", false, false, "",
     {"Shoots a powerful gust of air that", "knocks back anything chasing you."}},
    {"Teleporter", GADGET, Look{162, 87, 241, 238, 0xB0F6F5}, 3, "CHARGE", true, false, "",
     {"Miniture teleporting device!", "", "Teleports you somewhere nearby.", "Can be used multiple times!"}},
    {"EMP Blaster", GADGET, std::nullopt, 4, "CHARGE", false, false, "",
     {"Knocks out all nearby machines.", "No effect on humans."}},
    {"Lockdown", USEABLE, std::nullopt, 1, "CHARGE", false, false, "", {"Shuts all doors in a level."}},
    {"Portable Door", USEABLE, Look{10, 160, 76, 20, 0xEA7A30}, 1, "CHARGE", false, false, "",
     {"Instead of door, portable door!", "Can be placed in walls."}},
    {"Banana", USEABLE, Look{160, 233, 229, 115, 0xF8F5C2}, 1, "CHARGE", false, false, "",
     {"Delicious Banana! Be careful to properly dispose", "of the banana peel afterwards, or pursuing",
      "guards may slip on it."}},
    {"Bomb", GADGET, Look{163, 125, 200, 249, 0xAFDDFB}, 4, "CANISTER", false, false, "",
     {"Explodes, destroying everything up to three", "squares away.", "",
      "Anything left after you use this is alerted!"}},
    {"Helix Wing", USEABLE, Look{31, 226, 151, 249, 0xE297F9}, 1, "CHARGE", false, false, "",
     {"Summons a helicopter to immediately pick you up", "and bring you home. Can be used from anywhere.", "",
      "Worth 10 gems at the end if you don't use it..."}},
    {"Error", GADGET, Look{59, 233, 229, 115, 0xF8F5C2}, 1, "CHARGE", false, false, "", {}},
};
// clang-format on

constexpr std::int32_t NAMEDENTRIES = static_cast<std::int32_t>(std::size(entries));

}  // namespace

// clear has to come first: inititem writes nothing but the index, the glyph and the colours for an
// entry past the named ones, and relies on the defaults for the rest.
Itemclass::Itemclass(std::int32_t entry) {
  clear();
  inititem(entry);
}

// These defaults are what a nameless entry ends up with, apart from its look. All description
// lines are emptied, so a shorter text laid over a longer one leaves no old lines behind.
void Itemclass::clear() {
  name.clear();
  description.fill("");
  descriptionsize = 0;
  power = 0;
  ability = 0;
  // This choice also decides the look of nameless entries: entry 30 keeps type 3 and so gets glyph
  // 36 in the colour 196, 196, 32.
  type = Inventory::TREASURE;
  lethal = false;
  letter.clear();
  typical = 1;
  // inititem has no price to put here, so every record built from the table starts at 3, whatever
  // the item.
  cost = 3;
  hasmultipleshots = false;
  multiname = "CHARGE";
}

// Works in two steps: copy the row if the number has one, then settle the look. It expects a
// record that clear has just reset.
void Itemclass::inititem(std::int32_t entry) {
  index = entry;
  // Set before the look is chosen, because clear leaves the colour alone and the early return for
  // the map would otherwise leave r without its "no colour" mark.
  r = -1;
  std::optional<Look> look;
  // The upper bound comes from the size of the table, so a row added at the end counts as named
  // without another change.
  if (entry >= 0 && entry < NAMEDENTRIES) {
    const Entry& e = entries[entry];
    name = e.name;
    type = e.type;
    typical = e.typical;
    multiname = e.multiname;
    hasmultipleshots = e.hasmultipleshots;
    lethal = e.lethal;
    letter = e.letter;
    descriptionsize = static_cast<std::int32_t>(e.lines.size());
    for (std::size_t line = 0; line < e.lines.size(); ++line) description[line] = e.lines[line];
    look = e.look;
  }
  // The type is the index, so typelook must keep the order of Inventory's type numbers. The Tazer
  // has no look of its own, and its type, 2, gives glyph 21 in 255, 128, 128.
  if (!look) look = typelook[type];
  // Only a map gets here without a look. Its character, green, blue and highlight colour keep what
  // they held before, which in a newly built record is an empty string and zeros.
  if (!look) return;
  character = *vantor::S::fromascii(look->glyph);
  r = look->r;
  g = look->g;
  b = look->b;
  highlightcol = look->highlight;
}

}  // namespace gamecontrol
