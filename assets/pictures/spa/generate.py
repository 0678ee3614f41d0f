"""Writes every spa picture's SVG beside this file (run from the repo root:
python3 assets/pictures/spa/generate.py); assets/make.sh renders them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "puppy"))

import artkit as k  # noqa: E402
import spa_scene  # noqa: E402
import spa_spots  # noqa: E402
import spa_tools  # noqa: E402

PICTURES = {
    "sspa_bg.png": spa_scene.background,
    "sspa_chr.png": spa_scene.character,
    "sspa_eyes_open.png": lambda: spa_scene.eyes("open"),
    "sspa_eyes_close.png": lambda: spa_scene.eyes("closed"),
    "sspa_lips.png": spa_scene.lips,
    "sspa_popUp.png": spa_scene.popup,
    "sspa_story.png": spa_scene.story,
    "sspa_teeth_dirt.png": spa_spots.teeth_dirt,
    "sspa_dirt_1.png": lambda: spa_spots.mud_smudge(1),
    "sspa_dirt_2.png": lambda: spa_spots.mud_smudge(2),
    "sspa_tail_Dirt_1.png": lambda: spa_spots.tail_mud(3),
    "sspa_tail_Dirt_2.png": lambda: spa_spots.tail_mud(4),
    "sspa_froth_1.png": lambda: spa_spots.froth(5),
    "sspa_froth_2.png": lambda: spa_spots.froth(6),
    "sspa_magnifying_Glass.png": spa_tools.magnifier,
    "sspa_spray_1.png": lambda: spa_tools.spray(pressed=True),
    "sspa_spray_2.png": lambda: spa_tools.spray(pressed=False),
    "sspa_brush_paint.png": spa_tools.paint_brush,
    "sspa_brush.png": spa_tools.grooming_brush,
    "sspa_soap.png": spa_tools.soap,
    "sspa_shower.png": spa_tools.shower,
    "sspa_nail_cuter_1.png": lambda: spa_tools.nail_cutter(closed=False),
    "sspa_nail_cuter_2.png": lambda: spa_tools.nail_cutter(closed=True),
    "st_bar_bg.png": spa_tools.bar_overlay,
    "sf_bar_fill.png": spa_tools.bar_fill,
    "sd_bar.png": spa_tools.tool_bar,
}
for i in range(1, 4):
    PICTURES["sspa_green_dirt%d.png" % i] = (lambda n: lambda: spa_spots.germ(n, sprayed=False))(i - 1)
    PICTURES["sspa_germ_%d.png" % i] = (lambda n: lambda: spa_spots.germ(n, sprayed=True))(i - 1)
for i in range(1, 7):
    PICTURES["sspa_btn_%d.png" % i] = (lambda n: lambda: spa_tools.tool_button(n))(i)


def main():
    for name, draw in sorted(PICTURES.items()):
        width, height, defs, body = draw()
        k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)
    print("spa: %d pictures written" % len(PICTURES))


if __name__ == "__main__":
    main()
