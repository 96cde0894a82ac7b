/*
 * Setting a name stores 1 or 0 in a shared number array at the slot flagindex holds for it;
 * resetflags zeroes values but keeps slots.
 */
#include "corvane/Flag.h"

namespace corvane {

vantor::Growable<std::int32_t> Flag::flags;
std::unordered_map<std::string, std::int32_t> Flag::flagindex;
std::int32_t Flag::numflag = 0;

void Flag::init() {
  for (int i = 0; i < 300; ++i) flags.push(0);
}

void Flag::resetflags() {
  for (int i = 0; i < 300; ++i) flags.set(i, 0);
}

bool Flag::istrue(const std::string& name) {
  auto found = flagindex.find(name);
  return found != flagindex.end() && flags.get(found->second) == 1;
}

void Flag::store(const std::string& name, std::int32_t value) {
  // An existing name keeps its slot, so numflag advances only for a new one.
  auto [entry, added] = flagindex.try_emplace(name, numflag);
  if (added) ++numflag;
  flags.set(entry->second, value);
}

}  // namespace corvane
