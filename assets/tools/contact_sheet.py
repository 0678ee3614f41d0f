#!/usr/bin/env python3
"""Plays the demo scripts headless and lays the frames a child sees out on contact sheets.

    python3 assets/tools/contact_sheet.py OUT_DIR [--game build/pupcare] [--resources resources]
                                          [--only NAME ...] [--during SECONDS] [--thumb 548]

For every demo script (demo/*.txt) it writes a copy with a "shot" line before each touch
(tap, down, drag, up), the back key and at the end, runs it (from the screen its "scene"
line names, or as the game starts), and joins the frames into OUT_DIR/<demo>.jpg, each frame
labelled with its number. Screens no demo plays (the splash, the loading screen by itself)
are shot at fixed times. Point --resources at another folder (for example a copy of an
older resources/) to make the sheets of the pictures before a change, and compare.
The frames stay in OUT_DIR/<demo>/; nothing here is meant to be committed.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

SHOT_BEFORE = ("tap", "down", "drag", "up", "key")

# screens that no demo script plays: (name, scene, script lines)
STILLS = [
    ("splash", "SplashScene", ["wait 0.5", "shot {d}/01.png"]),
    ("loading", "Scene_Loading",
     ["wait 0.2", "shot {d}/01.png", "at 2.2", "shot {d}/02.png", "at 5.2", "shot {d}/03.png"]),
    ("home", "Scene_Home", ["at 5.0", "shot {d}/01.png"]),
]


def with_shots(script_text, frame_dir, during=0.0):
    """The script with a shot before every touch and at the end (before a final quit);
    with during > 0 also one every `during` seconds inside each longer wait."""
    out, count = [], 0

    def shot():
        nonlocal count
        count += 1
        out.append("shot %s/%02d.png" % (frame_dir, count))

    for line in script_text.splitlines():
        word = line.split("#", 1)[0].split()
        if word and word[0] in SHOT_BEFORE:
            shot()
        if word and word[0] == "quit":
            shot()
        if during > 0 and len(word) == 2 and word[0] == "wait" and float(word[1]) > during:
            left = float(word[1])
            while left > during:
                out.append("wait %g" % during)
                shot()
                left -= during
            out.append("wait %g" % left)
            continue
        out.append(line)
    shot()
    out.append("quit")
    return "\n".join(out) + "\n"


def run(game, resources, scene, script_text, workdir):
    """scene: the first screen, or None for the script's own (or the game's start)."""
    script = workdir / "script.txt"
    script.write_text(script_text)
    data = tempfile.mkdtemp(prefix="pupcare-sheet-")
    result = subprocess.run(
        [str(game), "--headless", "--script", str(script)] + (["--scene", scene] if scene else []) +
        ["--data-dir", data, "--resources", str(resources), "--trace", str(workdir / "trace.jsonl")],
        capture_output=True, text=True)
    # the game's one start-up line under the tag "main" is expected; anything else is reported
    errors = [line for line in result.stderr.splitlines() if line and not line.startswith("[main]")]
    if result.returncode != 0 or errors:
        print("contact sheet: %s: %s" % (workdir.name, "; ".join(errors) or "exit %d" % result.returncode),
              file=sys.stderr)


def sheet(frame_dir, target, thumb):
    frames = sorted(frame_dir.glob("*.png"))
    if not frames:
        return
    subprocess.run(["montage", "-label", "%t", "-pointsize", "18", *map(str, frames),
                    "-tile", "4x", "-geometry", "%dx+6+6" % thumb, "-background", "#333333",
                    "-fill", "white", "-quality", "85", str(target)], check=True)
    print("contact sheet: %s (%d frames)" % (target, len(frames)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--game", default="build/pupcare")
    parser.add_argument("--resources", default="resources")
    parser.add_argument("--only", nargs="*", help="demo or screen names (without .txt)")
    parser.add_argument("--during", type=float, default=0.0,
                        help="also shoot every this many seconds inside longer waits")
    parser.add_argument("--thumb", type=int, default=548, help="width of one frame on the sheet")
    args = parser.parse_args()
    out = pathlib.Path(args.out).resolve()
    game = pathlib.Path(args.game).resolve()
    resources = pathlib.Path(args.resources).resolve()
    wanted = set(args.only or [])

    jobs = []
    for demo in sorted(pathlib.Path("demo").glob("*.txt")):
        text = demo.read_text()
        jobs.append((demo.stem, None, lambda d, text=text: with_shots(text, d, args.during)))
    for name, scene, lines in STILLS:
        jobs.append((name, scene, lambda d, lines=lines: "\n".join(lines).format(d=d) + "\nquit\n"))

    for name, scene, make_script in jobs:
        if wanted and name not in wanted:
            continue
        frame_dir = out / name
        frame_dir.mkdir(parents=True, exist_ok=True)
        for old in frame_dir.glob("*.png"):
            old.unlink()
        run(game, resources, scene, make_script(frame_dir), frame_dir)
        sheet(frame_dir, out / (name + ".jpg"), args.thumb)


if __name__ == "__main__":
    main()
