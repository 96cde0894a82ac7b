#include "platform/Assets.h"

#include <filesystem>
#include <unordered_map>
#include <utility>

#include "platform/ImageFile.h"
#include "platform/Programfolder.h"
#include "platform/Wholefile.h"

namespace platform::assets {

namespace fs = std::filesystem;

namespace {

constexpr std::pair<std::string_view, AssetType> TYPENAMES[] = {
    {"BINARY", AssetType::Binary}, {"FONT", AssetType::Font},   {"IMAGE", AssetType::Image},
    {"MUSIC", AssetType::Music},   {"SOUND", AssetType::Sound}, {"TEMPLATE", AssetType::Template},
    {"TEXT", AssetType::Text},
};

struct Library {
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> index;
};

Library& library() {
  static Library l;
  return l;
}

fs::path sourcetree() { return fs::path(QUANDREL_SOURCE_DATA).parent_path(); }

// Compared as text, so that deciding never touches the build folder or the source
// tree: the system names the program's folder with its links resolved, and the build
// compiled in the build folder's real path.
bool isbuildtree(const fs::path& programfolder) {
  return (programfolder / "").lexically_normal() == (fs::path(QUANDREL_BUILD_TREE) / "").lexically_normal();
}

std::optional<fs::path>& chosenroot() {
  static std::optional<fs::path> r;
  return r;
}

std::function<Programfolder()>& replacedprogramfolder() {
  static std::function<Programfolder()> source;
  return source;
}

// A path below the root. The manifest is data, not code: it must not reach files
// elsewhere on the machine, so absolute paths and paths that climb out are refused,
// and so is every path when there is no root, which would read the working directory.
std::optional<fs::path> resolve(const std::string& relativepath) {
  fs::path p(relativepath);
  if (p.has_root_path() || root().empty()) return std::nullopt;
  fs::path normal = p.lexically_normal();
  if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
  return fs::path(root()) / normal;
}

std::optional<fs::path> existingfile(const std::string& relativepath) {
  auto file = resolve(relativepath);
  std::error_code ignored;
  if (!file || !fs::is_regular_file(*file, ignored)) return std::nullopt;
  return file;
}

const Entry* find(const std::string& id) {
  auto& l = library();
  auto it = l.index.find(id);
  return it == l.index.end() ? nullptr : &l.entries[it->second];
}

}  // namespace

std::optional<AssetType> assettype(std::string_view name) {
  for (auto [text, type] : TYPENAMES)
    if (text == name) return type;
  return std::nullopt;
}

std::vector<std::string> rootcandidates(const std::string& programfolder) {
  if (programfolder.empty()) return {};
  if (isbuildtree(programfolder)) return {sourcetree().string()};
  return {(fs::path(programfolder) / QUANDREL_INSTALLED_ROOT).lexically_normal().string()};
}

Programfolder programfolder() {
  if (replacedprogramfolder()) return replacedprogramfolder()();
  return systemprogramfolder();
}

void setprogramfolder(std::function<Programfolder()> source) {
  replacedprogramfolder() = std::move(source);
  chosenroot().reset();
}

std::vector<std::string> rootcandidates() { return rootcandidates(programfolder().folder.value_or("")); }

std::optional<std::string> firstroot(const std::vector<std::string>& candidates) {
  std::error_code ignored;
  for (const auto& folder : candidates)
    if (fs::is_directory(fs::path(folder) / "data", ignored)) return folder;
  return std::nullopt;
}

std::string root() {
  auto& r = chosenroot();
  if (!r) {
    // Without data the game stops at start-up; the root stays where its data belongs.
    const auto candidates = rootcandidates();
    r = firstroot(candidates).value_or(candidates.empty() ? std::string() : candidates.front());
  }
  return r->string();
}

void setroot(const std::string& folder) { chosenroot() = fs::path(folder); }

std::optional<std::string> readfile(const std::string& relativepath) {
  auto file = resolve(relativepath);
  return file ? readwholefile(file->string()).content : std::nullopt;
}

void registerlibrary(std::vector<Entry> entries) {
  auto& l = library();
  l.entries = std::move(entries);
  l.index.clear();
  for (std::size_t i = 0; i < l.entries.size(); ++i) l.index[l.entries[i].id] = i;
}

std::vector<std::string> list() {
  std::vector<std::string> ids;
  for (const auto& e : library().entries) ids.push_back(e.id);
  return ids;
}

std::vector<std::string> list(AssetType type) {
  std::vector<std::string> ids;
  for (const auto& e : library().entries)
    if (e.type == type) ids.push_back(e.id);
  return ids;
}

bool exists(const std::string& id) { return find(id) != nullptr; }

std::optional<std::string> path(const std::string& id) {
  const Entry* e = find(id);
  auto file = e ? existingfile(e->path) : std::nullopt;
  return file ? std::optional(file->string()) : std::nullopt;
}

std::optional<std::string> text(const std::string& id) {
  const Entry* e = find(id);
  return e ? readfile(e->path) : std::nullopt;
}

std::optional<std::string> unreadable(const std::string& id) {
  auto file = path(id);
  if (!file) return std::nullopt;
  Wholefile read = readwholefile(*file);
  return read.content ? std::nullopt : std::optional(read.fault);
}

std::optional<Pixels> image(const std::string& id) {
  auto file = path(id);
  return file ? readimagefile(*file) : std::nullopt;
}

std::optional<Imagesize> imagesize(const std::string& id) {
  auto file = path(id);
  return file ? readimagesize(*file) : std::nullopt;
}

}  // namespace platform::assets
