"""Daily bonus: a present room in a golden sunburst, eight day tiles, a tick.

Days 1 to 7 award 50 to 350 coins, so their tiles show a pile of one to seven
coins; day 8 (400) shows a treasure chest. Each tile wears its day number on
a round badge with a ribbon, like a medal. The top centre of the background
stays plain because the coin bar slides down there (y > 530).
"""

import math

from svgkit import (Defs, document, path, circle, ellipse, rect, polygon, group, shiny_rect,
                    shiny_circle, highlight_ellipse, rounded_star_path, sparkle, pressed, coin,
                    lighter, darker, mix, rotate_about, scale_about, sy, f, SCREEN_W as W, SCREEN_H as H,
                    OUTLINE, WHITE, SKY, YELLOW, CORAL, PINK, PURPLE, CREAM, GREEN, RED, BLUE,
                    ORANGE, TEAL, GOLD)
from lettering import lettering

TILE_W, TILE_H = 180, 190
DAY_COLOURS = [CORAL, ORANGE, "#8fd86a", TEAL, "#6cc3f0", "#9f8be0", PINK, "#e05d9a"]
# Coin rows from the bottom up for days 1 to 7: a pile that grows day by day.
COIN_ROWS = {1: [1], 2: [2], 3: [2, 1], 4: [3, 1], 5: [3, 2], 6: [3, 2, 1], 7: [4, 2, 1]}


# ------------------------------------------------------------- day tiles

def _coin_pile(defs, count):
    rows = COIN_ROWS[count]
    r = {1: 30, 2: 26}.get(count, 20)
    dx, dy = r * 1.72, r * 1.3
    base = 136 + (len(rows) - 1) * dy / 2  # pile centred under the badge
    out = ellipse(90, base + r - 2, 18 + dx * rows[0] / 2 + 6, 8, "#000000", stroke=None, extra=' opacity="0.15"')
    for level, n in enumerate(rows):
        y = base - level * dy
        start = 90 - dx * (n - 1) / 2
        for i in range(n):
            out += coin(defs, start + i * dx, y, r, sw=3)
    return out


def _chest(defs, cx, base):
    """An open treasure chest full of coins and gems."""
    wood = "#b86b32"
    out = ellipse(cx, base + 2, 70, 8, "#000000", stroke=None, extra=' opacity="0.15"')
    # open lid behind
    out += path(f"M{cx - 58},{base - 58} L{cx - 50},{base - 98} Q{cx},{base - 118} {cx + 50},{base - 98} L{cx + 58},{base - 58} Z",
                fill=f"url(#{defs.shade(wood)})", sw=4)
    out += path(f"M{cx - 6},{base - 112} L{cx - 6},{base - 58} M{cx + 6},{base - 112} L{cx + 6},{base - 58}", stroke=GOLD, sw=5)
    out += path(f"M{cx - 50},{base - 64} Q{cx},{base - 74} {cx + 50},{base - 64} L{cx + 52},{base - 56} L{cx - 52},{base - 56} Z",
                fill="#6b3a1a", stroke=None)
    # heap of treasure
    for x, y, r in [(cx - 34, base - 60, 15), (cx + 30, base - 62, 15), (cx - 10, base - 72, 16), (cx + 14, base - 58, 14)]:
        out += coin(defs, x, y, r, sw=2.5)
    out += path(rounded_star_path(cx + 40, base - 82, 11, 5), fill="#7fd6ff", sw=2.5)
    out += polygon([(cx - 44, base - 86), (cx - 34, base - 96), (cx - 24, base - 86), (cx - 34, base - 72)], "#ff6f91", sw=2.5)
    # box
    out += rect(cx - 62, base - 60, 124, 60, 10, f"url(#{defs.shade(wood)})", sw=4)
    out += path(f"M{cx - 62},{base - 42} L{cx + 62},{base - 42}", stroke="#8a4a22", sw=3)
    for x in (cx - 44, cx + 44):
        out += rect(x - 7, base - 60, 14, 60, 3, GOLD, sw=3)
    out += rect(cx - 14, base - 52, 28, 26, 6, f"url(#{defs.shade(GOLD)})", sw=3)
    out += circle(cx, base - 41, 4, OUTLINE, stroke=None) + path(f"M{cx},{base - 40} L{cx},{base - 32}", sw=3)
    out += rect(cx - 52, base - 56, 40, 5, 2.5, WHITE, stroke=None, extra=' opacity="0.4"')
    out += sparkle(cx + 52, base - 110, 10) + sparkle(cx - 56, base - 108, 8)
    return out


