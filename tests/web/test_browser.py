"""The browser build played in headless Chromium (software WebGL), against the native program.

    python3 tests/web/test_browser.py --site build-web/site --native build-test/pupcare

Checks: every demo script gives the same trace as the native headless run; shots of the home
screen, a page turn, a spa step and the completion panel match the native shots; the saved
game survives a reload and a damaged one is kept aside; real touch events and the mouse play;
sound starts with the first touch and the music switch is kept; the game
starts offline after one visit and installs with its name and icons; the browser's back button is the back key; a browser without
WebGL or WebAssembly is told so. The browser's shots are kept in --out to be looked at.
"""

import argparse
import base64
import difflib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from site_server import SiteServer  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DESIGN_W, DESIGN_H = 1096, 640
SETTINGS = {}  # filled from the command line


def native_run(script_text, scene=None, workdir=None):
    """Runs a script with the native program: (trace lines, workdir where its shots are)."""
    workdir = workdir or tempfile.mkdtemp(prefix="pupcare-native-")
    with open(os.path.join(workdir, "script.txt"), "w") as f:
        f.write(script_text)
    data = tempfile.mkdtemp(prefix="pupcare-native-data-")
    args = [SETTINGS["native"], "--headless", "--script", "script.txt", "--data-dir", data,
            "--resources", os.path.join(SOURCE, "resources")]
    if scene:
        args += ["--scene", scene]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    done = subprocess.run(args, cwd=workdir, env=env, capture_output=True, text=True, timeout=600)
    shutil.rmtree(data, ignore_errors=True)
    if done.returncode != 0:
        raise AssertionError(f"native run failed ({done.returncode}): {done.stderr}")
    return done.stdout.splitlines(), workdir


def design_to_css(x, y):
    return x * SETTINGS["width"] / DESIGN_W, (DESIGN_H - y) * SETTINGS["height"] / DESIGN_H


class BrowserCase(unittest.TestCase):
    """One browser and one server for every test of a class."""

    @classmethod
    def setUpClass(cls):
        cls.extra = tempfile.mkdtemp(prefix="pupcare-web-extra-")
        cls.server = SiteServer(SETTINGS["site"], cls.extra)
        cls.browser = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        shutil.rmtree(cls.extra, ignore_errors=True)

    def open_page(self, query="", touch=True):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=touch)
        page.navigate(self.server.url + "index.html" + query)
        return page

    def run_script(self, page, url, scene=None, timeout=300):
        """Plays a script in the page; returns its trace lines."""
        query = "?script=" + url + ("&scene=" + scene if scene else "")
        page.navigate(self.server.url + "index.html" + query)
        page.wait_for(lambda: page.title().startswith("pupcare: "), timeout, "the end of " + url)
        self.assertEqual(page.title(), "pupcare: done", "\n".join(page.console(("warning", "error"))))
        return page.console()

    def wait_first_frame(self, page, timeout=60):
        page.wait_for_js("window.pupcare && window.pupcare.firstFrameAt !== null", timeout)

    # ---- play by touch, watching the trace (?trace) --------------------------------------
    @staticmethod
    def trace_has(page, fragment):
        return any(fragment in line for line in page.console())

    # A finger or the mouse: (press, move, lift) on the page.
    POINTERS = {
        "touch": (lambda page, x, y: page.touch("touchStart", x, y),
                  lambda page, x, y: page.touch("touchMove", x, y),
                  lambda page, x, y: page.touch("touchEnd")),
        # A mouse is over the spot before it presses there (SDL takes a press where the
        # mouse last moved).
        "mouse": (lambda page, x, y: (page.mouse("mouseMoved", x, y, held=False), page.mouse("mousePressed", x, y)),
                  lambda page, x, y: page.mouse("mouseMoved", x, y),
                  lambda page, x, y: page.mouse("mouseReleased", x, y)),
    }

    def tap(self, page, x, y, by="touch"):
        press, _, lift = self.POINTERS[by]
        cx, cy = design_to_css(x, y)
        press(page, cx, cy)
        time.sleep(0.05)
        lift(page, cx, cy)

    def drag(self, page, start, end, seconds=0.6, steps=20, by="touch"):
        press, move, lift = self.POINTERS[by]
        sx, sy = design_to_css(*start)
        ex, ey = design_to_css(*end)
        press(page, sx, sy)
        for k in range(1, steps + 1):
            time.sleep(seconds / steps)
            move(page, sx + (ex - sx) * k / steps, sy + (ey - sy) * k / steps)
        lift(page, ex, ey)

    def act_until(self, page, action, fragment, timeout=20, every=0.5):
        """Repeats a touch until the trace shows what it should lead to (the game may not take
        touches yet: a button still growing in)."""
        deadline = time.monotonic() + timeout
        while not self.trace_has(page, fragment):
            if time.monotonic() > deadline:
                self.fail(f"no {fragment} after touching for {timeout} s:\n" + "\n".join(page.console()[-20:]))
            action()
            try:
                page.wait_for(lambda: self.trace_has(page, fragment), every, fragment)
            except TimeoutError:
                pass


