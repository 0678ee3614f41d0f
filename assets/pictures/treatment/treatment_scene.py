"""The doctor screen's full-screen pictures: the examination room, the puppy and
its face layers, the wound and the worn band-aids, the band-aid column and the
story card. All share one 1096 x 640 canvas so that they line up.

Each function returns (width, height, defs, body).
"""

import math
import random

import artkit as k
import puppy
import treatment_layout as L
import treatment_tools as tools

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
WALL_TOP = "#e6f7f0"
WALL = "#c8ecdd"
WALL_STRIPE = "#b5e2cf"
FLOOR = "#ffe6cf"
FLOOR_LINE = "#f3cfae"
TABLE = "#8fd3f4"
WALL_BOTTOM = 470          # SVG y where the wall meets the floor


def _puppy_args():
    x, y = L.PUPPY_ANCHOR
    return x, y, L.PUPPY_SCALE


def _rect(x, y, w, h, fill, rx=0, stroke=O, sw=4, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        k.f(x), k.f(y), k.f(w), k.f(h), k.f(rx), fill, stroke, k.f(sw), extra)


def _cross(cx, cy, arm, thick, fill=k.RED, sw=4):
    a, t = arm, thick / 2.0
    d = ("M %s %s h %s v %s h %s v %s h %s v %s h %s v %s h %s v %s h %s Z" % (
        k.f(cx - t), k.f(cy - a), k.f(2 * t), k.f(a - t), k.f(a - t), k.f(2 * t), k.f(-(a - t)), k.f(a - t),
        k.f(-2 * t), k.f(-(a - t)), k.f(-(a - t)), k.f(-2 * t), k.f(a - t)))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, fill, O, k.f(sw))


# ---------------------------------------------------------------- the room

def _walls(defs):
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, WALL_BOTTOM, defs.vgrad(WALL_TOP, WALL))]
    # soft vertical stripes of wallpaper
    parts.append('<g fill="%s" opacity="0.5">%s</g>' % (WALL_STRIPE, "".join(
        '<rect x="%d" width="26" height="%d"/>' % (x, WALL_BOTTOM - 60) for x in range(20, W, 72))))
    # a white wainscot with a mint rail
    parts.append('<rect y="%d" width="%d" height="60" fill="%s"/>' % (
        WALL_BOTTOM - 60, W, defs.vgrad("#ffffff", "#eef8f4")))
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (
        " ".join("M %d %d V %d" % (x, WALL_BOTTOM - 54, WALL_BOTTOM) for x in range(50, W, 90)), "#d7ece4"))
    parts.append('<rect y="%d" width="%d" height="12" fill="%s" stroke="%s" stroke-width="4"/>' % (
        WALL_BOTTOM - 66, W + 8, k.GRASS, O))
    parts.append('<path d="M 0 %d H %d" stroke="%s" stroke-width="4"/>' % (WALL_BOTTOM, W, O))
    # the floor in warm boards
    parts.append('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (
        WALL_BOTTOM, W, H - WALL_BOTTOM, defs.vgrad("#fff0e0", FLOOR)))
    fl = ["M 0 %d H %d" % (y, W) for y in (512, 566, 628)]
    for (y0, y1, off) in ((WALL_BOTTOM, 512, 0), (512, 566, 80), (566, 628, 30), (628, 640, 110)):
        fl += ["M %d %d V %d" % (x, y0, y1) for x in range(off + 60, W, 220)]
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (" ".join(fl), FLOOR_LINE))
    return "".join(parts)


def _window(defs):
    x, y, w, h = 54, 96, 190, 150
    return "".join([
        _rect(x - 12, y - 12, w + 24, h + 24, "#ffffff", 24),
        _rect(x, y, w, h, defs.vgrad("#a9e2fa", "#e6f7ff"), 14, k.darker(k.SKY, 0.2), 3),
        '<ellipse cx="%d" cy="%d" rx="70" ry="26" fill="%s"/>' % (x + 70, y + h - 8, k.GRASS),
        '<ellipse cx="%d" cy="%d" rx="80" ry="30" fill="%s"/>' % (x + 160, y + h - 2, k.lighter(k.GRASS, 0.2)),
        '<circle cx="%d" cy="%d" r="20" fill="%s"/>' % (x + w - 42, y + 34, k.YELLOW),
        '<g fill="#ffffff"><circle cx="%d" cy="%d" r="15"/><circle cx="%d" cy="%d" r="20"/>'
        '<rect x="%d" y="%d" width="58" height="15" rx="7"/></g>' % (x + 46, y + 50, x + 68, y + 44, x + 36, y + 50),
        '<path d="M %d %d V %d M %d %d H %d" stroke="#ffffff" stroke-width="8"/>' % (
            x + w / 2, y, y + h, x, y + h / 2, x + w),
        _rect(x - 24, y + h + 10, w + 48, 14, "#ffffff", 7),
        # a little cactus pot on the sill
        '<path d="M %d %d q -4 -34 10 -36 q 14 2 10 36 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x + 16, y + h + 10, k.GRASS, O),
        '<path d="M %d %d h 30 l -4 22 h -22 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            x + 6, y + h + 4, k.CORAL, O),
    ])


