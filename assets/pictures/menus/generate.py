"""Writes every menu-screen picture source (.svg) beside this file, and the
group's manifest, assets/manifest/menus.tsv.

Run from the repository root:  python3 assets/pictures/menus/generate.py
Each file is named after the resource it becomes, e.g. sh_bg.jpg.svg is
rendered to resources/sh_bg.jpg. The SVG's width and height are the
picture's size in pixels (one design unit is one pixel): 1096 x 640 for
full-screen layers that must line up, cropped to the object for anything a
child touches.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import home  # noqa: E402
import exit_dialog  # noqa: E402
import age  # noqa: E402
import bonus  # noqa: E402
import selection  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
MANIFEST = os.path.join(REPO, "assets", "manifest", "menus.tsv")

# Which screen shows each module's pictures (the exit dialog lives on home).
SCREENS = [(home, "home"), (exit_dialog, "home"), (age, "age"),
           (selection, "selection"), (bonus, "dailybonus")]


def picture_size(svg):
    m = re.search(r'<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)"', svg)
    return int(m.group(1)), int(m.group(2))


def main():
    rows = []
    written = 0
    for module, screen in SCREENS:
        for name, svg in module.pictures().items():
            w, h = picture_size(svg)
            kind = "full" if (w, h) == (1096, 640) else "object"
            if kind == "object" and (w >= 1096 or h >= 640):
                sys.exit(f"{name}: {w}x{h} is neither full screen nor cropped")
            with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
                out.write(svg)
            written += 1
            rows.append((name, os.path.relpath(os.path.join(HERE, name + ".svg"), REPO), kind, screen))
    os.makedirs(os.path.dirname(MANIFEST), exist_ok=True)
    with open(MANIFEST, "w", encoding="utf-8") as out:
        out.write("# Menu-screen pictures: name, source, full (1096 x 640 layer) or object (cropped), screen.\n")
        out.write("# Made by assets/pictures/menus/generate.py; sh_bg.jpg is also the selection background,\n")
        out.write("# and the e_ pictures are the home screen's exit dialog.\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    print(f"wrote {written} menu pictures")


if __name__ == "__main__":
    main()
