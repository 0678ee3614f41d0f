"""The thirty wardrobe pieces: six sweaters, crowns and hats, shoes, glasses and dresses.

Each piece is drawn once, in the sitting puppy's own units (puppy.py's "sit" pose at
scale 1: origin at the body's centre, y down, head centre (0, -160) radius 105, eyes
at (+-42, -172), front paws (+-45, 156), hind paws (+-120, 152)). The worn layer
places that drawing on the puppy of the dress-up canvas; the item icon and the
thought thumbnail fit the same drawing into a tile, so a child sees on the icon
exactly what the puppy will wear.

`piece(category, item, sw)` returns the markup; `sw` is the outline width in
these units (4 px divided by the scale the drawing will be shown at).
"""

import math

import artkit as k
import puppy

O = k.OUTLINE

TUBE, CROWN, SHOES, GLASSES, DRESS = 1, 2, 3, 4, 5
CATEGORIES = (TUBE, CROWN, SHOES, GLASSES, DRESS)
WORN_PREFIX = {TUBE: "sd_tube_", CROWN: "sd_crown_", SHOES: "sd_shoes_",
               GLASSES: "sd_glasses_", DRESS: "sd_dress_"}

# Where on the puppy each piece sits (for the icon crop), in the puppy's units.
BOXES = {
    TUBE: (-142, -110, 142, 96),
    SHOES: (-92, 124, 92, 184),
    GLASSES: (-90, -212, 90, -134),
    DRESS: (-180, -110, 180, 140),
}
CROWN_BOXES = {
    1: (-84, -352, 84, -230),
    2: (-86, -332, 86, -226),
    3: (-60, -402, 60, -232),
    4: (-96, -300, 96, -212),
    5: (-86, -372, 86, -236),
    6: (-92, -316, 92, -220),
}


def box(category, item):
    return CROWN_BOXES[item] if category == CROWN else BOXES[category]


# ---------------------------------------------------------------- small helpers

def _path(d, fill, sw, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, O, k.f(sw), extra))


def _plain(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def _circle(cx, cy, r, fill, sw=None, extra=""):
    stroke = ' stroke="%s" stroke-width="%s"' % (O, k.f(sw)) if sw else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (k.f(cx), k.f(cy), k.f(r), fill, stroke, extra)


def _ellipse(cx, cy, rx, ry, fill, sw=None, extra=""):
    stroke = ' stroke="%s" stroke-width="%s"' % (O, k.f(sw)) if sw else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        k.f(cx), k.f(cy), k.f(rx), k.f(ry), fill, stroke, extra)


def _heart(cx, cy, s):
    """A heart about 2 s wide centred on (cx, cy)."""
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        k.f(cx), k.f(cy + s * 0.9),
        k.f(cx - s * 1.3), k.f(cy + s * 0.1), k.f(cx - s * 0.9), k.f(cy - s * 1.1), k.f(cx), k.f(cy - s * 0.45),
        k.f(cx + s * 0.9), k.f(cy - s * 1.1), k.f(cx + s * 1.3), k.f(cy + s * 0.1), k.f(cx), k.f(cy + s * 0.9)))


def _star(cx, cy, outer, inner=None):
    return k.star_path(cx, cy, outer, inner if inner else outer * 0.48)


def _flower(cx, cy, r, petal, centre=k.YELLOW, sw=3):
    petals = "".join(_circle(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, r * 0.48, petal, sw)
                     for a in [math.radians(-90 + 72 * i) for i in range(5)])
    return petals + _circle(cx, cy, r * 0.38, centre, sw)


_clip_serial = [0]


def _clipped(d, inner):
    """`inner` drawn only inside the shape `d` (for prints on cloth)."""
    _clip_serial[0] += 1
    cid = "cloth%d" % _clip_serial[0]
    return '<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>' % (cid, d, cid, inner)


