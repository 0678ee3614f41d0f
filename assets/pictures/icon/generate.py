"""Writes the program's icon, the puppy's head on a round sky badge, as one SVG per size
of the desktop icon theme ("pupcare_icon_<size>.png"), beside this file.

Every size is the same drawing on a 256-unit canvas; only the outline changes, so that it
stays visible at the smallest sizes without turning the face into a dark smudge.

Run from the repository root: python3 assets/pictures/icon/generate.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "puppy"))
import artkit as k  # noqa: E402
import puppy  # noqa: E402

F = k.f
CANVAS = 256
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def outline_units(size):
    """The outline on the 256 canvas: the game's 4 px at large sizes, under a pixel at small ones."""
    return max(float(k.OUTLINE_W), 0.7 * CANVAS / size)


def icon(size):
    defs = k.Defs()
    stroke = outline_units(size)
    c = CANVAS / 2
    body = [
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            F(c), F(c), F(c - stroke / 2 - 2), defs.vgrad(k.lighter(k.SKY, 0.45), k.SKY), k.OUTLINE, F(stroke)),
        k.highlight_ellipse(c - 52, c - 78, 44, 18, 0.45, -30),
    ]
    if size >= 48:  # paw prints read only where there are pixels enough for them
        body.append(k.paw_print(c + 80, c + 82, 0.5, fill=k.WHITE, opacity=0.6, rotate=20))
        body.append(k.paw_print(c - 84, c + 80, 0.42, fill=k.WHITE, opacity=0.5, rotate=-15))
    # The puppy module draws its outline OUTLINE_PX wide on the canvas; give it this size's.
    saved = puppy.OUTLINE_PX
    puppy.OUTLINE_PX = stroke
    try:
        body.append(puppy.puppy_svg(c, c - 8, scale=0.8, pose="head", eyes="open", mouth="smile",
                                    canvas_height=CANVAS))
    finally:
        puppy.OUTLINE_PX = saved
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</svg>\n'
            % (size, size, CANVAS, CANVAS, defs.markup(), "".join(body)))


def main():
    for size in SIZES:
        with open(os.path.join(HERE, "pupcare_icon_%d.png.svg" % size), "w", encoding="utf-8") as out:
            out.write(icon(size))


if __name__ == "__main__":
    main()
