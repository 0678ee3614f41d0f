"""Writes every picture of the ear cleaning and medicine screens as an SVG beside
this file (run from the repo root: python3 assets/pictures/earmed/generate.py);
assets/make.sh renders them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "puppy"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "treatment"))

import artkit as k  # noqa: E402
import ear_pictures as ear  # noqa: E402
import medicine_pictures as med  # noqa: E402

PICTURES = {
    "st_popUp.png": ear.popup,
    "st_chr_ear.png": lambda: ear.ear(1),
    "st_ear_2.png": lambda: ear.ear(2),
    "st_cotton_bud.png": lambda: ear.cotton_bud(dirty=False),
    "st_cotton_bud_1.png": lambda: ear.cotton_bud(dirty=True),
    "smed_bg.png": med.background,
    "smed_bar.png": med.progress_strip,
    "smed_plate1.png": med.bowl_back,
    "smed_plate.png": med.bowl_front,
    "smed_lemon.png": med.lemon_in_bowl,
    "smed_mint.png": med.mint_in_bowl,
    "smed_mixed.png": med.mixed_in_bowl,
    "smed_milk_faling.png": med.milk_stream,
    "smed_dhar.png": med.pour_stream,
    "smed_bottle.png": lambda: med.bottle(filled=False),
    "smed_bottle_filled.png": lambda: med.bottle(filled=True),
    "smed_mixer.png": med.mixer,
    "smed_food_1.png": med.lemon,
    "smed_food_2.png": med.mint,
    "smed_food_3.png": med.milk,
}
for n in range(1, 4):
    PICTURES["st_dirt_%d.png" % n] = (lambda i: lambda: ear.dirt(i))(n)


def main():
    for name, draw in sorted(PICTURES.items()):
        width, height, defs, body = draw()
        k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)
    print("earmed: %d pictures written" % len(PICTURES))


if __name__ == "__main__":
    main()
