"""The browser tests: /usr/bin/python3 tests/web/run.py BUILD [DESKTOP_BENCH]

BUILD holds the player's page (web/) and the test build of the page (webtest/), both
served from one local server; each test class drives a headless chromium of its own.
The budgets are measured along the way and reported at the end, never asserted: a
busy machine must not fail a test. DESKTOP_BENCH, when given and built, is the
desktop's benchmark program, whose frame cost on the same taped frames gives the
ratio of the two platforms."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The source tree keeps no compiled copies of the tests.
sys.dont_write_bytecode = True

import budgets  # noqa: E402
import harness  # noqa: E402


def main(arguments):
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    harness.serve(arguments[0])
    try:
        suite = unittest.defaultTestLoader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        harness.stop_serving()
    budgets.desktop_ratio(arguments[1] if len(arguments) == 2 else None)
    budgets.report()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