def _eye_chart(defs):
    """A check-up chart with rows of paw prints, big to small: no letters."""
    x, y, w, h = 712, 60, 150, 210
    parts = [k.shadow(x + w / 2 + 6, y + h + 8, w * 0.45, 6, 0.12),
             _rect(x, y, w, h, defs.vgrad("#ffffff", k.CREAM), 16),
             '<circle cx="%d" cy="%d" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x + w / 2, y - 2, k.RED, O)]
    rows = [(1, 1.0, y + 48), (2, 0.62, y + 106), (3, 0.42, y + 150), (4, 0.3, y + 186)]
    colours = [k.SKY, k.PURPLE, k.CORAL, k.GRASS]
    for (n, s, cy) in rows:
        for i in range(n):
            cx = x + w * (i + 1) / (n + 1)
            parts.append(k.paw_print(cx, cy, s, colours[(i + n) % 4]))
    return "".join(parts)


def _red_cross_sign():
    cx, cy = 448, 50
    return "".join([
        '<circle cx="%d" cy="%d" r="34" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (cx, cy, O),
        _cross(cx, cy, 22, 14),
    ])


def _cabinet(defs):
    """A small medicine cupboard with jars on top, right of the chart."""
    x, y, w, h = 975, 250, 104, 130
    parts = [
        _rect(x, y, w, h, defs.vgrad("#ffffff", "#e4f1ee"), 14),
        '<path d="M %d %d V %d" stroke="%s" stroke-width="3"/>' % (x + w / 2, y + 10, y + h - 10, O),
        '<circle cx="%d" cy="%d" r="4" fill="%s"/><circle cx="%d" cy="%d" r="4" fill="%s"/>' % (
            x + w / 2 - 10, y + h / 2 + 20, O, x + w / 2 + 10, y + h / 2 + 20, O),
        _cross(x + w / 2, y + 44, 18, 12),
    ]
    # jars on the cupboard
    for (jx, jw, jh, c) in ((x + 10, 30, 44, k.PINK), (x + 48, 24, 34, k.YELLOW), (x + 78, 22, 50, k.PURPLE)):
        parts.append(_rect(jx, y - jh, jw, jh, c, 7))
        parts.append(_rect(jx - 2, y - jh - 8, jw + 4, 10, "#ffffff", 4, O, 3))
        parts.append('<rect x="%d" y="%d" width="5" height="%d" rx="2" fill="#ffffff" opacity="0.6"/>' % (
            jx + 5, y - jh + 6, jh - 16))
    return "".join(parts)


def _plant():
    x, base = 1030, 600
    leaves = []
    for (ang, length) in ((-70, 80), (-100, 90), (-40, 70), (-130, 66), (-20, 50), (-160, 50)):
        a = math.radians(ang)
        tx, ty = x + math.cos(a) * length, base - 50 + math.sin(a) * length
        leaves.append('<path d="M %s %s Q %s %s %s %s Q %s %s %s %s Z" fill="%s" stroke="%s" stroke-width="4" '
                      'stroke-linejoin="round"/>' % (
                          x, base - 46, k.f((x + tx) / 2 - 16), k.f((base - 46 + ty) / 2 - 6), k.f(tx), k.f(ty),
                          k.f((x + tx) / 2 + 16), k.f((base - 46 + ty) / 2 + 6), x, base - 46, k.GRASS, O))
    return "".join(leaves) + "".join([
        '<path d="M %d %d h 70 l -10 56 h -50 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            x - 35, base - 52, k.CORAL, O),
        _rect(x - 40, base - 60, 80, 14, k.lighter(k.CORAL, 0.2), 6),
    ])


def _exam_table(defs):
    """The padded bench the puppy sits on, its top just above the floor."""
    x0, x1 = 150, 800
    top = 494
    parts = [k.shadow((x0 + x1) / 2, 630, (x1 - x0) * 0.5, 10, 0.12)]
    for lx in (x0 + 40, x1 - 60):
        parts.append(_rect(lx, top + 40, 20, 120, "#cfd8dc", 6))
    parts.append(_rect(x0 - 10, top + 36, x1 - x0 + 20, 20, "#ffffff", 8))
    parts.append(_rect(x0, top - 6, x1 - x0, 46, defs.vgrad(k.lighter(TABLE, 0.3), TABLE), 20))
    parts.append('<rect x="%d" y="%d" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.55"/>' % (
        x0 + 30, top, x1 - x0 - 60))
    # a paper sheet laid over the middle of the cushion
    parts.append('<path d="M %d %d H %d V %d H %d Z" fill="#ffffff" opacity="0.85"/>' % (
        (x0 + x1) / 2 - 180, top - 4, (x0 + x1) / 2 + 180, top + 38, (x0 + x1) / 2 - 180))
    return "".join(parts)


def background():
    defs = k.Defs()
    body = "".join([_walls(defs), _window(defs), _red_cross_sign(), _eye_chart(defs), _cabinet(defs),
                    _plant(), _exam_table(defs)])
    return W, H, defs, body


# ---------------------------------------------------------------- the puppy and its layers

def character():
    x, y, s = _puppy_args()
    defs = k.Defs()
    body = "".join([
        k.shadow(x, L.svg_y(y - 150 * s) + 10, 220, 16, 0.16),
        puppy.puppy_svg(x, y, s, "sit", eyes="none", mouth="none", head_shift=L.PUPPY_HEAD_SHIFT,
                        ear_reach=L.PUPPY_EAR_REACH),
    ])
    return W, H, defs, body


def eyes(state):
    x, y, s = _puppy_args()
    return W, H, k.Defs(), puppy.eyes_svg(x, y, s, "sit", state=state)


def _face_group(inner, x, y, s):
    """Markup in the puppy's own units (scale 1, y down, origin at its anchor)."""
    return ('<g transform="translate(%s %s) scale(%s)" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round" stroke="%s" fill="none">%s</g>' % (
                k.f(x), k.f(L.svg_y(y)), k.f(s), k.f(puppy.OUTLINE_PX / s), O, inner))


def lips(style, where=None):
    """The mouth layer: "content" (a gentle closed smile: with the sore eyes it reads as a
    poorly puppy being good, and once the eyes are clear and the medicine is in, as a
    cured one), "smile" (happy, tongue out), "open" (a yelp at the needle) or "brave"
    (a wobbly little pout after it). `where` is another (x, y, scale) for the puppy,
    as on the story card."""
    x, y, s = where or _puppy_args()
    if style in ("smile", "open", "content"):
        return W, H, k.Defs(), puppy.mouth_svg(x, y, s, "sit", style=style)
    my = -160.0 + 58.0          # the sit pose's mouth, in its own units
    pout = ("M 0 %s L 0 %s M -28 %s Q -20 %s -12 %s Q -6 %s 0 %s Q 6 %s 12 %s Q 20 %s 28 %s" % (
        k.f(my - 14), k.f(my), k.f(my + 10), k.f(my + 2), k.f(my + 2), k.f(my + 4), k.f(my),
        k.f(my + 4), k.f(my + 2), k.f(my + 2), k.f(my + 10)))
    # one small tear of bravery under the near eye
    ex, ey = 42.0, -160.0 - 12.0
    tear = ('<path d="M %s %s q -9 14 0 20 q 9 -6 0 -20 Z" fill="#bfe8ff" stroke="%s"/>' % (
        k.f(ex + 18), k.f(ey + 22), k.darker(k.SKY, 0.35)))
    return W, H, k.Defs(), _face_group('<path d="%s"/>' % pout + tear, x, y, s)


# ---------------------------------------------------------------- wound and worn band-aid

def cut():
    cx, cy = L.CUT_CENTRE[0], L.svg_y(L.CUT_CENTRE[1])
    body = "".join([
        # a sore pink patch of skin with a red scratch across it
        '<ellipse cx="%s" cy="%s" rx="30" ry="20" fill="%s" opacity="0.55" transform="rotate(-25 %s %s)"/>' % (
            cx, cy, k.PINK, cx, cy),
        '<path d="M %s %s Q %s %s %s %s" stroke="%s" stroke-width="9" fill="none" stroke-linecap="round"/>' % (
            cx - 24, cy + 12, cx - 2, cy + 2, cx + 24, cy - 12, "#c0392b"),
        '<path d="M %s %s Q %s %s %s %s" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>' % (
            cx - 20, cy + 9, cx - 2, cy + 1, cx + 18, cy - 10, "#ff8a80"),
        '<path d="M %s %s l 8 -3 M %s %s l 8 -3" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
            cx - 6, cy + 16, cx + 8, cy - 16, "#c0392b"),
    ])
    return W, H, k.Defs(), body


