"""Activity selection: four big picture cards, one per activity.

Each card shows the puppy's head doing the activity, with the one or two
props a child links with it at a glance:
  1 doctor check-up - a plaster on the head, a stethoscope, a medicine bottle;
  2 spa bath        - in a bubbly tub under a shower, with a rubber duck;
  3 dress-up        - a top hat, round glasses, a dress on a hanger;
  4 food            - mouth open by a full bowl and a bone.
The cards are 460 x 260 and stand 540 apart across and 300 apart down, so
neighbours keep clear gaps of 80 and 40 units.
"""

import math

from svgkit import (Defs, document, path, circle, ellipse, rect, polygon, group, shiny_rect,
                    shiny_circle, highlight_ellipse, rounded_star_path, sparkle, paw_print,
                    lighter, darker, mix, rotate_about, scale_about, f,
                    OUTLINE, WHITE, SKY, YELLOW, CORAL, PINK, PURPLE, CREAM, GREEN, RED, BLUE,
                    ORANGE, TEAL, GOLD)
from puppy_art import puppy_svg, puppy_points

CW, CH = 460, 260


def _head(x, y, scale, mouth="smile"):
    """The puppy's head centred at SVG point (x, y) of the card."""
    return puppy_svg(x, CH - y, scale, pose="head", eyes="open", mouth=mouth, canvas_height=CH)


def _head_points(x, y, scale):
    """Feature positions of `_head` in the card's SVG coordinates."""
    p = puppy_points(x, CH - y, scale, pose="head")
    eyes = [(ex, CH - ey, r) for ex, ey, r in p["eyes"]]
    hx, hy, hr = p["head"]
    return {"eyes": eyes, "head": (hx, CH - hy, hr), "mouth": (p["mouth"][0], CH - p["mouth"][1])}


def _card(defs, colour, content):
    g = defs.radial([(0, lighter(colour, 0.75)), (0.7, lighter(colour, 0.4)), (1, colour)], cx=0.5, cy=0.45, r=0.75)
    out = rect(5, 5, CW - 10, CH - 10, 38, f"url(#{g})", sw=6)
    # keep every prop inside the card's rounded shape
    clip = defs.add("card-clip", lambda i: f'<clipPath id="{i}"><rect x="5" y="5" width="{CW - 10}" '
                                           f'height="{CH - 10}" rx="38"/></clipPath>')
    out += group(content, extra=f' clip-path="url(#{clip})"')
    out += rect(5, 5, CW - 10, CH - 10, 38, "none", sw=6)
    out += rect(14, 14, CW - 28, CH - 28, 30, "none", stroke=WHITE, sw=3, extra=' opacity="0.7"')
    out += path("M44,24 Q90,18 150,20", stroke=WHITE, sw=7, extra=' opacity="0.55"')
    return document(CW, CH, out, defs)


# --------------------------------------------------------------- doctor

def _stethoscope(defs):
    tube = "#3e8ed0"
    out = ""
    d = "M58,56 Q58,110 88,118 Q118,110 118,56"
    out += path(d, stroke=OUTLINE, sw=13) + path(d, stroke="#c7ced6", sw=6)
    out += circle(58, 52, 9, "#5a6470", sw=3) + circle(118, 52, 9, "#5a6470", sw=3)
    d2 = "M88,118 Q88,150 70,170 Q52,192 78,210"
    out += path(d2, stroke=OUTLINE, sw=15) + path(d2, stroke=tube, sw=8)
    out += circle(92, 214, 22, f"url(#{defs.radial([(0, WHITE), (0.6, '#d5dbe2'), (1, '#9aa5b1')], cx=0.35, cy=0.35, r=0.7)})", sw=4)
    out += circle(92, 214, 12, "#b8c1cb", sw=3)
    out += highlight_ellipse(84, 205, 5, 3, opacity=0.8)
    return out