class TraceParity(BrowserCase):
    def test_every_demo_gives_the_native_trace(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=False)
        demos = sorted(f for f in os.listdir(os.path.join(SOURCE, "demo")) if f.endswith(".txt"))
        self.assertGreater(len(demos), 0)
        for demo in demos:
            with self.subTest(demo=demo):
                # each demo names its first screen in its own "scene" line
                with open(os.path.join(SOURCE, "demo", demo)) as f:
                    native, _ = native_run(f.read())
                browser = self.run_script(page, "demo/" + demo)
                self.assertGreaterEqual(len(native), 3, "the native trace is nearly empty")
                if browser != native:
                    diff = "\n".join(list(difflib.unified_diff(native, browser, "native", "browser", lineterm=""))[:40])
                    self.fail(f"{demo}: the browser's trace differs from the native one:\n{diff}")


class ScriptErrors(BrowserCase):
    def test_a_bad_script_ends_in_an_error_title_naming_its_line(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=False)
        with open(os.path.join(self.extra, "bad.txt"), "w") as f:
            f.write("wait 1.0\ntap 10 twenty\n")
        page.navigate(self.server.url + "index.html?script=extra/bad.txt")
        page.wait_for(lambda: page.title().startswith("pupcare: "), 60, "the end of the bad script")
        self.assertTrue(page.title().startswith("pupcare: error"), page.title())
        self.assertIn("line 2", page.title())

    def test_a_missing_script_ends_in_an_error_title(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=False)
        page.navigate(self.server.url + "index.html?script=extra/none.txt")
        page.wait_for(lambda: page.title().startswith("pupcare: "), 60, "the missing script")
        self.assertTrue(page.title().startswith("pupcare: error cannot load script extra/none.txt"), page.title())


# Moments to compare by pixels: (name, screen, script). Each script ends in "shot NAME.png".
SHOTS = [
    ("home", None, "at 5.0\nshot home.png\n"),
    # The loading screen turns the page to the treatment at 7.0 s; half way through the turn.
    ("page_turn", "Scene_Loading", "at 7.5\nshot page_turn.png\n"),
    # The spa's magnifier: the zoom lens open on three germs.
    ("spa_step", "Scene_Spa", "at 11.0\ntap 98 542\nwait 1.6\nshot spa_step.png\n"),
]


