"""Pictures of the two ear cleaning screens: the ear frame, the two ear close-ups
(full-screen layers on one canvas), the earwax spots and the cotton bud.

Each function returns (width, height, defs, body).
"""

import math
import random

import artkit as k
import puppy
import earmed_layout as L
import treatment_scene as room_scene   # the check-up room: the ear screens happen there too

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
SKIN = "#ffc4c4"
SKIN_SHADE = "#f29ea6"
SKIN_LIGHT = "#ffe0dc"
CANAL = "#b8505f"
CANAL_DEEP = "#6e2533"
WAX = "#a8742c"          # earwax: yellow-brown, never the cookie brown of the food
WAX_DARK = "#6e4a1c"
WAX_LIGHT = "#d9a648"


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
def _bar_hole():
    """Black where the progress bar's overlay (st_bar_bg.png, below this layer) stands, with
    its outline and star, so that the bar shows through the room; white elsewhere."""
    left, right, top, bottom = 913, 953, L.svg_y(526), L.svg_y(86)
    b = 14
    ox0, oy0, ox1, oy1 = left - b, top - b, right + b, bottom + b
    return "".join([
        '<rect width="%d" height="%d" fill="#fff"/>' % (W, H),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="20" fill="#000" stroke="#000" stroke-width="5"/>' % (
            ox0, oy0, ox1 - ox0, oy1 - oy0),
        '<path d="%s" fill="#000" stroke="#000" stroke-width="5" stroke-linejoin="round"/>' % (
            k.star_path((left + right) / 2, oy0 - 22, 30, 14)),
    ])


def _bud_shelf(defs):
    """A little white shelf on the left wall under the cotton bud's rest place (98, 455), with
    a round tin of more cotton buds on it: the bud rests there instead of floating."""
    top = L.svg_y(L.BUD_SHELF_Y)
    x0, x1 = 18, 214
    parts = [
        k.shadow((x0 + x1) / 2, top + 30, (x1 - x0) * 0.42, 6, 0.14),
        '<path d="M %d %d L %d %d L %d %d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            x0 + 26, top + 14, x0 + 26, top + 56, x0 + 62, top + 14, "#e4f1ee", O),
        '<path d="M %d %d L %d %d L %d %d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            x1 - 26, top + 14, x1 - 26, top + 56, x1 - 62, top + 14, "#e4f1ee", O),
        '<rect x="%d" y="%d" width="%d" height="16" rx="7" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x0, top, x1 - x0, defs.vgrad("#ffffff", "#dcefe8"), O),
    ]
    # the tin with a few more buds standing in it, at the shelf's right end
    tx, tw, th = 150, 50, 44
    for i, (dx, lean) in enumerate(((-12, -12), (0, 4), (12, 14))):
        bx = tx + tw / 2 + dx
        parts.append('<g transform="rotate(%d %s %s)">' % (lean, k.f(bx), top))
        parts.append('<rect x="%s" y="%d" width="7" height="62" rx="3.5" fill="#9fd8f2" stroke="%s" '
                     'stroke-width="3"/>' % (k.f(bx - 3.5), top - 66, O))
        parts.append('<ellipse cx="%s" cy="%d" rx="9" ry="13" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            k.f(bx), top - 70, O))
        parts.append('</g>')
    parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (
        tx, top - th, tw, th, defs.vgrad(k.lighter(k.PINK, 0.2), k.PINK), O))
    parts.append('<rect x="%d" y="%d" width="%d" height="10" rx="5" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
        tx - 3, top - th - 4, tw + 6, O))
    parts.append('<path d="M %d %d h 6 v 6 h 6 v 6 h -6 v 6 h -6 v -6 h -6 v -6 h 6 Z" fill="#ffffff"/>' % (
        tx + tw / 2 - 3, top - th + 12))
    return "".join(parts)