def _medicine_bottle(defs, x, y):
    out = rect(x + 14, y - 26, 36, 18, 5, WHITE, sw=4)
    out += rect(x + 18, y - 10, 28, 12, 3, "#e8a35a", sw=3.5)
    out += rect(x, y, 64, 96, 16, f"url(#{defs.shade('#f0a050')})", sw=4)
    out += rect(x + 6, y + 24, 52, 46, 8, WHITE, sw=3)
    out += path(f"M{x + 32},{y + 32} L{x + 32},{y + 62} M{x + 17},{y + 47} L{x + 47},{y + 47}", stroke=RED, sw=8)
    out += rect(x + 8, y + 8, 8, 12, 4, WHITE, stroke=None, extra=' opacity="0.55"')
    return out


def _pill(x, y, angle):
    out = path(f"M{x - 16},{y} Q{x - 16},{y - 9} {x - 7},{y - 9} L{x},{y - 9} L{x},{y + 9} L{x - 7},{y + 9} "
               f"Q{x - 16},{y + 9} {x - 16},{y} Z", fill=WHITE, sw=3)
    out += path(f"M{x},{y - 9} L{x + 7},{y - 9} Q{x + 16},{y - 9} {x + 16},{y} Q{x + 16},{y + 9} {x + 7},{y + 9} "
                f"L{x},{y + 9} Z", fill=RED, sw=3)
    return group(out, rotate_about(angle, x, y))


def _plaster(cx, cy, angle, length=62):
    w = 20
    out = rect(cx - length / 2, cy - w / 2, length, w, w / 2, "#f6d2a8", sw=3.5)
    out += rect(cx - 11, cy - w / 2 + 3, 22, w - 6, 3, "#fbe8d0", stroke="#d8ad7e", sw=2)
    for dx in (-22, -17, 17, 22):
        out += circle(cx + dx, cy - 3, 1.4, "#c48d5a", stroke=None) + circle(cx + dx, cy + 3, 1.4, "#c48d5a", stroke=None)
    return group(out, rotate_about(angle, cx, cy))


def treatment_card():
    defs = Defs()
    c = ""
    # red cross sign in the top right corner
    c += circle(402, 58, 30, WHITE, sw=4)
    c += path("M402,40 L402,76 M384,58 L420,58", stroke=RED, sw=12)
    c += _stethoscope(defs)
    hx, hy, s = 232, 140, 0.64
    c += _head(hx, hy, s)
    pts = _head_points(hx, hy, s)
    (_, _, hr) = pts["head"]
    # crossed plasters on the forehead, right side of the head
    c += _plaster(hx + hr * 0.42, hy - hr * 0.62, 35) + _plaster(hx + hr * 0.42, hy - hr * 0.62, -35)
    c += _medicine_bottle(defs, 360, 120)
    c += _pill(330, 226, -20)
    for sx, syy in [(150, 40), (318, 96)]:
        c += sparkle(sx, syy, 10)
    return _card(defs, "#7fc8f0", c)


# ------------------------------------------------------------------ spa

def _bubble(x, y, r):
    return (circle(x, y, r, "#eaf8ff", stroke="#8fb8d8", sw=2.5, extra=' fill-opacity="0.85"')
            + ellipse(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.18, WHITE, stroke=None))


def _duck(defs, x, y):
    out = ellipse(x, y, 26, 17, f"url(#{defs.shade(YELLOW)})", sw=3.5)
    out += path(f"M{x + 18},{y - 8} Q{x + 30},{y - 22} {x + 22},{y - 4} Z", fill=YELLOW, sw=3)
    out += circle(x - 14, y - 22, 14, f"url(#{defs.shade(YELLOW)})", sw=3.5)
    out += path(f"M{x - 28},{y - 22} Q{x - 40},{y - 20} {x - 32},{y - 14} Q{x - 26},{y - 14} {x - 26},{y - 18} Z", fill=ORANGE, sw=3)
    out += circle(x - 18, y - 25, 2.8, OUTLINE, stroke=None)
    out += path(f"M{x - 4},{y - 2} Q{x + 8},{y + 4} {x + 14},{y - 4}", sw=2.5)
    return out