class Pixels(BrowserCase):
    # JavaScript that decodes two PNGs and gives their mean absolute difference (0 to 1) over
    # the colour channels.
    MEAN_DIFFERENCE = """(async (a, b) => {
      const pixels = async (png) => {
        const blob = await (await fetch('data:image/png;base64,' + png)).blob();
        const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [x, y] = await Promise.all([pixels(a), pixels(b)]);
      if (x.width !== y.width || x.height !== y.height) return -1;
      let sum = 0;
      for (let i = 0; i < x.data.length; i += 4)
        sum += Math.abs(x.data[i] - y.data[i]) + Math.abs(x.data[i + 1] - y.data[i + 1]) + Math.abs(x.data[i + 2] - y.data[i + 2]);
      return sum / (x.width * x.height * 3 * 255);
    })"""

    def test_shots_match_the_native_shots(self):
        with open(os.path.join(SOURCE, "demo", "spa.txt")) as f:
            completion = ("completion", "Scene_Spa", f.read() + "\nwait 1.0\nshot completion.png\n")
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=False)
        out = SETTINGS["out"]
        shots = {}
        for name, scene, script in SHOTS + [completion]:
            with self.subTest(shot=name):
                _, native_dir = native_run(script, scene)
                with open(os.path.join(self.extra, name + ".txt"), "w") as f:
                    f.write(script)
                self.run_script(page, "extra/" + name + ".txt", scene)
                shot = page.read_file("/" + name + ".png")
                with open(os.path.join(out, name + ".browser.png"), "wb") as f:
                    f.write(shot)
                shutil.copy(os.path.join(native_dir, name + ".png"), os.path.join(out, name + ".native.png"))
                with open(os.path.join(native_dir, name + ".png"), "rb") as f:
                    native = f.read()
                difference = page.evaluate(f"{self.MEAN_DIFFERENCE}({json.dumps(base64.b64encode(shot).decode())}, "
                                           f"{json.dumps(base64.b64encode(native).decode())})", await_promise=True)
                print(f"  {name}: mean absolute difference {100 * difference:.3f} %", file=sys.stderr)
                self.assertGreaterEqual(difference, 0, "the shots differ in size")
                self.assertLess(difference, 0.02)
                shots[name] = (shot, native)
        # The measure tells screens apart: the browser's home screen is far from the native spa.
        other = page.evaluate(f"{self.MEAN_DIFFERENCE}({json.dumps(base64.b64encode(shots['home'][0]).decode())}, "
                              f"{json.dumps(base64.b64encode(shots['spa_step'][1]).decode())})", await_promise=True)
        self.assertGreater(other, 0.02)


class SavedGame(BrowserCase):
    def read_settings(self, page):
        return page.read_file("/save/settings.txt").decode(errors="replace")

    def persisted(self, page, before):
        page.wait_for_js(f"pupcare.savesPersisted > {before} && !pupcare.persisting", 30)

    def test_bonus_survives_a_reload_and_a_damaged_file_is_kept_aside(self):
        page = self.open_page("?trace")
        self.wait_first_frame(page)
        # A fresh saved game: play opens the daily bonus; collecting it stores coins and the day.
        self.act_until(page, lambda: self.tap(page, 308, 160), '"scene":"Scene_DailyBonus"')
        saves = page.evaluate("pupcare.savesPersisted")
        self.act_until(page, lambda: self.tap(page, 968, 160), '"key":"DAY"')
        self.persisted(page, saves)
        before = self.read_settings(page)
        self.assertRegex(before, r"\bDAY\b.*\b1\b")
        self.assertRegex(before, r"\bcoin\b")

        page.reload()
        self.wait_first_frame(page)
        self.assertEqual(self.read_settings(page), before, "the saved game after a reload")
        # The game itself reads it back: no bonus is due now, play turns to the age screen.
        self.act_until(page, lambda: self.tap(page, 308, 160), '"scene":"Scene_Age"')
        self.assertFalse(self.trace_has(page, '"scene":"Scene_DailyBonus"'))

        # A damaged file in the browser's storage, and no earlier save to fall back on: kept aside,
        # and the game starts from defaults.
        page.evaluate("new Promise((done, fail) => { const FS = Module.FS;"
                      " FS.writeFile('/save/settings.txt', 'not a saved game');"
                      " if (FS.analyzePath('/save/settings.txt.previous').exists) FS.unlink('/save/settings.txt.previous');"
                      " FS.syncfs(false, (e) => e ? fail(e) : done()); })", await_promise=True)
        page.reload()
        self.wait_first_frame(page)
        warnings = "\n".join(page.console(("warning",)))
        self.assertIn("damaged", warnings)
        kept = [n for n in page.evaluate("Module.FS.readdir('/save')") if n.startswith("settings.txt.corrupt")]
        self.assertEqual(len(kept), 1, kept)
        self.assertEqual(page.read_file("/save/" + kept[0]), b"not a saved game")
        self.act_until(page, lambda: self.tap(page, 308, 160), '"scene":"Scene_DailyBonus"')
        # Setting it aside is itself kept in the browser's storage: the next start finds no
        # damaged file, only the one kept aside.
        page.wait_for_js("!pupcare.persisting", 30)
        page.reload()
        self.wait_first_frame(page)
        self.assertNotIn("damaged", "\n".join(page.console(("warning",))))
        self.assertIn(kept[0], page.evaluate("Module.FS.readdir('/save')"))


