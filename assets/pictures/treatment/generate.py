"""Writes every doctor-screen picture's SVG beside this file (run from the repo
root: python3 assets/pictures/treatment/generate.py); assets/make.sh renders them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "puppy"))

import artkit as k  # noqa: E402
import treatment_scene as scene  # noqa: E402
import treatment_tools as tools  # noqa: E402

PICTURES = {
    "st_bg.png": scene.background,
    "st_chr.png": scene.character,
    "st_eyes_open.png": lambda: scene.eyes("open"),
    "st_eyes_close.png": lambda: scene.eyes("closed"),
    "st_lips.png": lambda: scene.lips("content"),
    "st_lips_1.png": lambda: scene.lips("open"),
    "st_lips_2.png": lambda: scene.lips("brave"),
    "st_cut.png": scene.cut,
    "st_bar.png": scene.column,
    "st_story.png": scene.story,
    "st_heart.png": tools.heart,
    "st_drop.png": tools.drop,
    "st_tube.png": tools.tube,
    "st_statoscope.png": tools.stethoscope,
    "st_thermometer.png": tools.thermometer,
    "st_spoon.png": lambda: tools.spoon(filled=False),
    "st_spoon_1.png": lambda: tools.spoon(filled=True),
}
for i in (1, 2):
    PICTURES["st_red_eye_%d.png" % i] = (lambda n: lambda: tools.red_eye(n))(i - 1)
for i in range(1, 6):
    PICTURES["st_injection_%d.png" % i] = (lambda n: lambda: tools.injection(n))(i)
for i in range(1, 7):
    PICTURES["st_sunnyplast_%d.png" % i] = (lambda n: lambda: tools.sunnyplast(n))(i)
    PICTURES["st_bandage_%d.png" % i] = (lambda n: lambda: scene.bandage(n))(i)


def main():
    for name, draw in sorted(PICTURES.items()):
        width, height, defs, body = draw()
        k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)
    print("treatment: %d pictures written" % len(PICTURES))


if __name__ == "__main__":
    main()
