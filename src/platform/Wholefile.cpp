/*
 * Reads a file into memory through one descriptor, giving either its content or the reason there
 * is none. The size is checked twice, once from the file's status before reading and again by
 * counting bytes, since the file may grow in between.
 */
#include "platform/Wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Descriptor.h"

namespace platform {

namespace {

std::uintmax_t& currentlimit() {
  static std::uintmax_t bytes = LARGESTFILE;
  return bytes;
}

Wholefile failed(std::string fault) { return {std::nullopt, std::move(fault)}; }

Wholefile systemfault() { return failed(std::strerror(errno)); }

}  // namespace

std::uintmax_t largestfile() { return currentlimit(); }

void setlargestfile(std::uintmax_t limit) { currentlimit() = limit; }

std::string toolargefault(std::uintmax_t size) {
  return "it is " + std::to_string(size) + " bytes, and files larger than " + std::to_string(largestfile()) +
         " bytes are not read";
}

Wholefile readwholefile(const std::string& path) {
  const std::uintmax_t limit = largestfile();
  Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.open()) return systemfault();
  struct stat about {};
  // Asked of the open descriptor, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(in.get(), &about) != 0) return systemfault();
  if (!S_ISREG(about.st_mode)) return failed("not a regular file");
  const auto size = static_cast<std::uintmax_t>(about.st_size);
  if (size > limit) return failed(toolargefault(size));
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  char chunk[65536];
  while (content.size() <= limit) {
    // The one byte past the limit tells a full file from a grown one: with a limit of 100 and 100
    // bytes read, this asks for 1 more; getting 0 means the file is whole, getting 1 makes 101 and
    // ends the loop.
    const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof chunk, limit + 1 - content.size()));
    const ssize_t got = ::read(in.get(), chunk, want);
    if (got == 0) return {std::move(content), ""};
    if (got > 0)
      content.append(chunk, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      return systemfault();
  }
  // It grew while being read: its size now, and never less than was read of it.
  const auto grown = ::fstat(in.get(), &about) == 0 ? static_cast<std::uintmax_t>(about.st_size) : 0;
  return failed(toolargefault(std::max<std::uintmax_t>(grown, content.size())));
}

Wholefile readnonemptyfile(const std::string& path) {
  Wholefile file = readwholefile(path);
  // A failed read has no content and passes through with its own fault.
  if (file.content && file.content->empty()) return {std::nullopt, "the file is empty"};
  return file;
}

}  // namespace platform