def _print(kind, colour, area):
    """A cloth print over `area` (x0, y0, x1, y1): stripes, dots, stars, hearts or paw prints."""
    x0, y0, x1, y1 = area
    out = []
    if kind == "stripes":
        for y in range(int(y0) + 18, int(y1), 34):
            out.append('<rect x="%s" y="%d" width="%s" height="14" fill="%s"/>' % (k.f(x0), y, k.f(x1 - x0), colour))
    elif kind == "dots":
        row = 0
        for y in range(int(y0) + 16, int(y1), 30):
            shift = 15 if row % 2 else 0
            for x in range(int(x0) + 10 + shift, int(x1), 30):
                out.append(_circle(x, y, 6.5, colour))
            row += 1
    elif kind in ("stars", "hearts", "paws"):
        row = 0
        for y in range(int(y0) + 24, int(y1), 46):
            shift = 24 if row % 2 else 0
            for x in range(int(x0) + 14 + shift, int(x1), 48):
                if kind == "stars":
                    out.append(_plain(_star(x, y, 11), colour))
                elif kind == "hearts":
                    out.append(_plain(_heart(x, y, 9), colour))
                else:
                    out.append(k.paw_print(x, y, 0.62, colour, 1.0, rotate=-12))
            row += 1
    return "".join(out)


# ---------------------------------------------------------------- sweaters ("tube")

# The neckline follows the chin (the head's circle) so the piece never covers the
# face, and the shoulders drop below the hanging ears.
_NECK = "M -84 -104 Q 0 6 84 -104"
_SWEATER = ("M -84 -104 C -92 -92 -98 -84 -104 -78 C -114 -66 -126 -58 -130 -48 "
            "C -140 -20 -142 30 -134 62 C -136 78 -126 86 -110 86 C -60 98 60 98 110 86 "
            "C 126 86 136 78 134 62 C 142 30 140 -20 130 -48 C 126 -58 114 -66 104 -78 "
            "C 98 -84 92 -92 84 -104 Q 0 6 -84 -104 Z")
_SWEATER_HEM = "M -134 58 C -80 72 80 72 134 58"

SWEATERS = {
    1: (k.CORAL, "stripes", "#ffffff"),
    2: (k.SKY, "stars", "#ffffff"),
    3: (k.GRASS, "dots", "#fff4dc"),
    4: (k.PURPLE, "hearts", k.PINK),
    5: (k.YELLOW, "stripes", k.CORAL),
    6: (k.PINK, "paws", "#ffffff"),
}


_ids = [0]


def _uid(stem):
    _ids[0] += 1
    return "%s%d" % (stem, _ids[0])


def behind_head(markup):
    """The piece with the puppy's head and ears cut out of it: a collar or neckline that
    reaches up under the chin goes behind the face instead of across the mouth."""
    mask = _uid("behindhead")
    return ('<mask id="%s" maskUnits="userSpaceOnUse" x="-400" y="-500" width="800" height="900">'
            '<rect x="-400" y="-500" width="800" height="900" fill="#fff"/>'
            '<path d="%s" fill="#000"/></mask><g mask="url(#%s)">%s</g>' % (
                mask, puppy.front_head_outline("sit"), mask, markup))


def sweater(item, sw):
    colour, kind, print_colour = SWEATERS[item]
    shade = k.darker(colour, 0.12)
    return "".join([
        _path(_SWEATER, colour, sw),
        _clipped(_SWEATER, "".join([
            _print(kind, print_colour, (-146, -96, 146, 56)),
            # shade under the chin and on the far side, one highlight on the near shoulder
            _ellipse(0, -74, 70, 22, shade, extra=' opacity="0.5"'),
            _ellipse(-92, -38, 16, 34, "#ffffff", extra=' opacity="0.35" transform="rotate(20 -92 -38)"'),
            # the ribbed hem band
            '<rect x="-150" y="60" width="300" height="40" fill="%s"/>' % shade,
        ])),
        _path(_SWEATER_HEM, "none", sw),
        # the ribs of the hem band
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.45"/>' % (
            " ".join("M %d %d V %d" % (x, 70 - abs(x) * 0.02, 86) for x in range(-110, 111, 22)), O, k.f(sw * 0.6)),
        # the collar band along the neckline
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            _NECK, O, k.f(18 + sw * 2)),
        '<path d="%s" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % (_NECK, shade),
        _path(_SWEATER, "none", sw),
    ])


