"""The page's budgets: measured by the tests, reported beside their limits at the
end of the run and never asserted, since a busy machine must not fail a test."""

import json
import os
import subprocess

# What each budget is called, its limit and how it is read.
LIMITS = {
    "gzip-compressed bytes the player's page loads": ("<=", 4_000_000, "bytes"),
    "navigation to the first game frame": ("<=", 1500, "ms"),
    "updates a second through 60 s of taped play": (None, None, "/s"),
    # 30 updates a second held through the minute: every frame begun within a frame of
    # its time.
    "frames begun a whole frame late": ("<=", 0, "frames"),
    "99th percentile of one frame's cost (update, drawing, canvas)": ("<=", 8, "ms"),
    "mean of one frame's cost in the browser": (None, None, "ms"),
    "mean of one frame's cost on the desktop (release build)": (None, None, "ms"),
    "browser's frame cost over the desktop's": (None, None, "x"),
}
measured = {}


def record(name, value):
    assert name in LIMITS, name
    measured[name] = value


def within(name, value):
    sense, limit, _ = LIMITS[name]
    if sense is None:
        return ""
    held = value <= limit if sense == "<=" else value >= limit
    return "  (%s %s: %s)" % (sense, format(limit, ","), "held" if held else "EXCEEDED")


def report():
    print("\nBudgets of the web build:")
    for name, (_, _, unit) in LIMITS.items():
        if name in measured:
            value = measured[name]
            shown = format(value, ",") if isinstance(value, int) and unit != "ms" else "%.2f" % value
            print("  %s: %s %s%s" % (name, shown, unit, within(name, value)))
        else:
            print("  %s: not measured" % name)


def desktop_ratio(bench):
    """Runs the desktop's benchmark of the taped frames, where it is built, and sets
    the browser's frame cost against it."""
    if not bench or not os.path.exists(bench):
        print("\nThe desktop's frame cost: build it with `make bench` for the ratio.")
        return
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                       SDL_RENDER_DRIVER="software")
    output = subprocess.run([bench, "--benchmark_filter=^TapedRunFrames/", "--benchmark_format=json"],
                            env=environment, capture_output=True, text=True, check=True).stdout
    runs = [b for b in json.loads(output)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    desktop = runs[0]["real_time"] / {"ns": 1e6, "us": 1e3, "ms": 1}[runs[0]["time_unit"]]
    record("mean of one frame's cost on the desktop (release build)", desktop)
    web = measured.get("mean of one frame's cost in the browser")
    if web is not None:
        record("browser's frame cost over the desktop's", web / desktop)
