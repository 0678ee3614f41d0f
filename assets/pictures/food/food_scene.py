"""The feeding screen's full-screen layers: kitchen, puppy and face layers, table,
dish, the side bar, the progress-bar overlay and the story card. They share one
1096 x 640 canvas so that they line up.

Each function returns (width, height, defs, body).
"""

import random

import artkit as k
import food_items as F
import food_layout as L
import puppy

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
SY = L.svg_y

WALL = "#fff0c8"
WALL_STRIPE = "#ffe5a6"
SKIRTING = "#f6c98c"
FLOOR = "#e9b987"
WOOD = "#d99a5b"
CLOTH = "#ffffff"
CLOTH_CHECK = "#ffb3c1"


def _pup():
    x, y = L.PUPPY_ANCHOR
    return x, y, L.PUPPY_SCALE


def _pts():
    return puppy.puppy_points(*_pup(), pose="sit")


# ---------------------------------------------------------------- kitchen

def _window(defs):
    x0, y0, x1, y1 = 118, SY(566), 330, SY(330)
    parts = [
        '<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, "#ffffff", O),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x0, y0, x1 - x0, y1 - y0, defs.vgrad("#8fd3f4", "#d6f1fc"), O),
        # a hill and a cloud outside
        '<path d="M %d %d Q %d %d %d %d V %d H %d Z" fill="%s"/>' % (
            x0 + 2, y1 - 50, (x0 + x1) / 2, y1 - 120, x1 - 2, y1 - 60, y1 - 2, x0 + 2, k.GRASS),
        '<g fill="#ffffff"><circle cx="%d" cy="%d" r="20"/><circle cx="%d" cy="%d" r="26"/>'
        '<circle cx="%d" cy="%d" r="18"/></g>' % (x0 + 60, y0 + 70, x0 + 92, y0 + 62, x0 + 122, y0 + 72),
        '<circle cx="%d" cy="%d" r="22" fill="%s"/>' % (x1 - 50, y0 + 46, k.YELLOW),
        '<path d="M %d %d V %d M %d %d H %d" stroke="#ffffff" stroke-width="10"/>' % (
            (x0 + x1) / 2, y0 + 2, y1 - 2, x0 + 2, (y0 + y1) / 2, x1 - 2),
        '<path d="M %d %d V %d M %d %d H %d" stroke="%s" stroke-width="2.5" opacity="0.4"/>' % (
            (x0 + x1) / 2, y0 + 2, y1 - 2, x0 + 2, (y0 + y1) / 2, x1 - 2, O),
    ]
    # curtains tied back at the sides, and their rail
    for side in (-1, 1):
        cx = x0 - 6 if side < 0 else x1 + 6
        parts.append('<path d="M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z" fill="%s" stroke="%s" '
                     'stroke-width="4" stroke-linejoin="round"/>' % (
                         cx - side * 30, y0 - 22, cx + side * 58, y0 + 60, cx + side * 8, y0 + 140,
                         cx + side * 26, y1 + 16, cx - side * 20, y1 + 10, cx - side * 22, y0 + 80,
                         cx - side * 34, y0 + 10, cx - side * 30, y0 - 22, k.CORAL, O))
    parts.append('<rect x="%d" y="%d" width="%d" height="12" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x0 - 50, y0 - 30, x1 - x0 + 100, WOOD, O))
    return "".join(parts)


def _shelf(defs):
    """A shelf of jars on the right wall, under the wish bubble."""
    y = SY(356)
    parts = [
        '<rect x="690" y="%d" width="200" height="14" rx="7" fill="%s" stroke="%s" stroke-width="4"/>' % (y, WOOD, O),
        '<path d="M 712 %d l 10 22 M 868 %d l -10 22" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
            y + 12, y + 12, k.darker(WOOD, 0.2)),
    ]
    jars = [(728, 58, 40, k.CORAL), (790, 72, 48, k.GRASS), (852, 50, 38, k.PURPLE)]
    for (cx, h, w, lid) in jars:
        top = y - h
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="12" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx - w / 2, top, w, h, defs.vgrad("#ffffff", "#dceff7"), O))
        parts.append('<rect x="%d" y="%d" width="%d" height="14" rx="5" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx - w / 2 - 3, top - 8, w + 6, lid, O))
        parts.append('<rect x="%d" y="%d" width="5" height="%d" rx="2.5" fill="#ffffff" opacity="0.9"/>' % (
            cx - w / 2 + 7, top + 12, h - 24))
    # things in the jars: biscuits, kibble, bones
    parts.append(F.biscuit(728, y - 24, 11, 3))
    parts.append("".join(F.kibble(x, y - 20 - dy, 6, 3, i) for i, (x, dy) in enumerate(
        ((778, 0), (794, 4), (806, -2), (786, 16), (800, 20)))))
    parts.append(k.bone(852, y - 22, 18, 0.6, F.BONE_WHITE, -20))
    return "".join(parts)


def _wall_frame():
    """A little framed paw picture high on the wall."""
    cx, cy = 836, SY(590)
    return "".join([
        '<rect x="%d" y="%d" width="72" height="56" rx="8" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx - 36, cy - 28, k.PINK, O),
        '<rect x="%d" y="%d" width="56" height="40" rx="5" fill="%s"/>' % (cx - 28, cy - 20, k.CREAM),
        k.paw_print(cx, cy + 4, 0.5, k.EARS, 0.9),
    ])


def background():
    defs = k.Defs()
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad("#fff6d8", WALL))]
    for x in range(0, W + 60, 64):
        parts.append('<rect x="%d" y="0" width="26" height="%d" fill="%s" opacity="0.6"/>' % (x, SY(200), WALL_STRIPE))
    rng = random.Random(7)
    for x in range(32, W, 64):
        for y in range(40, SY(220), 96):
            parts.append('<circle cx="%d" cy="%d" r="4" fill="#ffffff" opacity="0.8"/>' % (x, y + rng.randint(0, 40)))
    # floor, skirting board
    parts.append('<rect x="0" y="%d" width="%d" height="200" fill="%s"/>' % (SY(200), W, defs.vgrad("#f0c595", FLOOR)))
    for x in range(-40, W + 80, 120):
        parts.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="3" opacity="0.5"/>' % (
            x, SY(200), x - 60, H, k.darker(FLOOR, 0.12)))
    parts.append('<rect x="-4" y="%d" width="%d" height="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
        SY(210), W + 8, SKIRTING, O))
    parts.append(_window(defs))
    parts.append(_shelf(defs))
    parts.append(_wall_frame())
    return W, H, defs, "".join(parts)


