"""The doctor screen's tools and small pictures, each cropped to its object.

Where a tool works on the puppy at its rest place (stethoscope, thermometer,
syringe, spoon) its working end is drawn where the puppy is, worked out from
the tool's rest point in treatment_layout. Each picture function returns
(width, height, defs, body).
"""

import math

import artkit as k
import puppy
import treatment_layout as L

O = k.OUTLINE
SW = k.OUTLINE_W
METAL = "#dfe7ec"
METAL_DARK = "#a9b8c2"
MEDICINE = "#ff7fa8"       # the pink syrup in the spoon and the syringe


def _line(x1, y1, x2, y2, colour, width, extra=""):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        k.f(x1), k.f(y1), k.f(x2), k.f(y2), colour, k.f(width), extra)


def _tube_path(d, colour, width):
    """A thick tube: the outline drawn first, 2 * SW wider, then the colour."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, O, k.f(width + 2 * SW), d, colour, k.f(width)))


def _rect(x, y, w, h, fill, rx=0, stroke=O, sw=SW, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        k.f(x), k.f(y), k.f(w), k.f(h), k.f(rx), fill, stroke, k.f(sw), extra)


def _in(size, point, rest):
    """A design point in the picture's own SVG coordinates."""
    return L.local(point, rest, size)


# ---------------------------------------------------------------- heart

def heart_path(cx, cy, w, h):
    top = cy - h * 0.28
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s "
            "C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
                k.f(cx), k.f(top),
                k.f(cx - w * 0.08), k.f(cy - h * 0.5), k.f(cx - w * 0.5), k.f(cy - h * 0.56), k.f(cx - w * 0.5), k.f(cy - h * 0.16),
                k.f(cx - w * 0.5), k.f(cy + h * 0.12), k.f(cx - w * 0.2), k.f(cy + h * 0.3), k.f(cx), k.f(cy + h * 0.5),
                k.f(cx + w * 0.2), k.f(cy + h * 0.3), k.f(cx + w * 0.5), k.f(cy + h * 0.12), k.f(cx + w * 0.5), k.f(cy - h * 0.16),
                k.f(cx + w * 0.5), k.f(cy - h * 0.56), k.f(cx + w * 0.08), k.f(cy - h * 0.5), k.f(cx), k.f(top)))


def heart():
    """The beating heart the stethoscope hears (also the first ear's touch box)."""
    w, h = L.HEART_SIZE
    defs = k.Defs()
    cx, cy = w / 2.0, h / 2.0 + 2
    body = "".join([
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            heart_path(cx, cy, w - 12, h - 12), defs.vgrad("#ff8f8f", "#ef4f5f"), O, SW),
        k.highlight_ellipse(cx - w * 0.24, cy - h * 0.22, w * 0.12, h * 0.07, 0.7, -35),
        # a little heartbeat line across it
        '<path d="M %s %s h 22 l 10 -18 l 12 34 l 10 -26 l 8 10 h 22" fill="none" stroke="#ffffff" '
        'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' % (k.f(cx - 52), k.f(cy + 2)),
    ])
    return w, h, defs, body


# ---------------------------------------------------------------- red eyes and drop