def popup():
    """The doctor's room round the close-up (it covers the spa's bathroom behind it): the
    check-up room's wall, a shelf for the cotton bud on the left, the medicine cupboard on
    the right and the frame itself in the middle with its red-cross badge on the top edge,
    above the close-up. The progress bar below this layer shows through a hole."""
    defs = k.Defs()
    left, bottom, right, top = L.POPUP_BOX
    x, y, w, h = left, L.svg_y(top), right - left, top - bottom
    defs.add('<mask id="barhole" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">%s</mask>' % (
        W, H, _bar_hole()), "barhole")
    room = "".join([room_scene._walls(defs), room_scene._cabinet(defs), room_scene._plant()])
    body = ['<g mask="url(#barhole)">', room, '</g>', _bud_shelf(defs),
            k.panel(defs, x, y, w, h, k.SKY, inner_colour=k.CREAM, border=L.POPUP_BORDER, radius=40)]
    # the cross badge sits on the top border, clear of the close-up's field below it
    cx, cy = (left + right) / 2, y - 4
    body.append('<circle cx="%s" cy="%s" r="21" fill="%s" stroke="%s" stroke-width="4"/>' % (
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
    # the flap, lifted up and back (towards the back of the head, away from the face)
    p.append('<g transform="scale(-1 1)">')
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
    p.append('</g>')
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
    return "".join(p)


def _face_local():
    """The side of the puppy's face in front of the ear (to the left of the canal at (0, 0)):
    muzzle and nose at the field's edge, a smile, a rosy cheek and the eye at the puppy's
    usual size, so that the close-up reads as "my puppy, ear lifted" at a glance."""
    return '<g transform="translate(%d 0)">' % FACE_SHIFT + "".join([
        # the muzzle, its cream lighter than the fur, with the nose at its tip
        '<path d="M -150 30 C -190 -30 -300 -40 -350 0 C -380 30 -370 110 -320 130 '
        'C -270 150 -180 130 -150 30 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            puppy.CREAM, O),
        '<ellipse cx="-330" cy="14" rx="34" ry="26" fill="%s" stroke="%s" stroke-width="4"/>' % (puppy.NOSE, O),
        '<ellipse cx="-340" cy="4" rx="10" ry="6" fill="#ffffff" opacity="0.8"/>',
        # a happy mouth under the muzzle with the tip of the tongue
        '<path d="M -312 92 Q -270 118 -222 98" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % O,
        '<path d="M -282 104 Q -280 132 -262 130 Q -246 128 -250 102 Z" fill="%s" stroke="%s" stroke-width="3.5"/>'
        % (puppy.TONGUE, O),
        '<ellipse cx="-170" cy="96" rx="30" ry="18" fill="%s" opacity="0.55"/>' % puppy.BLUSH,
        '<path d="M -232 -140 Q -204 -156 -176 -142" fill="none" stroke="%s" stroke-width="5" '
        'stroke-linecap="round" opacity="0.7"/>' % puppy.EAR_SHADE,
    ]) + "</g>"


# the face's place beside the canal (pose units of the close-up, canal at the origin)
FACE_SHIFT = 35
FACE_EYE = (-200 + FACE_SHIFT, -96)


def _face_eye(x, y):
    """The eye at the puppy's usual size, drawn unmirrored so its shine sits upper left on both ears."""
    return "".join([
        '<circle cx="%s" cy="%s" r="26" fill="%s"/>' % (k.f(x), k.f(y), puppy.EYE),
        '<circle cx="%s" cy="%s" r="9" fill="#ffffff"/>' % (k.f(x - 10), k.f(y - 10)),
        '<circle cx="%s" cy="%s" r="3.5" fill="#ffffff" opacity="0.8"/>' % (k.f(x + 9), k.f(y + 9)),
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
            _face_local(), _ear_local(defs), '</g>',
            _face_eye(cx + mirror * FACE_EYE[0], L.svg_y(cy) + FACE_EYE[1]),
            # a soft inner shadow at the field's edge so the close-up sits inside the frame
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="10" '
            'opacity="0.18"/>' % (k.f(fx + 4), k.f(fy + 4), k.f(fw - 8), k.f(fh - 8), k.f(fr), O),
            '</g>']
    return W, H, defs, "".join(body)


# ---------------------------------------------------------------- earwax
def dirt(number):
    """A smear of earwax filling its cropped box: a soft-edged, semi-transparent yellow-brown
    smudge, darker and thicker in its middle, with a few sticky crumbs and one waxy shine,
    so that it reads as dirt in an ear (not as a biscuit on it)."""
    w, h = L.DIRT_SIZES[number - 1]
    rng = random.Random(70 + number)
    cx, cy = w / 2, h / 2
    defs = k.Defs()
    soft = "waxsoft"
    defs.add('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
             '<feGaussianBlur stdDeviation="2.2"/></filter>' % soft, soft)
    parts = [
        '<g filter="url(#%s)">' % soft,
        '<path d="%s" fill="%s" opacity="0.55"/>' % (blob(cx, cy, w * 0.43, h * 0.38, 11, 0.16, rng), WAX_LIGHT),
        '<path d="%s" fill="%s" opacity="0.7"/>' % (
            blob(cx + rng.uniform(-4, 4), cy + 1, w * 0.3, h * 0.26, 9, 0.22, rng), WAX),
        '</g>',
        '<path d="%s" fill="%s" opacity="0.6"/>' % (
            blob(cx + rng.uniform(-6, 6), cy + rng.uniform(-2, 3), w * 0.14, h * 0.13, 7, 0.3, rng), WAX_DARK),
    ]
    for _ in range(5):
        a = rng.uniform(0, 2 * math.pi)
        parts.append('<path d="%s" fill="%s" opacity="0.75"/>' % (
            blob(cx + math.cos(a) * w * 0.3, cy + math.sin(a) * h * 0.26, rng.uniform(2.5, 4.5),
                 rng.uniform(2, 3.5), 6, 0.25, rng), WAX_DARK))
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff3c4" opacity="0.55" '
                 'transform="rotate(-12 %s %s)"/>' % (k.f(cx - w * 0.1), k.f(cy - h * 0.12), k.f(w * 0.1),
                                                       k.f(h * 0.05), k.f(cx - w * 0.1), k.f(cy - h * 0.12)))
    return w, h, defs, "".join(parts)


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