# ---------------------------------------------------------------- puppy and face

def character():
    x, y, s = _pup()
    return W, H, None, puppy.puppy_svg(x, y, s, "sit", eyes="none", mouth="none")


def eyes():
    """The whites of the eyes; the pupils are a layer of their own so they can glance."""
    parts = []
    for (x, y, r) in _pts()["eyes"]:
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            k.f(x), k.f(SY(y)), k.f(r * 1.12), O))
    return W, H, None, "".join(parts)


def pupils():
    """Big dark pupils with the puppy's white shines; a glance moves them up to (5, 5), which keeps
    them inside the whites."""
    parts = []
    for (x, y, r) in _pts()["eyes"]:
        pr = r * 0.78
        cx, cy = x, SY(y)
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.f(cx), k.f(cy), k.f(pr), puppy.EYE))
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (
            k.f(cx - pr * 0.32), k.f(cy - pr * 0.36), k.f(pr * 0.38)))
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (
            k.f(cx + pr * 0.36), k.f(cy + pr * 0.34), k.f(pr * 0.15)))
    return W, H, None, "".join(parts)


def eyes_closed():
    """Fur lids large enough to hide the whites and the glancing pupils, and the closed-eye lines."""
    x, y, s = _pup()
    lids = "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
        k.f(ex), k.f(SY(ey)), k.f(r * 1.12 + 3), puppy.FUR) for (ex, ey, r) in _pts()["eyes"])
    return W, H, None, lids + puppy.eyes_svg(x, y, s, "sit", state="closed", lids=False)


def lips(style):
    x, y, s = _pup()
    return W, H, None, puppy.mouth_svg(x, y, s, "sit", style=style)


# ---------------------------------------------------------------- table and dish

