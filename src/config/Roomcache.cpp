/*
 * Answers questions about room templates by resolving a category name and an index to one Template
 * record, then reading its size or its run of cells. The size and cell queries share findtemplate,
 * which itself relies on findcategory; counting rooms needs only the category. No state is kept
 * between calls, so they may come in any order.
 */
#include "config/Roomcache.h"

#include <algorithm>

#include "config/Roomtables.h"

namespace config {

namespace {

using roomtables::Category;
using roomtables::Template;

// The cell odds and the size digits are written as character codes above '0'.
constexpr std::int32_t DIGITZERO = 48;
constexpr std::int32_t CELLODDS = 48;

const Category* findcategory(std::optional<std::string_view> name) {
  if (!name) return nullptr;
  const auto& list = roomtables::CATEGORIES;
  // The search yields the first name not less than the key, so an absent name lands on a neighbour
  // or on the end; the return below rejects both.
  auto found = std::lower_bound(list.begin(), list.end(), *name,
                                [](const Category& category, std::string_view key) { return category.name < key; });
  return found != list.end() && found->name == *name ? &*found : nullptr;
}

// Negative indices compare as unsigned, so they fall past the end like any other.
const Template* findtemplate(std::optional<std::string_view> name, std::int32_t index) {
  const Category* category = findcategory(name);
  if (!category || static_cast<std::uint32_t>(index) >= category->count) return nullptr;
  return &roomtables::TEMPLATES[category->firsttemplate + static_cast<std::size_t>(index)];
}

}  // namespace

std::int32_t Roomcache::numrooms(std::optional<std::string_view> category) {
  const Category* found = findcategory(category);
  return found ? found->count : 0;
}

std::int32_t Roomcache::width(std::optional<std::string_view> category, std::int32_t index) {
  const Template* found = findtemplate(category, index);
  return found ? found->width : 0;
}

std::int32_t Roomcache::height(std::optional<std::string_view> category, std::int32_t index) {
  const Template* found = findtemplate(category, index);
  return found ? found->height : 0;
}

vantor::Growable<std::int32_t> Roomcache::getroomstring(std::optional<std::string_view> category,
                                                        std::int32_t index) {
  const Template* found = findtemplate(category, index);
  if (!found) return {};
  // A 3 by 2 template covers 6 cells from firstcell and returns 2 + 2 * 6 = 14 numbers, starting
  // 51, 50. A width above 9 simply runs past the digit characters: 12 gives 60.
  auto cells = roomtables::CELLS.subspan(found->firstcell, std::size_t{found->width} * found->height);
  std::vector<std::int32_t> array;
  array.reserve(2 + 2 * cells.size());
  array.push_back(DIGITZERO + found->width);
  array.push_back(DIGITZERO + found->height);
  for (auto code : cells) {
    array.push_back(code);
    array.push_back(CELLODDS);
  }
  return vantor::Growable<std::int32_t>(std::move(array));
}

}  // namespace config
