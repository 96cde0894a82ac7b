"""The game's picture as the test build of the page puts it on the canvas, held byte
for byte to the desktop's: the title to its checked-in picture, and every frame of
the taped run to the checksum the desktop's test checks in for it."""

import os

import harness


class WebRender(harness.TestPageTest):

    def test_the_title_is_the_desktops_picture(self):
        self.assertEqual(self.call("webtest_title"), 1, "the engine starts on the page")
        self.assert_shows("render-title")

    def test_the_taped_runs_frames_are_the_desktops(self):
        with open(os.path.join(harness.GOLDEN, "main-tapedrun.txt")) as f:
            expected = f.read().splitlines()
        shown = self.browser.run(harness.with_readback("""
            const [canvas, frames] = arguments;
            if (!Module._webtest_tapestart()) return ["the engine did not start"];
            const sums = [];
            for (let frame = 0; frame < frames; ++frame) {
              Module._webtest_tapeframe();
              sums.push(frame + " " + readback.checksum(canvas));
            }
            return sums;"""), self.canvas(), len(expected))
        self.assertEqual(len(shown), len(expected), shown[:1])
        differing = [line for line, want in zip(shown, expected) if line != want]
        self.assertEqual(differing, [], "frames whose checksums differ from the desktop's (frame, checksum)")