def table():
    defs = k.Defs()
    bx0, bx1 = L.TABLE_BACK_X
    fx0, fx1 = L.TABLE_FRONT_X
    yb, yf = SY(L.TABLE_BACK_Y), SY(L.TABLE_FRONT_Y)
    top = "M %d %d L %d %d L %d %d L %d %d Z" % (bx0, yb, bx1, yb, fx1, yf, fx0, yf)
    parts = [
        # table legs peeking out under the cloth
        '<rect x="%d" y="%d" width="34" height="%d" rx="8" fill="%s" stroke="%s" stroke-width="4"/>' % (
            fx0 + 40, yf + 80, H - yf - 70, WOOD, O),
        '<rect x="%d" y="%d" width="34" height="%d" rx="8" fill="%s" stroke="%s" stroke-width="4"/>' % (
            fx1 - 74, yf + 80, H - yf - 70, WOOD, O),
        '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            top, defs.vgrad("#fff7f9", "#ffe3ea"), O),
    ]
    # the cloth's checks on the table top, drawn in perspective
    clip = '<clipPath id="tabletop"><path d="%s"/></clipPath>' % top
    checks = []
    n = 14
    for i in range(n + 1):
        t = i / n
        xb, xf = bx0 + (bx1 - bx0) * t, fx0 + (fx1 - fx0) * t
        checks.append('<path d="M %s %d L %s %d" stroke="%s" stroke-width="14" opacity="0.5"/>' % (
            k.f(xb), yb, k.f(xf), yf, CLOTH_CHECK))
    for j in range(1, 5):
        yy = yb + (yf - yb) * (j / 5) ** 1.1
        checks.append('<path d="M 0 %s H %d" stroke="%s" stroke-width="12" opacity="0.45"/>' % (k.f(yy), W, CLOTH_CHECK))
    parts.append('<defs>%s</defs><g clip-path="url(#tabletop)">%s</g>' % (clip, "".join(checks)))
    parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (top, O))
    # the hanging front of the cloth with a scalloped hem
    hem_y = yf + 92
    hem = "M %d %d L %d %d L %d %d " % (fx0, yf, fx1, yf, fx1 + 8, hem_y)
    x = fx1 + 8
    step = (fx1 - fx0 + 16) / 16
    for _ in range(16):
        hem += "Q %s %s %s %d " % (k.f(x - step / 2), k.f(hem_y + 22), k.f(x - step), hem_y)
        x -= step
    hem += "Z"
    parts.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        hem, defs.vgrad(k.lighter(k.PINK, 0.25), k.PINK), O))
    for i in range(0, 16, 2):
        xx = fx0 - 8 + step * (i + 0.5)
        parts.append('<rect x="%s" y="%d" width="%s" height="%d" fill="#ffffff" opacity="0.35"/>' % (
            k.f(xx), yf + 2, k.f(step), hem_y - yf - 4))
    parts.append('<path d="M %d %d H %d" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % (
        fx0 + 30, yf + 12, fx1 - 30))
    return W, H, defs, "".join(parts)


def _dish_geometry():
    cx, cy = L.DISH
    return cx, SY(cy), L.DISH_RX, L.DISH_RY, L.DISH_DEPTH


def plate_back():
    """The dish's inside: drawn under the food."""
    defs = k.Defs()
    cx, cy, rx, ry, d = _dish_geometry()
    return W, H, defs, "".join([
        '<ellipse cx="%d" cy="%d" rx="%d" ry="18" fill="%s" opacity="0.18"/>' % (cx, cy + ry + d - 14, rx, O),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx, cy, rx, ry, k.darker(k.SKY, 0.05), O),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (
            cx, cy + 3, rx - 18, ry - 10, defs.vgrad(k.darker(k.SKY, 0.12), k.lighter(k.SKY, 0.25))),
        k.paw_print(cx, cy + 4, 0.55, k.lighter(k.SKY, 0.45), 0.8),
    ])


def plate_front():
    """The dish's front wall and rim: drawn over the food so that the food sits in it."""
    defs = k.Defs()
    cx, cy, rx, ry, d = _dish_geometry()
    # the lower half of the rim, then the wall down to a narrower foot
    foot = 26
    wall = ("M %d %d A %d %d 0 0 0 %d %d L %d %d A %d %d 0 0 1 %d %d Z" % (
        cx - rx, cy, rx, ry, cx + rx, cy, cx + rx - foot, cy + d - 10, rx - foot, ry, cx - rx + foot, cy + d - 10))
    return W, H, defs, "".join([
        '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            wall, defs.vgrad(k.SKY, k.darker(k.SKY, 0.15)), O),
        '<path d="M %d %d A %d %d 0 0 0 %d %d" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.8"/>' % (
            cx - rx + 8, cy + 4, rx - 8, ry - 4, cx + rx - 8, cy + 4),
        '<path d="M %d %d A %d %d 0 0 0 %d %d" fill="none" stroke="%s" stroke-width="4"/>' % (
            cx - rx, cy, rx, ry, cx + rx, cy, O),
        # the highlight and the paw print sit in the middle of the wall's visible band (between
        # the rim's lower edge and the foot's), following its curve, whatever the dish's depth
        '<path d="%s" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>' % (
            _band_arc(cx, cy, rx, ry, d, foot, 152, 112)),
        k.paw_print(*_band_point(cx, cy, rx, ry, d, foot, 62, 0.34 * 6.75), 0.34, k.lighter(k.SKY, 0.5), 0.9),
    ])


