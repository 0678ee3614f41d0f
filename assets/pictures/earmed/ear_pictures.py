"""Pictures of the two ear cleaning screens: the ear frame, the two ear close-ups
(full-screen layers on one canvas), the earwax spots and the cotton bud.

Each function returns (width, height, defs, body).
"""

import math
import random

import artkit as k
import puppy
import earmed_layout as L

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
SKIN = "#ffc4c4"
SKIN_SHADE = "#f29ea6"
SKIN_LIGHT = "#ffe0dc"
CANAL = "#b8505f"
CANAL_DEEP = "#6e2533"
WAX = "#9a6428"
WAX_DARK = "#6b4018"
WAX_LIGHT = "#c8924a"


def smooth_closed(points):
    """Catmull-Rom through the points, as cubic Bezier segments (SVG coordinates)."""
    n = len(points)
    d = ["M %s %s" % (k.f(points[0][0]), k.f(points[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C %s %s %s %s %s %s" % (k.f(c1[0]), k.f(c1[1]), k.f(c2[0]), k.f(c2[1]),
                                         k.f(p2[0]), k.f(p2[1])))
    return " ".join(d) + " Z"


def blob(cx, cy, rx, ry, bumps, wobble, rng, rotation=0.0):
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + rotation
        r = 1.0 + rng.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return smooth_closed(pts)


def _field():
    """The popup's inner field in SVG coordinates: x, y, w, h, corner radius."""
    left, bottom, right, top = L.POPUP_BOX
    b = L.POPUP_BORDER
    return left + b, L.svg_y(top) + b, right - left - 2 * b, top - bottom - 2 * b, 40 - b * 0.6


# ---------------------------------------------------------------- ear frame
def popup():
    """The frame round the close-up: a sky-blue panel with a doctor's cross badge."""
    defs = k.Defs()
    left, bottom, right, top = L.POPUP_BOX
    x, y, w, h = left, L.svg_y(top), right - left, top - bottom
    body = [k.panel(defs, x, y, w, h, k.SKY, inner_colour=k.CREAM, border=L.POPUP_BORDER, radius=40)]
    # a little cross badge on the top edge, the doctor's sign of the whole check-up
    cx, cy = (left + right) / 2, y + 9
    body.append('<circle cx="%s" cy="%s" r="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
        k.f(cx), k.f(cy), k.WHITE, O))
    body.append('<path d="M %s %s h 10 v 10 h 10 v 10 h -10 v 10 h -10 v -10 h -10 v -10 h 10 Z" fill="%s" '
                'stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
                    k.f(cx - 5), k.f(cy - 15), k.RED, O))
    return W, H, defs, "".join(body)


# ---------------------------------------------------------------- ear close-ups
def _fur(defs, rng):
    fx, fy, fw, fh, fr = _field()
    parts = ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        k.f(fx), k.f(fy), k.f(fw), k.f(fh), k.f(fr), defs.vgrad(puppy.FUR_LIGHT, puppy.FUR_SHADE))]
    colours = [puppy.FUR_SHADE, "#fbe6b8", "#d9a95a", "#f2d08e"]
    for i in range(260):
        x, y = rng.uniform(fx, fx + fw), rng.uniform(fy, fy + fh)
        length = rng.uniform(26, 48)
        ang = math.radians(100 + rng.uniform(-15, 15))
        x2, y2 = x + math.cos(ang) * length, y + math.sin(ang) * length
        bend = rng.uniform(-8, 8)
        parts.append('<path d="M %s %s Q %s %s %s %s" stroke="%s" stroke-width="%s" fill="none" '
                     'stroke-linecap="round" opacity="0.7"/>' % (
                         k.f(x), k.f(y), k.f((x + x2) / 2 + bend), k.f((y + y2) / 2), k.f(x2), k.f(y2),
                         colours[i % len(colours)], k.f(rng.uniform(3, 6))))
    return "".join(parts)


