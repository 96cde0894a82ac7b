#pragma once
// The number and text rules every module of the game shares: how reals become
// integers, how text becomes a number and back, and arrays that grow on demand.
// Keeping them in one place means a floor generated here matches one generated
// anywhere else, draw for draw.

#include <concepts>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Truncates toward zero and keeps the low 32 bits of the 64-bit integer value.
// Not-a-number and values beyond the 64-bit range give 0.
std::int32_t toint(double value);

// Integer parsing: "0x"/"0X" as the first two characters means base 16 (0 when no
// hex digit follows); otherwise leading white space of every kind is skipped, an
// optional sign is read, then decimal digits. Trailing characters are ignored.
// A text without digits has no value. Values wrap to 32 bits.
std::optional<std::int32_t> parseint(std::string_view text);

// Real parsing: the longest numeric prefix after leading white space (decimal,
// hexadecimal, inf, infinity, nan in any case); NaN when no number starts.
double parsefloat(std::string_view text);

// Up to 15 significant digits, no trailing zeros, whole numbers without a point,
// an exponent for very large or small values; "nan", "inf" and "-inf".
std::string floattostring(double value);

// Wrapping 32-bit arithmetic, the way the generators and the frame clock need it.
inline std::int32_t wrapmul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapadd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapsub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// One line on the trace output (standard output), prefixed with the source position
// of the caller: "File.cpp:12: message".
void trace(std::string_view message, std::source_location where = std::source_location::current());

// An array that grows when written past its end and reads as the element type's
// empty value (0, false, "", null) past its end or before its start.
template <class T>
class Growable {
 public:
  Growable() = default;
  Growable(std::initializer_list<T> init) : items(init) {}
  explicit Growable(std::vector<T> init) : items(std::move(init)) {}

  int length() const { return static_cast<int>(items.size()); }
  bool empty() const { return items.empty(); }

  T get(int index) const {
    return index >= 0 && index < length() ? items[static_cast<std::size_t>(index)] : T{};
  }
  T operator[](int index) const { return get(index); }

  // Writable element; grows the array so that index exists. A negative index
  // writes into a scratch element that nothing reads back.
  T& ref(int index) {
    if (index < 0) {
      scratch = T{};
      return scratch;
    }
    if (index >= length()) items.resize(static_cast<std::size_t>(index) + 1);
    return items[static_cast<std::size_t>(index)];
  }
  void set(int index, T value) { ref(index) = std::move(value); }

  void push(T value) { items.push_back(std::move(value)); }
  void clear() { items.clear(); }
  void resize(int n) { items.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  void removeat(int index) {
    if (index >= 0 && index < length()) items.erase(items.begin() + index);
  }

  // The scratch element is no content.
  bool operator==(const Growable& other) const
    requires std::equality_comparable<T>
  {
    return items == other.items;
  }

  std::vector<T>& vec() { return items; }
  const std::vector<T>& vec() const { return items; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<T> items;
  T scratch{};
};

}  // namespace vantor