def _band_point(cx, cy, rx, ry, d, foot, degrees, lift=0.0):
    """A point in the middle of the dish wall's visible band, at an angle on the rim
    (0 = right, 90 = front); lift moves it up, for shapes drawn above their centre."""
    import math
    drop = (d - 10) / 2
    a = math.radians(degrees)
    return (cx + (rx - foot / 2) * math.cos(a), cy + drop + ry * math.sin(a) + lift)


def _band_arc(cx, cy, rx, ry, d, foot, start, end):
    x1, y1 = _band_point(cx, cy, rx, ry, d, foot, start)
    x2, y2 = _band_point(cx, cy, rx, ry, d, foot, end)
    return "M %s %s A %s %s 0 0 0 %s %s" % (k.f(x1), k.f(y1), k.f(rx - foot / 2), k.f(ry), k.f(x2), k.f(y2))


# ---------------------------------------------------------------- side bar and progress bar

def side_bar():
    """The pantry board the six foods stand on, at the right edge; the game slides it in."""
    defs = k.Defs()
    x0 = L.SIDE_BAR_LEFT
    parts = [
        k.shadow(x0 + 6, H / 2, 10, 300, 0.12),
        '<rect x="%d" y="6" width="%d" height="%d" rx="36" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x0, W - x0 + 40, H - 12, defs.vgrad(k.lighter(k.GRASS, 0.25), k.darker(k.GRASS, 0.05)), O),
        '<rect x="%d" y="18" width="%d" height="%d" rx="26" fill="%s" opacity="0.7" stroke="%s" stroke-width="2.5"/>' % (
            x0 + 12, W - x0 + 20, H - 36, k.CREAM, k.darker(k.GRASS, 0.2)),
        '<rect x="%d" y="34" width="6" height="%d" rx="3" fill="#ffffff" opacity="0.7"/>' % (x0 + 5, H - 68),
    ]
    # a soft round spot under each food's slot (x 968 ... 988)
    for y in L.ICON_YS:
        parts.append('<ellipse cx="%d" cy="%d" rx="50" ry="12" fill="%s" opacity="0.35"/>' % (
            L.ICON_X + 10, SY(y) + 38, k.darker(k.GRASS, 0.25)))
    for y in L.ICON_YS[:-1]:
        parts.append('<path d="M %d %d H %d" stroke="%s" stroke-width="3" stroke-dasharray="2 10" '
                     'stroke-linecap="round" opacity="0.6"/>' % (x0 + 30, SY(y - 50), W - 14, k.darker(k.GRASS, 0.2)))
    return W, H, defs, "".join(parts)


def bar_overlay():
    """Full-screen overlay on the left: a rounded frame whose window is exactly the fill's rectangle."""
    fx, fy = L.BAR_FILL_ORIGIN
    fw, fh = L.BAR_FILL_SIZE
    left, right = fx, fx + fw
    top, bottom = SY(fy + fh), SY(fy)
    b = 14
    defs = k.Defs()
    ox0, oy0, ox1, oy1 = left - b, top - b, right + b, bottom + b
    outer = ('M %s %s H %s A 20 20 0 0 1 %s %s V %s A 20 20 0 0 1 %s %s H %s A 20 20 0 0 1 %s %s V %s '
             'A 20 20 0 0 1 %s %s Z' % (ox0 + 20, oy0, ox1 - 20, ox1, oy0 + 20, oy1 - 20, ox1 - 20, oy1, ox0 + 20,
                                        ox0, oy1 - 20, oy0 + 20, ox0 + 20, oy0))
    window = 'M %s %s H %s V %s H %s Z' % (left, top, right, bottom, left)
    heart = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        (left + right) / 2, oy0 - 6, (left + right) / 2 - 40, oy0 - 34, (left + right) / 2 - 18, oy0 - 62,
        (left + right) / 2, oy0 - 46, (left + right) / 2 + 18, oy0 - 62, (left + right) / 2 + 40, oy0 - 34,
        (left + right) / 2, oy0 - 6))
    body = "".join([
        k.shadow((ox0 + ox1) / 2, oy1 + 6, (ox1 - ox0) * 0.45, 6, 0.15),
        '<path d="%s %s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="4"/>' % (
            outer, window, defs.vgrad(k.lighter(k.CORAL, 0.3), k.darker(k.CORAL, 0.05)), O),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="none" stroke="%s" stroke-width="2"/>' % (
            left - 1, top - 1, fw + 2, fh + 2, k.darker(k.CORAL, 0.35)),
        '<rect x="%s" y="%s" width="5" height="%s" rx="2.5" fill="#ffffff" opacity="0.6"/>' % (
            ox0 + 4, oy0 + 22, oy1 - oy0 - 44),
        # a heart crowning the bar: a full tummy, a happy puppy
        '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (heart, k.RED, O),
        k.highlight_ellipse((left + right) / 2 - 12, oy0 - 44, 7, 4, 0.7, -30),
        # a little bone at the foot
        k.bone((left + right) / 2, oy1 + 2, 26, 0.7, F.BONE_WHITE),
    ])
    return W, H, defs, body


