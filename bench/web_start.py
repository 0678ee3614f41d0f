#!/usr/bin/env python3
"""Pup Care in a web browser, measured in headless Chromium (software WebGL, loopback server).

    python3 bench/web_start.py [--site build-web/site] [--runs 5]

Prints: the site's sizes (wasm, js, data, the rest) and what a first visit downloads, the
service worker's copy included; first visit and later (cached) visits to the first frame on
screen; the frame rate the page keeps while playing; the memory in use; and every frame of the spa and the
treatment demos drawn and timed (the heaviest moments of the game), against 60 frames a second.
"""

import argparse
import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "web"))
from chromium import Chromium  # noqa: E402
from site_server import SiteServer  # noqa: E402

FRAME_BUDGET_MS = 1000 / 60


def megabytes(n):
    return f"{n / 1e6:.2f} MB"


def first_frame(page, timeout=60):
    page.wait_for_js("window.pupcare && pupcare.firstFrameAt !== null", timeout)
    return page.evaluate("pupcare.firstFrameAt")


def memory(page):
    """The program's WebAssembly memory (it only grows) and the page's JavaScript heap."""
    wasm, js = page.evaluate("[Module.HEAP8 ? Module.HEAP8.buffer.byteLength : 0,"
                             " performance.memory ? performance.memory.usedJSHeapSize : 0]")
    return f"WebAssembly memory {megabytes(wasm)}, JavaScript heap {megabytes(js)}"


def sizes(site):
    files = {}
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.join(root, name)
            files[os.path.relpath(path, site)] = os.path.getsize(path)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", default=os.path.join(SOURCE, "build-web", "site"))
    parser.add_argument("--runs", type=int, default=5, help="cached starts to time")
    args = parser.parse_args()
    site = os.path.abspath(args.site)

    files = sizes(site)
    program = files["pupcare.wasm"] + files["pupcare.js"]
    print(f"site: pupcare.wasm {megabytes(files['pupcare.wasm'])}, pupcare.js {megabytes(files['pupcare.js'])}"
          f" (program {megabytes(program)}), pupcare.data {megabytes(files['pupcare.data'])},"
          f" everything {megabytes(sum(files.values()))}")

    server = SiteServer(site)
    try:
        with Chromium() as browser:
            page = browser.new_page()
            page.navigate(server.url)
            first = first_frame(page)
            page.wait_for_js("navigator.serviceWorker.controller !== null", 60)
            time.sleep(1)  # the worker's last answers
            sent = server.bytes_sent()
            print(f"first visit: first frame {first:.0f} ms after the navigation started;"
                  f" downloaded {megabytes(sum(sent.values()))} in all (the offline copy included)")

            cached = []
            for _ in range(args.runs):
                server.reset_count()
                page.reload()
                cached.append(first_frame(page))
            print(f"cached visits: first frame after {statistics.median(cached):.0f} ms (median of {args.runs},"
                  f" {min(cached):.0f} to {max(cached):.0f}); downloaded {sum(server.bytes_sent().values())} bytes")

            # The frame rate the page itself keeps while the home screen plays.
            intervals = page.evaluate("""new Promise((done) => {
                const times = [];
                const step = (t) => { times.push(t); if (times.length < 181) requestAnimationFrame(step);
                  else done(times.slice(1).map((x, i) => x - times[i])); };
                requestAnimationFrame(step); })""", await_promise=True, timeout=60)
            print(f"playing: {1000 / statistics.mean(intervals):.1f} frames a second"
                  f" (animation frames {statistics.median(intervals):.1f} ms apart, longest {max(intervals):.1f} ms)")

            print(f"memory while playing: {memory(page)}")

            for demo, scene in (("spa.txt", "Scene_Spa"), ("treatment.txt", "Scene_Treatment")):
                page.navigate(f"{server.url}index.html?script=demo/{demo}&scene={scene}&time-frames")
                # The run keeps the page busy until it ends: its console line says when.
                timed = lambda: [l for l in page.console() if l.startswith("frame-times ")]
                page.wait_for(timed, 1200, demo)
                line = timed()[0]
                t = json.loads(line.split(" ", 1)[1])
                verdict = "within" if t["maxMs"] <= FRAME_BUDGET_MS else "over"
                print(f"{demo}: {t['frames']} frames drawn; median {t['medianMs']:.2f} ms, 99th percentile"
                      f" {t['p99Ms']:.2f} ms, heaviest {t['maxMs']:.2f} ms at {t['slowestAtSeconds']:.2f} s"
                      f" ({verdict} the {FRAME_BUDGET_MS:.1f} ms of a frame at 60 fps); drawing alone: median"
                      f" {t['drawMedianMs']:.2f} ms, heaviest {t['drawMaxMs']:.2f} ms; {t['over60fps']} frames over"
                      f" {FRAME_BUDGET_MS:.1f} ms, the slowest at " + ", ".join(f"{s:.2f} s ({ms:.1f} ms)" for s, ms in t["slowest"])
                      + f"; memory at the end: {memory(page)}")
    finally:
        server.stop()


if __name__ == "__main__":
    main()