def red_eye(index):
    """A sore, watery eye covering the puppy's eye `index` (0 the child's left).
    The picture stands at the eye point; the puppy's eye centre is drawn where it is."""
    w, h = L.RED_EYE_SIZE
    point = L.EYE_POINTS[index]
    ex, ey = _in((w, h), (point[0], L.PUPPY_EYE_Y), point)
    r = 22.0 * L.PUPPY_SCALE
    defs = k.Defs()
    lid_y = ey - r * 0.25
    inner = 1 if index == 0 else -1       # towards the middle of the face
    body = "".join([
        # redness around the eye, fading into the fur
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.f(ex), k.f(ey), k.f(r * 1.6),
                                                         defs.radial("#ff6b6b", puppy.FUR, 0.9, 0)),
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.f(ex), k.f(ey), k.f(r * 1.18), "#ff9b9b"),
        # the eye, a little smaller and half shut under a heavy lid
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.f(ex), k.f(ey + 2), k.f(r * 0.92), puppy.EYE),
        '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (k.f(ex - r * 0.3), k.f(ey + r * 0.12), k.f(r * 0.22)),
        '<path d="M %s %s A %s %s 0 0 1 %s %s Z" fill="%s"/>' % (
            k.f(ex - r * 1.2), k.f(lid_y), k.f(r * 1.2), k.f(r * 1.2), k.f(ex + r * 1.2), k.f(lid_y), "#ffb3b3"),
        '<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            k.f(ex - r * 1.05), k.f(lid_y - 1), k.f(ex), k.f(lid_y + 6), k.f(ex + r * 1.05), k.f(lid_y - 1), O, SW),
        # a swollen red rim under the eye
        '<path d="M %s %s Q %s %s %s %s" fill="none" stroke="#e8505b" stroke-width="6" stroke-linecap="round"/>' % (
            k.f(ex - r * 0.9), k.f(ey + r * 0.75), k.f(ex), k.f(ey + r * 1.35), k.f(ex + r * 0.9), k.f(ey + r * 0.75)),
        # little red veins
        '<path d="M %s %s l -8 -6 M %s %s l 9 -5 M %s %s l -7 5 M %s %s l 8 6" fill="none" stroke="#e8505b" '
        'stroke-width="3" stroke-linecap="round"/>' % (
            k.f(ex - r * 1.1), k.f(ey - r * 0.5), k.f(ex + r * 1.1), k.f(ey - r * 0.5),
            k.f(ex - r * 1.2), k.f(ey + r * 0.4), k.f(ex + r * 1.2), k.f(ey + r * 0.4)),
        # a tear at the outer corner
        '<path d="M %s %s q -8 13 0 18 q 8 -5 0 -18 Z" fill="#bfe8ff" stroke="%s" stroke-width="2.5"/>' % (
            k.f(ex + (r * 1.0 if index else -r * 1.0)), k.f(ey + r * 0.5), k.darker(k.SKY, 0.35)),
        # a worried brow, its inner end raised: the poorly look goes when the eye is treated
        '<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            k.f(ex - inner * r * 0.95), k.f(ey - r * 1.2), k.f(ex), k.f(ey - r * 1.38),
            k.f(ex + inner * r * 0.75), k.f(ey - r * 1.58), O, SW + 1),
    ])
    return w, h, defs, body


def drop_drawing(cx, cy, s=1.0):
    """A water drop whose round bottom is centred at (cx, cy)."""
    d = "M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        k.f(cx), k.f(cy - 36 * s),
        k.f(cx + 6 * s), k.f(cy - 22 * s), k.f(cx + 15 * s), k.f(cy - 12 * s), k.f(cx + 15 * s), k.f(cy),
        k.f(cx + 15 * s), k.f(cy + 18 * s), k.f(cx - 15 * s), k.f(cy + 18 * s), k.f(cx - 15 * s), k.f(cy))
    d = d[:-2] + " C %s %s %s %s %s %s Z" % (
        k.f(cx - 15 * s), k.f(cy - 12 * s), k.f(cx - 6 * s), k.f(cy - 22 * s), k.f(cx), k.f(cy - 36 * s))
    return "".join([
        '<path d="%s" fill="#8fd3f4" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (d, O),
        k.highlight_ellipse(cx - 6 * s, cy - 2 * s, 4 * s, 7 * s, 0.8, 20),
    ])


def drop():
    w, h = L.DROP_SIZE
    return w, h, k.Defs(), drop_drawing(w / 2.0, h - 18, 1.0)


# ---------------------------------------------------------------- eye-drop bottle

