/*
 * Turns a store's pairs into JSON text and back, and vets store names. Reading is lenient: text
 * that does not parse gives no pairs, and a value of an unsupported kind drops only its own pair.
 * Writing is all or nothing: one value that cannot be held leaves the caller with no text, not
 * with text that lacks a pair.
 */
#include "platform/Saveformat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform::savestore {

using nlohmann::json;

bool safename(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

namespace {

std::optional<Value> fromjson(const json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) {
    auto n = j.get<std::int64_t>();
    // An integer outside this range falls through to the real below: 3000000000 comes back as a
    // double.
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
      return Value(static_cast<std::int32_t>(n));
  }
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  return std::nullopt;
}

json tojson(const Value& value) {
  return std::visit(
      [](const auto& v) -> json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
          // JSON has no spelling for these; keeping them would silently turn them into null.
          if (!std::isfinite(v)) throw std::invalid_argument("a real that is not finite");
        }
        return json(v);
      },
      value);
}

}  // namespace

Entries parsed(const std::string& content) {
  Entries entries;
  // With exceptions off, damaged text gives a discarded value, which is no object and so fails the
  // next check.
  json stored = json::parse(content, nullptr, false);
  if (!stored.is_object()) return entries;
  for (const auto& [key, value] : stored.items())
    if (auto v = fromjson(value)) entries.emplace(key, *v);
  return entries;
}

std::optional<std::string> serialised(const Entries& entries) {
  try {
    json stored = json::object();
    for (const auto& [key, value] : entries) stored[key] = tojson(value);
    return stored.dump(1, '\t');
  } catch (const std::exception&) {
    return std::nullopt;  // a value JSON cannot hold, such as text that is not UTF-8
  }
}

}  // namespace platform::savestore
