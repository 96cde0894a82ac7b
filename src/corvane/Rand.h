#pragma once
// The repeatable generator every floor is built from, and a summed Perlin-noise fill.
// The same seed must give the same floor on every machine, so the step (seed x 16807
// wrapped to 32 bits, truncating remainder) and the exact way each draw becomes a
// choice are the contract, not merely the distributions they give.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vantor/Lang.h"
#include "vantor/Valuetypes.h"

namespace corvane {

struct Rand {
  // How many arguments the last ppickstring, ppickint or ppickfloat chose from.
  static std::int32_t temp;
  static std::int32_t seed;
  static vantor::Growable<std::int32_t> P;
  static std::int32_t perlinoctaves;
  static vantor::Growable<double> aOctFreq;
  static vantor::Growable<double> aOctPers;
  static double fPersMax;
  static double iXoffset, iYoffset, iZoffset;
  static double baseFactor;

  // An argument equal to this counts as not given.
  static constexpr std::int32_t PICKDEFAULT = -10000;

  // Test seam: while set, every draw is this function's value instead of the
  // generator's, and the seed stays as it is.
  static std::function<double()> drawsource;

  static double prandom();
  // The next draw of the seeded sequence itself, whatever drawsource says.
  static double seededdraw();
  static void setseed(std::int32_t n);
  static bool pbool();
  static bool poccasional();
  static bool prare();
  static bool psuperrare();
  static std::int32_t pint(std::int32_t a, std::int32_t b);
  // floor(n x draw): the random whole number of floor generation.
  static std::int32_t pbelow(std::int32_t n);
  static double pfloat(double a, double b);

  // Swaps each position with one drawn from the whole array, one draw per element.
  template <class T>
  static std::vector<T>& pshuffle(std::vector<T>& array) {
    int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) std::swap(array[static_cast<std::size_t>(i)], array[drawindex(n)]);
    return array;
  }

  // One draw always; an empty array gives the element type's empty value.
  template <class T>
  static T ppick(const std::vector<T>& array) {
    std::size_t index = drawindex(static_cast<int>(array.size()));
    return index < array.size() ? array[index] : T{};
  }

  template <class... More>
  static std::string ppickstring(std::string_view a, std::string_view b, const More&... more) {
    static_assert(sizeof...(More) <= 10, "ppickstring picks from 2 to 12 texts");
    std::array<std::string_view, 2 + sizeof...(More)> args{a, b, std::string_view(more)...};
    return std::string(pickargument<std::string_view>(args, ""));
  }

  template <class... More>
  static std::int32_t ppickint(std::int32_t a, std::int32_t b, More... more) {
    static_assert(sizeof...(More) <= 10, "ppickint picks from 2 to 12 integers");
    std::array<std::int32_t, 2 + sizeof...(More)> args{a, b, static_cast<std::int32_t>(more)...};
    return pickargument<std::int32_t>(args, PICKDEFAULT);
  }

  template <class... More>
  static double ppickfloat(double a, double b, More... more) {
    static_assert(sizeof...(More) <= 10, "ppickfloat picks from 2 to 12 reals");
    std::array<double, 2 + sizeof...(More)> args{a, b, static_cast<double>(more)...};
    return pickargument<double>(args, PICKDEFAULT);
  }

  static void initperlin(std::int32_t seed = 123, std::int32_t octaves = 4, double falloff = 0.5);
  static void seedOffset(std::int32_t seed);
  static void octFreqPers(double falloff);
  // Paints every pixel with opaque grey summed noise; nothing for a height of 0 or less.
  static void perlinfill(vantor::Pixels& bitmap, double x, double y, double z);

 private:
  // floor(n x draw): an index below n for any n above 0.
  static std::size_t drawindex(int n);

  // Arguments 1 and 2 always take part; of the rest, everything up to the last one
  // that differs from the default does, defaults standing before it included.
  template <class T>
  static T pickargument(std::span<const T> args, const T& absent) {
    temp = 2;
    for (std::size_t k = 2; k < args.size(); ++k)
      if (args[k] != absent) temp = static_cast<std::int32_t>(k + 1);
    return args[drawindex(temp)];
  }

  static double noise(double x, double y, double z);
};

}  // namespace corvane
