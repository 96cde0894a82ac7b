"""The on-screen log in the browser: the test build of the page started on its data
without a sound it loads at start-up shows the same line about it, pixel for pixel, as
the desktop's test checks in (Main.AMissingFileShowsItsLineOnTheScreen)."""

import harness


class WebDebug(harness.TestPageTest):

    def test_a_missing_file_shows_the_desktops_line(self):
        self.assertEqual(self.call("webtest_missingfile"), 1, "the engine starts on the page")
        self.assert_shows("main-missingsound")
