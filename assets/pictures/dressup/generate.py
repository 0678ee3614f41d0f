"""Writes every dress-up picture's SVG beside this file (run from the repo root:
python3 assets/pictures/dressup/generate.py); assets/make.sh renders them."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
sys.path.insert(0, os.path.join(ROOT, "assets", "pictures", "puppy"))

import artkit as k  # noqa: E402
import dress_items as items  # noqa: E402
import dress_scene as scene  # noqa: E402

PICTURES = {
    "sd_bg.png": scene.background,
    "sd_chr.png": scene.character,
    "sd_eyes_open.png": lambda: scene.eyes("open"),
    "sd_eyes_close.png": lambda: scene.eyes("closed"),
    "sd_think.png": scene.think,
    "sd_story.png": scene.story,
}
for c in items.CATEGORIES:
    PICTURES["sd_btn_%d.png" % c] = (lambda cat: lambda: scene.category_button(cat))(c)
    for n in range(1, 7):
        PICTURES["sd_btn_%d_%d.png" % (c, n)] = (lambda cat, item: lambda: scene.item_icon(cat, item))(c, n)
        PICTURES["%s%d.png" % (items.WORN_PREFIX[c], n)] = (lambda cat, item: lambda: scene.worn(cat, item))(c, n)


def main():
    for name, draw in sorted(PICTURES.items()):
        width, height, defs, body = draw()
        k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)
    print("dressup: %d pictures written" % len(PICTURES))


if __name__ == "__main__":
    main()
