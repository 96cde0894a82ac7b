#pragma once
// The library of room templates that every tower floor is built from: counts,
// sizes and the cells of each template, by category name and index. Pure lookups
// over compiled-in tables; an unknown name or an index outside a category gives 0
// or an empty array, never an error.

#include <cstdint>
#include <optional>
#include <string_view>

#include "vantor/Lang.h"

namespace config {

struct Roomcache {
  static std::int32_t numrooms(std::optional<std::string_view> category);
  static std::int32_t width(std::optional<std::string_view> category, std::int32_t index);
  static std::int32_t height(std::optional<std::string_view> category, std::int32_t index);
  // 48 + width, 48 + height, then (cell code, odds 48) for every cell, row by row
  // from the top; a new array on every call.
  static vantor::Growable<std::int32_t> getroomstring(std::optional<std::string_view> category,
                                                      std::int32_t index);
};

}  // namespace config
