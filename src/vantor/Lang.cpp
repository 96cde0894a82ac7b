/*
 * Converts between text and numbers with fixed answers for odd input, and prints trace lines.
 * Whole numbers wrap to 32 bits rather than saturate, while text that doesn't start with a number
 * gives nullopt from parseint and NaN from parsefloat.
 */
#include "vantor/Lang.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vantor {

std::int32_t toint(double value) {
  // Casting NaN or a value beyond 64 bits is undefined, so these give 0. Other values keep their
  // low 32 bits: 4294967297 becomes 1, and -1.9 becomes -1.
  if (std::isnan(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0) return 0;
  auto wide = static_cast<std::int64_t>(value);  // truncates toward zero
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

namespace {

bool isblank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int hexdigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> parseint(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < text.size() && hexdigit(text[i]) >= 0; ++i)
      value = value * 16u + static_cast<std::uint32_t>(hexdigit(text[i]));
    return static_cast<std::int32_t>(value);
  }
  std::size_t i = 0;
  while (i < text.size() && isblank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t first = i;
  std::uint32_t value = 0;
  // Reading ends at the first other character, so "12px" gives 12; unsigned arithmetic makes
  // overflow wrap, and "4294967295" becomes -1.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    value = value * 10u + static_cast<std::uint32_t>(text[i++] - '0');
  if (i == first) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

double parsefloat(std::string_view text) {
  // strtod needs a terminating zero, which a string_view need not have.
  std::string copy(text);
  const char* start = copy.c_str();
  char* stop = nullptr;
  double value = std::strtod(start, &stop);
  return stop == start ? std::nan("") : value;
}

std::string floattostring(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0) return "0";  // also turns -0 into "0"
  char buffer[40];
  // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

void trace(std::string_view message, std::source_location where) {
  std::string_view file = where.file_name();
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  std::printf("%.*s:%u: %.*s\n", static_cast<int>(file.size()), file.data(), static_cast<unsigned>(where.line()),
              static_cast<int>(message.size()), message.data());
  // Flushed so that the line is out even if the program stops abnormally right after.
  std::fflush(stdout);
}

}  // namespace vantor
