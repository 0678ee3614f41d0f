"""The spa's full-screen pictures: bathroom, puppy and its face layers, the zoom
popup and the story card. All share one 1096 x 640 canvas so that they line up.

Each function returns (width, height, defs, body).
"""

import math
import random

import artkit as k
import puppy
import spa_layout as L
import spa_spots

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
WALL = "#cfeef8"
WALL_LINE = "#b3e0ee"
FLOOR = "#ffe6cf"
FLOOR_LINE = "#f3cfae"


def _puppy_args():
    x, y = L.PUPPY_ANCHOR
    return x, y, L.PUPPY_SCALE


# ---------------------------------------------------------------- bathroom

def _tiles(defs):
    wall_bottom = 470
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, wall_bottom, defs.vgrad("#e3f6fc", WALL))]
    lines = []
    for x in range(0, W + 1, 64):
        lines.append("M %d 0 V %d" % (x, wall_bottom))
    for y in range(40, wall_bottom, 64):
        lines.append("M 0 %d H %d" % (y, W))
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (" ".join(lines), WALL_LINE))
    # a band of darker tiles along the bottom of the wall
    parts.append('<rect y="%d" width="%d" height="34" fill="%s"/>' % (wall_bottom - 34, W, k.SKY))
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (
        " ".join("M %d %d V %d" % (x, wall_bottom - 34, wall_bottom) for x in range(32, W, 64)),
        k.darker(k.SKY, 0.12)))
    parts.append('<path d="M 0 %d H %d M 0 %d H %d" stroke="%s" stroke-width="4"/>' % (
        wall_bottom - 34, W, wall_bottom, W, k.darker(k.SKY, 0.3)))
    # the floor, tiles in gentle perspective
    parts.append('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (
        wall_bottom, W, H - wall_bottom, defs.vgrad("#ffeedd", FLOOR)))
    fl = []
    vx, vy = 548, 120
    for x in range(-600, W + 700, 110):
        # from the wall's foot towards the viewer, spreading out
        t0 = (wall_bottom - vy) / (H - vy)
        fl.append("M %s %d L %d %d" % (k.f(vx + (x - vx) * t0), wall_bottom, x, H))
    for y in (512, 566, 632):
        fl.append("M 0 %d H %d" % (y, W))
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (" ".join(fl), FLOOR_LINE))
    return "".join(parts)


def _window(defs):
    x, y, w, h = 520, 36, 220, 118
    return "".join([
        '<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x - 12, y - 12, w + 24, h + 24, "#ffffff", O),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x, y, w, h, defs.vgrad("#a9e2fa", "#e6f7ff"), k.darker(k.SKY, 0.2)),
        # a fluffy cloud and the sun peeking in
        '<circle cx="%d" cy="%d" r="22" fill="%s" opacity="0.9"/>' % (x + w - 44, y + 36, k.YELLOW),
        '<g fill="#ffffff"><circle cx="%d" cy="%d" r="18"/><circle cx="%d" cy="%d" r="24"/>'
        '<circle cx="%d" cy="%d" r="16"/><rect x="%d" y="%d" width="70" height="18" rx="9"/></g>' % (
            x + 58, y + 72, x + 84, y + 64, x + 110, y + 76, x + 50, y + 74),
        '<path d="M %d %d V %d M %d %d H %d" stroke="#ffffff" stroke-width="8"/>' % (
            x + w / 2, y, y + h, x, y + h / 2, x + w),
        '<path d="M %d %d V %d M %d %d H %d" stroke="%s" stroke-width="2" opacity="0.5"/>' % (
            x + w / 2 + 4, y, y + h, x, y + h / 2 + 4, x + w, k.darker(k.SKY, 0.2)),
        # pink curtains tied back on both sides
        '<path d="M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>' % (
            x - 24, y - 22, x + 30, y - 10, x + 14, y + 70, x - 4, y + h + 30,
            x - 30, y + h + 30, x - 30, y + 60, x - 30, y + 20, x - 24, y - 22, k.PINK, O),
        '<path d="M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>' % (
            x + w + 24, y - 22, x + w - 30, y - 10, x + w - 14, y + 70, x + w + 4, y + h + 30,
            x + w + 30, y + h + 30, x + w + 30, y + 60, x + w + 30, y + 20, x + w + 24, y - 22, k.PINK, O),
        '<rect x="%d" y="%d" width="%d" height="12" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x - 40, y - 28, w + 80, k.PURPLE, O),
    ])


