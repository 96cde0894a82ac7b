#include "platform/SaveStore.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform::savestore {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* APPFOLDER = "quandrel";

std::optional<fs::path> userdatafolder() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  return std::nullopt;
}

bool safename(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

std::optional<Value> fromjson(const json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) {
    auto n = j.get<std::int64_t>();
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

// Writes the text to a temporary file beside the target, flushes it to the disk, then
// renames it over the target: readers see the old store or the new one, never a mix.
bool replacefile(const fs::path& file, const std::string& content) {
  std::error_code failed;
  fs::create_directories(file.parent_path(), failed);
  if (failed) return false;
  fs::path temporary = file;
  temporary += ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() && std::fflush(out) == 0 &&
                 ::fsync(fileno(out)) == 0;
  written = std::fclose(out) == 0 && written;
  if (written) fs::rename(temporary, file, failed);
  if (!written || failed) {
    fs::remove(temporary, failed);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> filefor(const std::string& name) {
  auto folder = userdatafolder();
  if (!folder || !safename(name)) return std::nullopt;
  return (*folder / APPFOLDER / (name + ".json")).string();
}

Entries read(const std::string& name) {
  Entries entries;
  auto file = filefor(name);
  if (!file) return entries;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return entries;
  json stored = json::parse(in, nullptr, false);
  if (!stored.is_object()) return entries;
  for (const auto& [key, value] : stored.items())
    if (auto v = fromjson(value)) entries.emplace(key, *v);
  return entries;
}

bool write(const std::string& name, const Entries& entries) {
  auto file = filefor(name);
  if (!file) return false;
  try {
    json stored = json::object();
    for (const auto& [key, value] : entries) stored[key] = tojson(value);
    return replacefile(*file, stored.dump(1, '\t'));
  } catch (const std::exception&) {
    return false;  // a value JSON cannot hold, such as text that is not UTF-8
  }
}

bool erase(const std::string& name) {
  auto file = filefor(name);
  if (!file) return false;
  std::error_code failed;
  fs::remove(*file, failed);
  return !failed;
}

}  // namespace platform::savestore