def tube():
    """A squeezy eye-drop bottle standing upright, its nozzle at the top edge:
    turned over above an eye, the nozzle points down at it."""
    w, h = L.DROPPER_SIZE
    defs = k.Defs()
    cx = w / 2.0
    body = "".join([
        # nozzle
        '<path d="M %s 3 C %s 3 %s 10 %s 22 L %s 34 H %s L %s 22 C %s 10 %s 3 %s 3 Z" fill="#ffffff" '
        'stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            k.f(cx - 3), k.f(cx - 6), k.f(cx - 8), k.f(cx - 9), k.f(cx - 14), k.f(cx + 14), k.f(cx + 9),
            k.f(cx + 8), k.f(cx + 6), k.f(cx + 3), O, SW),
        _rect(cx - 20, 32, 40, 12, k.YELLOW, 5),
        # the soft bottle
        _rect(6, 42, w - 12, h - 46, defs.vgrad(k.lighter(k.SKY, 0.3), k.darker(k.SKY, 0.05)), 18),
        '<rect x="12" y="50" width="7" height="%s" rx="3.5" fill="#ffffff" opacity="0.6"/>' % k.f(h - 64),
        # label: a drop over an eye
        _rect(16, 58, w - 32, 32, "#ffffff", 8, O, 3),
        drop_drawing(cx, 76, 0.45),
    ])
    return w, h, defs, body


# ---------------------------------------------------------------- stethoscope

def stethoscope():
    """Chest piece on the puppy's chest (left bottom of the picture), the tube
    curling up to the ear pieces on the right."""
    size = L.STETHOSCOPE_SIZE
    w, h = size
    defs = k.Defs()
    cpx, cpy = _in(size, (548, 215), L.STETHOSCOPE_REST)
    jx, jy = 175, 118            # where the tube splits in two
    tube = "M %s %s C %s %s %s %s %s %s" % (
        k.f(cpx + 18), k.f(cpy - 16), k.f(cpx + 60), k.f(cpy - 40), k.f(jx - 60), k.f(jy + 70), k.f(jx), k.f(jy))
    arms = "M %s %s C %s %s %s %s %s %s M %s %s C %s %s %s %s %s %s" % (
        k.f(jx), k.f(jy), k.f(jx - 40), k.f(jy - 20), k.f(jx - 40), k.f(50), k.f(jx - 14), k.f(22),
        k.f(jx), k.f(jy), k.f(jx + 40), k.f(jy - 20), k.f(jx + 50), k.f(50), k.f(jx + 36), k.f(24))
    body = "".join([
        _tube_path(arms, METAL, 10),
        _tube_path(tube, k.CORAL, 16),
        '<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.5" '
        'transform="translate(-3 -4)"/>' % tube,
        # ear tips
        '<circle cx="%s" cy="%s" r="12" fill="%s" stroke="%s" stroke-width="%s"/>' % (k.f(jx - 14), 20, k.PURPLE, O, SW),
        '<circle cx="%s" cy="%s" r="12" fill="%s" stroke="%s" stroke-width="%s"/>' % (k.f(jx + 36), 22, k.PURPLE, O, SW),
        # the split
        '<circle cx="%s" cy="%s" r="9" fill="%s" stroke="%s" stroke-width="%s"/>' % (k.f(jx), k.f(jy), METAL, O, SW),
        # the chest piece
        '<circle cx="%s" cy="%s" r="34" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            k.f(cpx), k.f(cpy + 4), METAL_DARK, O, SW),
        '<circle cx="%s" cy="%s" r="34" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            k.f(cpx), k.f(cpy), defs.vgrad("#ffffff", METAL), O, SW),
        '<circle cx="%s" cy="%s" r="20" fill="%s" stroke="%s" stroke-width="3"/>' % (
            k.f(cpx), k.f(cpy), k.lighter(k.SKY, 0.2), METAL_DARK),
        k.highlight_ellipse(cpx - 12, cpy - 16, 10, 5, 0.8, -30),
    ])
    return w, h, defs, body


# ---------------------------------------------------------------- thermometer

