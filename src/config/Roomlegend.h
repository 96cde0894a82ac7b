#pragma once
// The picture alphabet of the room templates: the one character that stands for
// each cell code in the template file. The build reads pictures with it and the
// tests print templates with it, so both always agree.

#include <cstdint>
#include <optional>

namespace config {

struct Roomglyph {
  char picture;
  std::uint8_t code;
};

inline constexpr Roomglyph ROOMGLYPHS[] = {
    {'p', 2},   {'+', 7},   {'k', 12},  {'s', 14},  {'^', 24},  {'v', 25},  {'_', 32},  {'$', 36},
    {'&', 38},  {'.', 46},  {'?', 63},  {'B', 66},  {'C', 67},  {'D', 68},  {'E', 69},  {'G', 71},
    {'H', 72},  {'I', 73},  {'J', 74},  {'K', 75},  {'L', 76},  {'N', 78},  {'O', 79},  {'S', 83},
    {'X', 88},  {'r', 165}, {'%', 177}, {'t', 234}, {'=', 240},
};

constexpr std::optional<std::uint8_t> roomcode(char picture) {
  for (auto glyph : ROOMGLYPHS)
    if (glyph.picture == picture) return glyph.code;
  return std::nullopt;
}

constexpr std::optional<char> roompicture(int code) {
  for (auto glyph : ROOMGLYPHS)
    if (glyph.code == code) return glyph.picture;
  return std::nullopt;
}

}  // namespace config
