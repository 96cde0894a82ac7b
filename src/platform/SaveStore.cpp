#include "platform/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Descriptor.h"

namespace platform::savestore {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* APPFOLDER = "quandrel";
constexpr std::string_view STOREENDING = ".json";
// The characters mkostemp puts in place of the temporary file's XXXXXX.
constexpr std::size_t UNIQUEPART = 6;

std::function<void()>& pausebeforereplace() {
  static std::function<void()> pause;
  return pause;
}

std::optional<fs::path> userdatafolder() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  return std::nullopt;
}

bool safename(std::string_view name) {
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

Entries parsed(const std::string& content) {
  Entries entries;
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

// The pairs in the store's file; an absent file is an empty store. No value when
// anything but a regular file is at the path, or it cannot be read. The open never
// waits: a fifo there would otherwise hold it until some writer came.
std::optional<Entries> readfile(const fs::path& file) {
  Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.open()) return errno == ENOENT ? std::optional<Entries>(Entries{}) : std::nullopt;
  struct stat about {};
  if (::fstat(in.get(), &about) != 0 || !S_ISREG(about.st_mode)) return std::nullopt;
  std::string content;
  char chunk[16384];
  for (;;) {
    ssize_t got = ::read(in.get(), chunk, sizeof chunk);
    if (got == 0) return parsed(content);
    if (got > 0)
      content.append(chunk, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      return std::nullopt;
  }
}

bool writeall(int fd, const std::string& content) {
  for (std::size_t done = 0; done < content.size();) {
    ssize_t put = ::write(fd, content.data() + done, content.size() - done);
    if (put > 0)
      done += static_cast<std::size_t>(put);
    else if (put < 0 && errno != EINTR)
      return false;
  }
  return true;
}

// Writes the text to a temporary file of this writer's own beside the target, flushes
// it to the disk, then renames it over the target: readers see the old store or the
// new one, never a mix, however many processes write. The leading dot keeps a
// temporary that a killed writer leaves out of sight.
bool replacefile(const fs::path& file, const std::string& content) {
  std::string temporary =
      (file.parent_path() / ("." + file.filename().string() + "." + std::string(UNIQUEPART, 'X'))).string();
  int out = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) return false;
  bool written = writeall(out, content) && ::fsync(out) == 0;
  written = ::close(out) == 0 && written;
  if (pausebeforereplace()) pausebeforereplace()();
  written = written && ::rename(temporary.c_str(), file.c_str()) == 0;
  if (!written) ::unlink(temporary.c_str());
  return written;
}

// Whether a file's name is one replacefile gives a temporary of some store's:
// "." + the store's file name + "." + the unique part.
bool istemporary(std::string_view name) {
  if (name.size() < 2 + UNIQUEPART || name.front() != '.' || name[name.size() - UNIQUEPART - 1] != '.') return false;
  const std::string_view unique = name.substr(name.size() - UNIQUEPART);
  const std::string_view storefile = name.substr(1, name.size() - UNIQUEPART - 2);
  return std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c); }) &&
         storefile.ends_with(STOREENDING) && safename(storefile.substr(0, storefile.size() - STOREENDING.size()));
}

// Removes the temporary files of writers killed while writing. Only a writer holding
// the folder's lock makes one, and it is gone by the time the lock is let go, so
// every one found under the lock is a dead writer's. One that cannot be removed is
// left; that costs the write nothing.
void removeleftovers(const fs::path& folder) {
  std::error_code failed;
  for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end; entry.increment(failed))
    if (istemporary(entry->path().filename().string())) ::unlink(entry->path().c_str());
}

// Holds the lock of the stores' folder while it lives. Every writer of a store takes
// it, so that reading the store, changing it and replacing its file is one step that
// no other process cuts into. The lock is the folder's own, so that the folder holds
// nothing but the stores.
class Folderlock {
 public:
  explicit Folderlock(const fs::path& path) : folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder.open()) return;
    int result;
    do result = ::flock(folder.get(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    held = result == 0;
  }
  bool locked() const { return held; }

 private:
  Descriptor folder;
  bool held = false;
};

// Reads the store under the lock, changes its pairs and writes them back; the pairs
// written, or no value when any step fails.
template <class Change>
std::optional<Entries> rewrite(const std::string& name, Change change) {
  auto file = filefor(name);
  if (!file) return std::nullopt;
  const fs::path folder = fs::path(*file).parent_path();
  std::error_code failed;
  fs::create_directories(folder, failed);
  if (failed) return std::nullopt;
  Folderlock lock(folder);
  if (!lock.locked()) return std::nullopt;
  removeleftovers(folder);
  auto entries = readfile(*file);
  if (!entries) return std::nullopt;
  change(*entries);
  auto content = serialised(*entries);
  if (!content || !replacefile(*file, *content)) return std::nullopt;
  return entries;
}

}  // namespace

std::optional<std::string> filefor(const std::string& name) {
  auto folder = userdatafolder();
  if (!folder || !safename(name)) return std::nullopt;
  return (*folder / APPFOLDER / (name + std::string(STOREENDING))).string();
}

Entries read(const std::string& name) {
  auto file = filefor(name);
  if (!file) return {};
  return readfile(*file).value_or(Entries{});
}

bool write(const std::string& name, const Entries& entries) {
  return rewrite(name, [&](Entries& stored) { stored = entries; }).has_value();
}

std::optional<Entries> update(const std::string& name, const Entries& changes) {
  return rewrite(name, [&](Entries& stored) {
    for (const auto& [key, value] : changes) stored.insert_or_assign(key, value);
  });
}

void setpausebeforereplace(std::function<void()> pause) { pausebeforereplace() = std::move(pause); }

bool erase(const std::string& name) {
  auto file = filefor(name);
  if (!file) return false;
  const fs::path folder = fs::path(*file).parent_path();
  std::error_code failed;
  if (!fs::exists(folder, failed)) return !failed;  // no folder, no store
  Folderlock lock(folder);
  if (!lock.locked()) return false;
  fs::remove(*file, failed);
  return !failed;
}

}  // namespace platform::savestore