def thermometer():
    """A thermometer tucked under the puppy's right arm: the silver tip at the
    lower left, the red line and a round end at the upper right."""
    size = L.THERMOMETER_SIZE
    w, h = size
    defs = k.Defs()
    tx, ty = _in(size, (528, 160), L.THERMOMETER_REST)      # the tip, under the arm
    ex, ey = w - 22, 22                                     # the round end
    ang = math.degrees(math.atan2(ey - ty, ex - tx))
    length = math.hypot(ex - tx, ey - ty)
    inner = "".join([
        _rect(-4, -14, length + 8, 28, defs.vgrad("#ffffff", "#e3f2f8"), 14),
        # scale marks and the red column
        '<path d="%s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
            " ".join("M %s -13 V -6" % k.f(x) for x in range(30, int(length) - 24, 11)), k.darker(k.SKY, 0.35)),
        _rect(8, -4, length * 0.62, 8, k.RED, 4, "none", 0),
        '<circle cx="6" cy="0" r="13" fill="%s" stroke="%s" stroke-width="%s"/>' % (METAL, O, SW),
        '<circle cx="6" cy="0" r="7" fill="%s"/>' % k.RED,
        '<rect x="24" y="-11" width="%s" height="5" rx="2.5" fill="#ffffff" opacity="0.8"/>' % k.f(length * 0.6),
        '<circle cx="%s" cy="0" r="16" fill="%s" stroke="%s" stroke-width="%s"/>' % (k.f(length), k.PURPLE, O, SW),
        k.highlight_ellipse(length - 5, -7, 6, 3, 0.7, 0),
    ])
    body = '<g transform="translate(%s %s) rotate(%s)">%s</g>' % (k.f(tx), k.f(ty), k.f(ang), inner)
    return w, h, defs, body


# ---------------------------------------------------------------- syringe

INJECTION_TIP = (602, 162)      # needle tip in the puppy's side once pushed in (design units)
INJECTION_ANGLE = 22.0          # the syringe rises this much towards the puppy
PLUNGER = {1: 208, 2: 190, 3: 160, 4: 124, 5: 100}   # plunger head along the syringe, per picture


def injection(n):
    """Picture n of the syringe: 1 waiting a little back from the puppy's
    side; 2 needle in; 3 to 5 the plunger pushing the medicine in."""
    size = L.INJECTION_SIZE
    w, h = size
    defs = k.Defs()
    tx, ty = _in(size, INJECTION_TIP, L.INJECTION_REST)
    back = 36 if n == 1 else 0
    a = math.radians(INJECTION_ANGLE)
    ox, oy = tx + back * math.cos(a), ty + back * math.sin(a)
    p = PLUNGER[n]
    bar0, bar1, bh = 78, 238, 52          # barrel from/to along the syringe, its height
    rod = 112
    inner = "".join([
        # needle and hub
        '<path d="M 0 0 L 66 -3.5 L 66 3.5 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
        % (METAL, O),
        _rect(62, -9, 18, 18, k.SKY, 4),
        # plunger rod and thumb rest, behind the barrel
        _rect(p, -7, rod, 14, "#ffffff", 4),
        _rect(p + rod, -26, 14, 52, k.SKY, 7),
        # barrel: glassy, with the pink medicine left in front of the plunger
        _rect(bar0, -bh / 2, bar1 - bar0, bh, "#f4fbff", 14),
        _rect(bar0 + 6, -bh / 2 + 6, max(p - bar0 - 6, 0), bh - 12, MEDICINE, 8, "none", 0,
              ' opacity="0.85"') if p - bar0 > 12 else "",
        _rect(p, -bh / 2 + 3, 12, bh - 6, k.darker(k.PURPLE, 0.1), 4, O, 3),
        '<path d="%s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
            " ".join("M %d %s V %s" % (x, k.f(-bh / 2), k.f(-bh / 2 + 12)) for x in range(100, bar1 - 10, 22)),
            k.darker(k.SKY, 0.35)),
        '<rect x="%d" y="%s" width="%d" height="7" rx="3.5" fill="#ffffff" opacity="0.85"/>' % (
            bar0 + 12, k.f(-bh / 2 + 7), bar1 - bar0 - 30),
        _rect(bar0, -bh / 2, bar1 - bar0, bh, "none", 14),
        # finger grips
        _rect(bar1 - 4, -bh / 2 - 14, 12, bh + 28, k.SKY, 6),
    ])
    body = '<g transform="translate(%s %s) rotate(%s)">%s</g>' % (k.f(ox), k.f(oy), k.f(INJECTION_ANGLE), inner)
    if n >= 2:
        # a little pinch mark where the needle goes in
        body = ('<path d="M %s %s l -8 -8 M %s %s l -10 2 M %s %s l -6 10" stroke="%s" stroke-width="3.5" '
                'stroke-linecap="round"/>' % (k.f(tx - 6), k.f(ty - 12), k.f(tx - 10), k.f(ty), k.f(tx - 4), k.f(ty + 12),
                                              k.YELLOW)) + body
    return w, h, defs, body