def _ear_local(defs):
    """The ear drawn round its canal at (0, 0), SVG axes (y down), flap lifted to the upper left."""
    p = []
    # the soft shadow the lifted flap and the ear throw on the fur
    p.append('<ellipse cx="-30" cy="-30" rx="250" ry="240" fill="%s"/>' % defs.radial(O, O, 0.22, 0.0))
    # the lifted flap: brown fur outside, a thin brown edge round its soft pink-tan underside
    flap = smooth_closed([(-150, -30), (-205, -110), (-250, -195), (-225, -262), (-150, -280),
                          (-70, -245), (0, -180), (75, -112), (20, -90)])
    p.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        flap, defs.vgrad(puppy.EAR, puppy.EAR_SHADE), O))
    inner_flap = smooth_closed([(-140, -60), (-192, -130), (-222, -200), (-200, -246), (-145, -258),
                                (-80, -228), (-20, -170), (40, -115)])
    p.append('<path d="%s" fill="%s"/>' % (inner_flap, defs.vgrad("#e9ad98", "#d48f7a")))
    # a few fine hairs on the underside and a crease where the flap folds back
    for x, y, dx, dy in ((-170, -210, 18, -26), (-130, -220, 14, -30), (-95, -190, 16, -26),
                         (-180, -160, 16, -22), (-60, -160, 18, -22)):
        p.append('<path d="M %d %d q %d %d %d %d" stroke="%s" stroke-width="3" fill="none" '
                 'stroke-linecap="round" opacity="0.5"/>' % (x, y, dx // 2 - 6, dy // 2, dx, dy, puppy.EAR_SHADE))
    p.append('<path d="M -196 -232 Q -150 -250 -100 -232" fill="none" stroke="#ffffff" stroke-width="7" '
             'stroke-linecap="round" opacity="0.4"/>')
    p.append('<path d="M -140 -62 Q -50 -110 38 -114" fill="none" stroke="%s" stroke-width="5" '
             'stroke-linecap="round" opacity="0.55"/>' % puppy.EAR_SHADE)
    # the outer shell of the ear: pink skin with a lighter rolled rim
    shell = smooth_closed([(-150, -40), (-145, 60), (-90, 140), (10, 160), (110, 110), (150, 20),
                           (130, -80), (60, -115), (-60, -110)])
    p.append('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        shell, defs.radial(SKIN_LIGHT, SKIN), O))
    p.append('<path d="M -120 70 Q -60 140 30 140 Q 115 110 128 20" fill="none" stroke="%s" '
             'stroke-width="10" stroke-linecap="round" opacity="0.7"/>' % SKIN_SHADE)
    p.append('<path d="M -112 60 Q -55 125 28 126" fill="none" stroke="#ffffff" stroke-width="5" '
             'stroke-linecap="round" opacity="0.45"/>')
    # inner folds of the ear: soft curved ridges round the hollow
    p.append('<path d="M -118 -60 Q -96 -20 -104 30" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round" opacity="0.6"/>' % SKIN_SHADE)
    p.append('<path d="M 96 -70 Q 122 -20 112 40" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round" opacity="0.5"/>' % SKIN_SHADE)
    # soft hollow round the canal and the canal itself
    p.append('<ellipse cx="0" cy="0" rx="62" ry="72" fill="%s" opacity="0.55"/>' % SKIN_SHADE)
    p.append('<ellipse cx="0" cy="0" rx="30" ry="40" fill="%s" stroke="%s" stroke-width="4"/>' % (
        defs.radial(CANAL_DEEP, CANAL), O))
    p.append('<path d="M -14 -26 Q 2 -34 16 -22" fill="none" stroke="#ffffff" stroke-width="4" '
             'stroke-linecap="round" opacity="0.5"/>')
    # the little fold in front of the canal
    p.append('<path d="M 44 40 Q 70 10 52 -30" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round" opacity="0.8"/>' % SKIN_SHADE)
    p.append('<ellipse cx="-190" cy="215" rx="32" ry="20" fill="%s" opacity="0.55"/>' % puppy.BLUSH)
    return "".join(p)


def _eye(cx, cy):
    """A glimpse of the face: the puppy's round dark eye with its shine (never mirrored)."""
    return "".join([
        '<circle cx="%s" cy="%s" r="38" fill="%s" stroke="%s" stroke-width="4"/>' % (k.f(cx), k.f(cy), puppy.EYE, O),
        '<circle cx="%s" cy="%s" r="12" fill="#ffffff"/>' % (k.f(cx - 12), k.f(cy - 14)),
        '<circle cx="%s" cy="%s" r="5" fill="#ffffff" opacity="0.8"/>' % (k.f(cx + 12), k.f(cy + 14)),
    ])


def ear(number):
    """Full-screen close-up of one ear, inside the frame's field."""
    defs = k.Defs()
    rng = random.Random(40 + number)
    fx, fy, fw, fh, fr = _field()
    cx, cy = L.EAR_CANAL[number]
    mirror = -1 if L.EAR_MIRRORED[number] else 1
    clip = ('<clipPath id="field"><rect x="%s" y="%s" width="%s" height="%s" rx="%s"/></clipPath>' % (
        k.f(fx), k.f(fy), k.f(fw), k.f(fh), k.f(fr)))
    body = [clip, '<g clip-path="url(#field)">', _fur(defs, rng),
            '<g transform="translate(%s %s) scale(%d 1)">' % (k.f(cx), k.f(L.svg_y(cy)), mirror),
            _ear_local(defs), '</g>',
            _eye(cx - 270 * mirror, L.svg_y(cy) + 160),
            # a soft inner shadow at the field's edge so the close-up sits inside the frame
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="10" '
            'opacity="0.18"/>' % (k.f(fx + 4), k.f(fy + 4), k.f(fw - 8), k.f(fh - 8), k.f(fr), O),
            '</g>']
    return W, H, defs, "".join(body)


# ---------------------------------------------------------------- earwax
def dirt(number):
    """A brown, semi-transparent smudge of earwax filling its cropped box."""
    w, h = L.DIRT_SIZES[number - 1]
    rng = random.Random(70 + number)
    cx, cy = w / 2, h / 2
    parts = [
        '<path d="%s" fill="%s" opacity="0.82"/>' % (blob(cx, cy, w * 0.45, h * 0.42, 10, 0.12, rng), WAX),
        '<path d="%s" fill="%s" opacity="0.55"/>' % (
            blob(cx + rng.uniform(-5, 5), cy + 2, w * 0.25, h * 0.22, 8, 0.2, rng), WAX_DARK),
        '<path d="%s" fill="%s" opacity="0.6"/>' % (
            blob(cx - w * 0.12, cy - h * 0.14, w * 0.12, h * 0.08, 7, 0.2, rng), WAX_LIGHT),
    ]
    for i in range(7):
        a = 2 * math.pi * i / 7 + rng.uniform(-0.3, 0.3)
        x = cx + math.cos(a) * w * 0.44
        y = cy + math.sin(a) * h * 0.4
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.6"/>' % (
            k.f(x), k.f(y), k.f(rng.uniform(2.5, 4.5)), WAX))
    for _ in range(5):
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.7"/>' % (
            k.f(cx + rng.uniform(-w * 0.25, w * 0.25)), k.f(cy + rng.uniform(-h * 0.18, h * 0.18)),
            k.f(rng.uniform(1.8, 3)), WAX_DARK))
    return w, h, None, "".join(parts)


