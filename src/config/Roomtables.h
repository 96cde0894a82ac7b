#pragma once
// The compiled-in room template tables. The build writes their definitions from
// the picture file rooms.txt beside this header; nothing is read at run time.

#include <cstdint>
#include <span>
#include <string_view>

namespace config::roomtables {

struct Template {
  std::uint8_t width;
  std::uint8_t height;
  std::uint32_t firstcell;  // into CELLS; the cells follow row by row, top row first
};

struct Category {
  std::string_view name;
  std::uint16_t firsttemplate;  // into TEMPLATES
  std::uint16_t count;
};

extern const std::span<const std::uint8_t> CELLS;
extern const std::span<const Template> TEMPLATES;
// Sorted by name, byte by byte, so a name is found by binary search.
extern const std::span<const Category> CATEGORIES;

}  // namespace config::roomtables