def bandage(index):
    """The chosen band-aid worn over the wound, a little turned along the leg."""
    defs = k.Defs()
    cx, cy = L.CUT_CENTRE[0], L.svg_y(L.CUT_CENTRE[1])
    w, h = 96, 46
    plaster = tools.plaster_drawing(defs, index, 0, 0, w, h)
    body = '<g transform="translate(%s %s) rotate(-20)">%s</g>' % (k.f(cx), k.f(cy), plaster)
    return W, H, defs, body


# ---------------------------------------------------------------- the band-aid column

def column():
    """Screen-sized picture with the band-aid column on its left edge: at
    (573, 320) the column stands behind the six slots, at (-92, 320) it is off-screen."""
    defs = k.Defs()
    left, bottom, right, top = L.COLUMN_RECT
    dx = L.COLUMN_SHOWN_X - W / 2.0          # picture x = design x - dx while shown
    x0, x1 = left - dx, right - dx
    y0, y1 = L.svg_y(top), L.svg_y(bottom)
    body = [
        k.shadow((x0 + x1) / 2 + 6, y1 + 4, (x1 - x0) * 0.45, 8, 0.15),
        _rect(x0, y0, x1 - x0, y1 - y0, defs.vgrad(k.lighter(k.PINK, 0.35), k.PINK), 34),
        _rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, k.CREAM, 28, k.darker(k.PINK, 0.2), 2.5,
              ' fill-opacity="0.7"'),
        '<rect x="%s" y="%s" width="%s" height="6" rx="3" fill="#ffffff" opacity="0.6"/>' % (
            k.f(x0 + 26), k.f(y0 + 5), k.f(x1 - x0 - 52)),
    ]
    # a soft upright groove behind each slot, a little larger than its band-aid
    gw, gh = L.BANDAID_GROOVE
    for (sx, sy) in L.BANDAID_SLOTS:
        body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="20" fill="%s" opacity="0.35"/>' % (
            k.f(sx - dx - gw / 2.0), k.f(L.svg_y(sy) - gh / 2.0), gw, gh, k.darker(k.PINK, 0.15)))
    return W, H, defs, "".join(body)