# ---------------------------------------------------------------- spoon

def spoon(filled):
    """A spoon held at the puppy's mouth: the bowl at the left end, by the
    mouth; filled, it holds the pink medicine."""
    w, h = L.SPOON_SIZE
    defs = k.Defs()
    bx, by = 50.0, h / 2.0
    handle = "M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        k.f(bx + 36), k.f(by - 6), k.f(bx + 80), k.f(by - 8), k.f(w - 40), k.f(by - 18), k.f(w - 16), k.f(by - 14),
        k.f(w - 2), k.f(by - 10), k.f(w - 2), k.f(by + 10), k.f(w - 16), k.f(by + 12),
        k.f(w - 40), k.f(by + 14), k.f(bx + 80), k.f(by + 8), k.f(bx + 36), k.f(by + 6))
    parts = [
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            handle, defs.vgrad("#ffffff", METAL), O, SW),
        '<ellipse cx="%s" cy="%s" rx="14" ry="9" fill="%s"/>' % (k.f(w - 22), k.f(by), k.PINK),
        '<ellipse cx="%s" cy="%s" rx="46" ry="30" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            k.f(bx), k.f(by), defs.vgrad("#ffffff", METAL), O, SW),
        '<ellipse cx="%s" cy="%s" rx="35" ry="20" fill="%s"/>' % (k.f(bx + 2), k.f(by + 2), METAL_DARK),
    ]
    if filled:
        parts.append('<ellipse cx="%s" cy="%s" rx="34" ry="19" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            k.f(bx + 2), k.f(by + 2), MEDICINE, k.darker(MEDICINE, 0.25)))
        parts.append(k.highlight_ellipse(bx - 10, by - 4, 12, 5, 0.75, -10))
    else:
        parts.append(k.highlight_ellipse(bx - 12, by - 10, 14, 5, 0.8, -10))
    return w, h, defs, "".join(parts)


# ---------------------------------------------------------------- band-aids

PLASTERS = {
    # colour, pattern
    1: ("#f6c99a", "dots"),
    2: (k.PINK, "hearts"),
    3: (k.SKY, "stars"),
    4: (k.GRASS, "paws"),
    5: (k.YELLOW, "suns"),
    6: (k.PURPLE, "bones"),
}


def _pattern(kind, x, y, s):
    if kind == "dots":
        return '<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.7"/>' % (k.f(x), k.f(y), k.f(3.5 * s))
    if kind == "hearts":
        return '<path d="%s" fill="#ffffff"/>' % heart_path(x, y, 16 * s, 15 * s)
    if kind == "stars":
        return '<path d="%s" fill="#ffffff"/>' % k.star_path(x, y, 9 * s, 4 * s)
    if kind == "paws":
        return k.paw_print(x, y, 0.3 * s, "#ffffff")
    if kind == "suns":
        return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#ffffff" stroke-width="%s"/>' % (
            k.f(x), k.f(y), k.f(5.5 * s), k.CORAL, k.f(3 * s)))
    if kind == "bones":
        return k.bone(x, y, 20 * s, 0.35 * s, "#ffffff")
    raise ValueError(kind)


