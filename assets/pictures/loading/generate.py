"""Writes the loading-screen pictures and the splash picture as SVG beside this file.

Layout they must fit (design units, origin bottom-left):
  background "sl_bg.png"        full screen, at the centre
  text "sl_text_1.png"          at (548, 320), pulsing to 1.3 times its width or height
  bar frame "sl_bar_bg.png"     centred at (548, 125): 600 x 110, spans x 248..848, y 70..180
  bar fill "sl_bar.png"         bottom-left corner at (268, 87), 560 x 76: x 268..828, y 87..163,
                                exactly the frame's window (20 px sides, 17 px top and bottom)
  splash "splash.jpg"           full screen

Run from the repository root: python3 assets/pictures/loading/generate.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "puppy"))
import artkit as k  # noqa: E402

try:  # the one puppy of the game; the pictures do without it until it exists
    import puppy  # noqa: E402
except ImportError:
    puppy = None

F = k.f
W, H = k.SCREEN_W, k.SCREEN_H

FILL_W, FILL_H = 560, 76
FRAME_W, FRAME_H = 600, 110
WINDOW_X, WINDOW_Y = (FRAME_W - FILL_W) // 2, (FRAME_H - FILL_H) // 2  # 20, 17
WINDOW_R = 18  # corner radius shared by the frame's window and the fill


def save(name, width, height, body, defs):
    k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)


def cloud(cx, cy, s, opacity=0.95):
    parts = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (F(cx + x * s), F(cy + y * s), F(r * s))
                    for x, y, r in ((-50, 8, 30), (-15, -12, 40), (28, -4, 34), (58, 12, 24)))
    base = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (
        F(cx - 78 * s), F(cy + 4 * s), F(160 * s), F(34 * s), F(17 * s))
    return '<g fill="#ffffff" opacity="%s">%s%s</g>' % (F(opacity), parts, base)


def bubble(cx, cy, r):
    return ('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" '
            'stroke-width="3" stroke-opacity="0.8"/>' % (F(cx), F(cy), F(r))
            + k.highlight_ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.14, 0.8, -35))


def sky_and_hills(defs):
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad(k.lighter(k.SKY, 0.1), k.lighter(k.SKY, 0.7)))]
    body.append(k.sun(defs, 110, 100, 50))
    for cx, cy, s in ((330, 90, 0.9), (800, 70, 1.1), (1010, 170, 0.7), (560, 40, 0.6)):
        body.append(cloud(cx, cy, s))
    # two soft hills along the bottom, the far one paler
    body.append('<path d="M0,520 C180,450 380,470 560,520 C740,570 930,450 1096,480 L1096,640 L0,640 Z" fill="%s"/>'
                % k.lighter(k.GRASS, 0.35))
    body.append('<path d="M0,570 C220,520 420,540 600,580 C780,615 960,540 1096,560 L1096,640 L0,640 Z" '
                'fill="%s" stroke="%s" stroke-width="4"/>' % (defs.vgrad(k.GRASS, k.darker(k.GRASS, 0.08)), k.OUTLINE))
    return body


def make_background():
    defs = k.Defs()
    body = sky_and_hills(defs)
    # a trail of paw prints walking across the sky towards the bar
    for i, (x, y) in enumerate(((60, 330), (120, 300), (175, 345), (230, 312), (870, 300), (925, 335),
                                (980, 296), (1040, 330))):
        body.append(k.paw_print(x, y, 0.75, "#ffffff", 0.55, 80 if i % 2 else 100))
    for cx, cy, r in ((240, 170, 22), (290, 130, 12), (700, 150, 18), (760, 110, 10), (60, 470, 14),
                      (1060, 420, 16), (470, 70, 10), (640, 250, 0)):
        if r:
            body.append(bubble(cx, cy, r))
    body.append(k.bone(140, 600, 60, 1.3, k.CREAM, -12))
    body.append(k.bone(330, 610, 46, 1.1, k.CREAM, 10))
    body.append(k.bone(770, 612, 46, 1.1, k.CREAM, -8))
    for x, y, s in ((420, 200, 10), (680, 190, 12), (960, 80, 9), (30, 220, 8)):
        body.append(k.sparkle(x, y, s))
    if puppy is not None:
        # the puppy sits at the right, clear of the text (x 275..821 at its widest) and the bar
        body.append(puppy.puppy_svg(962, 188, 0.58, pose="sit"))
    save("sl_bg.png", W, H, "".join(body), defs)


def make_loading_text():
    w, h = 420, 110
    defs = k.Defs()
    fill = defs.vgrad(k.lighter(k.YELLOW, 0.3), k.CORAL)
    # a thin outline (half of it falls inside the letters) keeps the holes of o, a, d and g
    # open; a soft shadow below gives the chunky look instead of a fat outline
    body = k.title(w / 2, 82, "Loading...", 76, fill)
    save("sl_text_1.png", w, h, body, defs)


def make_bar_frame():
    defs = k.Defs()
    body = []
    body.append('<rect x="2" y="2" width="%d" height="%d" rx="44" fill="%s" stroke="%s" stroke-width="%d"/>'
                % (FRAME_W - 4, FRAME_H - 4, defs.vgrad(k.lighter(k.PURPLE, 0.2), k.darker(k.PURPLE, 0.08)),
                   k.OUTLINE, k.OUTLINE_W))
    body.append('<rect x="24" y="5" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.4"/>' % (FRAME_W - 48))
    # the window: an empty track, which the fill (drawn above the frame) covers as it grows
    body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="3"/>'
                % (WINDOW_X, WINDOW_Y, FILL_W, FILL_H, WINDOW_R, defs.vgrad(k.darker(k.CREAM, 0.16), k.CREAM),
                   k.OUTLINE))
    for x in (WINDOW_X - 10, FRAME_W - WINDOW_X + 10):
        body.append(k.paw_print(x, FRAME_H / 2, 0.22, "#ffffff", 0.7))
    save("sl_bar_bg.png", FRAME_W, FRAME_H, "".join(body), defs)


def make_bar_fill():
    defs = k.Defs()
    body = ['<clipPath id="bar"><rect x="0" y="0" width="%d" height="%d" rx="%d"/></clipPath>'
            % (FILL_W, FILL_H, WINDOW_R)]
    stripes = "".join('<path d="M%d,0 L%d,0 L%d,%d L%d,%d Z" fill="%s" opacity="0.55"/>'
                      % (x, x + 22, x + 22 - 30, FILL_H, x - 30, FILL_H, k.lighter(k.YELLOW, 0.35))
                      for x in range(0, FILL_W + 60, 48))
    body.append('<g clip-path="url(#bar)"><rect width="%d" height="%d" fill="%s"/>%s'
                '<rect x="10" y="8" width="%d" height="14" rx="7" fill="#ffffff" opacity="0.5"/>'
                '<rect y="%d" width="%d" height="12" fill="%s" opacity="0.35"/></g>'
                % (FILL_W, FILL_H, defs.vgrad(k.lighter(k.GRASS, 0.2), k.darker(k.GRASS, 0.12)), stripes,
                   FILL_W - 20, FILL_H - 12, FILL_W, k.darker(k.GRASS, 0.3)))
    body.append('<rect x="1.5" y="1.5" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="3"/>'
                % (FILL_W - 3, FILL_H - 3, WINDOW_R - 1, k.OUTLINE))
    save("sl_bar.png", FILL_W, FILL_H, "".join(body), defs)


def make_splash():
    defs = k.Defs()
    body = sky_and_hills(defs)
    for cx, cy, r in ((200, 220, 26), (260, 170, 14), (860, 230, 22), (920, 180, 12), (980, 300, 16)):
        body.append(bubble(cx, cy, r))
    fill = defs.vgrad(k.lighter(k.YELLOW, 0.3), k.CORAL)
    body.append(k.title(548, 200, "Pup Care", 130, fill))
    if puppy is not None:
        body.append(puppy.puppy_svg(548, 215, 0.62, pose="sit"))  # design point: below the title
    else:
        body.append(k.paw_print(548, k.flip_y(215), 3.0, k.PUPPY, 1.0))
    for x, y, s in ((300, 110, 14), (800, 96, 16), (120, 380, 10), (990, 420, 12)):
        body.append(k.sparkle(x, y, s))
    save("splash.jpg", W, H, "".join(body), defs)


if __name__ == "__main__":
    make_background()
    make_loading_text()
    make_bar_frame()
    make_bar_fill()
    make_splash()