# ---------------------------------------------------------------- dresses

_DRESS = ("M -84 -104 C -92 -92 -98 -84 -104 -78 C -114 -66 -124 -56 -124 -44 "
          "C -126 -20 -120 0 -114 14 C -134 46 -164 92 -176 124 "
          + " ".join("Q %s 146 %s 124" % (k.f(-176 + 22 * i + 11), k.f(-176 + 22 * (i + 1))) for i in range(16))
          + " C 164 92 134 46 114 14 C 120 0 126 -20 124 -44 C 124 -56 114 -66 104 -78 "
          "C 98 -84 92 -92 84 -104 Q 0 6 -84 -104 Z")
_SKIRT_AREA = (-184, 14, 184, 150)
_BODICE = ("M -84 -104 C -92 -92 -98 -84 -104 -78 C -114 -66 -124 -56 -124 -44 C -126 -20 -120 0 -114 14 "
           "L 114 14 C 120 0 126 -20 124 -44 C 124 -56 114 -66 104 -78 C 98 -84 92 -92 84 -104 "
           "Q 0 6 -84 -104 Z")

DRESSES = {
    1: (k.PINK, "dots", "#ffffff", k.PURPLE),
    2: (k.PURPLE, "stars", k.YELLOW, k.PINK),
    3: (k.SKY, "hearts", "#ffffff", k.YELLOW),
    4: (k.YELLOW, "dots", k.CORAL, k.GRASS),
    5: (k.CORAL, "stripes", "#ffe0d6", k.SKY),
    6: (k.GRASS, "flowers", "#ffffff", k.PINK),
}


def dress(item, sw):
    colour, kind, print_colour, sash = DRESSES[item]
    light = k.lighter(colour, 0.35)
    if kind == "flowers":
        pattern = "".join(_flower(x, y, 18, print_colour, k.YELLOW, sw * 0.6)
                          for (x, y) in ((-120, 104), (-60, 74), (0, 110), (60, 74), (120, 104), (-20, 46), (40, 40)))
    else:
        pattern = _print(kind, print_colour, _SKIRT_AREA)
    return "".join([
        _path(_DRESS, colour, sw),
        _clipped(_DRESS, "".join([
            # the skirt's folds: soft lighter pleats fanning out from the waist
            "".join('<path d="M %d 20 L %d 150 L %d 150 Z" fill="%s" opacity="0.55"/>' % (
                x * 0.3, x - 14, x + 10, light) for x in (-150, -90, -30, 30, 90, 150)),
            pattern,
            # the bodice a little lighter, with a highlight on the near side
            _plain(_BODICE, light),
            _ellipse(-84, -40, 14, 28, "#ffffff", extra=' opacity="0.4" transform="rotate(15 -84 -40)"'),
            _ellipse(0, -74, 70, 20, k.darker(colour, 0.12), extra=' opacity="0.45"'),
        ])),
        # the waist sash and its bow
        _path("M -118 2 C -60 16 60 16 118 2 L 116 24 C 60 38 -60 38 -116 24 Z", sash, sw),
        _path("M 0 18 C -20 0 -44 4 -44 18 C -44 32 -20 36 0 18 Z", sash, sw),
        _path("M 0 18 C 20 0 44 4 44 18 C 44 32 20 36 0 18 Z", sash, sw),
        _path("M -4 18 L -18 48 L -4 42 Z M 4 18 L 18 48 L 4 42 Z", sash, sw),
        _circle(0, 18, 9, k.lighter(sash, 0.3), sw),
        # collar
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            _NECK, O, k.f(14 + sw * 2)),
        '<path d="%s" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>' % _NECK,
        _path(_DRESS, "none", sw),
    ])


# ---------------------------------------------------------------- crowns and hats (on the head)