def _shower(defs):
    out = path("M470,24 L420,24 Q404,24 404,40 L404,52", stroke=OUTLINE, sw=15)
    out += path("M470,24 L420,24 Q404,24 404,40 L404,52", stroke="#c7ced6", sw=8)
    out += path("M366,74 Q366,48 404,48 Q442,48 442,74 Z", fill=f"url(#{defs.shade('#d5dbe2')})", sw=4)
    for i, x in enumerate(range(374, 440, 12)):
        out += circle(x, 70, 2.2, "#6a7884", stroke=None)
    # falling water drops
    for x, y in [(372, 92), (392, 104), (414, 96), (434, 88), (382, 124), (404, 132), (426, 120)]:
        out += path(f"M{x},{y - 9} Q{x + 6},{y} {x},{y + 5} Q{x - 6},{y} {x},{y - 9} Z", fill="#7fd0f5", stroke="#3e8ed0", sw=2)
    return out


def spa_card():
    defs = Defs()
    c = ""
    # bathroom wall tiles
    for x in range(20, CW, 44):
        c += path(f"M{x},12 L{x},{CH - 12}", stroke=WHITE, sw=2.5, extra=' opacity="0.45"')
    for y in range(28, CH, 44):
        c += path(f"M12,{y} L{CW - 12},{y}", stroke=WHITE, sw=2.5, extra=' opacity="0.45"')
    c += _shower(defs)
    hx, hy, s = 218, 124, 0.56
    c += _head(hx, hy, s)
    pts = _head_points(hx, hy, s)
    _, _, hr = pts["head"]
    # foam crown on the head
    for dx, dy, r in [(-26, -hr + 2, 12), (-6, -hr - 8, 15), (18, -hr - 2, 13), (34, -hr + 10, 9)]:
        c += _bubble(hx + dx, hy + dy, r)
    # bathtub in front of the puppy
    tub = defs.linear([(0, WHITE), (1, "#d6eaf5")])
    c += path("M126,228 L116,240 M310,228 L320,240", stroke=OUTLINE, sw=14)
    c += path("M126,228 L116,240 M310,228 L320,240", stroke=GOLD, sw=7)
    c += path("M58,170 L378,170 Q384,228 300,230 L136,230 Q52,228 58,170 Z", fill=f"url(#{tub})", sw=5)
    c += rect(44, 156, 348, 22, 11, WHITE, sw=5)
    c += rect(60, 161, 120, 6, 3, "#cfe8f7", stroke=None)
    # bubbles spilling over the rim
    for x, y, r in [(78, 150, 16), (104, 144, 19), (138, 150, 15), (292, 148, 17), (322, 142, 14),
                    (350, 150, 15), (170, 154, 12), (262, 154, 12)]:
        c += _bubble(x, y, r)
    for x, y, r in [(40, 70, 11), (70, 110, 8), (330, 106, 9), (100, 62, 7)]:
        c += _bubble(x, y, r)
    c += _duck(defs, 392, 140)
    return _card(defs, "#6fd6e0", c)


# ------------------------------------------------------------- dress-up

def _top_hat(defs, cx, brim_y, angle):
    crown = PURPLE
    out = path(f"M{cx - 34},{brim_y} L{cx - 30},{brim_y - 64} Q{cx},{brim_y - 72} {cx + 30},{brim_y - 64} L{cx + 34},{brim_y} Z",
               fill=f"url(#{defs.shade(crown)})", sw=4)
    out += path(f"M{cx - 33},{brim_y - 16} Q{cx},{brim_y - 10} {cx + 33},{brim_y - 16} L{cx + 34},{brim_y - 2} "
                f"Q{cx},{brim_y + 4} {cx - 34},{brim_y - 2} Z", fill=PINK, sw=3.5)
    out += ellipse(cx, brim_y, 56, 10, f"url(#{defs.shade(darker(crown, 0.1))})", sw=4)
    out += rect(cx - 22, brim_y - 60, 8, 36, 4, WHITE, stroke=None, extra=' opacity="0.4"')
    out += flower_dot(cx + 22, brim_y - 14)
    return group(out, rotate_about(angle, cx, brim_y))


def flower_dot(x, y):
    out = ""
    for i in range(5):
        a = math.radians(i * 72)
        out += circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, YELLOW, sw=2)
    return out + circle(x, y, 4, ORANGE, sw=2)


