"""The player's page in a real browser, played through real key events in real time:
it loads from the server without an error, starts a run, moves, opens the quit
overlay and returns, sounds after the first key, refits its picture to the window,
goes full screen on F5 and ends on Escape twice; opened from a file it says that it
must be served."""

import os
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import budgets
import harness

TITLE = harness.png_picture(os.path.join(harness.GOLDEN, "render-title.png"))
WHITE = b"\xff\xff\xff"
# The pixels of the quit overlay's lines in the desktop's picture of it, all white.
_, _, OVERLAY = harness.png_picture(os.path.join(harness.GOLDEN, "main-quitoverlay.png"))
OVERLAY_INK = [i for i in range(0, len(OVERLAY), 3) if OVERLAY[i:i + 3] == WHITE]
# What the page says when the game has ended, and opened from a file.
ENDED = "The game has ended"
SERVED = "must be served"
# The share of pixels alike in a picture that holds still, and in one after a step.
STILL, MOVED = 0.995, 0.99


def same_share(picture, other):
    """The share of pixels two pictures of one size have alike."""
    (_, _, a), (_, _, b) = picture, other
    pixels = len(a) // 3
    return sum(a[i:i + 3] == b[i:i + 3] for i in range(0, len(a), 3)) / pixels


def shows_overlay(picture):
    """Every pixel of the overlay's lines on the desktop is white on the page too."""
    _, _, rgb = picture
    return all(rgb[i:i + 3] == WHITE for i in OVERLAY_INK)


def darkened(picture):
    """The quit overlay leaves 40% of every colour: hardly a pixel but its lines' is
    brighter than that (the game's floors and walls are)."""
    _, _, rgb = picture
    bright = sum(max(rgb[i:i + 3]) > 0.45 * 255 for i in range(0, len(rgb), 3))
    return bright - len(OVERLAY_INK) < 0.05 * len(rgb) // 3


class WebPlatform(harness.BrowserTest):

    def setUp(self):
        self.browser.driver.set_window_size(*harness.WINDOW)
        harness.site().forget_requests()
        self.open(harness.PLAYER_PAGE)
        self.until_picture(lambda p: same_share(p, TITLE) > 0.9, "the title")

    def until_picture(self, shown, what):
        """Waits for the canvas to show what the predicate looks for."""
        deadline = time.monotonic() + harness.PATIENCE
        while not shown(picture := self.picture()):
            if time.monotonic() > deadline:
                self.fail("the page never showed %s (the overlay %s, %.3f of the pixels as on the title)"
                          % (what, "shown" if shows_overlay(picture) else "not shown", same_share(picture, TITLE)))
            time.sleep(0.1)

    def press(self, key):
        # Held a few updates, as a player holds a key.
        ActionChains(self.browser.driver).key_down(key).pause(0.2).key_up(key).perform()

    def test_the_page_loads_from_the_server_without_an_error(self):
        self.assertEqual(self.browser.errors(), [])
        loaded = harness.site().requested()
        budgets.record("gzip-compressed bytes the player's page loads", harness.site().gzipped_bytes(loaded))
        first = self.browser.run("""
            const mark = performance.getEntriesByName(arguments[0])[0];
            return mark ? mark.startTime : null;""", "first-frame")
        self.assertIsNotNone(first, "the page marks its first frame")
        budgets.record("navigation to the first game frame", first)

    def still_picture(self):
        """The picture once it holds still over three looks (a glint may blink)."""
        deadline = time.monotonic() + harness.PATIENCE
        looks = [self.picture()]
        while time.monotonic() < deadline:
            time.sleep(0.3)
            looks = looks[-2:] + [self.picture()]
            if len(looks) == 3 and all(same_share(look, looks[-1]) > STILL for look in looks[:2]):
                return looks[-1]
        self.fail("the picture never held still")

    def test_keys_start_a_run_move_and_open_the_quit_overlay_and_close_it(self):
        self.press(Keys.SPACE)
        self.until_picture(lambda p: same_share(p, TITLE) < 0.5, "the run after the title")
        # Once the floor's opening has played out, a step in whichever way is open
        # changes far more than a glint: the player, the light round it, the guards.
        before = self.still_picture()
        for key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_DOWN):
            self.press(key)
            after = self.still_picture()
            if same_share(after, before) < MOVED:
                break
            before = after
        else:
            self.fail("no arrow key moved the player")
        self.press(Keys.ESCAPE)
        self.until_picture(lambda p: shows_overlay(p) and darkened(p), "the quit overlay over the game darkened")
        self.press(Keys.SPACE)
        self.until_picture(lambda p: not shows_overlay(p) and not darkened(p), "the game again, undarkened")
        self.assertEqual(self.browser.errors(), [])

    def test_sound_starts_at_the_first_key(self):
        self.assertEqual(self.browser.run(SOUND), [None, 0], "no sound before the player acts")
        self.press(Keys.SPACE)
        self.browser.until("const [state, started] = (() => {%s})(); return state === 'running' && started > 0;"
                           % SOUND, what="the audio context to run and an effect to play")

    def test_a_resize_refits_the_picture(self):
        for width, height in ((1000, 400), (500, 700), (1152, 720)):
            self.browser.driver.set_window_size(width, height)
            self.browser.until(FITTED, what="the picture to fit a window of %dx%d" % (width, height))

    def test_f5_gives_full_screen_without_a_reload(self):
        self.browser.run("window.stillthesamepage = true;")
        self.press(Keys.F5)
        self.browser.until("return document.fullscreenElement !== null", what="full screen")
        self.assertTrue(self.browser.run("return window.stillthesamepage === true;"), "the page was reloaded")
        self.press(Keys.F5)
        self.browser.until("return document.fullscreenElement === null", what="the window again")

    def test_escape_twice_ends_the_game_and_the_page_says_so(self):
        self.press(Keys.ESCAPE)
        self.until_picture(shows_overlay, "the quit overlay")
        self.press(Keys.ESCAPE)
        self.browser.until("return document.body.innerText.includes(arguments[0])", ENDED,
                           what="the page to say that the game has ended")


# The picture fills the window one way with its proportions kept, centred, its
# pixels unsmoothed.
FITTED = """
const box = document.querySelector('canvas').getBoundingClientRect();
const scale = Math.min(innerWidth / 384, innerHeight / 240);
const near = (a, b) => Math.abs(a - b) <= 1;
return near(box.width, 384 * scale) && near(box.height, 240 * scale) &&
       near(box.left, (innerWidth - box.width) / 2) && near(box.top, (innerHeight - box.height) / 2) &&
       ['pixelated', 'crisp-edges'].includes(getComputedStyle(document.querySelector('canvas')).imageRendering);
"""
# The page's audio context's state, if it has one, and the sounds started so far
# (pagewatch.js).
SOUND = """
const sound = Module.quandrelAudio;
return [sound && sound.context ? sound.context.state : null, window.soundsstarted];
"""


class WebPage(harness.BrowserTest):

    def test_a_page_opened_from_a_file_says_it_must_be_served(self):
        self.browser.open("file://" + os.path.join(harness.site().folder, harness.PLAYER_PAGE))
        self.browser.until("return document.body.innerText.includes(arguments[0])", SERVED,
                           what="the page to say that it must be served")