def _gem(cx, cy, r, colour, sw):
    return _circle(cx, cy, r, colour, sw) + _circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, "#ffffff",
                                                   extra=' opacity="0.8"')


def crown(item, sw):
    if item == 1:   # the golden king's crown
        d = "M -64 -236 L -78 -322 L -40 -284 L 0 -342 L 40 -284 L 78 -322 L 64 -236 Q 0 -274 -64 -236 Z"
        return "".join([
            _path(d, k.GOLD, sw),
            _plain("M -66 -248 Q 0 -286 66 -248 L 64 -236 Q 0 -274 -64 -236 Z", k.darker(k.GOLD, 0.15)),
            _plain("M -58 -276 L -70 -308 L -44 -282 Z", "#ffffff", ' opacity="0.5"'),
            _path("M -64 -236 Q 0 -274 64 -236 M -67 -256 Q 0 -294 67 -256", "none", sw),
            _gem(-36, -264, 8, k.RED, sw), _gem(0, -272, 10, k.SKY, sw), _gem(36, -264, 8, k.GRASS, sw),
            _circle(-78, -324, 9, k.lighter(k.GOLD, 0.3), sw), _circle(0, -344, 10, k.lighter(k.GOLD, 0.3), sw),
            _circle(78, -324, 9, k.lighter(k.GOLD, 0.3), sw),
        ])
    if item == 2:   # the princess tiara with a heart, a size up so it reads on the head
        grow = 1.3
        return '<g transform="translate(0 -240) scale(%s) translate(0 240)">%s</g>' % (
            k.f(grow), _tiara(sw / grow))
    return _hat(item, sw)


def _tiara(sw):
    silver = "#e9eef7"
    d = ("M -62 -240 Q 0 -280 62 -240 L 56 -256 Q 34 -280 16 -286 L 0 -306 L -16 -286 "
         "Q -34 -280 -56 -256 Z")
    return "".join([
        _path(d, silver, sw),
        _plain("M -40 -262 Q 0 -290 40 -262", "none",
               ' stroke="#ffffff" stroke-width="%s" stroke-linecap="round" opacity="0.9"' % k.f(sw)),
        _path(_heart(0, -300, 17), k.PINK, sw),
        _plain(_heart(-5, -304, 5), "#ffffff", ' opacity="0.7"'),
        _gem(-38, -258, 7, k.PURPLE, sw), _gem(38, -258, 7, k.PURPLE, sw),
        _circle(-58, -250, 5, silver, sw), _circle(58, -250, 5, silver, sw),
    ])


