#include "platform/Assets.h"

// An empty library until the manifest is read.
namespace platform::assets {

std::vector<std::string> list() { return {}; }
bool exists(const std::string&) { return false; }
std::optional<std::string> path(const std::string&) { return std::nullopt; }
std::optional<std::string> text(const std::string&) { return std::nullopt; }
std::optional<Pixels> image(const std::string&) { return std::nullopt; }

}  // namespace platform::assets
