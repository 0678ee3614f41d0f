"""Age choice: playroom wall, ten age tiles and the next arrow.

Each tile shows its age twice over, as a big rounded numeral and as that
many candles on a little birthday cake, so a child who cannot read numbers
yet can still count candles. The two tapped tiles reappear at scale 0.6 in
the board at the top right, at (933, 560) and (1018, 560), whose dashed
slots show where they go.
"""

import math

from svgkit import (Defs, document, path, circle, ellipse, rect, polygon, group, shiny_rect,
                    shiny_circle, highlight_ellipse, rounded_star_path, sparkle, pressed, flower,
                    lighter, darker, mix, rotate_about, scale_about, sy, f, SCREEN_W as W, SCREEN_H as H,
                    OUTLINE, WHITE, SKY, GRASS, YELLOW, CORAL, PINK, PURPLE, CREAM, GREEN, RED, BLUE,
                    ORANGE, TEAL)
from lettering import lettering

TILE = 140
TILE_COLOURS = ["#f25f5c", "#ffa94d", "#ffd166", "#8fd86a", "#4ecdc4",
                "#6cc3f0", "#7f9cf5", "#b39ddb", "#ff9fb2", "#e07be0"]
# Display board slots (design units) where the tapped tiles' copies appear.
SLOTS = [(933, 560), (1018, 560)]


# ------------------------------------------------------------------ tiles

CANDLE_COLOURS = [YELLOW, "#6cc3f0", "#8fd86a", "#b39ddb", "#ffa94d"]


def _candle(cx, base, colour):
    out = rect(cx - 3.2, base - 14, 6.4, 16, 3, colour, sw=2.2)
    out += path(f"M{f(cx - 2.5)},{f(base - 8)} L{f(cx + 2.5)},{f(base - 11)} M{f(cx - 2.5)},{f(base - 2)} L{f(cx + 2.5)},{f(base - 5)}",
                stroke=WHITE, sw=2)
    out += path(f"M{f(cx)},{f(base - 25)} Q{f(cx + 5)},{f(base - 19)} {f(cx)},{f(base - 15)} "
                f"Q{f(cx - 5)},{f(base - 19)} {f(cx)},{f(base - 25)} Z",
                fill="#ffb02e", stroke="#e07b00", sw=1.8)
    out += ellipse(cx, base - 17.5, 1.6, 2.4, "#fff3b0", stroke=None)
    return out


def _candle_row(count, base, first, spacing, offset=0.0):
    out = ""
    start = 70 - spacing * (count - 1) / 2 + offset
    for i in range(count):
        out += _candle(start + i * spacing, base, CANDLE_COLOURS[(first + i * 2) % len(CANDLE_COLOURS)])
    return out


def _cake(defs, candles, colour):
    """A round cake seen from slightly above, with its candles: up to five
    in one row, more in a back row and a front row so they stay countable."""
    cx, top, bottom, rx, ry = 70, 106, 126, 52, 9
    out = ellipse(cx, 129, 62, 7, "#e9f4ff", sw=3)
    out += path(f"M{cx - rx},{top} L{cx - rx},{bottom - 4} Q{cx - rx},{bottom + 4} {cx},{bottom + 4} "
                f"Q{cx + rx},{bottom + 4} {cx + rx},{bottom - 4} L{cx + rx},{top} Z",
                fill=f"url(#{defs.shade('#f7d9a8')})", sw=3.5)
    # frosting: the top ellipse with drips over the side
    d = f"M{cx - rx},{top} A{rx},{ry} 0 0 1 {cx + rx},{top} L{cx + rx},{top + 6} "
    for i, x in enumerate([cx + 40, cx + 22, cx + 4, cx - 14, cx - 32]):
        depth = top + (14 if i % 2 == 0 else 19)
        d += f"Q{x + 8},{top + 11} {x + 4},{depth} Q{x},{depth + 4} {x - 4},{depth} Q{x - 6},{top + 12} {x - 10},{top + 11} "
    d += f"Q{cx - rx},{top + 12} {cx - rx},{top + 6} Z"
    out += path(d, fill=PINK, sw=3)
    out += ellipse(cx - 20, top - 3, 16, 2.5, WHITE, stroke=None, extra=' opacity="0.7"')
    for i, x in enumerate(range(cx - 40, cx + 44, 16)):
        out += circle(x, bottom - 4, 2.6, [colour, SKY, YELLOW][i % 3], stroke=None)
    if candles <= 5:
        out += _candle_row(candles, top + 1, 0, spacing=17)
    else:
        # back row first so the front row's flames sit in the gaps before it
        back, front = (candles + 1) // 2, candles // 2
        shift = 4.5 if back == front else 0.0
        out += _candle_row(back, top - 4, 0, spacing=18, offset=-shift)
        out += _candle_row(front, top + 7, 1, spacing=18, offset=shift)
    return out


