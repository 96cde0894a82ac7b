#pragma once
// The codes of a key event the page hears: the key's position (KeyboardEvent.code) and
// what it types in the layout in use (KeyboardEvent.key).

#include <optional>
#include <string_view>

#include "platform/Keycodes.h"

namespace platform {

// No value for a key the desktop sends no events for.
std::optional<KeyCodes> pagekeycodes(std::string_view code, std::string_view key);

}  // namespace platform
