#pragma once
// One entry of the item table: the name, description lines, type, glyph and
// colour of an item, with the amount it comes with and its shop price.

#include <array>
#include <cstdint>
#include <string>

namespace gamecontrol {

struct Itemclass {
  static constexpr int DESCRIPTIONLINES = 10;

  std::string name;
  std::array<std::string, DESCRIPTIONLINES> description;
  std::int32_t descriptionsize = 0;
  std::int32_t power = 0;
  std::int32_t ability = 0;
  // One of Inventory's item types.
  std::int32_t type = 0;
  bool lethal = false;
  std::string letter;
  // Uses a pick-up gives when hasmultipleshots; the amount an item entity carries.
  std::int32_t typical = 0;
  std::string multiname;
  std::int32_t cost = 0;
  bool hasmultipleshots = false;
  // One character whose code is the glyph's number in "terminal".
  std::string character;
  // r -1: no colour given.
  std::int32_t r = 0, g = 0, b = 0;
  std::int32_t highlightcol = 0;
  std::int32_t index = 0;

  // Entry index of the table.
  explicit Itemclass(std::int32_t entry);

  // Leaves the glyph, the colour and the index alone.
  void clear();
  // The entry's values over the cleared record: entries 0 to 29 are named, any
  // other is a nameless treasure. A record without a colour of its own takes its
  // type's glyph and colour.
  void inititem(std::int32_t entry);
  bool operator==(const Itemclass&) const = default;
};

}  // namespace gamecontrol