class Loading(BrowserCase):
    def test_a_slow_first_visit_shows_the_loading_bar_filling(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"])
        # About 8 MB at 16 Mbit/s: a few seconds of loading, long enough to watch.
        page.send("Network.emulateNetworkConditions", {"offline": False, "latency": 20,
                                                       "downloadThroughput": 2e6, "uploadThroughput": 2e6})
        page.navigate(self.server.url + "index.html")
        seen = []

        def filling():
            state = page.evaluate("(() => { const l = document.getElementById('loading');"
                                  " return l.hidden ? null : l.querySelector('.fill').style.width; })()")
            if state:
                seen.append(state)
            return any(0 < float(w.rstrip('%')) < 100 for w in seen if w.endswith('%'))
        page.wait_for(filling, 60, "the loading bar part filled")
        with open(os.path.join(SETTINGS["out"], "loading.browser.png"), "wb") as f:
            f.write(page.screenshot())
        page.send("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                                       "downloadThroughput": -1, "uploadThroughput": -1})
        self.wait_first_frame(page)
        self.assertTrue(page.evaluate("document.getElementById('loading').hidden"), "the bar goes with the first frame")


class Touch(BrowserCase):
    def test_a_tap_plays_and_a_food_is_dragged_to_the_mouth_by_touch_and_by_mouse(self):
        for by in ("touch", "mouse"):
            with self.subTest(by=by):
                # A page with touch events gets only real touches; one without, only the mouse.
                page = self.open_page("?trace", touch=by == "touch")
                self.wait_first_frame(page)
                self.act_until(page, lambda: self.tap(page, 308, 160, by), '"scene":"Scene_DailyBonus"')

                page = self.open_page("?scene=Scene_Food&trace", touch=by == "touch")
                self.wait_first_frame(page)
                page.wait_for(lambda: self.trace_has(page, '"file":"m_wrong.mp3"'), 40, "the puppy's first wish")
                self.act_until(page, lambda: self.drag(page, (988, 570), (548, 220), by=by), '"file":"m_eat.mp3"',
                               timeout=20, every=1.0)

    def test_touches_land_where_the_finger_is_after_a_resize(self):
        page = self.open_page("?trace")
        self.wait_first_frame(page)
        # A tablet turned upright: the game is stretched into the new shape, and a finger on the
        # play button (where it now shows) still presses it.
        width, height = 600, 900
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        page.wait_for_js(f"Module.canvas.width === {2 * width} && Module.canvas.height === {2 * height}", 10)

        def tap_play():
            x, y = 308 * width / DESIGN_W, (DESIGN_H - 160) * height / DESIGN_H
            page.touch("touchStart", x, y)
            time.sleep(0.05)
            page.touch("touchEnd")
        self.act_until(page, tap_play, '"scene":"Scene_DailyBonus"')
        with open(os.path.join(SETTINGS["out"], "upright.browser.png"), "wb") as f:
            f.write(page.screenshot())

    def test_the_first_tap_asks_for_full_screen_once(self):
        page = self.open_page()
        self.wait_first_frame(page)
        self.assertFalse(page.evaluate("Boolean(document.fullscreenElement)"))
        self.tap(page, 548, 600)  # beside the buttons
        page.wait_for_js("Boolean(document.fullscreenElement)", 10)
        # Left by hand (a parent's choice), it is not asked for again at the next tap.
        page.evaluate("document.exitFullscreen()", await_promise=True)
        self.tap(page, 548, 600)
        time.sleep(1.0)
        self.assertFalse(page.evaluate("Boolean(document.fullscreenElement)"))

    def test_escape_and_backspace_are_the_back_key(self):
        for key, code in (("Escape", 27), ("Backspace", 8)):
            with self.subTest(key=key):
                page = self.open_page("?scene=Scene_Age&trace")
                self.wait_first_frame(page)
                for kind in ("rawKeyDown", "keyUp"):
                    page.send("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": key,
                                                         "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code})
                page.wait_for(lambda: self.trace_has(page, '"scene":"Scene_Home"'), 20, "the home screen after " + key)

    def test_the_browsers_back_button_is_the_back_key(self):
        page = self.open_page("?scene=Scene_Age&trace")
        self.wait_first_frame(page)
        self.tap(page, 40, 600)  # a touch first: the page keeps a history entry of its own after one
        page.wait_for_js("history.state && history.state.pupcare === 'back'", 10)
        page.evaluate("history.back()")
        page.wait_for(lambda: self.trace_has(page, '"scene":"Scene_Home"'), 20, "the home screen after back")


class Links(BrowserCase):
    # The page's window.open is watched, and nothing is really opened.
    WATCH_OPENS = ("window.pupcareOpened = [];"
                   " window.open = (url, target, features) => { window.pupcareOpened.push([url, target, features]); return null; };")

    def hold(self, page, x, y, seconds):
        cx, cy = design_to_css(x, y)
        page.touch("touchStart", cx, cy)
        time.sleep(seconds)
        page.touch("touchEnd")

    def test_store_links_open_in_a_new_tab_with_the_desktops_allow_list(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"])
        page.run_before_scripts(self.WATCH_OPENS)
        page.navigate(self.server.url + "index.html?trace")
        self.wait_first_frame(page)

        def through_the_grown_ups_check(x, y):
            def act():
                self.tap(page, x, y)  # the button, then the three-second hold on the marked spot
                time.sleep(0.6)
                self.hold(page, 548, 290, 3.4)
            return act
        # More games: a web page, opened in a new tab that gets no handle on the game.
        self.act_until(page, through_the_grown_ups_check(98, 90), '"cmd":"moreGames"', timeout=40, every=1.0)
        page.wait_for_js("pupcareOpened.length === 1", 10)
        self.assertEqual(page.evaluate("pupcareOpened[0]"),
                         ["https://play.google.com/store/apps/developer?id=PupCareStudio", "_blank",
                          "noopener,noreferrer"])
        # Rate us: a link into the phone's store app, which the desktop's allow-list does not open.
        self.act_until(page, through_the_grown_ups_check(98, 220), '"cmd":"rateUs"', timeout=40, every=1.0)
        page.wait_for(lambda: any("market://" in l for l in page.console(("warning", "log"))), 10, "the note")
        time.sleep(0.5)
        self.assertEqual(page.evaluate("pupcareOpened.length"), 1, "market:// is not opened")


class MusicLoop(BrowserCase):
    def test_the_music_loops_without_a_gap_in_this_browsers_decoder(self):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=False)
        page.navigate(self.server.url + "index.html?check-music=m_bg.mp3")
        page.wait_for(lambda: page.title().startswith("pupcare: "), 60, "the music check")
        lines = [line for line in page.console() if line.startswith("music-check ")]
        self.assertEqual(len(lines), 1, page.console())
        figures = json.loads(lines[0].split(" ", 1)[1])
        print(f"  music in the browser: {figures}", file=sys.stderr)
        # The browser's decoder alone gives more than the tune (a pause at every loop point)...
        self.assertGreater(figures["decodedSamples"], figures["tuneSamples"])
        # ...the game loops exactly the tune, with no click where it starts again.
        self.assertEqual(figures["passSamples"], figures["tuneSamples"])
        self.assertLessEqual(figures["seamStep"], figures["highStep"])


class Sound(BrowserCase):
    # Sound held back until the page has had a touch, a click or a key, as a tablet's browser
    # does (this Chromium lets any page play at once).
    STRICT_AUDIO = """(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) { super(...args); super.suspend(); }
        resume() {
          return navigator.userActivation.hasBeenActive ? super.resume()
            : Promise.reject(new DOMException('no touch yet', 'NotAllowedError'));
        }
      };
      window.webkitAudioContext = window.AudioContext;
    })();"""

    # Listens to what the game's mixer sends out: the loudest sample of each buffer.
    LISTEN = """(() => {
      const audio = Module.SDL2 && Module.SDL2.audio;
      if (!audio || !audio.scriptProcessorNode) return false;
      if (!window.pupcareHeard) {
        window.pupcareHeard = [];
        audio.scriptProcessorNode.addEventListener('audioprocess', (e) => {
          let peak = 0;
          for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c)
            for (const v of e.outputBuffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));
          window.pupcareHeard.push(peak);
        });
      }
      return true;
    })()"""

    def open_page(self, query="", touch=True):
        page = self.browser.new_page(SETTINGS["width"], SETTINGS["height"], touch=touch)
        page.run_before_scripts(self.STRICT_AUDIO)
        page.navigate(self.server.url + "index.html" + query)
        return page

    def test_sound_starts_with_the_first_touch_and_keeps_the_music_switch(self):
        # (the first touch, the trace line it leads to or None, whether the music is heard after it)
        cases = [
            ("a tap beside the buttons", (548, 600), None, True),
            ("a first tap on the sound switch", (98, 350), '"ev":"music","op":"stop"', False),
        ]
        for what, (x, y), leads_to, heard in cases:
            with self.subTest(first_touch=what):
                page = self.open_page("?trace")
                self.wait_first_frame(page)
                page.wait_for_js(self.LISTEN, 20)
                # The home screen has started its music, and nothing is heard before a touch.
                page.wait_for(lambda: self.trace_has(page, '"ev":"music","op":"play"'), 20, "the music")
                time.sleep(0.5)
                self.assertEqual(page.evaluate("Module.SDL2.audioContext.state"), "suspended")
                self.assertEqual(page.evaluate("pupcareHeard.length"), 0)
                if leads_to:
                    self.act_until(page, lambda: self.tap(page, x, y), leads_to)
                else:
                    self.tap(page, x, y)
                page.wait_for_js("Module.SDL2.audioContext.state === 'running'", 10)
                time.sleep(1.0)  # past the button's click
                start = page.evaluate("pupcareHeard.length")
                page.wait_for_js(f"pupcareHeard.length >= {start + 20}", 20)
                loudest = page.evaluate(f"Math.max(0, ...pupcareHeard.slice({start}))")
                print(f"  {what}: loudest sample {loudest:.4f}", file=sys.stderr)
                if heard:
                    self.assertGreater(loudest, 0.02)
                else:
                    self.assertLess(loudest, 0.001)


class Background(BrowserCase):
    def test_a_hidden_tab_pauses_the_game_at_once_and_it_resumes_where_it_was(self):
        page = self.open_page("?scene=Scene_Loading&trace")
        self.wait_first_frame(page)
        other = self.browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        try:
            self.browser.send("Target.activateTarget", {"targetId": other})  # our tab is hidden now
            page.wait_for_js("document.visibilityState === 'hidden'", 10)
            # The game hears of it while hidden, without waiting for a frame (a hidden tab gets none).
            page.wait_for(lambda: self.trace_has(page, '"ev":"animation","op":"stop"'), 10, "the game to stop")
            time.sleep(1.0)
        finally:
            self.browser.send("Target.activateTarget", {"targetId": page.target})
            self.browser.send("Target.closeTarget", {"targetId": other})
        page.wait_for(lambda: self.trace_has(page, '"ev":"animation","op":"start"'), 10, "the game to go on")
        frame = lambda op: next(json.loads(l)["frame"] for l in page.console() if f'"op":"{op}"' in l)
        self.assertEqual(frame("stop"), frame("start"), "no game frame runs while the tab is hidden")


class Offline(BrowserCase):
    def test_a_reload_starts_the_game_with_the_server_stopped(self):
        page = self.open_page()
        self.wait_first_frame(page)
        page.wait_for_js("navigator.serviceWorker.controller !== null", 60)  # every file is in the copy
        self.server.stop()
        try:
            page.reload()
            self.wait_first_frame(page)
            self.assertIsNone(page.evaluate("pupcare.problem"))
        finally:
            self.server = SiteServer(SETTINGS["site"], self.extra)  # for tearDownClass


class Installing(BrowserCase):
    def test_the_page_installs_with_its_name_and_icons_and_keeps_every_file(self):
        page = self.open_page()
        self.wait_first_frame(page)
        page.wait_for_js("navigator.serviceWorker.controller !== null", 60)
        found = page.send("Page.getAppManifest")
        self.assertEqual(found["errors"], [])
        manifest = found["manifest"]
        self.assertEqual((manifest["name"], manifest["display"]), ("Pup Care", "kFullscreen"))
        # Chromium would offer to put it on the home screen.
        self.assertEqual(page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
        # Each icon is a picture of the size the manifest gives.
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["url"]):
                size = page.evaluate(f"fetch({json.dumps(icon['url'])}).then((r) => r.blob()).then(createImageBitmap)"
                                     ".then((b) => b.width + 'x' + b.height)", await_promise=True)
                self.assertEqual(size, icon["sizes"])
        # The offline copy holds the page and every file of the site but the worker itself and
        # the demo scripts (for QA, over the network).
        kept = page.evaluate("(async () => { const names = await caches.keys(); const urls = [];"
                             " for (const n of names) for (const r of await (await caches.open(n)).keys()) urls.push(r.url);"
                             " return [names.length, urls]; })()", await_promise=True)
        self.assertEqual(kept[0], 1, "one copy, of this build")
        site_files = {n for n in os.listdir(SETTINGS["site"]) if n not in ("sw.js", "demo")}
        self.assertEqual({u[len(self.server.url):] for u in kept[1]}, site_files | {""})


class MissingFeatures(unittest.TestCase):
    def check(self, flags, kind, words, before_page=None, query=""):
        server = SiteServer(SETTINGS["site"])
        try:
            with Chromium(flags) as browser:
                page = browser.new_page()
                if before_page:
                    page.run_before_scripts(before_page)
                page.navigate(server.url + "index.html" + query)
                page.wait_for_js(f"window.pupcare && pupcare.problem === '{kind}'", 30)
                text = page.evaluate("document.getElementById('problem').hidden ? '' : "
                                     "document.querySelector('#problem .message').textContent")
                self.assertIn(words, text)
        finally:
            server.stop()

    def test_without_webgl_the_page_says_so(self):
        self.check(["--disable-webgl", "--disable-3d-apis"], "webgl", "WebGL")

    def test_a_game_that_cannot_start_says_so_instead_of_loading_on(self):
        self.check([], "start", "could not start", query="?scene=Scene_Nowhere")

    def test_without_webassembly_the_page_says_so(self):
        # This Chromium cannot switch WebAssembly off: the page finds it removed instead.
        self.check([], "wasm", "WebAssembly", before_page="delete globalThis.WebAssembly;")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", default=os.path.join(SOURCE, "build-web", "site"))
    parser.add_argument("--native", default=os.path.join(SOURCE, "build-test", "pupcare"))
    parser.add_argument("--out", default=os.path.join(SOURCE, "build-web", "test-shots"))
    parser.add_argument("--width", type=int, default=DESIGN_W, help="the browser window's width")
    parser.add_argument("--height", type=int, default=DESIGN_H)
    args, rest = parser.parse_known_args()
    SETTINGS.update(site=os.path.abspath(args.site), native=os.path.abspath(args.native),
                    out=os.path.abspath(args.out), width=args.width, height=args.height)
    os.makedirs(SETTINGS["out"], exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