def _bathtub(defs):
    """A claw-foot tub behind the puppy's back end, heaped with foam, a duck on top."""
    x0, x1 = 660, 866
    rim_y = L.svg_y(300)
    base_y = L.svg_y(168)
    parts = []
    # feet
    for fx in (x0 + 40, x1 - 40):
        parts.append('<path d="M %d %d q -4 18 -14 22 h 28 q -10 -4 -14 -22 Z" fill="%s" stroke="%s" '
                     'stroke-width="4" stroke-linejoin="round"/>' % (fx, base_y - 6, k.YELLOW, O))
    # foam heaped above the rim, drawn first so the rim overlaps its foot
    rng = random.Random(7)
    foam = []
    for i in range(13):
        cx = x0 + 12 + i * (x1 - x0 - 24) / 12.0 + rng.uniform(-6, 6)
        cy = rim_y - 10 - rng.uniform(0, 26) - 18 * math.sin(math.pi * i / 12)
        foam.append((cx, cy, rng.uniform(20, 30)))
    parts.append("".join('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
        k.f(cx), k.f(cy), k.f(r), spa_spots.BUBBLE_EDGE) for (cx, cy, r) in foam))
    parts.append("".join('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (
        k.f(cx), k.f(cy + 6), k.f(r - 3)) for (cx, cy, r) in foam))
    # rubber duck bobbing in the foam
    dx, dy = x1 - 70, rim_y - 58
    parts.append('<path d="M %d %d c 10 18 50 18 58 -4 c -12 4 -18 -2 -20 -8 c 8 -20 -16 -34 -28 -18 '
                 'c -4 6 -2 14 2 18 c -6 4 -10 8 -12 12 Z" fill="%s" stroke="%s" stroke-width="4" '
                 'stroke-linejoin="round"/>' % (dx - 24, dy + 10, k.YELLOW, O))
    parts.append('<path d="M %d %d l -14 4 l 12 6 Z" fill="%s" stroke="%s" stroke-width="3" '
                 'stroke-linejoin="round"/>' % (dx - 18, dy - 4, k.CORAL, O))
    parts.append('<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (dx - 9, dy - 10, puppy.EYE))
    # the tub itself
    parts.append('<path d="M %d %d H %d C %d %d %d %d %d %d H %d C %d %d %d %d %d %d Z" fill="%s" '
                 'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
                     x0 - 10, rim_y, x1 + 10, x1 + 4, rim_y + 60, x1 - 10, base_y - 12, x1 - 60, base_y - 6,
                     x0 + 60, x0 + 10, base_y - 12, x0 - 4, rim_y + 60, x0 - 10, rim_y,
                     defs.vgrad("#ffffff", "#dbeef7"), O))
    parts.append('<path d="M %d %d C %d %d %d %d %d %d" fill="none" stroke="%s" stroke-width="10" '
                 'stroke-linecap="round" opacity="0.85"/>' % (
                     x0 + 8, rim_y + 44, x0 + 80, rim_y + 60, x1 - 80, rim_y + 60, x1 - 8, rim_y + 44, k.PINK))
    parts.append('<rect x="%d" y="%d" width="%d" height="18" rx="9" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x0 - 18, rim_y - 8, x1 - x0 + 36, "#ffffff", O))
    parts.append(k.highlight_ellipse(x0 + 40, rim_y + 30, 20, 5, 0.8, -8))
    return "".join(parts)


def _shelf_and_towel(defs):
    x = 990
    parts = [
        # towel hanging from a hook
        '<circle cx="%d" cy="250" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x + 40, k.YELLOW, O),
        '<path d="M %d 254 C %d 250 %d 250 %d 254 L %d 400 C %d 410 %d 410 %d 400 Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>' % (
            x + 8, x + 30, x + 50, x + 72, x + 78, x + 56, x + 24, x + 2, k.CORAL, O),
        '<path d="M %d 370 L %d 372 M %d 384 L %d 386" stroke="#ffffff" stroke-width="6" opacity="0.8" '
        'stroke-linecap="round"/>' % (x + 4, x + 76, x + 4, x + 77),
        # shelf with two shampoo bottles
        '<rect x="%d" y="168" width="100" height="12" rx="6" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (
            x - 10, O),
        '<rect x="%d" y="110" width="30" height="58" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x + 2, k.PURPLE, O),
        '<rect x="%d" y="98" width="14" height="14" rx="3" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x + 10, k.YELLOW, O),
        '<rect x="%d" y="126" width="40" height="42" rx="14" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x + 42, k.GRASS, O),
        '<circle cx="%d" cy="147" r="8" fill="#ffffff" opacity="0.8"/>' % (x + 62),
    ]
    return "".join(parts)


