"""The things a child rubs or sprays away: mud, tangled tail fur, soap froth and germs.

Each function returns (width, height, defs, body) for one cropped picture; the
picture's box is the area the game hit-tests, so the drawing fills it.
"""

import math
import random

import artkit as k

MUD = "#7a4a24"
MUD_DARK = "#5a3418"
MUD_LIGHT = "#9c6a3c"
BUBBLE_EDGE = "#9fd3ee"
GERM_OUTLINE = k.OUTLINE


def blob_path(cx, cy, rx, ry, bumps, wobble, rng, rotation=0.0):
    """A closed, smooth, irregular blob around (cx, cy) (SVG coordinates)."""
    points = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + rotation
        r = 1.0 + rng.uniform(-wobble, wobble)
        points.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return smooth_closed(points)


def smooth_closed(points):
    """Catmull-Rom through the points, as cubic Bezier segments."""
    n = len(points)
    d = ["M %s %s" % (k.f(points[0][0]), k.f(points[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C %s %s %s %s %s %s" % (k.f(c1[0]), k.f(c1[1]), k.f(c2[0]), k.f(c2[1]),
                                         k.f(p2[0]), k.f(p2[1])))
    return " ".join(d) + " Z"


# ---------------------------------------------------------------- mud

def mud_smudge(seed, w=112, h=100):
    """A brown, semi-transparent smudge of mud with splashes around it."""
    rng = random.Random(seed)
    cx, cy = w / 2, h / 2
    parts = [
        '<path d="%s" fill="%s" opacity="0.72"/>' % (
            blob_path(cx, cy, w * 0.36, h * 0.34, 11, 0.22, rng, rng.uniform(0, 1)), MUD),
        '<path d="%s" fill="%s" opacity="0.55"/>' % (
            blob_path(cx + rng.uniform(-6, 6), cy + rng.uniform(-4, 6), w * 0.22, h * 0.2, 9, 0.25, rng), MUD_DARK),
        '<path d="%s" fill="%s" opacity="0.5"/>' % (
            blob_path(cx - w * 0.1, cy - h * 0.12, w * 0.1, h * 0.06, 7, 0.2, rng), MUD_LIGHT),
    ]
    # splashes: small drops thrown out around the smudge
    for i in range(9):
        a = 2 * math.pi * i / 9 + rng.uniform(-0.3, 0.3)
        dist = rng.uniform(0.34, 0.4)
        r = rng.uniform(3, 6)
        x = cx + math.cos(a) * w * dist
        y = cy + math.sin(a) * h * dist
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.65"/>' % (
            k.f(x), k.f(y), k.f(r), MUD))
    # a few darker specks of grit
    for _ in range(6):
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.7"/>' % (
            k.f(cx + rng.uniform(-w * 0.25, w * 0.25)), k.f(cy + rng.uniform(-h * 0.22, h * 0.22)),
            k.f(rng.uniform(1.8, 3.2)), MUD_DARK))
    return w, h, None, "".join(parts)


def tail_mud(seed, w=100, h=100):
    """Muddy, tangled tail fur: a smudge with matted hair curls and a burr."""
    rng = random.Random(seed)
    cx, cy = w / 2, h / 2
    parts = [
        '<path d="%s" fill="%s" opacity="0.68"/>' % (
            blob_path(cx, cy, w * 0.38, h * 0.36, 10, 0.2, rng, rng.uniform(0, 1)), MUD),
        '<path d="%s" fill="%s" opacity="0.5"/>' % (
            blob_path(cx + 4, cy + 5, w * 0.2, h * 0.18, 8, 0.25, rng), MUD_DARK),
    ]
    # matted hair: little tufts of fur sticking out every which way
    for i in range(6):
        x = cx + rng.uniform(-w * 0.3, w * 0.28)
        y = cy + rng.uniform(-h * 0.26, h * 0.3)
        tilt = rng.uniform(-0.9, 0.9)
        strokes = []
        for j in (-1, 0, 1):
            a = -math.pi / 2 + tilt + j * 0.45
            length = rng.uniform(9, 14)
            strokes.append("M %s %s q %s %s %s %s" % (
                k.f(x), k.f(y), k.f(math.cos(a) * length * 0.5 + j * 2), k.f(math.sin(a) * length * 0.5),
                k.f(math.cos(a) * length), k.f(math.sin(a) * length)))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round" '
                     'opacity="0.9"/>' % (" ".join(strokes), MUD_DARK if i % 2 else "#b07a44"))
    # a burr stuck in the fur
    bx, by = cx + rng.uniform(-12, 12), cy + rng.uniform(-14, -4)
    spikes = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        spikes.append("M %s %s L %s %s" % (k.f(bx + math.cos(a) * 6), k.f(by + math.sin(a) * 6),
                                          k.f(bx + math.cos(a) * 11), k.f(by + math.sin(a) * 11)))
    parts.append('<path d="%s" stroke="#6b7a2a" stroke-width="2.5" stroke-linecap="round"/>' % " ".join(spikes))
    parts.append('<circle cx="%s" cy="%s" r="7" fill="#8fa33a" stroke="#55601f" stroke-width="2"/>' % (
        k.f(bx), k.f(by)))
    for _ in range(5):
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.7"/>' % (
            k.f(cx + rng.uniform(-w * 0.42, w * 0.42)), k.f(cy + rng.uniform(-h * 0.42, h * 0.42)),
            k.f(rng.uniform(2.5, 5)), MUD))
    return w, h, None, "".join(parts)