def drop_zone():
    """Invisible: only its size matters (the game feeds a food dropped inside its box)."""
    w, h = L.DROP_ZONE_SIZE
    return w, h, None, '<rect width="%d" height="%d" fill="#ffffff" opacity="0"/>' % (w, h)


# ---------------------------------------------------------------- story card

def story():
    defs = k.Defs()
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad("#ffe7b0", "#fff6dc"))]
    rng = random.Random(5)
    for _ in range(18):
        parts.append(k.paw_print(rng.uniform(20, W - 20), rng.uniform(20, H - 20), rng.uniform(0.4, 0.7),
                                 "#f5cf8a", 0.7, rng.uniform(-30, 30)))
    parts.append(k.panel(defs, 90, 40, W - 180, H - 80, k.CORAL, k.CREAM, border=20, radius=48))
    parts.append(k.title(W / 2, 156, "Yummy time!", 104, k.YELLOW))
    # the puppy, mouth open, next to a dish full of its foods
    parts.append('<ellipse cx="370" cy="484" rx="150" ry="14" fill="%s" opacity="0.15"/>' % O)
    parts.append(puppy.puppy_svg(370, 640 - 362, 0.66, "sit", eyes="open", mouth="open"))
    dx, dy = 720, 440
    rx, ry = 180, 34
    parts.append('<ellipse cx="%d" cy="%d" rx="190" ry="16" fill="%s" opacity="0.15"/>' % (dx, dy + 66, O))
    parts.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (
        dx, dy, rx, ry, k.darker(k.SKY, 0.12), O))
    parts.append(F.place(F.fish(4 / 0.9), dx - 70, dy - 30, 0.9, -14))
    parts.append(F.place(F.dog_bone(4 / 0.8), dx + 80, dy - 36, 0.8, 18))
    parts.append(F.place(F.steak(4 / 0.8), dx + 10, dy - 12, 0.8))
    parts.append(F.biscuit(dx - 120, dy - 8, 20, 4))
    parts.append(F.biscuit(dx + 130, dy - 6, 20, 4))
    parts.append('<path d="M %d %d A %d %d 0 0 0 %d %d L %d %d Q %d %d %d %d Q %d %d %d %d Z" fill="%s" stroke="%s" '
                 'stroke-width="4" stroke-linejoin="round"/>' % (
                     dx - rx, dy, rx, ry, dx + rx, dy, dx + rx - 22, dy + 44, dx + rx - 50, dy + 62, dx, dy + 62,
                     dx - rx + 50, dy + 62, dx - rx + 22, dy + 44, defs.vgrad(k.SKY, k.darker(k.SKY, 0.15)), O))
    parts.append(k.paw_print(dx, dy + 30, 0.7, k.lighter(k.SKY, 0.5), 0.9))
    parts.append(F.place(F.milk_carton(4 / 0.9, defs), 944, 430, 0.9, 8))
    # little hearts of happiness
    for (x, y, s) in ((540, 260, 1.0), (590, 220, 0.7), (190, 300, 0.7)):
        parts.append('<path d="M %s %s c -10 -10 -24 -2 -14 10 l 14 14 l 14 -14 c 10 -12 -4 -20 -14 -10 Z" '
                     'fill="%s" stroke="%s" stroke-width="3" transform="translate(%s %s) scale(%s) translate(%s %s)"/>'
                     % (0, 0, k.RED, O, k.f(x), k.f(y), k.f(s), 0, 0))
    for (x, y, s) in ((640, 250, 14), (930, 270, 12), (170, 420, 10)):
        parts.append(k.sparkle(x, y, s, k.YELLOW, 0.9))
    return W, H, defs, "".join(parts)