def _floating_bubbles():
    spots = [(212, 120, 16), (250, 70, 10), (800, 60, 14), (836, 110, 9), (770, 170, 11),
             (1040, 470, 12), (1008, 520, 8), (200, 380, 9), (480, 40, 10), (330, 40, 7)]
    return "".join(spa_spots.bubble(x, y, r, 0.45) for (x, y, r) in spots)


def background():
    defs = k.Defs()
    px, py, s = _puppy_args()
    body = "".join([
        _tiles(defs),
        _window(defs),
        _shelf_and_towel(defs),
        _bathtub(defs),
        # a round bath mat for the puppy to stand on, with its shadow
        '<ellipse cx="%d" cy="%d" rx="320" ry="52" fill="%s" stroke="%s" stroke-width="4"/>' % (
            px + 10, L.svg_y(95), k.PURPLE, O),
        '<ellipse cx="%d" cy="%d" rx="290" ry="40" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-dasharray="2 14" stroke-linecap="round" opacity="0.8"/>' % (px + 10, L.svg_y(95)),
        '<ellipse cx="%d" cy="%d" rx="250" ry="22" fill="%s" opacity="0.2"/>' % (px + 10, L.svg_y(88), O),
        _floating_bubbles(),
    ])
    return W, H, defs, body


# ---------------------------------------------------------------- the puppy and its layers

def _claws(x, y, s):
    """Claw tips in the puppy's own units, one at each of the nail cutter's stops."""
    return [((nx - x) / s, (y - ny) / s) for (nx, ny) in L.NAIL_STOPS]


def character():
    x, y, s = _puppy_args()
    return W, H, None, puppy.puppy_svg(x, y, s, L.PUPPY_POSE, eyes="none", mouth="none", tail=L.PUPPY_TAIL,
                                       claws=_claws(x, y, s))


def eyes(state):
    # the character is drawn without eyes, so the closed eyes need no lids
    x, y, s = _puppy_args()
    return W, H, None, puppy.eyes_svg(x, y, s, L.PUPPY_POSE, state=state, lids=False)


def lips():
    x, y, s = _puppy_args()
    return W, H, None, puppy.mouth_svg(x, y, s, L.PUPPY_POSE, style="smile")


# ---------------------------------------------------------------- zoom popup

def _fur_strands(cx, cy, r, rng):
    strands = []
    colours = [puppy.FUR_SHADE, "#fbe6b8", "#d9a95a", "#f2d08e"]
    for i in range(190):
        a = rng.uniform(0, 2 * math.pi)
        d = r * math.sqrt(rng.uniform(0, 1))
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        length = rng.uniform(40, 70)
        # fur lies mostly one way, with a gentle wave
        ang = math.radians(70 + rng.uniform(-18, 18))
        x2, y2 = x + math.cos(ang) * length, y + math.sin(ang) * length
        bend = rng.uniform(-10, 10)
        strands.append('<path d="M %s %s Q %s %s %s %s" stroke="%s" stroke-width="%s" fill="none" '
                       'stroke-linecap="round" opacity="0.8"/>' % (
                           k.f(x), k.f(y), k.f((x + x2) / 2 + bend), k.f((y + y2) / 2), k.f(x2), k.f(y2),
                           colours[i % len(colours)], k.f(rng.uniform(4, 8))))
    return "".join(strands)


