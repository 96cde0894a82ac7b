#include "platform/Output.h"

#include <signal.h>

#include <cstdio>

namespace platform {

void setupoutput() {
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  // A write to a pipe nobody reads any longer then fails with EPIPE, and the C library
  // drops the line it could not write.
  signal(SIGPIPE, SIG_IGN);
}

}  // namespace platform