def plaster_drawing(defs, index, cx, cy, w, h):
    """Band-aid `index` (1 to 6) centred at (cx, cy), w x h."""
    colour, kind = PLASTERS[index]
    x0, y0 = cx - w / 2.0, cy - h / 2.0
    s = h / 58.0
    parts = [
        _rect(x0, y0, w, h, defs.vgrad(k.lighter(colour, 0.2), colour), h / 2.0),
    ]
    pad_w = w * 0.34
    for (px, py) in ((x0 + w * 0.15, cy - h * 0.18), (x0 + w * 0.22, cy + h * 0.2), (x0 + w * 0.78, cy - h * 0.2),
                     (x0 + w * 0.85, cy + h * 0.18)):
        parts.append(_pattern(kind, px, py, s))
    parts.append(_rect(cx - pad_w / 2, cy - h * 0.34, pad_w, h * 0.68, "#fff8ec", 8 * s, k.darker(colour, 0.3), 2.5))
    for i in range(3):
        for j in range(2):
            parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.6"/>' % (
                k.f(cx - pad_w * 0.25 + i * pad_w * 0.25), k.f(cy - h * 0.1 + j * h * 0.2), k.f(2 * s),
                k.darker(colour, 0.3)))
    parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffffff" opacity="0.45"/>' % (
        k.f(x0 + h * 0.4), k.f(y0 + h * 0.1), k.f(w - h * 0.8), k.f(h * 0.12), k.f(h * 0.06)))
    return "".join(parts)


def sunnyplast(index):
    w, h = L.BANDAID_SIZE
    defs = k.Defs()
    # Drawn lying down, then stood up in the column: long side vertical.
    cx, cy = w / 2.0 - 1, h / 2.0
    lying = plaster_drawing(defs, index, cx, cy, h - 8, w - 14)
    body = (k.shadow(w / 2.0 + 2, h - 4, w * 0.36, 2.5, 0.15)
            + '<g transform="rotate(90 %s %s)">%s</g>' % (k.f(cx), k.f(cy), lying))
    return w, h, defs, body


# ---------------------------------------------------------------- story card props

def doctor_bag(defs, cx, cy, s):
    """A doctor's bag with a white cross, centred at (cx, cy) (SVG)."""
    bw, bh = 220 * s, 150 * s
    x0, y0 = cx - bw / 2, cy - bh / 2
    return "".join([
        k.shadow(cx, y0 + bh + 8, bw * 0.5, 10, 0.15),
        '<path d="M %s %s q 0 -40 %s -40 h %s q %s 0 %s 40" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round"/>' % (k.f(cx - 40 * s), k.f(y0), k.f(20 * s), k.f(40 * s), k.f(20 * s), k.f(20 * s),
                                       O, k.f(16 * s)),
        '<path d="M %s %s q 0 -40 %s -40 h %s q %s 0 %s 40" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round"/>' % (k.f(cx - 40 * s), k.f(y0), k.f(20 * s), k.f(40 * s), k.f(20 * s), k.f(20 * s),
                                       k.darker(k.RED, 0.2), k.f(9 * s)),
        _rect(x0, y0, bw, bh, defs.vgrad(k.lighter(k.RED, 0.2), k.RED), 26 * s),
        _rect(x0, y0 + bh * 0.2, bw, 12 * s, k.darker(k.RED, 0.15), 4, O, 3),
        '<path d="M %s %s h %s v %s h %s v %s h %s v %s h %s v %s h %s v %s h %s Z" fill="#ffffff" stroke="%s" '
        'stroke-width="%s" stroke-linejoin="round"/>' % (
            k.f(cx - 12 * s), k.f(cy - 26 * s), k.f(24 * s), k.f(20 * s), k.f(20 * s), k.f(24 * s), k.f(-20 * s),
            k.f(20 * s), k.f(-24 * s), k.f(-20 * s), k.f(-20 * s), k.f(-24 * s), k.f(20 * s), O, SW),
        k.highlight_ellipse(x0 + bw * 0.25, y0 + bh * 0.42, bw * 0.12, 6 * s, 0.5, -10),
    ])