# ---------------------------------------------------------------- cotton bud
def _cotton_head(cx, cy, angle, rng, dirty, defs):
    """A fluffy cotton tip centred at (cx, cy), its long axis turned by angle (degrees)."""
    shape = blob(0, 0, 30, 44, 12, 0.07, rng)
    parts = ['<g transform="translate(%s %s) rotate(%s)">' % (k.f(cx), k.f(cy), k.f(angle)),
             '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
                 shape, defs.vgrad("#ffffff", "#e6eef2"), O)]
    if dirty:
        parts.append('<path d="%s" fill="%s" opacity="0.8"/>' % (blob(2, -12, 22, 26, 9, 0.2, rng), WAX))
        parts.append('<path d="%s" fill="%s" opacity="0.5"/>' % (blob(-4, -20, 10, 11, 7, 0.25, rng), WAX_DARK))
    parts.append(k.highlight_ellipse(-11, -14, 6, 14, 0.8))
    parts.append('</g>')
    return "".join(parts)


def cotton_bud(dirty):
    """The cotton bud, held at its bottom tip; the top tip, the cleaning end, is at BUD_TIP."""
    defs = k.Defs()
    w, h = L.BUD_SIZE
    rng = random.Random(90)
    hx, hy = L.BUD_HOLD[0], h - L.BUD_HOLD[1]
    tx, ty = L.BUD_TIP[0], h - L.BUD_TIP[1]
    dx, dy = tx - hx, ty - hy
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    angle = math.degrees(math.atan2(dx, -dy))   # turn of the long axis from upright
    # tip centres sit 22 px inside the working points, so each point lies in its cotton
    top = (tx - ux * 22, ty - uy * 22)
    bottom = (hx + ux * 22, hy + uy * 22)
    body = [
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="26" stroke-linecap="round"/>' % (
            k.f(bottom[0]), k.f(bottom[1]), k.f(top[0]), k.f(top[1]), O),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % (
            k.f(bottom[0]), k.f(bottom[1]), k.f(top[0]), k.f(top[1]), "#9fd8f2"),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
        'opacity="0.7"/>' % (k.f(bottom[0] - 4 + ux * 40), k.f(bottom[1] + uy * 40),
                             k.f(top[0] - 4 - ux * 40), k.f(top[1] - uy * 40)),
        _cotton_head(bottom[0], bottom[1], angle + 180, random.Random(91), False, defs),
        _cotton_head(top[0], top[1], angle, random.Random(92), dirty, defs),
    ]
    return w, h, defs, "".join(body)