# ---------------------------------------------------------------- story card

def story():
    defs = k.Defs()
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad("#d4f3e6", "#f0fbf6"))]
    rng = random.Random(5)
    for _ in range(18):
        x, y = rng.uniform(20, W - 20), rng.uniform(20, H - 20)
        parts.append('<g opacity="0.35">%s</g>' % _cross(x, y, rng.uniform(8, 14), 8, "#ffffff", 2))
    parts.append(k.panel(defs, 90, 40, W - 180, H - 80, k.GRASS, k.CREAM, border=20, radius=48))
    parts.append(k.title(W / 2, 156, "Doctor time!", 100, k.PINK))
    # the puppy, a little poorly: a sore eye, a scratch, a thermometer under its arm
    px, py, s = 390, 200, 0.66
    parts.append(k.shadow(px, L.svg_y(py - 150 * s) + 6, 140, 12, 0.15))
    parts.append(puppy.puppy_svg(px, py, s, "sit", eyes="open", mouth="none"))
    parts.append(lips("brave", (px, py, s))[3])
    # a scratch on its leg, like the one the doctor will cover
    parts.append('<path d="M %s %s q 12 -6 24 -14" stroke="#c0392b" stroke-width="6" fill="none" '
                 'stroke-linecap="round"/>' % (k.f(px + 28), k.f(L.svg_y(py - 60))))
    # a band-aid ready on the right and a doctor's bag
    bag_x, bag_y = 770, 420
    parts.append(tools.doctor_bag(defs, bag_x, bag_y, 1.0))
    parts.append('<g transform="translate(%d %d) rotate(-15)">%s</g>' % (
        640, 300, tools.plaster_drawing(defs, 2, 0, 0, 120, 56)))
    parts.append('<g transform="translate(%d %d) rotate(20)">%s</g>' % (
        900, 280, tools.plaster_drawing(defs, 3, 0, 0, 100, 48)))
    for (x, y, r) in ((600, 220, 14), (930, 380, 12), (180, 300, 10), (260, 220, 12)):
        parts.append(k.sparkle(x, y, r, k.YELLOW, 0.9))
    return W, H, defs, "".join(parts)
