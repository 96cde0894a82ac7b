#pragma once
// The engine's clock-seeded generator, for choices that need not repeat between
// runs. The step (seed x 16807, wrapped to 32 bits, truncating remainder) is part
// of the contract, not only the distribution it gives.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct Random {
  static std::int32_t seed;
  static std::int32_t temp;

  static constexpr std::int32_t PICKDEFAULT = -10000;

  // Test seam: while set, every draw is this function's value instead of the
  // generator's, and the seed stays as it is.
  static std::function<double()> drawsource;

  static void shufflearray_String(std::vector<std::string>& array);
  static bool _bool();
  static bool occasional();
  static bool rare();
  static bool chance(std::int32_t p);
  static std::int32_t _int(std::int32_t from, std::int32_t to);
  static double _float(double from, double to);
  static std::string string(std::int32_t length, const std::optional<std::string>& characters = std::nullopt);
  static std::optional<std::string> pickstring(const std::vector<std::optional<std::string>>& args);
  static std::int32_t pickint(const std::vector<std::int32_t>& args);
  static double pickfloat(const std::vector<double>& args);
  // The element at a drawn index; the element type's empty value for an empty array.
  template <class T>
  static T pick(const std::vector<T>& array) {
    auto index = static_cast<std::size_t>(pickindex(static_cast<int>(array.size())));
    return index < array.size() ? array[index] : T{};
  }
  static double random();
  static void setseed(std::int32_t n);

  // The system's own clock-seeded source, a real in [0, 1): the third random
  // source beside this generator and the floor's, reached through the engine so
  // that the game never calls the platform. Tests script it with
  // platform::setsystemrandom.
  static double systemrandom();

  // The start-up seed: from the system source, drawn again while it would be 0,
  // because a zero state draws 0 for the rest of the run.
  static void seedfromsystem();

 private:
  static std::int32_t pickindex(int length);
  static int pickcount(int given, const std::vector<bool>& isdefault);
};

}  // namespace vantor
