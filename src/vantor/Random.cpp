/*
 * Draws pseudo-random numbers from one shared seed and shapes them into yes-or-no answers, ranges,
 * texts, picks and shuffles. Everything here except systemrandom() and the seeding goes through
 * random(), so each draw advances the seed for all callers, and the order of calls decides the
 * results.
 */
#include "vantor/Random.h"

#include <cmath>
#include <cstdlib>

#include "platform/Platform.h"
#include "vantor/Lang.h"

namespace vantor {

std::int32_t Random::seed = 0;
std::int32_t Random::temp = 0;
std::function<double()> Random::drawsource;

double Random::random() {
  if (drawsource) return drawsource();
  // The wrapped product can be negative, and fabs folds it back: seed 200000 gives -933567296 and
  // a draw of about 0.4347. The remainder is smaller in size than the divisor, so the result stays
  // below 1.
  seed = wrapmul(seed, 16807) % 2147483647;
  return std::fabs(seed / 2147483647.0);
}

// Taking the remainder first keeps abs from overflowing: the lowest 32-bit value becomes -1, then
// 1.
void Random::setseed(std::int32_t n) { seed = std::abs(n % 2147483647); }

double Random::systemrandom() { return platform::systemrandom(); }

void Random::seedfromsystem() {
  do setseed(toint(systemrandom() * 233280));
  while (seed == 0);
}

bool Random::_bool() { return random() < 0.5; }
bool Random::occasional() { return random() < 0.2; }
bool Random::rare() { return random() < 0.05; }
// The draw becomes a whole number from 0 to 100, so 50 accepts 51 of 101 values, and a negative p
// accepts none.
bool Random::chance(std::int32_t p) { return toint(std::floor(random() * 101)) <= p; }

std::int32_t Random::_int(std::int32_t from, std::int32_t to) {
  std::int32_t count = wrapadd(wrapsub(to, from), 1);
  // Both ends are included: from 3 to 5 the count is 3, and a draw of 0.7 adds 2, giving 5.
  return wrapadd(from, toint(std::floor(static_cast<double>(count) * random())));
}

double Random::_float(double from, double to) { return from + random() * (to - from); }

std::string Random::string(std::int32_t length, const std::optional<std::string>& characters) {
  const std::string alphabet =
      characters.value_or("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  std::string out;
  for (std::int32_t i = 0; i < length; ++i) {
    auto index = static_cast<std::size_t>(toint(std::floor(static_cast<double>(alphabet.size()) * random())));
    // An empty alphabet fails this test each time and gives an empty text, though the draws are
    // still used up.
    if (index < alphabet.size()) out += alphabet[index];
  }
  return out;
}

// Arguments 1 and 2 always count; of 3 to 12 everything up to the last one that is
// not the default takes part.
int Random::pickcount(int given, const std::vector<bool>& isdefault) {
  int count = 2;
  for (int i = 2; i < given && i < 12; ++i)
    if (!isdefault[static_cast<std::size_t>(i)]) count = i + 1;
  // With four arguments of which the third is the default, the count is 4 and the third can still
  // be drawn.
  return count;
}

std::optional<std::string> Random::pickstring(const std::vector<std::optional<std::string>>& args) {
  std::vector<bool> isdefault;
  for (const auto& a : args) isdefault.push_back(!a.has_value());
  temp = pickcount(static_cast<int>(args.size()), isdefault);
  auto index = static_cast<std::size_t>(toint(std::floor(temp * random())));
  // The count is at least 2, so a single argument can draw index 1, which gives no value.
  return index < args.size() ? args[index] : std::nullopt;
}

std::int32_t Random::pickint(const std::vector<std::int32_t>& args) {
  std::vector<bool> isdefault;
  for (auto a : args) isdefault.push_back(a == PICKDEFAULT);
  temp = pickcount(static_cast<int>(args.size()), isdefault);
  auto index = static_cast<std::size_t>(toint(std::floor(temp * random())));
  return index < args.size() ? args[index] : PICKDEFAULT;
}

double Random::pickfloat(const std::vector<double>& args) {
  std::vector<bool> isdefault;
  for (auto a : args) isdefault.push_back(a == PICKDEFAULT);
  temp = pickcount(static_cast<int>(args.size()), isdefault);
  auto index = static_cast<std::size_t>(toint(std::floor(temp * random())));
  return index < args.size() ? args[index] : PICKDEFAULT;
}

std::int32_t Random::pickindex(int length) { return toint(std::floor(random() * length)); }

void Random::shufflearray_String(std::vector<std::string>& array) {
  int n = static_cast<int>(array.size());
  for (int c = n; c >= 2; --c) {
    // The draw covers the last open place too, so an element may stay where it is.
    int j = toint(std::floor(c * random()));
    std::swap(array[static_cast<std::size_t>(c - 1)], array[static_cast<std::size_t>(j)]);
  }
}

}  // namespace vantor