def age_tile(age):
    defs = Defs()
    colour = TILE_COLOURS[age - 1]
    g = defs.radial([(0, WHITE), (0.75, lighter(colour, 0.72)), (1, lighter(colour, 0.55))], cx=0.4, cy=0.3, r=0.85)
    out = rect(4, 4, TILE - 8, TILE - 8, 28, f"url(#{g})", sw=4.5)
    out += rect(10, 10, TILE - 20, TILE - 20, 22, "none", stroke=lighter(colour, 0.3), sw=3, extra=' opacity="0.9"')
    out += lettering(defs, str(age), TILE / 2, 70, 0.48, [colour], outline_px=4, shadow=False)
    out += _cake(defs, age, colour)
    return document(TILE, TILE, out, defs)


def next_button(is_pressed):
    defs = Defs()
    s = 140
    c = s / 2
    body = shiny_circle(defs, c, c, c - 5, GREEN, sw=4.5)
    body += circle(c, c, c * 0.78, "none", stroke=lighter(GREEN, 0.45), sw=4, extra=' opacity="0.8"')
    arrow = "M34,58 L70,58 L70,34 Q70,28 76,32 L110,64 Q116,70 110,76 L76,108 Q70,112 70,106 L70,82 L34,82 Q28,82 28,76 L28,64 Q28,58 34,58 Z"
    body += path(arrow, fill=WHITE, sw=5)
    if is_pressed:
        body = pressed(defs, s, s, body)
    return document(s, s, body, defs)


# ------------------------------------------------------------- background

def _bunting(x0, x1, y, sag, colours):
    out = path(f"M{x0},{y} Q{(x0 + x1) / 2},{y + sag * 2} {x1},{y}", stroke=OUTLINE, sw=3)
    n = int((x1 - x0) / 52)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 2 * 2 * t * (1 - t) * 1.0
        c = colours[i % len(colours)]
        out += polygon([(x - 18, yy - 2), (x + 18, yy - 2), (x, yy + 34)], c, sw=3)
    return out


def _window(defs, x, y, w, h):
    out = rect(x - 10, y - 10, w + 20, h + 20, 16, "#f3d3a6", sw=4)
    sky = defs.linear([(0, "#7cc9f0"), (1, "#c7ecfb")])
    out += rect(x, y, w, h, 10, f"url(#{sky})", sw=4)
    out += path(f"M{x},{y + h - 30} Q{x + w * 0.4},{y + h - 60} {x + w},{y + h - 34} L{x + w},{y + h - 10} "
                f"Q{x + w},{y + h} {x + w - 10},{y + h} L{x + 10},{y + h} Q{x},{y + h} {x},{y + h - 10} Z",
                fill=GRASS, stroke=None)
    out += circle(x + w - 40, y + 32, 18, "#ffd84d", stroke="#f0b429", sw=3)
    out += path(f"M{x + w / 2},{y} L{x + w / 2},{y + h} M{x},{y + h / 2} L{x + w},{y + h / 2}", stroke="#f3d3a6", sw=8)
    out += path(f"M{x + w / 2},{y} L{x + w / 2},{y + h} M{x},{y + h / 2} L{x + w},{y + h / 2}", stroke=OUTLINE, sw=2, extra=' opacity="0.4"')
    out += path(f"M{x + 12},{y + 16} L{x + 40},{y + 16}", stroke=WHITE, sw=5, extra=' opacity="0.7"')
    # curtains
    out += path(f"M{x - 22},{y - 18} L{x + 30},{y - 18} Q{x + 14},{y + h * 0.5} {x + 30},{y + h + 12} L{x - 22},{y + h + 12} Z",
                fill=f"url(#{defs.shade(PINK)})", sw=4)
    out += path(f"M{x + w + 22},{y - 18} L{x + w - 30},{y - 18} Q{x + w - 14},{y + h * 0.5} {x + w - 30},{y + h + 12} L{x + w + 22},{y + h + 12} Z",
                fill=f"url(#{defs.shade(PINK)})", sw=4)
    out += rect(x - 34, y - 26, w + 68, 12, 6, "#c98b5a", sw=3)
    return out


