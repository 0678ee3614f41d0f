"""The six foods, drawn once and used everywhere: as side-bar icons, in the dish
while they are eaten (bite by bite), in the wish bubbles and on the story card.

Every drawing is centred on (0, 0) in SVG orientation (y down), about 100 units
across at scale 1; `place` puts one at an SVG point with a scale. Outlines stay
4 px wide whatever the scale because each drawing takes its stroke width.
"""

import artkit as k

O = k.OUTLINE

FISH = "#7fc8ea"
FISH_BELLY = "#d8f1fb"
FISH_FIN = "#ff9f80"
BONE_WHITE = "#fff6e2"
KIBBLE = "#b8733a"
KIBBLE_DARK = "#94572a"
BOX = "#ff8c69"
MILK_BLUE = "#6fb8e8"
COOKIE = "#f2b35c"
COOKIE_DARK = "#c9873a"
MEAT = "#e8606a"
MEAT_DARK = "#c94552"
FAT = "#fff0e0"

_ids = [0]


def _uid(prefix):
    _ids[0] += 1
    return "%s%d" % (prefix, _ids[0])


def place(markup, cx, cy, s=1.0, rotate=0):
    """Puts a drawing made around (0, 0) at SVG point (cx, cy), scaled and turned."""
    return '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % (
        k.f(cx), k.f(cy), k.f(rotate), k.f(s), markup)


def _st(sw, fill):
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        fill, O, k.f(sw))


def bitten(defs_parts, silhouette, drawing, bites, sw):
    """The drawing with round bites taken out of it; each bite keeps an outlined edge.
    silhouette: shape markup without style covering the drawing; bites: (x, y, r)."""
    if not bites:
        return drawing
    mask, clip = _uid("bite"), _uid("clip")
    holes = "".join('<circle cx="%s" cy="%s" r="%s" fill="#000"/>' % (k.f(x), k.f(y), k.f(r)) for x, y, r in bites)
    defs_parts.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">'
                      '<rect x="-400" y="-400" width="800" height="800" fill="#fff"/>%s</mask>' % (mask, holes))
    defs_parts.append('<clipPath id="%s">%s</clipPath>' % (clip, silhouette))
    rims = "".join('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
        k.f(x), k.f(y), k.f(r), O, k.f(sw * 2)) for x, y, r in bites)
    return '<g mask="url(#%s)">%s<g clip-path="url(#%s)">%s</g></g>' % (mask, drawing, clip, rims)


def wrap_defs(defs_parts, markup):
    return ("<defs>%s</defs>" % "".join(defs_parts) if defs_parts else "") + markup


# ---------------------------------------------------------------- fish

_FISH_BODY = ("M -56 0 C -44 -30 -2 -36 26 -16 L 50 -34 C 58 -36 62 -30 58 -22 L 50 0 L 58 22 "
              "C 62 30 58 36 50 34 L 26 16 C -2 36 -44 30 -56 0 Z")


def fish(sw=4.0, bites=(), defs_parts=None):
    """A blue fish lying along x, head on the left."""
    d = [] if defs_parts is None else defs_parts
    drawing = "".join([
        '<path d="%s" %s/>' % (_FISH_BODY, _st(sw, FISH)),
        '<path d="M -44 8 C -24 24 4 22 22 12 C 2 28 -34 26 -44 8 Z" fill="%s"/>' % FISH_BELLY,
        '<path d="M -10 -26 C -4 -40 14 -40 18 -22 Z" %s/>' % _st(sw, FISH_FIN),
        '<path d="M -6 8 C 2 20 12 20 10 8 Z" %s/>' % _st(sw * 0.8, FISH_FIN),
        '<path d="M -30 -18 C -24 -6 -24 6 -30 18" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
        % (O, k.f(sw * 0.8)),
        '<circle cx="-42" cy="-4" r="6" fill="#2b1d14"/><circle cx="-44" cy="-6" r="2.2" fill="#fff"/>',
        '<path d="M -54 6 Q -50 9 -47 7" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
        % (O, k.f(sw * 0.7)),
        '<ellipse cx="-10" cy="-16" rx="16" ry="5" fill="#fff" opacity="0.6" transform="rotate(-8 -10 -16)"/>',
        # a few scales
        '<path d="M 0 -6 q 5 5 0 10 M 9 -8 q 5 6 0 12" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round" opacity="0.6"/>' % (k.darker(FISH, 0.25), k.f(sw * 0.6)),
    ])
    if not bites:
        return drawing
    out = bitten(d, '<path d="%s"/>' % _FISH_BODY, drawing, bites, sw)
    return out if defs_parts is not None else wrap_defs(d, out)