def day_tile(day):
    defs = Defs()
    colour = DAY_COLOURS[day - 1]
    special = day == 8
    card = "#fff0b8" if special else CREAM
    g = defs.radial([(0, WHITE), (0.7, card), (1, darker(card, 0.06))], cx=0.5, cy=0.55, r=0.8)
    out = rect(4, 14, TILE_W - 8, TILE_H - 18, 26, f"url(#{g})", stroke=GOLD if special else OUTLINE, sw=5)
    if special:
        out += rect(4, 14, TILE_W - 8, TILE_H - 18, 26, "none", stroke=OUTLINE, sw=2)
        out += rect(12, 22, TILE_W - 24, TILE_H - 34, 20, "none", stroke=GOLD, sw=3, extra=' stroke-dasharray="2 8"')
    # ribbon across the top with the day badge in its middle
    out += path("M8,40 L172,40 L172,70 L8,70 Z", fill=f"url(#{defs.shade(colour)})", sw=4)
    out += path("M8,40 L-2,55 L8,70 M172,40 L182,55 L172,70", stroke=None)
    out += rect(16, 46, 44, 5, 2.5, WHITE, stroke=None, extra=' opacity="0.5"')
    out += shiny_circle(defs, 90, 45, 40, WHITE, sw=4.5)
    out += circle(90, 45, 33, "none", stroke=lighter(colour, 0.2), sw=3)
    out += lettering(defs, str(day), 90, 71, 0.5, [colour], outline_px=3.5, shadow=False)
    if special:
        out += group(_chest(defs, 90, 174), scale_about(0.9, 90, 174))
    else:
        out += _coin_pile(defs, day)
    return document(TILE_W, TILE_H, out, defs)


def tick_badge():
    defs = Defs()
    s = 100
    out = circle(50, 53, 44, "#000000", stroke=None, extra=' opacity="0.2"')
    out += shiny_circle(defs, 50, 50, 44, GREEN, sw=4.5)
    out += circle(50, 50, 36, "none", stroke=lighter(GREEN, 0.45), sw=3, extra=' opacity="0.8"')
    mark = "M28,52 L44,68 L74,34"
    out += path(mark, stroke=OUTLINE, sw=19) + path(mark, stroke=WHITE, sw=10)
    return document(s, s, out, defs)


# ------------------------------------------------------------ background

def _present(defs, x, base, w, h, colour, ribbon):
    out = rect(x, base - h, w, h, 8, f"url(#{defs.shade(colour)})", sw=4)
    out += rect(x - 6, base - h - 16, w + 12, 20, 6, f"url(#{defs.shade(lighter(colour, 0.1))})", sw=4)
    cx = x + w / 2
    out += rect(cx - 8, base - h - 16, 16, h + 16, 2, ribbon, sw=3)
    out += path(f"M{cx},{base - h - 16} Q{cx - 30},{base - h - 46} {cx - 26},{base - h - 20} Z "
                f"M{cx},{base - h - 16} Q{cx + 30},{base - h - 46} {cx + 26},{base - h - 20} Z",
                fill=ribbon, sw=3)
    out += rect(x + 8, base - h + 8, w * 0.3, 6, 3, WHITE, stroke=None, extra=' opacity="0.45"')
    return out


