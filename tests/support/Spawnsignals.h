#pragma once
// A runner that ignores a signal (nohup ignores HUP, a shell's background job INT, some
// CI services PIPE) hands that on to every program it starts, and a program's own
// answer to the signal would then go untried: the programs a test starts begin with
// every signal at its default action and none blocked.

#include <signal.h>
#include <spawn.h>

namespace testsupport {

// Sets the attributes so, with the other flags given.
inline void defaultsignals(posix_spawnattr_t& attributes, short flags = 0) {
  sigset_t every, none;
  sigfillset(&every);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &every);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
}

}  // namespace testsupport
