#pragma once
// A list of texts that grows on demand: the floor generator's spawn queue and the
// per-floor gadget and item lists of the tower plan. Cleared lists keep their old
// entries past length, so only the first length count.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace config {

struct Numlist {
  vantor::Growable<std::string> list;
  std::int32_t length = 0;

  Numlist();

  void add(const std::string& s);
  void clear();
  // The entries in use joined with ", "; "nothing" when that comes out empty.
  std::string printout() const;
  bool operator==(const Numlist&) const = default;
};

}  // namespace config
