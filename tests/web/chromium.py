"""Drives Debian's headless Chromium through the DevTools protocol over a pipe.

Chromium started with --remote-debugging-pipe reads commands on file descriptor 3 and writes
answers and events on file descriptor 4, each message one JSON text ended by a NUL byte. No
port is opened and nothing beyond the Python standard library is needed.

    with Chromium() as browser:
        page = browser.new_page(width=1096, height=640)
        page.navigate("http://127.0.0.1:8080/")
        page.wait_for(lambda: page.evaluate("document.title") == "pupcare: done")
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(RuntimeError):
    pass


def chromium_binary():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise FileNotFoundError("no Chromium found (apt-get install chromium)")


class Chromium:
    """One headless browser with a profile of its own, removed when it closes."""

    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="pupcare-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        args = [
            chromium_binary(),
            "--headless=new",
            "--remote-debugging-pipe",
            "--user-data-dir=" + self.profile,
            # WebGL drawn in software by SwiftShader: the same pixels on every machine.
            "--use-gl=swiftshader",
            "--enable-unsafe-swiftshader",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-extensions",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--autoplay-policy=no-user-gesture-required",
            "--mute-audio",
            "--window-size=1096,640",
            *extra_args,
            "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root

        def wire_pipes():
            # In the child, after the standard streams and before the other descriptors are
            # closed: the browser's read end on 3, its write end on 4 (via copies, in case
            # the pipes themselves are on 3 or 4).
            reading, writing = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self._process = subprocess.Popen(
            args, pass_fds=(3, 4), preexec_fn=wire_pipes,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._lock = threading.Condition()
        self._next_id = 0
        self._answers = {}
        self._events = {}  # session id → list of (method, params)
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    # ---- the wire ----------------------------------------------------------------------
    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 20)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        session = message.get("sessionId")
                        self._events.setdefault(session, []).append((message["method"], message.get("params", {})))
                    self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def send(self, method, params=None, session=None, timeout=60):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0 or self._closed:
                    raise ProtocolError(f"no answer to {method} in {timeout} s")
                self._lock.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def events(self, session):
        with self._lock:
            return list(self._events.get(session, []))

    def wait_for(self, condition, timeout, what="a condition"):
        """Waits until condition() is true, checking again whenever a message arrives."""
        deadline = time.monotonic() + timeout
        while True:
            if condition():
                return
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
            with self._lock:
                self._lock.wait(min(left, 0.1))

    # ---- pages ---------------------------------------------------------------------------
    def new_page(self, width=1096, height=640, touch=True):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        page.send("Page.enable")
        page.send("Runtime.enable")
        page.send("Network.enable")
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        return page

    def close(self):
        if self._process.poll() is None:
            try:
                self.send("Browser.close", timeout=10)
            except (ProtocolError, OSError):
                pass
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    """One tab: navigation, script evaluation, console messages, touches and screenshots."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self._seen = 0  # events before this index belong to earlier loads

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def navigate(self, url, timeout=60):
        self._seen = len(self.browser.events(self.session))
        self.send("Page.navigate", {"url": url})
        self._wait_loaded(timeout)

    def reload(self, timeout=60):
        self._seen = len(self.browser.events(self.session))
        self.send("Page.reload", {"ignoreCache": False})
        self._wait_loaded(timeout)

    def _wait_loaded(self, timeout):
        # The new document's own scripts have run once its DOM content is loaded.
        self.wait_for(lambda: self.events("Page.domContentEventFired"), timeout, "the page to load")

    def run_before_scripts(self, source):
        """JavaScript that runs in every document of this tab before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def events(self, method=None):
        """Events since the last navigation or reload."""
        found = self.browser.events(self.session)[self._seen:]
        return [params for name, params in found if method is None or name == method]

    def console(self, kinds=("log",)):
        """Console messages since the last load, in order: each the text of its arguments."""
        lines = []
        for params in self.events("Runtime.consoleAPICalled"):
            if params["type"] in kinds:
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        return lines

    def evaluate(self, expression, await_promise=False, timeout=60):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise}, timeout)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails'].get('text')} "
                                f"{result['exceptionDetails'].get('exception', {}).get('description', '')}")
        return result["result"].get("value")

    def wait_for(self, condition, timeout=60, what="a condition"):
        self.browser.wait_for(condition, timeout, what)

    def wait_for_js(self, expression, timeout=60):
        """Waits until the expression is true in the page (a load in progress counts as false)."""
        def true_now():
            try:
                return bool(self.evaluate(expression, timeout=10))
            except ProtocolError:
                return False
        self.wait_for(true_now, timeout, expression)

    def title(self):
        return self.evaluate("document.title")

    def read_file(self, path):
        """The bytes of a file in the program's file system."""
        text = self.evaluate(
            "(() => { const b = Module.FS.readFile(" + json.dumps(path) + "); let s = '';"
            " for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768));"
            " return btoa(s); })()")
        return base64.b64decode(text)

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def mouse(self, kind, x, y, held=True):
        """A real mouse event: kind is mousePressed, mouseMoved (with the left button held,
        unless held is false) or mouseReleased."""
        held = held and kind != "mouseReleased"
        self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                               "button": "left" if held or kind != "mouseMoved" else "none",
                                               "buttons": 1 if held else 0, "clickCount": 1})

    def touch(self, kind, x=None, y=None):
        """A real touch event (not a mouse one): kind is touchStart, touchMove or touchEnd."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