# ---------------------------------------------------------------- froth

def bubble(cx, cy, r, opacity=0.92):
    """One soap bubble: white with a pale blue rim and a shine."""
    return "".join([
        '<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="%s" stroke="%s" stroke-width="2.5"/>' % (
            k.f(cx), k.f(cy), k.f(r), k.f(opacity), BUBBLE_EDGE),
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="%s" '
        'stroke-linecap="round"/>' % (
            k.f(cx - r * 0.6), k.f(cy - r * 0.1), k.f(r * 0.6), k.f(r * 0.6), k.f(cx - r * 0.1),
            k.f(cy - r * 0.6), k.f(max(1.5, r * 0.16))),
        '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.35"/>' % (
            k.f(cx + r * 0.35), k.f(cy + r * 0.35), k.f(r * 0.22), BUBBLE_EDGE),
    ])


def froth(seed, w=132, h=120):
    """A heap of white soap bubbles."""
    rng = random.Random(seed)
    cx, cy = w / 2, h / 2
    parts = ['<path d="%s" fill="#ffffff" opacity="0.85" stroke="%s" stroke-width="2.5"/>' % (
        blob_path(cx, cy + 4, w * 0.36, h * 0.3, 12, 0.12, rng), BUBBLE_EDGE)]
    placed = []
    tries = 0
    while len(placed) < 16 and tries < 400:
        tries += 1
        r = rng.uniform(9, 20)
        x = rng.uniform(r + 3, w - r - 3)
        y = rng.uniform(r + 3, h - r - 3)
        if ((x - cx) / (w * 0.46)) ** 2 + ((y - cy) / (h * 0.44)) ** 2 > 1:
            continue
        if any(math.hypot(x - px, y - py) < (r + pr) * 0.72 for (px, py, pr) in placed):
            continue
        placed.append((x, y, r))
    placed.sort(key=lambda b: b[1])
    for (x, y, r) in placed:
        parts.append(bubble(x, y, r))
    return w, h, None, "".join(parts)


# ---------------------------------------------------------------- germs

GERM_COLOURS = [("#8ee05c", "#5fbf3a"), ("#6fd8a0", "#3fb97a"), ("#b6e04a", "#8cc02e")]


def _germ_body(defs, seed, w, h, colour_pair, pale):
    rng = random.Random(seed)
    light, dark = colour_pair
    if pale:
        light, dark = k.mix(light, "#ffffff", 0.35), k.mix(dark, "#ffffff", 0.35)
    cx, cy = w / 2, h / 2 + 3
    # little stubby arms / bumps all round
    bumps = []
    n = 9
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.15, 0.15) + 0.2
        bx, by = cx + math.cos(a) * w * 0.37, cy + math.sin(a) * h * 0.35
        bumps.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
            k.f(bx), k.f(by), k.f(rng.uniform(7, 9.5)), dark, GERM_OUTLINE))
    body = blob_path(cx, cy, w * 0.34, h * 0.32, 9, 0.09, rng)
    return "".join([
        "".join(bumps),
        '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            body, defs.vgrad(light, dark), GERM_OUTLINE),
        k.highlight_ellipse(cx - w * 0.14, cy - h * 0.2, w * 0.1, h * 0.045, 0.55, -25),
        # spots on the skin
        '<circle cx="%s" cy="%s" r="5" fill="%s" opacity="0.6"/>' % (k.f(cx + w * 0.2), k.f(cy - h * 0.12), dark),
        '<circle cx="%s" cy="%s" r="3.5" fill="%s" opacity="0.6"/>' % (k.f(cx - w * 0.22), k.f(cy + h * 0.12), dark),
    ])


