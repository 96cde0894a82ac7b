#pragma once
// The run director's item table: 100 item records and an index from lower-cased
// name to record, for pick-ups, shops and item use, with a seen mark per record.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gamecontrol/Itemclass.h"
#include "vantor/Lang.h"

namespace modernversion {

struct Itemstats {
  static constexpr std::int32_t ITEMS = 100;

  static std::unordered_map<std::string, std::int32_t> itemindex;
  static std::vector<gamecontrol::Itemclass> itemlist;
  // 1 once the record's item has been seen.
  static vantor::Growable<std::int32_t> encountered;

  // Once at start-up. Records sharing a name leave the index on the last of them,
  // so the empty name finds the last blank record.
  static void init();
  // The record of the name in any case; record 0 for a name the table lacks, and
  // before init a record 0 of its own.
  static const gamecontrol::Itemclass& get(const std::string& name);
  static bool isthisnew(const std::string& name);
  static void markseen(const std::string& name);

 private:
  // The record index of the name in any case, 0 for a name the table lacks.
  static std::int32_t lookup(const std::string& name);
};

}  // namespace modernversion
