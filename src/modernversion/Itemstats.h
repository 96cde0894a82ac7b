#pragma once
// The run director's item table: 100 item records and an index from lower-cased
// name to record, for pick-ups, shops and item use.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gamecontrol/Itemclass.h"

namespace modernversion {

struct Itemstats {
  static constexpr std::int32_t ITEMS = 100;

  static std::vector<gamecontrol::Itemclass> itemlist;
  static std::unordered_map<std::string, std::int32_t> itemindex;

  // Once at start-up. Records sharing a name leave the index on the last of them.
  static void init();
  // The record of the name in any case; record 0 for a name the table lacks, and
  // before init a blank record.
  static const gamecontrol::Itemclass& get(const std::string& name);
};

}  // namespace modernversion
