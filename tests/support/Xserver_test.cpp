#include "support/Xserver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/Xerrors.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>

// A test that opens a window in this process leaves the game's handlers for the X
// server's errors behind it, and the game's ends the process once a display is lost. A
// test's server that crashes under the test ends the test's connection alone: the
// process, and the tests it runs after, go on.
TEST(Xserver, AServerCrashingUnderTheTestEndsItsConnectionNotTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::watchxerrors();
        testsupport::Xserver server(64, 64);
        if (!server.failure().empty()) {
          std::fprintf(stderr, "no X server: %s\n", server.failure().c_str());
          std::exit(0);
        }
        server.crash();
        XSync(server.display(), False);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}