def _cheeky_face(cx, cy, variant):
    o = k.OUTLINE
    eyes = []
    for side in (-1, 1):
        ex = cx + side * 13
        if variant == 1 and side == 1:
            # a wink
            eyes.append('<path d="M %s %s q 7 -7 14 0" fill="none" stroke="%s" stroke-width="3.5" '
                        'stroke-linecap="round"/>' % (k.f(ex - 7), k.f(cy - 8), o))
            continue
        eyes.append('<ellipse cx="%s" cy="%s" rx="8.5" ry="10" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            k.f(ex), k.f(cy - 9), o))
        look = 2.5 if variant != 2 else -2.5
        eyes.append('<circle cx="%s" cy="%s" r="4.5" fill="#2b1d14"/>' % (k.f(ex + look), k.f(cy - 8)))
        eyes.append('<circle cx="%s" cy="%s" r="1.6" fill="#ffffff"/>' % (k.f(ex + look - 1.5), k.f(cy - 10)))
    # naughty eyebrows
    brows = ('<path d="M %s %s l 10 4 M %s %s l -10 4" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
             % (k.f(cx - 22), k.f(cy - 24), k.f(cx + 22), k.f(cy - 24), o))
    # a cheeky grin with a tongue sticking out
    mouth = ('<path d="M %s %s Q %s %s %s %s Q %s %s %s %s Z" fill="#7a2534" stroke="%s" stroke-width="3.5" '
             'stroke-linejoin="round"/>' % (
                 k.f(cx - 16), k.f(cy + 6), k.f(cx), k.f(cy + 12), k.f(cx + 16), k.f(cy + 4),
                 k.f(cx + 2), k.f(cy + 26), k.f(cx - 16), k.f(cy + 6), o))
    tongue = ('<path d="M %s %s q 5 12 12 4 q -2 -5 -4 -8 Z" fill="#ff7f9e" stroke="%s" stroke-width="2.5" '
              'stroke-linejoin="round"/>' % (k.f(cx + 1), k.f(cy + 14), o))
    tooth = '<path d="M %s %s l 4 6 l 4 -6 Z" fill="#ffffff"/>' % (k.f(cx - 10), k.f(cy + 8))
    return "".join(eyes) + brows + mouth + tooth + tongue


def _dizzy_face(cx, cy):
    o = k.OUTLINE
    parts = []
    for side in (-1, 1):
        ex, ey = cx + side * 13, cy - 9
        # spiral eyes
        d = ["M %s %s" % (k.f(ex), k.f(ey))]
        for i in range(1, 15):
            a = i * 0.75
            r = 0.75 * i
            d.append("L %s %s" % (k.f(ex + math.cos(a) * r), k.f(ey + math.sin(a) * r)))
        parts.append('<circle cx="%s" cy="%s" r="11" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            k.f(ex), k.f(ey), o))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % (
            " ".join(d), o))
    # a wobbly "oh no" mouth
    parts.append('<path d="M %s %s q 5 -6 10 0 t 10 0 t 10 0" fill="none" stroke="%s" stroke-width="3.5" '
                 'stroke-linecap="round"/>' % (k.f(cx - 15), k.f(cy + 14), o))
    return "".join(parts)


def _spray_drops(w, h, rng):
    parts = []
    for _ in range(7):
        x, y = rng.uniform(10, w - 10), rng.uniform(8, h - 8)
        r = rng.uniform(3, 5.5)
        parts.append('<path d="M %s %s q %s %s 0 %s q %s %s 0 %s Z" fill="#bfe9ff" stroke="#6cb8e0" '
                     'stroke-width="1.5" opacity="0.9"/>' % (
                         k.f(x), k.f(y - r * 1.6), k.f(r * 1.2), k.f(r * 1.7), k.f(r * 2.6),
                         k.f(-r * 1.2), k.f(-r * 0.9), k.f(-r * 2.6)))
    return "".join(parts)


def germ(index, sprayed, w=112, h=112, defs=None):
    """Germ `index` (0..2): cheeky, or, once sprayed, dizzy and pale with drops on it."""
    defs = defs if defs is not None else k.Defs()
    body = _germ_body(defs, 40 + index, w, h, GERM_COLOURS[index], pale=sprayed)
    cx, cy = w / 2, h / 2 + 6
    if sprayed:
        rng = random.Random(90 + index)
        face = _dizzy_face(cx, cy) + _spray_drops(w, h, rng)
        stars = "".join(k.sparkle(x, y, 7, "#ffd166", 0.95) for (x, y) in ((20, 18), (w - 18, 22), (w / 2, 10)))
        face += stars
    else:
        face = _cheeky_face(cx, cy, index)
    return w, h, defs, body + face


def teeth_dirt(w=70, h=60):
    """The fixed decoration the spa puts at (313, 380), beside the puppy's ear: it never
    changes, so it is no dirt (that would stay after the bath) but three soap bubbles
    drifting up from the bath."""
    return w, h, None, "".join([bubble(22, 40, 14, 0.85), bubble(48, 22, 10, 0.85), bubble(54, 48, 6, 0.85)])
