#pragma once
// The system's read as the game's own code calls it in this test program, which is
// linked with --wrap=read: the real one, unless a test watches the reads of one file.
// Then each read of that file is counted, and the first ones may be cut short before
// they read anything, as a signal cuts short a read that waits on a slow file system
// (a network or FUSE one): nothing on a local disk waits that way.

#include <filesystem>

namespace testsupport {

class Watchedreads {
 public:
  // The first `interrupted` reads of the file fail with EINTR.
  explicit Watchedreads(const std::filesystem::path& file, int interrupted = 0);
  ~Watchedreads();
  Watchedreads(const Watchedreads&) = delete;
  Watchedreads& operator=(const Watchedreads&) = delete;

  // The reads asked of the file so far, those cut short among them.
  int reads() const;
};

}  // namespace testsupport