def _glasses(eyes):
    (lx, ly, r), (rx, ry, _) = eyes
    rr = r * 1.45
    out = ""
    for x, y in ((lx, ly), (rx, ry)):
        out += circle(x, y, rr, "#bfe8fa", stroke=None, extra=' opacity="0.35"')
    out += path(f"M{f(lx + rr)},{f(ly)} Q{f((lx + rx) / 2)},{f(ly - rr * 0.5)} {f(rx - rr)},{f(ry)}", stroke=OUTLINE, sw=8)
    out += path(f"M{f(lx + rr)},{f(ly)} Q{f((lx + rx) / 2)},{f(ly - rr * 0.5)} {f(rx - rr)},{f(ry)}", stroke=RED, sw=4)
    for x, y in ((lx, ly), (rx, ry)):
        out += circle(x, y, rr, "none", stroke=OUTLINE, sw=9) + circle(x, y, rr, "none", stroke=RED, sw=5)
        out += path(f"M{f(x - rr * 0.5)},{f(y - rr * 0.45)} Q{f(x - rr * 0.2)},{f(y - rr * 0.7)} {f(x + rr * 0.1)},{f(y - rr * 0.65)}",
                    stroke=WHITE, sw=3, extra=' opacity="0.9"')
    return out


def _hanger_with_dress(defs, cx, top):
    out = path(f"M{cx},{top + 26} Q{cx},{top + 10} {cx + 10},{top + 8} Q{cx + 18},{top + 6} {cx + 16},{top - 4}", stroke="#8e969e", sw=5)
    out += path(f"M{cx - 54},{top + 50} L{cx},{top + 26} L{cx + 54},{top + 50} Z", fill="none", stroke=OUTLINE, sw=8)
    out += path(f"M{cx - 54},{top + 50} L{cx},{top + 26} L{cx + 54},{top + 50} Z", fill="none", stroke="#c98b5a", sw=4)
    dress = (f"M{cx - 18},{top + 36} Q{cx},{top + 46} {cx + 18},{top + 36} L{cx + 26},{top + 48} L{cx + 18},{top + 86} "
             f"L{cx + 52},{top + 168} Q{cx},{top + 182} {cx - 52},{top + 168} L{cx - 18},{top + 86} L{cx - 26},{top + 48} Z")
    out += path(dress, fill=f"url(#{defs.shade(CORAL)})", sw=4)
    out += path(f"M{cx - 18},{top + 86} Q{cx},{top + 94} {cx + 18},{top + 86}", stroke=YELLOW, sw=7)
    for x, y in [(cx - 20, top + 120), (cx + 14, top + 132), (cx - 6, top + 154), (cx + 30, top + 158), (cx - 34, top + 156)]:
        out += circle(x, y, 4.5, WHITE, stroke=None, extra=' opacity="0.85"')
    return out


def _bow_tie(cx, cy):
    out = path(f"M{cx},{cy} L{cx - 26},{cy - 14} Q{cx - 32},{cy} {cx - 26},{cy + 14} Z "
               f"M{cx},{cy} L{cx + 26},{cy - 14} Q{cx + 32},{cy} {cx + 26},{cy + 14} Z", fill=RED, sw=3.5)
    out += circle(cx, cy, 7, "#d94a47", sw=3.5)
    return out


def dressup_card():
    defs = Defs()
    c = ""
    # rail of a wardrobe across the top
    c += rect(270, 34, 172, 10, 5, "#c98b5a", sw=3.5)
    hx, hy, s = 178, 150, 0.6
    pts = _head_points(hx, hy, s)
    _, _, hr = pts["head"]
    c += _bow_tie(hx, hy + hr * 1.06)
    c += _head(hx, hy, s)
    c += _glasses(pts["eyes"])
    c += _top_hat(defs, hx + 6, hy - hr * 0.78, -8)
    c += _hanger_with_dress(defs, 360, 30)
    for sx, syy, r in [(60, 60, 11), (292, 200, 9), (64, 200, 8), (280, 92, 8)]:
        c += sparkle(sx, syy, r)
    return _card(defs, "#f2a6d8", c)


