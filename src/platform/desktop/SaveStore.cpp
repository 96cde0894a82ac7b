#include "platform/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Descriptor.h"
#include "platform/Saveformat.h"

namespace platform::savestore {

namespace fs = std::filesystem;

namespace {

constexpr const char* APPFOLDER = "quandrel";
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
