#pragma once
// What a save store holds, as both platforms keep it: a JSON object of the pairs,
// each a boolean, a 32-bit integer, a real or text. The desktop keeps it in a file,
// the browser under a key of its local storage.

#include <optional>
#include <string>
#include <string_view>

#include "platform/SaveStore.h"

namespace platform::savestore {

// The end of a store's name where it is kept.
inline constexpr std::string_view STOREENDING = ".json";

// Whether a store may have this name: letters, digits, '-', '_' and '.', neither empty
// nor "." nor "..", so that it never reaches outside the place the stores are kept.
bool safename(std::string_view name);
// The pairs the text holds; none when it is no JSON object, and without the pairs whose
// values a store cannot hold.
Entries parsed(const std::string& content);
// The pairs as the store's text; no value for one JSON cannot hold, such as a real
// that is not finite or text that is not UTF-8.
std::optional<std::string> serialised(const Entries& entries);

}  // namespace platform::savestore