def fish_bones(sw=4.0):
    """What is left of the fish: head, spine, ribs and tail."""
    outer = 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (
        O, k.f(sw * 2.6))
    inner = 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"' % (BONE_WHITE, k.f(sw * 0.9))
    spine = "M -30 0 L 34 0"
    ribs = "".join("M %d -14 Q %d 0 %d 14 " % (x, x + 5, x) for x in (-16, -4, 8, 20))
    tail = "M 34 0 L 54 -18 M 34 0 L 54 18"
    head = "M -32 -16 C -52 -16 -60 -4 -58 2 C -56 12 -46 18 -32 16 Z"
    return "".join([
        '<path d="%s" %s/>' % (head, _st(sw, BONE_WHITE)),
        '<circle cx="-44" cy="-2" r="4.5" fill="#2b1d14"/>',
        '<path d="%s %s %s" %s/>' % (spine, ribs, tail, outer),
        '<path d="%s %s %s" %s/>' % (spine, ribs, tail, inner),
    ])


# ---------------------------------------------------------------- dry food

def kibble(x, y, r=6.0, sw=3.0, tone=0):
    """One piece of dry food: a little rounded nugget."""
    fill = (KIBBLE, k.lighter(KIBBLE, 0.15), KIBBLE_DARK)[tone % 3]
    return ('<path d="M %s %s c %s %s %s %s %s %s c %s %s %s %s %s %s Z" %s/>' % (
        k.f(x - r), k.f(y + r * 0.4), k.f(r * 0.1), k.f(-r * 1.6), k.f(r * 1.9), k.f(-r * 1.8), k.f(r * 2), k.f(-r * 0.3),
        k.f(r * 0.3), k.f(r * 1.4), k.f(-r * 1.4), k.f(r * 1.9), k.f(-r * 2), k.f(r * 0.3), _st(sw, fill))
            + '<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity="0.35"/>' % (k.f(x - r * 0.25), k.f(y - r * 0.35),
                                                                              k.f(r * 0.3)))


def food_box(sw=4.0, defs=None):
    """A box of dry food, open at the top, 76 x 96: it is poured with its top turned to the left."""
    fill = defs.vgrad(k.lighter(BOX, 0.2), k.darker(BOX, 0.05)) if defs else BOX
    pieces = "".join(kibble(x, -38, 5.5, sw * 0.7, i) for i, x in enumerate((-22, -9, 4, 17)))
    return "".join([
        pieces,
        '<path d="M -34 -36 L -30 44 Q -30 46 -26 46 L 26 46 Q 30 46 30 44 L 34 -36 Z" %s/>' % _st(sw, fill),
        # the open top: the front flap folded out
        '<path d="M -34 -36 L 34 -36 L 38 -46 L -38 -46 Z" %s/>' % _st(sw, k.lighter(BOX, 0.3)),
        '<rect x="-22" y="-20" width="44" height="46" rx="10" %s/>' % _st(sw * 0.8, k.CREAM),
        k.paw_print(0, 4, 0.62, KIBBLE, 0.9),
        '<rect x="-27" y="-30" width="5" height="64" rx="2.5" fill="#fff" opacity="0.45"/>',
    ])


# ---------------------------------------------------------------- milk

