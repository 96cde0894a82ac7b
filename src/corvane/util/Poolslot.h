#pragma once
// The slot rule shared by the record pools: live records sit below a count, a new
// one takes the lowest free record below it, and the count drops back once the
// records at its top are free. The pools never grow, so a full pool refuses.

#include <cstdint>
#include <vector>

namespace corvane::util {

// The lowest inactive record below count, else the record at count (count grows);
// -1, with nothing changed, when every record of the pool is live.
template <class Record>
std::int32_t claimslot(const std::vector<Record>& pool, std::int32_t& count) {
  for (std::int32_t i = 0; i < count; ++i)
    if (!pool[static_cast<std::size_t>(i)].active) return i;
  if (static_cast<std::size_t>(count) >= pool.size()) return -1;
  return count++;
}

// The record at index i, or null for an index outside the pool. Callers hand on
// indices they were given, and -1 (the "none" of the lookups) among them.
template <class Record>
Record* recordat(std::vector<Record>& pool, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < pool.size() ? &pool[static_cast<std::size_t>(i)] : nullptr;
}

// Lowers count past the inactive records at its top; inactive records below the
// highest live one stay.
template <class Record>
void trimtail(const std::vector<Record>& pool, std::int32_t& count) {
  while (count > 0 && !pool[static_cast<std::size_t>(count - 1)].active) --count;
}

}  // namespace corvane::util
