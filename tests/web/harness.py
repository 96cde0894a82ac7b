"""What the browser tests stand on: the built pages served from a local server in a
thread, Debian's chromium driven headless through its WebDriver, waiting on the page
without timing it, and the pictures read back from the page and from PNG files."""

import base64
import functools
import gzip
import http.server
import os
import shutil
import struct
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.common.exceptions import JavascriptException
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Headless as root, and nothing that reaches past the local server: no updates,
# no sync, no QUIC probes, no first-run pages. Shared memory goes to files, as a
# container's /dev/shm may be too small for a page.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-dev-shm-usage"]
WINDOW = (1152, 720)
# Generous: the verdicts must not depend on how busy the machine is.
PATIENCE = 120.0


class Handler(http.server.SimpleHTTPRequestHandler):
    """Serves files unchanged and never cached, and notes every path asked for."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.server.requested.append(self.path.split("?")[0])
        super().do_GET()


class Site:
    """A folder served over HTTP on a free port of the loopback address."""

    def __init__(self, folder):
        self.folder = folder
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.server.requested = []
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.server.server_address[1], path)

    def requested(self):
        return list(self.server.requested)

    def forget_requests(self):
        self.server.requested.clear()

    def gzipped_bytes(self, paths):
        """What the files at these paths weigh gzip-compressed, as a server would send them."""
        total = 0
        for path in sorted(set(paths)):
            file = os.path.join(self.folder, path.lstrip("/"))
            if os.path.isfile(file):
                with open(file, "rb") as f:
                    total += len(gzip.compress(f.read(), compresslevel=6))
        return total

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """Headless chromium with a profile of its own, the console kept for the tests."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="quandrel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in FLAGS + ["--user-data-dir=" + self.profile, "--window-size=%d,%d" % WINDOW]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_script_timeout(PATIENCE)
        self.driver.set_page_load_timeout(PATIENCE)
        self.driver.set_window_size(*WINDOW)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script("pagewatch.js")})
        self.console = []

    def open(self, url):
        """Opens the page, its console read from there on."""
        self.driver.get_log("browser")
        self.console = []
        self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Runs the script with its last argument the function it calls with its answer."""
        return self.driver.execute_async_script(script, *args)

    def until(self, script, *args, what=None, patience=PATIENCE):
        """Waits for the script to give something true, and gives that; fails after the
        patience with what was waited for."""
        deadline = time.monotonic() + patience
        while True:
            try:
                answer = self.run(script, *args)
            except JavascriptException:
                answer = None
            if answer:
                return answer
            if time.monotonic() > deadline:
                raise AssertionError("waited %d s for %s" % (patience, what or script))
            time.sleep(0.05)

    def read_console(self):
        """Everything the page has written to the console since it was opened."""
        self.console += self.driver.get_log("browser")
        return self.console

    def errors(self):
        return [entry["message"] for entry in self.read_console() if entry["level"] == "SEVERE"]

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def script(name):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name)) as f:
        return f.read()


READBACK = script("readback.js")


def with_readback(script):
    """The script with the page's reading helpers (readback.js) set up before it."""
    return READBACK + "\n" + script


def canvas_picture(browser, canvas):
    """The canvas's backing store as (width, height, red-green-blue bytes)."""
    width, height, data = browser.run(with_readback("return readback.picture(arguments[0]);"), canvas)
    return width, height, base64.b64decode(data)


def png_picture(file):
    """A PNG file of 8-bit RGB or RGBA as (width, height, red-green-blue bytes)."""
    with open(file, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(file + " is no PNG")
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(file + ": only 8-bit RGB or RGBA without interlace is read")
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(compressed)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, row, previous, channels)
        rows.append(row)
        previous = row
    rgb = bytearray()
    for row in rows:
        for x in range(width):
            rgb += row[x * channels:x * channels + 3]
    return width, height, bytes(rgb)


def unfilter(kind, row, previous, channels):
    for i in range(len(row)):
        left = row[i - channels] if i >= channels else 0
        up = previous[i]
        upleft = previous[i - channels] if i >= channels else 0
        if kind == 1:
            row[i] = (row[i] + left) & 0xFF
        elif kind == 2:
            row[i] = (row[i] + up) & 0xFF
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            estimate = left + up - upleft
            near = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                       (abs(estimate - upleft), 2, upleft))
            row[i] = (row[i] + near[2]) & 0xFF
        elif kind != 0:
            raise ValueError("unknown PNG filter %d" % kind)


def first_difference(actual, expected):
    """Where two pictures first differ, as words; None when they are the same."""
    (aw, ah, a), (ew, eh, e) = actual, expected
    if (aw, ah) != (ew, eh):
        return "size %dx%d where %dx%d was expected" % (aw, ah, ew, eh)
    differing = [i // 3 for i in range(len(a)) if a[i] != e[i]]
    if not differing:
        return None
    first = differing[0]
    return "%d channel values differ, the first at (%d, %d): %s where %s was expected" % (
        len(differing), first % aw, first // aw, tuple(a[first * 3:first * 3 + 3]),
        tuple(e[first * 3:first * 3 + 3]))


# The source tree, and the pages below the folder the server serves.
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The desktop's checked-in pictures and texts that the page is held to.
GOLDEN = os.path.join(SOURCE, "tests", "golden")
PLAYER_PAGE = "web/index.html"
TEST_PAGE = "webtest/index.html"
_site = None


def serve(folder):
    global _site
    _site = Site(os.path.abspath(folder))


def stop_serving():
    _site.close()


def site():
    return _site


class BrowserTest(unittest.TestCase):
    """Tests that share one browser, each opening the page it needs afresh."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open(self, page):
        self.browser.open(_site.url(page))

    def canvas(self):
        return self.browser.run("return document.querySelector('canvas');")

    def picture(self):
        """The canvas's picture."""
        return canvas_picture(self.browser, self.canvas())

    def assert_shows(self, golden):
        """The canvas holds the desktop's checked-in picture, byte for byte."""
        expected = png_picture(os.path.join(GOLDEN, golden + ".png"))
        self.assertIsNone(first_difference(self.picture(), expected))


class TestPageTest(BrowserTest):
    """Tests on the test build of the page, opened afresh for each."""

    def setUp(self):
        self.open(TEST_PAGE)
        self.wait_until_ready()

    def wait_until_ready(self):
        self.browser.until("return typeof Module === 'object' && Module.calledRun === true",
                           what="the test page's program to start")

    def call(self, function, *args):
        """Calls one of the test build's exported functions and gives its answer."""
        return self.browser.run("return Module._%s(...arguments);" % function, *args)