def _balloon(defs, cx, cy, colour, string_to):
    out = path(f"M{cx},{cy + 40} Q{cx - 10},{(cy + string_to[1]) / 2} {string_to[0]},{string_to[1]}", stroke=OUTLINE, sw=2.5)
    out += path(f"M{cx},{cy + 38} L{cx - 6},{cy + 46} L{cx + 6},{cy + 46} Z", fill=colour, sw=2.5)
    out += ellipse(cx, cy, 30, 38, f"url(#{defs.radial([(0, lighter(colour, 0.5)), (0.7, colour), (1, darker(colour, 0.1))], cx=0.38, cy=0.32, r=0.75)})", sw=4)
    out += highlight_ellipse(cx - 11, cy - 16, 7, 12, angle=20, opacity=0.65)
    return out


def _teddy(defs, cx, base):
    bear = "#c98b5a"
    out = ellipse(cx, base - 28, 32, 30, f"url(#{defs.shade(bear)})", sw=4)
    out += ellipse(cx - 24, base - 6, 14, 10, bear, sw=4) + ellipse(cx + 24, base - 6, 14, 10, bear, sw=4)
    out += circle(cx - 24, base - 90, 12, bear, sw=4) + circle(cx + 24, base - 90, 12, bear, sw=4)
    out += circle(cx - 24, base - 90, 6, "#e8b98a", stroke=None) + circle(cx + 24, base - 90, 6, "#e8b98a", stroke=None)
    out += circle(cx, base - 72, 28, f"url(#{defs.shade(bear)})", sw=4)
    out += ellipse(cx, base - 64, 13, 10, "#f0cfa0", sw=3)
    out += ellipse(cx, base - 68, 5, 3.5, OUTLINE, stroke=None)
    out += circle(cx - 10, base - 80, 3.5, OUTLINE, stroke=None) + circle(cx + 10, base - 80, 3.5, OUTLINE, stroke=None)
    out += path(f"M{cx - 5},{base - 60} Q{cx},{base - 56} {cx + 5},{base - 60}", sw=2.5)
    out += path(f"M{cx - 14},{base - 48} L{cx},{base - 42} L{cx + 14},{base - 48} L{cx + 14},{base - 36} L{cx},{base - 42} L{cx - 14},{base - 36} Z",
                fill=RED, sw=2.5)
    return out


def _blocks(defs, x, base):
    out = ""
    for (bx, by, c, label) in [(x, base - 40, SKY, "1"), (x + 42, base - 40, YELLOW, "2"), (x + 21, base - 80, CORAL, "3")]:
        out += shiny_rect(defs, bx, by, 40, 40, 7, c, sw=3.5)
        out += lettering(defs, label, bx + 20, by + 31, 0.22, [WHITE], outline_px=2.5, shadow=False)
    return out