def _flat_coin_heap(defs, cx, base, width, rows):
    out = path(f"M{cx - width / 2},{base} Q{cx},{base - rows * 22} {cx + width / 2},{base} Z", fill="#e8a317", sw=4)
    rnd = [0.1, 0.7, 0.35, 0.9, 0.55, 0.2, 0.8, 0.45]
    k = 0
    for row in range(rows):
        y = base - 12 - row * 16
        half = width / 2 * (1 - row / (rows + 0.5)) - 18
        n = max(1, int(half * 2 / 30))
        for i in range(n):
            x = cx - half + (i + rnd[k % len(rnd)] * 0.4) * (half * 2 / max(n, 1))
            k += 1
            out += coin(defs, x, y, 14, sw=2.5)
    return out


def present_background():
    defs = Defs()
    cx, cy = 548, 330
    base = defs.radial([(0, "#fff1c9"), (0.45, "#f7c9e6"), (1, "#9d84d8")], cx=0.5, cy=0.52, r=0.75)
    out = rect(0, 0, W, H, 0, f"url(#{base})", stroke=None)
    # soft sunburst rays from behind the tiles
    rays = ""
    n = 24
    for i in range(n):
        if i % 2:
            continue
        a0 = math.radians(i * 360 / n)
        a1 = math.radians((i + 1) * 360 / n)
        R = 900
        rays += (f"M{cx},{cy} L{f(cx + R * math.cos(a0))},{f(cy + R * math.sin(a0))} "
                 f"L{f(cx + R * math.cos(a1))},{f(cy + R * math.sin(a1))} Z ")
    out += path(rays, fill=WHITE, stroke=None, extra=' opacity="0.22"')
    # gentle vignette keeps the eye on the tiles
    vig = defs.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#3a1f5c", 0.35)], cx=0.5, cy=0.5, r=0.72)
    out += rect(0, 0, W, H, 0, f"url(#{vig})", stroke=None)
    # hanging stars in the top corners, clear of the coin bar in the middle
    for x, length, r, c in [(40, 60, 20, YELLOW), (110, 100, 16, PINK), (190, 40, 14, SKY),
                            (900, 50, 16, SKY), (980, 110, 20, YELLOW), (1056, 60, 15, PINK)]:
        out += path(f"M{x},0 L{x},{length - r}", stroke=OUTLINE, sw=2.5)
        out += path(rounded_star_path(x, length, r, r * 0.48), fill=f"url(#{defs.shade(c)})", sw=3.5)
    # floating sparkles
    for x, y, r in [(300, 60, 10), (800, 70, 12), (250, 130, 7), (860, 150, 8), (40, 300, 12),
                    (1060, 330, 10), (30, 520, 9), (560, 620, 9), (860, 600, 8)]:
        out += sparkle(x, y, r, opacity=0.85)
    # floor band with presents and coin heaps at the sides
    floor = defs.linear([(0, "#c9a7e8"), (1, "#a88bd6")], user=(0, 560, 0, H))
    out += path(f"M0,570 Q548,540 {W},570 L{W},{H} L0,{H} Z", fill=f"url(#{floor})", stroke=OUTLINE, sw=4)
    out += _flat_coin_heap(defs, 520, 642, 300, 2)
    out += _present(defs, 862, 400, 96, 80, CORAL, YELLOW)
    out += _present(defs, 974, 400, 88, 110, "#6cc3f0", PINK)
    out += _present(defs, 912, 300, 80, 64, "#8fd86a", RED)
    out += _present(defs, 1010, 270, 62, 50, YELLOW, PURPLE)
    out += _flat_coin_heap(defs, 960, 642, 280, 3)
    out += _flat_coin_heap(defs, 40, 642, 160, 2)
    return document(W, H, out, defs)


def pictures():
    out = {"sdb_bg.jpg": present_background(), "sdb_tick.png": tick_badge()}
    for day in range(1, 9):
        out[f"sdb_day_{day}.png"] = day_tile(day)
    return out
