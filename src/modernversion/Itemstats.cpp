/*
 * Builds the item records and finds them by name. The index is filled and searched with
 * lower-cased names, which is what makes case irrelevant, and a miss becomes index 0, so asking
 * about or marking an unknown name acts on record 0.
 */
#include "modernversion/Itemstats.h"

#include "vantor/S.h"

namespace modernversion {

std::unordered_map<std::string, std::int32_t> Itemstats::itemindex;
std::vector<gamecontrol::Itemclass> Itemstats::itemlist;
vantor::Growable<std::int32_t> Itemstats::encountered;

void Itemstats::init() {
  itemindex.clear();
  itemlist.clear();
  encountered.clear();
  for (std::int32_t i = 0; i < ITEMS; ++i) {
    encountered.set(i, 0);
    itemlist.emplace_back(i);
    itemindex[vantor::S::lowercase(itemlist.back().name)] = i;
  }
}

std::int32_t Itemstats::lookup(const std::string& name) {
  auto found = itemindex.find(vantor::S::lowercase(name));
  return found == itemindex.end() ? 0 : found->second;
}

const gamecontrol::Itemclass& Itemstats::get(const std::string& name) {
  static const gamecontrol::Itemclass first(0);
  // Before init even index 0 would lie outside the empty list.
  if (itemlist.empty()) return first;
  return itemlist[static_cast<std::size_t>(lookup(name))];
}

bool Itemstats::isthisnew(const std::string& name) { return encountered[lookup(name)] == 0; }

void Itemstats::markseen(const std::string& name) { encountered.set(lookup(name), 1); }

}  // namespace modernversion