def playroom_background():
    defs = Defs()
    floor_y = 470
    # wallpaper: warm cream with soft stripes and dots
    wall = defs.linear([(0, "#fff6e0"), (1, "#ffe9c2")], user=(0, 0, 0, floor_y))
    out = rect(0, 0, W, floor_y, 0, f"url(#{wall})", stroke=None)
    for x in range(0, W + 60, 60):
        out += rect(x, 0, 26, floor_y, 0, "#ffe3b3", stroke=None, extra=' opacity="0.55"')
    for i, x in enumerate(range(43, W, 60)):
        for j, y in enumerate(range(40 + (i % 2) * 40, floor_y - 40, 80)):
            out += circle(x, y, 5, [PINK, SKY, GRASS][(i + j) % 3], stroke=None, extra=' opacity="0.45"')
    out += _window(defs, 60, 32, 150, 110)
    out += _bunting(250, 830, 10, 22, [CORAL, YELLOW, GREEN, SKY, PURPLE, PINK])
    # display board at the top right with two slots for the chosen tiles
    bx0, bx1 = 868, 1084
    by0, by1 = sy(622), sy(498)
    out += path(f"M{(bx0 + bx1) / 2 - 40},{by0} L{(bx0 + bx1) / 2},{by0 - 14} L{(bx0 + bx1) / 2 + 40},{by0}", stroke=OUTLINE, sw=3)
    out += circle((bx0 + bx1) / 2, by0 - 14, 5, "#c0c0c0", sw=2.5)
    out += rect(bx0, by0, bx1 - bx0, by1 - by0, 18, f"url(#{defs.shade('#c98b5a')})", sw=4.5)
    out += rect(bx0 + 10, by0 + 10, bx1 - bx0 - 20, by1 - by0 - 20, 12, "#fff8ea", sw=3)
    for sx, syd in SLOTS:
        cx, cy = sx, sy(syd)
        out += rect(cx - 43, cy - 43, 86, 86, 16, lighter(YELLOW, 0.6), stroke="#d9a441", sw=3.5,
                    extra=' stroke-dasharray="10 7"')
    out += sparkle(bx0 + 4, by1 - 2, 12, colour=YELLOW) + sparkle(bx1 - 6, by0 + 4, 10, colour=YELLOW)
    # left corner: a shelf with a teddy and blocks
    out += rect(14, 300, 166, 14, 5, "#c98b5a", sw=3.5)
    out += path("M30,314 L46,336 M164,314 L148,336", stroke=OUTLINE, sw=5)
    out += _teddy(defs, 60, 300)
    out += _blocks(defs, 98, 300)
    # right side: a bunch of balloons
    out += _balloon(defs, 976, 220, CORAL, (1012, 420))
    out += _balloon(defs, 1046, 250, SKY, (1012, 420))
    out += _balloon(defs, 1006, 176, YELLOW, (1012, 420))
    # skirting board and wooden floor
    out += rect(-5, floor_y - 16, W + 10, 22, 0, "#f0cfa0", sw=4)
    floor = defs.linear([(0, "#e6b47f"), (1, "#d49a62")], user=(0, floor_y, 0, H))
    out += rect(-5, floor_y + 4, W + 10, H - floor_y, 0, f"url(#{floor})", sw=4)
    for i, y in enumerate(range(floor_y + 40, H, 44)):
        out += path(f"M0,{y} L{W},{y}", stroke="#b97e4a", sw=2.5, extra=' opacity="0.6"')
        for x in range(((i * 130) % 260) - 40, W, 260):
            out += path(f"M{x},{y - 40} L{x},{y}", stroke="#b97e4a", sw=2.5, extra=' opacity="0.6"')
    # a round rug under the bottom row: centred on its two tiles (x 348 and 548), so the
    # pair sits in the middle of its rug and the next arrow stands apart on the right
    out += ellipse(448, 575, 250, 52, "#b39ddb", sw=4, extra=' opacity="0.9"')
    out += ellipse(448, 575, 214, 40, "none", stroke=WHITE, sw=5, extra=' stroke-dasharray="4 12" opacity="0.8"')
    return document(W, H, out, defs)


def pictures():
    out = {"sa_bg.jpg": playroom_background()}
    for age in range(1, 11):
        out[f"sa_{age}.png"] = age_tile(age)
    out["sa_btn.png"] = next_button(False)
    out["sa_btn_p.png"] = next_button(True)
    return out
