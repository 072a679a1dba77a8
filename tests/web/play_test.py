#!/usr/bin/env python3
"""The browser build played in Debian's headless Chromium, as a new player would on a phone:
the page loads to the town, the first-run tutorial is tapped through (build the Cheese shop,
Start), the built-in player wins level 1, the town comes back; a reload keeps coins, stars and
level; switching the language in the settings changes the texts. Screenshots of the town and
the level are kept and must not be blank, and the console must show no error. A second page
whose browser refuses storage still plays, with its one-line notice.

usage: play_test.py SITE_DIR [OUT_DIR]     (OUT_DIR: screenshots, default SITE_DIR/test)
"""
import json
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cdp import Browser, CdpError  # noqa: E402
from page import Page, Server, TextTables, check_not_blank  # noqa: E402

LEVEL_SECONDS = 300  # the longest a level runs: its timer


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)
    print(f"ok: {message}", flush=True)


def first_run(page, shots, texts):
    page.open("?autoplay&seed=7&lang=en-US")
    page.wait_scene(1, 30)
    page.screenshot(shots / "town.png")
    check_not_blank(shots / "town.png")
    expect(page.object("hand")["active"], "a first run shows the tutorial's pointer")
    expect(page.object("SetSpot/caption").get("text") == texts.get("en", "settings"),
           "the first run speaks the browser's language (English)")

    page.tap_object("Cheese")
    page.wait_active("buildPanel", 5)
    page.tap_object("buildBtn")
    page.wait_active("cheeses", 5)
    expect(page.pref_string("CheeseBuild") == "true", "the Cheese shop is built")
    page.wait_inactive("buildPanel", 5)

    page.tap_object("StartGame")
    page.wait_scene(2, 10)
    expect(page.pref_int("Power", -1) == 9, "starting the level spends one energy")
    time.sleep(3)
    page.screenshot(shots / "level.png")
    check_not_blank(shots / "level.png")
    page.wait_active("win", LEVEL_SECONDS + 30, also_fail="lose")
    expect(True, "the built-in player wins level 1")
    page.tap_object("win/Home")
    page.wait_scene(1, 15)


def reload_keeps_progress(page):
    kept = {key: page.pref_int(key, -1) for key in ("Coin", "Star", "Level")}
    expect(kept["Star"] > 0 and kept["Level"] >= 2,
           f"winning level 1 gave stars and opened level 2 ({kept})")
    page.wait_saved(10)
    page.reload()
    page.wait_scene(1, 30)
    again = {key: page.pref_int(key, -1) for key in kept}
    # The Cheese shop's income may have added coins since; none are lost.
    expect(again["Coin"] >= kept["Coin"] and again["Star"] == kept["Star"] and
           again["Level"] == kept["Level"], f"a reload keeps coins, stars and level ({again})")
    expect(int(page.object("coinNum").get("text", "-1")) >= kept["Coin"],
           "the town shows the kept coins")
    expect(not page.object("hand")["active"], "the tutorial does not come back")
    # A new visit greets with the daily sign-in, a moment after the town opens.
    try:
        page.wait_active("sign", 4)
    except CdpError:
        pass
    else:
        page.tap_object("SignClose")
        page.wait_inactive("sign", 5)


def language_switch(page, shots, texts):
    english = page.object("SetSpot/caption").get("text")
    page.tap_object("Set")
    page.wait_active("set", 5)
    page.tap_object("Right")
    page.wait_for(f"Module.ccall('bt_pref_int', 'number', ['string', 'number'], "
                  f"['CurrentLanguage', -1]) === 0", 5)
    page.tap_object("SetClose")
    page.wait_inactive("set", 5)
    chinese = page.object("SetSpot/caption").get("text")
    expect(english == texts.get("en", "settings") and chinese == texts.get("zh", "settings"),
           f"the settings switch the texts from English to Chinese ({english} -> {chinese})")
    page.screenshot(shots / "town-chinese.png")
    check_not_blank(shots / "town-chinese.png")


def follows_the_viewport(page, shots):
    # A phone turned on its side: the canvas refits, the game keeps its portrait frame inside.
    page.resize(960, 540)
    size = page.wait_for("(function(c) { return c.width === 960 && c.height === 540 && "
                         "[c.width, c.height]; })(document.getElementById('canvas'))", 5)
    expect(size == [960, 540], "the canvas refits to a turned viewport")
    time.sleep(0.5)
    page.screenshot(shots / "town-landscape.png")
    check_not_blank(shots / "town-landscape.png")
    page.resize(540, 960)


def back_leaves(page):
    # Esc is the phone's back button, on a keyboard as on the desktop: outside a level it leaves
    # the game, whose last writes still reach the browser's storage.
    coins = page.pref_int("Coin", -1)
    page.press_key("Escape", 27)
    notice = page.wait_for("(function(n) { return !n.hidden && n.textContent; })"
                           "(document.getElementById('notice'))", 5)
    expect("closed" in notice and page.scene() == -1, f"Esc leaves the game ({notice!r})")
    page.wait_saved(10)
    page.reload()
    page.wait_scene(1, 30)
    expect(page.pref_int("Coin", -1) >= coins, "what it had is there at the next visit")


def storage_refused(server, shots):
    browser = Browser()
    try:
        page = Page(browser, server.url)
        # A private window that refuses IndexedDB outright.
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'indexedDB', {get() {
                throw new DOMException('storage is refused', 'SecurityError'); }});"""})
        page.open("?seed=3&lang=en-US")
        page.wait_scene(1, 30)
        notice = browser.evaluate("document.getElementById('notice').hidden ? '' : "
                                  "document.getElementById('notice').textContent")
        expect("not kept" in (notice or ""), f"a page without storage says so ({notice!r})")
        page.tap_object("Cheese")
        page.wait_active("buildPanel", 5)
        page.screenshot(shots / "town-no-storage.png")
        check_not_blank(shots / "town-no-storage.png")
        page.expect_quiet_console()
    finally:
        browser.close()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[1])
    shots = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else site / "test"
    shots.mkdir(parents=True, exist_ok=True)
    texts = TextTables(pathlib.Path(__file__).resolve().parents[2] / "assets" / "texts")
    started = time.monotonic()
    with Server(site) as server:
        browser = Browser()
        try:
            page = Page(browser, server.url)
            first_run(page, shots, texts)
            reload_keeps_progress(page)
            language_switch(page, shots, texts)
            follows_the_viewport(page, shots)
            back_leaves(page)
            page.expect_quiet_console()
        except (Failure, CdpError) as e:
            try:
                page.screenshot(shots / "failed.png")
            except CdpError:
                pass
            print(f"FAIL: {e} (the page as it was: {shots / 'failed.png'})")
            page.print_console()
            return 1
        finally:
            browser.close()
        try:
            storage_refused(server, shots)
        except (Failure, CdpError) as e:
            print(f"FAIL: {e}")
            return 1
    print(f"web test passed in {time.monotonic() - started:.0f} s; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
