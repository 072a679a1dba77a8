"""The game's page as the browser tests and benchmarks see it: the local server of make web-run,
the page's probe of the game (scene, objects, saved values), taps on objects through real touch
events, and the console's errors."""
import json
import pathlib
import re
import subprocess
import sys
import time

from cdp import CdpError

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Server:
    """web/serve.py on a free port of 127.0.0.1, for the length of a with block."""

    def __init__(self, site):
        self.site = site

    def __enter__(self):
        self.process = subprocess.Popen(
            [sys.executable, str(ROOT / "web" / "serve.py"), str(self.site), "0"],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        match = re.search(r"http://127\.0\.0\.1:\d+/", line)
        if not match:
            self.process.kill()
            raise CdpError(f"the server did not start: {line!r}")
        self.url = match.group(0)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=10)


class TextTables:
    """The game's text tables, so that checks name texts by key, never by their words."""

    def __init__(self, folder):
        self.tables = {}
        for table in folder.glob("*.txt"):
            values = {}
            for line in table.read_text(encoding="utf-8").splitlines():
                if "=" in line and not line.lstrip().startswith("#"):
                    key, value = line.split("=", 1)
                    values[key.strip()] = value.strip()
            self.tables[table.stem] = values

    def get(self, language, key):
        return self.tables[language][key]


def check_not_blank(png):
    """A screenshot of a drawn frame has many colours spread wide; a blank or failed one has
    one or two."""
    out = subprocess.run(["convert", str(png), "-format", "%k %[fx:standard_deviation]", "info:"],
                         capture_output=True, text=True, check=True).stdout.split()
    colours, spread = int(out[0]), float(out[1])
    if colours < 500 or spread < 0.05:
        raise CdpError(f"{png} looks blank ({colours} colours, spread {spread:.3f})")
    print(f"ok: {png.name} is drawn ({colours} colours)", flush=True)


class Page:
    def __init__(self, browser, url, width=540, height=960):
        self.browser = browser
        self.url = url
        browser.open_tab()
        # A phone-sized portrait viewport that takes touch.
        self.resize(width, height)
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def resize(self, width, height):
        self.browser.call("Emulation.setDeviceMetricsOverride",
                          {"width": width, "height": height, "deviceScaleFactor": 1,
                           "mobile": True})

    def open(self, query=""):
        self.browser.navigate(self.url + query)

    def reload(self):
        self.browser.call("Page.reload", {"ignoreCache": True})
        # The old page's game stays reachable for a moment: wait for the new one to be loading.
        time.sleep(0.5)

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def wait_for(self, expression, timeout):
        return self.browser.wait_for(expression, timeout)

    def ready(self):
        return ("typeof Module !== 'undefined' && Module.calledRun === true && "
                "typeof Module._bt_scene === 'function'")

    def scene(self):
        return self.evaluate(f"({self.ready()}) ? Module._bt_scene() : -1")

    def wait_scene(self, index, timeout):
        self.wait_for(f"({self.ready()}) && Module._bt_scene() === {index}", timeout)

    def object(self, path):
        found = self.evaluate(f"({self.ready()}) ? Module.ccall('bt_object', 'string', "
                              f"['string'], [{json.dumps(path)}]) : '{{\"found\":false}}'")
        return json.loads(found)

    def wait_active(self, path, timeout, also_fail=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.object(path).get("active"):
                return
            if also_fail and self.object(also_fail).get("active"):
                raise CdpError(f"{also_fail} came up while waiting for {path}")
            time.sleep(0.2)
        raise CdpError(f"{path} is not active after {timeout} s")

    def wait_inactive(self, path, timeout):
        deadline = time.monotonic() + timeout
        while self.object(path).get("active"):
            if time.monotonic() > deadline:
                raise CdpError(f"{path} is still active after {timeout} s")
            time.sleep(0.2)

    def tap_object(self, path, settle=5):
        """A finger on the object's centre once it stands still (panels pop in), as a player
        would tap it."""
        found = self.object(path)
        deadline = time.monotonic() + settle
        while True:
            if not found.get("active"):
                raise CdpError(f"nothing active to tap at {path}: {found}")
            time.sleep(0.25)
            now = self.object(path)
            if (now.get("x"), now.get("y")) == (found.get("x"), found.get("y")):
                break
            if time.monotonic() > deadline:
                raise CdpError(f"{path} does not stand still")
            found = now
        ratio = self.evaluate("window.devicePixelRatio")
        self.browser.tap(found["x"] / ratio, found["y"] / ratio)
        time.sleep(0.3)

    def press_key(self, key, code):
        """A key pressed and let go on the page, as from a keyboard."""
        for kind in ("keyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent",
                              {"type": kind, "key": key, "code": key,
                               "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code})
        time.sleep(0.3)

    def pref_int(self, key, fallback=0):
        return self.evaluate(f"Module.ccall('bt_pref_int', 'number', ['string', 'number'], "
                             f"[{json.dumps(key)}, {fallback}])")

    def pref_string(self, key):
        return self.evaluate(f"Module.ccall('bt_pref_string', 'string', ['string'], "
                             f"[{json.dumps(key)}])")

    def wait_saved(self, timeout):
        """Until every change the store wrote has reached IndexedDB."""
        self.wait_for("(function(s) { return s.kept && !s.syncing && s.flushes > 0; })"
                      "(Module.bricktown.state)", timeout)

    def screenshot(self, path):
        self.browser.screenshot(path)

    def console_errors(self):
        errors = []
        for event in self.browser.events():
            params = event["params"]
            if event["method"] == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                errors.append(details.get("exception", {}).get("description", details["text"]))
            elif event["method"] == "Runtime.consoleAPICalled" and params["type"] == "error":
                errors.append(" ".join(str(a.get("value", a.get("description")))
                                       for a in params["args"]))
            elif event["method"] == "Log.entryAdded" and params["entry"]["level"] == "error":
                errors.append(params["entry"]["text"])
        return errors

    def expect_quiet_console(self):
        errors = self.console_errors()
        if errors:
            raise CdpError("the console shows errors:\n  " + "\n  ".join(errors))
        print("ok: the console shows no error", flush=True)

    def print_console(self):
        for event in self.browser.events("Runtime.consoleAPICalled"):
            params = event["params"]
            print("console", params["type"],
                  " ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
        for error in self.console_errors():
            print("error", error)
