"""Writes every picture of the feeding screen's SVG beside this file (run from the repo
root: python3 assets/pictures/food/generate.py); assets/make.sh renders them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "puppy"))

import artkit as k  # noqa: E402
import food_meals as M  # noqa: E402
import food_scene as S  # noqa: E402

PICTURES = {
    "sf_bg.png": S.background,
    "sf_chr.png": S.character,
    "sf_eyes.png": S.eyes,
    "sf_eyes_bunta.png": S.pupils,
    "sf_eyes_close.png": S.eyes_closed,
    "sf_lips_1.png": lambda: S.lips("open"),
    "sf_lips_2.png": lambda: S.lips("smile"),
    "sf_table.png": S.table,
    "sf_plate1.png": S.plate_back,
    "sf_plate.png": S.plate_front,
    "sf_food_faling.png": M.falling_kibble,
    "sf_milk_faling.png": M.falling_milk,
    "sf_milk.png": M.milk_in_dish,
    "sw_bar.png": S.side_bar,
    "sf_bar_bg.png": S.bar_overlay,
    "sf_rect.png": S.drop_zone,
    "sf_story.png": S.story,
}


def _bind(draw, n):
    return lambda: draw(n)


for n in range(1, 7):
    PICTURES["sf_food_%d.png" % n] = _bind(M.icon, n)
    PICTURES["sf_think_%d.png" % n] = _bind(M.wish, n)
for n in range(1, 6):
    PICTURES["sf_fish_%d.png" % n] = _bind(M.fish_on_dish, n)
for n in range(1, 5):
    PICTURES["sf_bicuits_%d.png" % n] = _bind(M.biscuits_on_dish, n)
    PICTURES["sf_meat_%d.png" % n] = _bind(M.meat_on_dish, n)
for n in range(1, 4):
    PICTURES["sf_bone_%d.png" % n] = _bind(M.bone_on_dish, n)
    PICTURES["sf_food_bowl_%d.png" % n] = _bind(M.kibble_bowl, n)


def main():
    for name, draw in sorted(PICTURES.items()):
        width, height, defs, body = draw()
        k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)
    print("food: %d pictures written" % len(PICTURES))


if __name__ == "__main__":
    main()
