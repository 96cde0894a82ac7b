#pragma once
// Data files read whole, within a limit. A file replaced by a gigabyte of zeros (a
// copy that failed, a disk that filled) is refused by its size before any of it is
// read, instead of costing seconds and gigabytes before its reader finds it wanting.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Over ten times the largest file the game ships (the default face, 0.76 MB), so a
// grown font or sound still fits; and small enough that even a damaged file just
// under it, read whole and then copied by its parser or decoder, keeps a start within
// twice the memory an undamaged one takes (28 MB at its peak, in a release build).
inline constexpr std::uintmax_t LARGESTFILE = 8 * 1024 * 1024;

struct Wholefile {
  std::optional<std::string> content;
  std::string fault;  // why there is no content; never empty then
};

// The limit files are read to: LARGESTFILE, unless a test has set another. Tests set
// a small one, so that reading a file of the limit's size costs them nothing.
std::uintmax_t largestfile();
void setlargestfile(std::uintmax_t limit);

// The content of a regular file of at most largestfile() bytes. A larger one is
// refused with its size, unread, and so is one that grows past the limit while it is
// read: no more than the limit + 1 bytes are ever read. The open never waits, so a
// fifo put in a file's place is refused too.
Wholefile readwholefile(const std::string& path);

// readwholefile, refusing an empty file too: a decoder has nothing to read in one,
// and the sound mixer not even memory to read from.
Wholefile readnonemptyfile(const std::string& path);

// Why a file of this size is not read, past largestfile().
std::string toolargefault(std::uintmax_t size);

}  // namespace platform