def _hat(item, sw):
    if item == 3:   # the party hat with a pompom
        d = "M -54 -242 L -4 -376 L 54 -242 Q 0 -268 -54 -242 Z"
        stripes = "".join('<path d="M -80 %d L 80 %d L 80 %d L -80 %d Z" fill="%s"/>' % (
            y, y - 40, y - 22, y + 18, k.YELLOW) for y in range(-250, -380, -46))
        return "".join([
            _path(d, k.SKY, sw),
            _clipped(d, stripes + _plain("M -30 -262 L -6 -350 L -18 -262 Z", "#ffffff", ' opacity="0.45"')),
            _path(d, "none", sw),
            _path("M -56 -244 Q 0 -270 56 -244 L 56 -232 Q 0 -258 -56 -232 Z", k.PINK, sw),
            _circle(-4, -382, 17, k.CORAL, sw),
            _circle(-10, -388, 5, "#ffffff", extra=' opacity="0.7"'),
        ])
    if item == 4:   # the flower crown
        vine = "M -92 -222 Q -60 -272 0 -272 Q 60 -272 92 -222"
        flowers = [(-84, -232, 22, k.PINK), (-46, -262, 24, k.YELLOW), (0, -272, 26, k.CORAL),
                   (46, -262, 24, k.SKY), (84, -232, 22, k.PURPLE)]
        leaves = "".join(_path("M %d %d q 14 -16 28 -4 q -14 16 -28 4 Z" % (x, y), k.GRASS, sw)
                         for (x, y) in ((-72, -256), (-26, -276), (22, -280), (62, -260)))
        return "".join([
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                vine, O, k.f(10 + 2 * sw)),
            '<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (
                vine, k.darker(k.GRASS, 0.15)),
            leaves,
            "".join(_flower(x, y, r, c, "#fff4dc" if c == k.YELLOW else k.YELLOW, sw * 0.8)
                    for (x, y, r, c) in flowers),
        ])
    if item == 5:   # the magician's top hat
        return "".join([
            _path("M -48 -258 L -54 -356 Q 0 -372 54 -356 L 48 -258 Z", k.PURPLE, sw),
            _plain("M -38 -266 L -42 -350 L -28 -352 L -26 -266 Z", "#ffffff", ' opacity="0.35"'),
            _path("M -50 -270 L 50 -270 L 52 -296 Q 0 -306 -52 -296 Z", k.PINK, sw),
            _path(_star(28, -284, 12), k.YELLOW, sw * 0.7),
            _ellipse(0, -356, 54, 12, k.lighter(k.PURPLE, 0.25), sw),
            _path("M -84 -254 Q -84 -270 -48 -268 Q 0 -262 48 -268 Q 84 -270 84 -254 "
                  "Q 84 -238 0 -240 Q -84 -238 -84 -254 Z", k.darker(k.PURPLE, 0.12), sw),
        ])
    if item == 6:   # the baseball cap, peak to the front
        dome = "M -86 -232 C -90 -322 90 -322 86 -232 Q 0 -258 -86 -232 Z"
        return "".join([
            _path(dome, k.CORAL, sw),
            _clipped(dome, "".join([
                _plain("M -22 -320 L 22 -320 L 28 -240 L -28 -240 Z", "#ffffff", ' opacity="0.9"'),
                _ellipse(-52, -284, 14, 24, "#ffffff", extra=' opacity="0.35" transform="rotate(-25 -52 -284)"'),
            ])),
            _path(dome, "none", sw),
            _path("M -2 -318 L -2 -244 M 0 -318 C -40 -306 -58 -272 -60 -238 M 0 -318 C 40 -306 58 -272 60 -238",
                  "none", sw * 0.6, ' opacity="0.5"'),
            _circle(0, -316, 9, k.YELLOW, sw),
            # the peak, seen from the front, curving over the brow
            _path("M -74 -238 Q 0 -262 74 -238 Q 80 -224 60 -218 Q 0 -236 -60 -218 Q -80 -224 -74 -238 Z",
                  k.darker(k.CORAL, 0.1), sw),
            _path(_star(0, -286, 14), k.YELLOW, sw * 0.7),
        ])
    raise ValueError(item)


# ---------------------------------------------------------------- shoes (on all four paws)

# (x, y, half width of the foot, half width of the leg above it)
_PAWS = [(-120, 152, 44, 34), (120, 152, 44, 34), (-45, 156, 36, 28), (45, 156, 36, 28)]

SHOE_STYLES = {
    1: (k.RED, "sneaker"),
    2: (k.PINK, "strap"),
    3: (k.YELLOW, "boot"),
    4: (k.SKY, "laces"),
    5: (k.PURPLE, "star"),
    6: (k.GRASS, "dots"),
}


