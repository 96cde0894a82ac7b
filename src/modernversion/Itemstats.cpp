#include "modernversion/Itemstats.h"

#include "vantor/S.h"

namespace modernversion {

std::vector<gamecontrol::Itemclass> Itemstats::itemlist;
std::unordered_map<std::string, std::int32_t> Itemstats::itemindex;

void Itemstats::init() {
  itemlist.clear();
  itemindex.clear();
  for (std::int32_t i = 0; i < ITEMS; ++i) {
    itemlist.emplace_back(i);
    itemindex[vantor::S::lowercase(itemlist.back().name)] = i;
  }
}

const gamecontrol::Itemclass& Itemstats::get(const std::string& name) {
  static const gamecontrol::Itemclass blank(0);
  if (itemlist.empty()) return blank;
  auto found = itemindex.find(vantor::S::lowercase(name));
  return itemlist[found == itemindex.end() ? 0 : static_cast<std::size_t>(found->second)];
}

}  // namespace modernversion
