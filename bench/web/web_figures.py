#!/usr/bin/env python3
"""The browser build's figures for make bench, in headless Chromium at 540 x 960 with SwiftShader:
bytes transferred (gzip, as web-run serves them), navigation to the first drawn frame, frame
times in a level under the built-in player, and the page's memory over ten levels in a row.
Prints one KEY=VALUE line per figure for bench/web/web.sh to judge.

usage: web_figures.py SITE_DIR [LOADS]
"""
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from cdp import Browser, CdpError  # noqa: E402
from page import Page, Server  # noqa: E402

LEVEL_SECONDS = 300


def figure(key, value):
    print(f"{key}={value}", flush=True)


def through_tutorial(page):
    page.wait_scene(1, 30)
    page.tap_object("Cheese")
    page.wait_active("buildPanel", 5)
    page.tap_object("buildBtn")
    page.wait_inactive("buildPanel", 5)


def loads(server, count):
    """Cold loads, each in a fresh browser: bytes over the wire and the first frame's time."""
    sizes, firsts = [], []
    for _ in range(count):
        browser = Browser()
        try:
            page = Page(browser, server.url)
            browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
            page.open("?seed=1&lang=en-US")
            # performance.now() counts from the navigation's start.
            first = page.wait_for("typeof Module !== 'undefined' && Module.bricktown && "
                                  "Module.bricktown.state.frames > 0 && "
                                  "Module.bricktown.state.firstFrameAt", 60)
            page.wait_scene(1, 30)
            time.sleep(1)
            sizes.append(sum(e["params"]["encodedDataLength"]
                             for e in browser.events("Network.loadingFinished")))
            firsts.append(first)
        finally:
            browser.close()
    figure("transfer_mb", f"{statistics.median(sizes) / 1e6:.2f}")
    figure("first_frame_ms", f"{statistics.median(firsts):.0f}")
    figure("first_frame_all_ms", ",".join(f"{f:.0f}" for f in firsts))


def frame_times(server, seconds=10):
    """Intervals between frames while the built-in player plays level 1, at real speed."""
    browser = Browser()
    try:
        page = Page(browser, server.url)
        page.open("?autoplay&seed=1&lang=en-US")
        through_tutorial(page)
        page.tap_object("StartGame")
        page.wait_scene(2, 10)
        time.sleep(2)
        mark = page.evaluate("Module.bricktown.state.frameStarts.length")
        time.sleep(seconds)
        starts = page.evaluate(f"Module.bricktown.state.frameStarts.slice({mark})")
    finally:
        browser.close()
    gaps = sorted(b - a for a, b in zip(starts, starts[1:]))
    figure("frame_ms", f"{statistics.median(gaps):.2f}")
    figure("frame_p95_ms", f"{gaps[int(len(gaps) * 0.95)]:.2f}")
    figure("frames", len(gaps))


def page_memory(page):
    """The page's memory: the game's WebAssembly memory and the JavaScript heap in use."""
    wasm = page.evaluate("HEAP8.buffer.byteLength")
    js = page.browser.call("Runtime.getHeapUsage")["usedSize"]
    return (wasm + js) / 1e6


def ten_levels(server):
    """Ten levels in a row under the built-in player, in fixed 0.05 s frames; next level after a
    win, again after a loss, through the end panels."""
    browser = Browser()
    try:
        page = Page(browser, server.url)
        page.open("?autoplay&seed=1&lang=en-US&step=0.05")
        through_tutorial(page)
        page.tap_object("StartGame")
        wins, first = 0, None
        for level in range(10):
            page.wait_scene(2, 15)
            deadline = time.monotonic() + LEVEL_SECONDS
            while True:
                if page.object("win").get("active"):
                    wins += 1
                    again = "win/Continue"
                    break
                if page.object("lose").get("active"):
                    again = "lose/Again"
                    break
                if time.monotonic() > deadline:
                    raise CdpError(f"level {level + 1} did not end")
                time.sleep(0.5)
            if first is None:
                first = page_memory(page)
            if level < 9:
                page.tap_object(again)
                time.sleep(1)
        last = page_memory(page)
    finally:
        browser.close()
    figure("memory_first_mb", f"{first:.1f}")
    figure("memory_tenth_mb", f"{last:.1f}")
    figure("wins", wins)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 3
    with Server(pathlib.Path(sys.argv[1])) as server:
        loads(server, count)
        frame_times(server)
        ten_levels(server)


if __name__ == "__main__":
    main()
