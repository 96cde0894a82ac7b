#pragma once
// The asset library: every asset the manifest lists, by identifier (exact match;
// case-insensitive search is the engine's job). Files are read from the data folder.

#include <optional>
#include <string>
#include <vector>

#include "platform/Pixels.h"

namespace platform::assets {

// Identifiers in manifest order.
std::vector<std::string> list();
bool exists(const std::string& id);
// The file behind an identifier, as a path the process can open.
std::optional<std::string> path(const std::string& id);
std::optional<std::string> text(const std::string& id);
std::optional<Pixels> image(const std::string& id);

}  // namespace platform::assets
