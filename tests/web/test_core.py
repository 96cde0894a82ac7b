"""The frame loop's budget in the browser: the taped run played by the clock for 60 s
on the test build of the page, 30 frames a second, each frame's cost (its update,
drawing and the picture put on the canvas) timed in the page. The figures go to the
report; only that every frame was played is asserted."""

import budgets
import harness

FRAMES = 1800  # 60 s at 30 a second


class WebCore(harness.TestPageTest):

    def test_sixty_seconds_of_taped_play(self):
        # A minute of play, however slowly a busy machine plays it.
        self.browser.driver.set_script_timeout(60 + 5 * harness.PATIENCE)
        self.addCleanup(self.browser.driver.set_script_timeout, harness.PATIENCE)
        played = self.browser.run_async("""
            const [frames, done] = arguments;
            if (!Module._webtest_tapestart()) return done(null);
            const costs = [];
            const start = performance.now();
            let late = 0;
            const step = () => {
              const before = performance.now();
              if (before - (start + costs.length * 1000 / 30) >= 1000 / 30) ++late;
              Module._webtest_tapeframe();
              costs.push(performance.now() - before);
              if (costs.length === frames) return done({costs, late, seconds: (before - start) / 1000});
              const due = start + costs.length * 1000 / 30;
              setTimeout(step, Math.max(0, due - performance.now()));
            };
            step();""", FRAMES)
        self.assertIsNotNone(played, "the engine starts on the page")
        costs = sorted(played["costs"])
        self.assertEqual(len(costs), FRAMES)
        # From the first frame's start to the last's.
        budgets.record("updates a second through 60 s of taped play", (FRAMES - 1) / played["seconds"])
        budgets.record("frames begun a whole frame late", played["late"])
        budgets.record("99th percentile of one frame's cost (update, drawing, canvas)",
                       costs[int(0.99 * FRAMES) - 1])
        budgets.record("mean of one frame's cost in the browser", sum(costs) / FRAMES)
        self.assertEqual(self.browser.errors(), [])