# ----------------------------------------------------------------- food

def _bone(defs, cx, cy, length, angle):
    h = length / 2
    d = (f"M{cx - h + 12},{cy - 8} L{cx + h - 12},{cy - 8} "
         f"A12,12 0 1 1 {cx + h - 4},{cy} A12,12 0 1 1 {cx + h - 12},{cy + 8} "
         f"L{cx - h + 12},{cy + 8} A12,12 0 1 1 {cx - h + 4},{cy} A12,12 0 1 1 {cx - h + 12},{cy - 8} Z")
    out = path(d, fill=f"url(#{defs.shade('#fff6e6')})", sw=4)
    out += rect(cx - h + 18, cy - 4, length * 0.4, 4, 2, WHITE, stroke=None, extra=' opacity="0.8"')
    return group(out, rotate_about(angle, cx, cy))


def _bowl(defs, cx, top):
    out = ""
    # heap of kibble
    for i, (dx, dy) in enumerate([(-44, 2), (-26, -6), (-8, -10), (10, -8), (28, -5), (44, 2), (-34, 6), (-14, -1),
                                  (6, 0), (24, 3), (-2, -16), (16, -15), (-20, -14)]):
        col = ["#b8743a", "#9c5a2a", "#c98b5a"][i % 3]
        out += ellipse(cx + dx, top + dy, 10, 8, col, sw=2.5)
    out += path(f"M{cx - 78},{top + 4} L{cx + 78},{top + 4} Q{cx + 70},{top + 62} {cx},{top + 62} "
                f"Q{cx - 70},{top + 62} {cx - 78},{top + 4} Z", fill=f"url(#{defs.shade(RED)})", sw=4.5)
    out += ellipse(cx, top + 4, 80, 11, "none", sw=4.5)
    out += ellipse(cx, top + 4, 80, 11, "none", stroke="#ff8a87", sw=3)
    out += paw_print(cx, top + 34, 0.7, WHITE, opacity=0.9)
    out += rect(cx - 60, top + 14, 34, 5, 2.5, WHITE, stroke=None, extra=' opacity="0.5"')
    return out


def food_card():
    defs = Defs()
    c = ""
    # checked tablecloth at the bottom
    c += path(f"M10,196 L{CW - 10},196 L{CW - 10},{CH - 10} L10,{CH - 10} Z", fill=WHITE, stroke=None)
    for i, x in enumerate(range(10, CW - 10, 28)):
        c += rect(x, 196, 14, CH - 206, 0, "#ff8c8c", stroke=None, extra=' opacity="0.55"')
    for j, y in enumerate(range(196, CH - 10, 16)):
        if j % 2 == 0:
            c += rect(10, y, CW - 20, 8, 0, "#ff8c8c", stroke=None, extra=' opacity="0.45"')
    c += path(f"M10,196 L{CW - 10},196", sw=4)
    hx, hy, s = 168, 118, 0.6
    c += _head(hx, hy, s, mouth="open")
    c += _bowl(defs, 330, 160)
    c += _bone(defs, 386, 70, 100, -28)
    c += _bone(defs, 86, 216, 84, 8)
    for sx, syy, r in [(290, 46, 10), (440, 150, 8), (30, 110, 9)]:
        c += sparkle(sx, syy, r)
    # little hearts: the puppy loves its meal
    for x, y, sc in [(262, 88, 1.0), (286, 122, 0.7)]:
        c += path(f"M{x},{y + 10 * sc} C{x - 18 * sc},{y - 2 * sc} {x - 10 * sc},{y - 16 * sc} {x},{y - 6 * sc} "
                  f"C{x + 10 * sc},{y - 16 * sc} {x + 18 * sc},{y - 2 * sc} {x},{y + 10 * sc} Z", fill=PINK, sw=3)
    return _card(defs, "#ffc46b", c)


def pictures():
    return {
        "ss_btn_1.png": treatment_card(),
        "ss_btn_2.png": spa_card(),
        "ss_btn_3.png": dressup_card(),
        "ss_btn_4.png": food_card(),
    }
