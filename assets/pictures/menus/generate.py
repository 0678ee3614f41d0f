"""Writes every menu-screen picture source (.svg) beside this file.

Run from the repository root:  python3 assets/pictures/menus/generate.py
Each file is named after the resource it becomes, e.g. sh_bg.jpg.svg is
rendered to resources/sh_bg.jpg. The SVG's width and height are the
picture's size in pixels (one design unit is one pixel).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import home  # noqa: E402
import exit_dialog  # noqa: E402
import age  # noqa: E402
import bonus  # noqa: E402
import selection  # noqa: E402


def all_pictures():
    pictures = {}
    for module in (home, exit_dialog, age, bonus, selection):
        pictures.update(module.pictures())
    return pictures


def main():
    pictures = all_pictures()
    for name, svg in sorted(pictures.items()):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)
    print(f"wrote {len(pictures)} menu pictures")


if __name__ == "__main__":
    main()