def _shoe(x, y, foot, leg, colour, kind, sw):
    sole = k.darker(colour, 0.3) if kind != "sneaker" else "#ffffff"
    top = y - (44 if kind == "boot" else 24)
    upper = ("M %s %s L %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        k.f(x - leg), k.f(top), k.f(x - leg), k.f(y - 14),
        k.f(x - foot - 10), k.f(y - 10), k.f(x - foot - 10), k.f(y + 22), k.f(x - foot + 6), k.f(y + 22),
        k.f(x - foot / 2), k.f(y + 24), k.f(x + foot / 2), k.f(y + 24), k.f(x + foot - 6), k.f(y + 22),
        k.f(x + foot + 10), k.f(y + 22), k.f(x + foot + 10), k.f(y - 10), k.f(x + leg), k.f(y - 14)))
    upper += " L %s %s Z" % (k.f(x + leg), k.f(top))
    parts = [
        # the sole peeps out below the shoe
        _path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            k.f(x - foot - 8), k.f(y + 14), k.f(x), k.f(y + 40), k.f(x + foot + 8), k.f(y + 14),
            k.f(x + foot + 8), k.f(y + 20), k.f(x), k.f(y + 46), k.f(x - foot - 8), k.f(y + 20)), sole, sw),
        _path(upper, colour, sw),
        _ellipse(x - foot * 0.45, y + 2, foot * 0.22, 7, "#ffffff", extra=' opacity="0.5"'),
    ]
    if kind == "sneaker":
        parts.append(_path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            k.f(x - foot * 0.7), k.f(y + 18), k.f(x), k.f(y - 8), k.f(x + foot * 0.7), k.f(y + 18),
            k.f(x), k.f(y + 30), k.f(x - foot * 0.7), k.f(y + 18)), "#ffffff", sw * 0.8))
    elif kind == "strap":
        parts.append(_path("M %s %s Q %s %s %s %s" % (
            k.f(x - foot - 2), k.f(y - 2), k.f(x), k.f(y + 6), k.f(x + foot + 2), k.f(y - 2)),
            "none", sw))
        parts.append(_path(_heart(x, y + 4, 9), k.RED, sw * 0.7))
    elif kind == "laces":
        parts.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="%s" stroke-linecap="round"/>' % (" ".join("M %s %s L %s %s M %s %s L %s %s" % (
            k.f(x - leg * 0.6), k.f(y - 16 + i * 9), k.f(x + leg * 0.6), k.f(y - 10 + i * 9),
            k.f(x + leg * 0.6), k.f(y - 16 + i * 9), k.f(x - leg * 0.6), k.f(y - 10 + i * 9)) for i in range(2)),
            k.f(sw * 1.4)))
    elif kind == "star":
        parts.append(_path(_star(x, y + 6, 12), k.YELLOW, sw * 0.7))
    elif kind == "dots":
        parts.extend(_circle(x + dx, y + dy, 4.5, "#ffffff") for (dx, dy) in ((-18, 2), (0, 10), (18, 2), (-8, -10), (10, -10)))
    # the cuff round the leg
    parts.append(_path("M %s %s L %s %s L %s %s L %s %s Z" % (
        k.f(x - leg - 4), k.f(top - 6), k.f(x + leg + 4), k.f(top - 6),
        k.f(x + leg + 2), k.f(top + 8), k.f(x - leg - 2), k.f(top + 8)),
        "#ffffff" if kind in ("sneaker", "laces", "dots") else k.lighter(colour, 0.35), sw))
    if kind == "boot":
        parts.append(_circle(x + leg * 0.5, y - 28, 6, k.CORAL, sw * 0.7))
    return "".join(parts)


def shoes(item, sw, paws=None):
    colour, kind = SHOE_STYLES[item]
    return "".join(_shoe(x, y, foot, leg, colour, kind, sw) for (x, y, foot, leg) in (paws or _PAWS))


def shoes_pair(item, sw):
    """The two front shoes only: the icon and the thought thumbnail."""
    return shoes(item, sw, _PAWS[2:])


# ---------------------------------------------------------------- glasses (over the eyes)

_EYES = ((-42, -172), (42, -172))


def _frames(shape_d, colour, lens, sw, width=9):
    """Lenses, then a coloured frame with the outline on both sides of it."""
    return "".join([
        _plain(shape_d, lens[0], ' opacity="%s"' % k.f(lens[1])),
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            shape_d, O, k.f(width + 2 * sw)),
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            shape_d, colour, k.f(width)),
    ])


def _round_d(cx, cy, r):
    return "M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z" % (
        k.f(cx - r), k.f(cy), k.f(r), k.f(r), k.f(cx + r), k.f(cy), k.f(r), k.f(r), k.f(cx - r), k.f(cy))


