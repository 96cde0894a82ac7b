/*
 * Counts the reads of one file, known by device and inode, and can make the first of them fail
 * with EINTR. The constructor fills the one watch the process has, the wrapped read compares each
 * descriptor with it, and the destructor switches it off. A second object made while one lives
 * takes over the file and the counts.
 */
#include "support/Watchedreads.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern "C" ssize_t __real_read(int descriptor, void* buffer, size_t size);

namespace {

// The file watched, known by its device and inode, as other threads read too while a
// watch begins and ends.
struct Watch {
  std::atomic<bool> on{false};
  std::atomic<dev_t> device{0};
  std::atomic<ino_t> inode{0};
  std::atomic<int> reads{0};
  std::atomic<int> interrupted{0};
};

Watch watch;

bool iswatched(int descriptor) {
  struct stat about {};
  return watch.on && ::fstat(descriptor, &about) == 0 && about.st_dev == watch.device && about.st_ino == watch.inode;
}

}  // namespace

namespace testsupport {

Watchedreads::Watchedreads(const std::filesystem::path& file, int interrupted) {
  struct stat about {};
  if (::stat(file.c_str(), &about) != 0) throw std::filesystem::filesystem_error("cannot watch", file, {errno, std::generic_category()});
  watch.device = about.st_dev;
  watch.inode = about.st_ino;
  watch.reads = 0;
  watch.interrupted = interrupted;
  // Switched on last, so a read on another thread that finds the watch on also finds this file's
  // identity and counts.
  watch.on = true;
}

Watchedreads::~Watchedreads() { watch.on = false; }

int Watchedreads::reads() const { return watch.reads; }

}  // namespace testsupport

extern "C" ssize_t __wrap_read(int descriptor, void* buffer, size_t size) {
  if (iswatched(descriptor)) {
    ++watch.reads;
    // With interrupted at 1, the first read returns -1, the second reaches the real read, and
    // reads stands at 2.
    if (watch.interrupted > 0) {
      --watch.interrupted;
      errno = EINTR;
      return -1;
    }
  }
  return __real_read(descriptor, buffer, size);
}