def popup():
    defs = k.Defs()
    cx, cy = L.LENS_CENTRE[0], L.svg_y(L.LENS_CENTRE[1])
    r_out = L.LENS_RADIUS
    rim = L.LENS_RIM
    r_in = r_out - rim
    rng = random.Random(21)
    a = math.radians(45)
    hx0, hy0 = cx + math.cos(a) * (r_out - 6), cy + math.sin(a) * (r_out - 6)
    hx1, hy1 = cx + math.cos(a) * (r_out + 70), cy + math.sin(a) * (r_out + 70)
    body = "".join([
        '<defs><clipPath id="lens"><circle cx="%s" cy="%s" r="%s"/></clipPath></defs>' % (cx, cy, r_in),
        k.shadow(cx + 10, cy + 14, r_out, r_out, 0.18),
        # the handle
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="60" stroke-linecap="round"/>' % (
            k.f(hx0), k.f(hy0), k.f(hx1), k.f(hy1), O),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="52" stroke-linecap="round"/>' % (
            k.f(hx0), k.f(hy0), k.f(hx1), k.f(hy1), k.PURPLE),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
        'opacity="0.5"/>' % (k.f(hx0 + 4), k.f(hy0 - 14), k.f(hx1 - 8), k.f(hy1 - 20)),
        # the magnified fur
        '<g clip-path="url(#lens)">',
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (cx, cy, r_in, defs.radial("#fbe3ae", puppy.FUR)),
        _fur_strands(cx, cy, r_in + 20, rng),
        '</g>',
        # the glass: a soft blue tint at the edge and a shine
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (cx, cy, r_in, defs.radial("#ffffff", puppy.FUR_SHADE, 0, 0.45)),
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="16" '
        'stroke-linecap="round" opacity="0.7"/>' % (
            k.f(cx - r_in * 0.78), k.f(cy - r_in * 0.2), k.f(r_in * 0.8), k.f(r_in * 0.8),
            k.f(cx - r_in * 0.25), k.f(cy - r_in * 0.76)),
        '<circle cx="%s" cy="%s" r="9" fill="#ffffff" opacity="0.75"/>' % (
            k.f(cx - r_in * 0.12), k.f(cy - r_in * 0.82)),
        # the rim
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            cx, cy, r_out - rim / 2, O, rim + 8),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            cx, cy, r_out - rim / 2, defs.vgrad(k.lighter(k.YELLOW, 0.3), k.darker(k.YELLOW, 0.15)), rim),
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round" opacity="0.7"/>' % (
            k.f(cx - (r_out - rim / 2) * 0.87), k.f(cy - (r_out - rim / 2) * 0.5), k.f(r_out - rim / 2),
            k.f(r_out - rim / 2), k.f(cx - (r_out - rim / 2) * 0.5), k.f(cy - (r_out - rim / 2) * 0.87)),
    ])
    return W, H, defs, body


# ---------------------------------------------------------------- story card