def _rect_d(cx, cy, w, h, r):
    x0, y0 = cx - w / 2, cy - h / 2
    return ("M %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s Z" % (
        k.f(x0 + r), k.f(y0), k.f(x0 + w - r), k.f(x0 + w), k.f(y0), k.f(x0 + w), k.f(y0 + r),
        k.f(y0 + h - r), k.f(x0 + w), k.f(y0 + h), k.f(x0 + w - r), k.f(y0 + h), k.f(x0 + r),
        k.f(x0), k.f(y0 + h), k.f(x0), k.f(y0 + h - r), k.f(y0 + r), k.f(x0), k.f(y0), k.f(x0 + r), k.f(y0)))


def _shades_d(cx, cy, side):
    """A sunglasses lens: wide at the top, rounded below, the outer corner lifted."""
    return ("M %s %s L %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        k.f(cx - 34 * side), k.f(cy - 20), k.f(cx + 36 * side), k.f(cy - 26),
        k.f(cx + 40 * side), k.f(cy + 8), k.f(cx + 24 * side), k.f(cy + 28), k.f(cx), k.f(cy + 28),
        k.f(cx - 26 * side), k.f(cy + 28), k.f(cx - 36 * side), k.f(cy + 6), k.f(cx - 34 * side), k.f(cy - 20)))


GLASSES_STYLES = {
    1: (k.CORAL, "round"),
    2: (k.PINK, "heart"),
    3: (k.YELLOW, "star"),
    4: (k.SKY, "square"),
    5: (k.PURPLE, "shades"),
    6: (k.GRASS, "big"),
}


def glasses(item, sw):
    colour, kind = GLASSES_STYLES[item]
    lens = ("#ffffff", 0.28)
    shapes = []
    for side, (ex, ey) in zip((-1, 1), _EYES):
        if kind == "round":
            shapes.append(_round_d(ex, ey, 31))
        elif kind == "big":
            shapes.append(_round_d(ex, ey, 36))
        elif kind == "heart":
            shapes.append(_heart(ex, ey - 2, 30))
        elif kind == "star":
            # the star's inner corners stay outside the eye (radius 22), so the frame never hides it
            shapes.append(_star(ex, ey + 3, 47, 32))
        elif kind == "square":
            shapes.append(_rect_d(ex, ey, 66, 52, 14))
        else:
            shapes.append(_shades_d(ex, ey, -side))
    if kind == "shades":
        lens = ("#3b2a4a", 0.62)
    width = 12 if kind == "big" else 9
    bridge = "M -14 -178 Q 0 -190 14 -178"
    arms = "M -74 -182 L -90 -188 M 74 -182 L 90 -188"
    out = [
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            arms + " " + bridge, O, k.f(8 + 2 * sw)),
        '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (
            arms + " " + bridge, colour),
    ]
    for d in shapes:
        out.append(_frames(d, colour, lens, sw, width))
    # a shine across each lens
    for (ex, ey) in _EYES:
        out.append('<path d="M %s %s L %s %s" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
                   'opacity="0.75"/>' % (k.f(ex - 14), k.f(ey + 4), k.f(ex - 2), k.f(ey - 10)))
    return "".join(out)


# ---------------------------------------------------------------- one entry point

def worn_piece(category, item, sw):
    """The piece as the puppy wears it: sweaters and dresses go behind the head, so that
    their collar runs under the chin instead of across the mouth."""
    markup = piece(category, item, sw)
    return behind_head(markup) if category in (TUBE, DRESS) else markup


def piece(category, item, sw, pair_of_shoes=False):
    if category == TUBE:
        return sweater(item, sw)
    if category == CROWN:
        return crown(item, sw)
    if category == SHOES:
        return shoes_pair(item, sw) if pair_of_shoes else shoes(item, sw)
    if category == GLASSES:
        return glasses(item, sw)
    if category == DRESS:
        return dress(item, sw)
    raise ValueError(category)