def milk_carton(sw=4.0, defs=None):
    """A milk carton, 70 x 96, with its spout at the top-left corner (it pours from there)."""
    fill = defs.vgrad("#ffffff", "#e4f1fb") if defs else "#ffffff"
    return "".join([
        '<path d="M -30 -14 L -30 44 Q -30 46 -27 46 L 27 46 Q 30 46 30 44 L 30 -14 L 16 -36 L -16 -36 Z" %s/>'
        % _st(sw, fill),
        '<path d="M -30 -14 L -16 -36 L 16 -36 L 30 -14 Z" %s/>' % _st(sw, MILK_BLUE),
        # the spout, open at the top-left
        '<path d="M -16 -36 L -26 -46 L -12 -46 L -4 -36 Z" %s/>' % _st(sw * 0.9, "#ffffff"),
        '<path d="M -30 4 H 30 V 26 H -30 Z" fill="%s"/>' % MILK_BLUE,
        '<path d="M 0 -6 C 8 4 12 10 12 15 A 12 12 0 0 1 -12 15 C -12 10 -8 4 0 -6 Z" %s/>' % _st(sw * 0.8, "#ffffff"),
        '<path d="M -30 -14 L -30 44 Q -30 46 -27 46 L 27 46 Q 30 46 30 44 L 30 -14" fill="none" stroke="%s" '
        'stroke-width="%s" stroke-linejoin="round"/>' % (O, k.f(sw)),
        '<rect x="-24" y="-10" width="5" height="48" rx="2.5" fill="#fff" opacity="0.8"/>',
    ])


# ---------------------------------------------------------------- biscuits

def biscuit(x, y, r=22.0, sw=4.0):
    """A round golden biscuit with baked dots."""
    dots = "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
        k.f(x + dx * r), k.f(y + dy * r), k.f(r * 0.09), COOKIE_DARK)
        for dx, dy in ((-0.4, -0.3), (0.3, -0.4), (0.45, 0.2), (-0.2, 0.4), (0.05, -0.02)))
    return "".join([
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (k.f(x), k.f(y + r * 0.12), k.f(r), k.f(r * 0.92),
                                                         _st(sw, COOKIE_DARK)),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (k.f(x), k.f(y), k.f(r), k.f(r * 0.9), _st(sw, COOKIE)),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s"/>'
        % (k.f(x), k.f(y), k.f(r * 0.76), k.f(r * 0.68), k.lighter(COOKIE, 0.35), k.f(sw * 0.6), k.f(r * 0.22),
           k.f(r * 0.2)),
        dots,
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.45"/>' % (
            k.f(x - r * 0.35), k.f(y - r * 0.5), k.f(r * 0.3), k.f(r * 0.1)),
    ])


def biscuit_stack(sw=4.0):
    """Three biscuits, the side-bar icon."""
    return "".join([biscuit(-20, 10, 22, sw), biscuit(20, 10, 22, sw), biscuit(0, -14, 22, sw)])


BISCUITS_ON_DISH = [(-50, -2), (0, -8), (50, 0)]

# the crumbs left when the last biscuit is eaten: (x, y, size), around where it lay
CRUMBS = [(30, 2, 7.5), (46, -10, 6), (60, 6, 6.5), (74, -4, 4.5), (22, 12, 4.5), (50, 16, 4), (66, -16, 4)]


def crumbs(sw=4.0):
    """A few small biscuit crumbs: all that is left of the biscuits."""
    parts = []
    for i, (x, y, r) in enumerate(CRUMBS):
        # little lumpy pieces: a squashed, slightly turned rounded square each
        parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" transform="rotate(%d %s %s)" %s/>' % (
            k.f(x - r), k.f(y - r * 0.8), k.f(2 * r), k.f(1.6 * r), k.f(r * 0.6), (i * 37) % 90,
            k.f(x), k.f(y), _st(sw * 0.55, COOKIE)))
    return "".join(parts)


def biscuits_on_dish(state, sw=4.0):
    """State 1..4 of the biscuit meal: three biscuits, two, the last one with a bite out of it,
    then only crumbs (they stay on the dish after the meal)."""
    if state >= 4:
        return crumbs(sw)
    if state == 3:
        d = []
        x, y = BISCUITS_ON_DISH[2]
        last = bitten(d, '<ellipse cx="%s" cy="%s" rx="24" ry="24"/>' % (k.f(x), k.f(y)), biscuit(x, y, 24, sw),
                      [(x - 22, y - 12, 13), (x - 24, y + 10, 12)], sw)
        return wrap_defs(d, last)
    return "".join(biscuit(x, y, 24, sw) for (x, y) in BISCUITS_ON_DISH[state - 1:])