def story():
    defs = k.Defs()
    parts = [
        '<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad("#bfe9fb", "#e9f8ff")),
    ]
    rng = random.Random(3)
    for _ in range(26):
        parts.append(spa_spots.bubble(rng.uniform(20, W - 20), rng.uniform(20, H - 20), rng.uniform(8, 22), 0.5))
    parts.append(k.panel(defs, 90, 40, W - 180, H - 80, k.SKY, k.CREAM, border=20, radius=48))
    # the words at the top of the card
    parts.append(k.title(W / 2, 156, "Bath time!", 104, k.YELLOW))
    # a tub full of foam on the right
    tx0, tx1, rim = 640, 920, 390
    parts.append("".join('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
        x, y, r, spa_spots.BUBBLE_EDGE) for (x, y, r) in (
            (668, 372, 26), (705, 352, 32), (750, 360, 28), (795, 346, 34), (842, 358, 28), (886, 372, 26),
            (730, 330, 20), (820, 322, 22))))
    parts.append('<path d="M %d %d H %d C %d %d %d %d %d %d H %d C %d %d %d %d %d %d Z" fill="%s" stroke="%s" '
                 'stroke-width="4" stroke-linejoin="round"/>' % (
                     tx0 - 8, rim, tx1 + 8, tx1 + 2, rim + 60, tx1 - 20, rim + 110, tx1 - 70, rim + 112,
                     tx0 + 70, tx0 + 20, rim + 110, tx0 - 2, rim + 60, tx0 - 8, rim, defs.vgrad("#ffffff", "#dbeef7"), O))
    parts.append('<path d="M %d %d C %d %d %d %d %d %d" fill="none" stroke="%s" stroke-width="10" '
                 'stroke-linecap="round"/>' % (tx0 + 14, rim + 50, tx0 + 90, rim + 66, tx1 - 90, rim + 66,
                                               tx1 - 14, rim + 50, k.PINK))
    parts.append('<rect x="%d" y="%d" width="%d" height="18" rx="9" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (
        tx0 - 16, rim - 8, tx1 - tx0 + 32, O))
    for fx in (tx0 + 60, tx1 - 60):
        parts.append('<path d="M %d %d q -4 16 -14 20 h 28 q -10 -4 -14 -20 Z" fill="%s" stroke="%s" '
                     'stroke-width="4" stroke-linejoin="round"/>' % (fx, rim + 108, k.YELLOW, O))
    # the dirty puppy, looking at the tub: muddy smudges and a germ on it
    scale = 0.5      # of the spa screen's puppy
    pup_x, pup_y = 420, 250
    parts.append('<ellipse cx="%s" cy="%s" rx="150" ry="14" fill="%s" opacity="0.15"/>' % (
        k.f(pup_x + 20), k.f(L.svg_y(pup_y - 176 * scale * L.PUPPY_SCALE)), O))
    parts.append(puppy.puppy_svg(pup_x, pup_y, scale * L.PUPPY_SCALE, L.PUPPY_POSE, eyes="open", mouth="smile", tail=L.PUPPY_TAIL))
    for (i, (sx, sy)) in enumerate([(528, 320), (588, 130), (713, 160), (608, 290)]):
        # the same spots as on the spa screen
        lx = pup_x + (sx - L.PUPPY_ANCHOR[0]) * scale
        ly = pup_y + (sy - L.PUPPY_ANCHOR[1]) * scale
        w, h, _, mud = spa_spots.mud_smudge(11 + i) if i < 2 else spa_spots.tail_mud(31 + i)
        parts.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (
            k.f(lx - w * scale / 2), k.f(L.svg_y(ly) - h * scale / 2), k.f(scale), mud))
    gw, gh, _, g = spa_spots.germ(0, False, defs=defs)
    gx, gy = pup_x + (628 - L.PUPPY_ANCHOR[0]) * scale, pup_y + (430 - L.PUPPY_ANCHOR[1]) * scale
    parts.append('<g transform="translate(%s %s) scale(0.5)">%s</g>' % (
        k.f(gx - gw * 0.25), k.f(L.svg_y(gy) - gh * 0.25), g))
    # little stink lines and flies' worth of mess above the puppy
    for (x, y) in ((384, 224), (420, 214), (456, 224)):
        parts.append('<path d="M %d %d c -8 -10 8 -18 0 -28 c -8 -10 8 -18 0 -28" fill="none" stroke="#8aa04a" '
                     'stroke-width="4" stroke-linecap="round" opacity="0.7"/>' % (x, y))
    for (x, y, s) in ((600, 250, 14), (930, 300, 12), (160, 250, 10)):
        parts.append(k.sparkle(x, y, s, k.YELLOW, 0.9))
    return W, H, defs, "".join(parts)