# ---------------------------------------------------------------- meat

_STEAK = ("M -52 -6 C -54 -30 -20 -40 8 -34 C 36 -30 56 -20 54 2 C 52 26 26 36 -2 32 "
          "C -30 30 -50 20 -52 -6 Z")


def steak(sw=4.0, bites=(), defs_parts=None):
    """A juicy piece of meat with a rim of fat and a little round bone."""
    d = [] if defs_parts is None else defs_parts
    drawing = "".join([
        '<path d="%s" %s/>' % (_STEAK, _st(sw, FAT)),
        '<path d="M -42 -6 C -42 -24 -16 -30 8 -26 C 32 -22 46 -14 44 2 C 42 20 22 26 -2 22 C -26 20 -42 12 -42 -6 Z" '
        'fill="%s"/>' % MEAT,
        '<path d="M -30 6 C -14 0 0 10 18 2 M -20 -12 C -6 -16 8 -8 24 -14" fill="none" stroke="%s" '
        'stroke-width="%s" stroke-linecap="round" opacity="0.8"/>' % (MEAT_DARK, k.f(sw * 0.9)),
        '<circle cx="22" cy="8" r="9" %s/>' % _st(sw * 0.8, BONE_WHITE),
        '<ellipse cx="-16" cy="-18" rx="14" ry="4.5" fill="#fff" opacity="0.55" transform="rotate(-10 -16 -18)"/>',
    ])
    if not bites:
        return drawing
    out = bitten(d, '<path d="%s"/>' % _STEAK, drawing, bites, sw)
    return out if defs_parts is not None else wrap_defs(d, out)


# ---------------------------------------------------------------- bone

def _bone_shapes(grow):
    half, r, bar = 40, 15, 17
    knobs = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (k.f(x), k.f(y * r * 0.78), k.f(r + grow / 2))
                    for x in (-half, half) for y in (-1, 1))
    return knobs + '<rect x="%s" y="%s" width="%s" height="%s"/>' % (
        k.f(-half - grow / 2), k.f(-bar / 2 - grow / 2), k.f(2 * half + grow), k.f(bar + grow))


def dog_bone(sw=4.0, bites=(), defs_parts=None):
    """A chunky dog bone lying along x: drawn fat in the outline colour, then filled."""
    d = [] if defs_parts is None else defs_parts
    drawing = "".join([
        '<g fill="%s">%s</g>' % (O, _bone_shapes(sw * 2)),
        '<g fill="%s">%s</g>' % (BONE_WHITE, _bone_shapes(0)),
        '<rect x="-34" y="-6" width="56" height="4" rx="2" fill="#fff"/>',
        '<path d="M -30 6 H 30" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.6"/>'
        % (k.darker(BONE_WHITE, 0.15), k.f(sw)),
    ])
    if not bites:
        return drawing
    out = bitten(d, "<g>%s</g>" % _bone_shapes(sw * 2), drawing, bites, sw)
    return out if defs_parts is not None else wrap_defs(d, out)


# ---------------------------------------------------------------- every food as an icon

def icon_drawing(n, sw=4.0, defs=None):
    """Food n (1 fish, 2 dry food, 3 milk, 4 biscuits, 5 meat, 6 bone) as it looks on the side bar."""
    if n == 1:
        return place(fish(sw / 0.88), 0, 0, 0.88, -12)
    if n == 2:
        return food_box(sw, defs)
    if n == 3:
        return milk_carton(sw, defs)
    if n == 4:
        return biscuit_stack(sw)
    if n == 5:
        return steak(sw)
    return place(dog_bone(sw / 0.84), 0, 0, 0.84, -20)


# picture size of each icon (width, height); the slots are 100 apart, so all stay under 100 high
ICON_SIZES = {1: (124, 84), 2: (88, 98), 3: (76, 98), 4: (100, 84), 5: (116, 80), 6: (118, 80)}
