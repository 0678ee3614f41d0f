"""Pictures of the medicine screen: the counter and shelf, the progress strip,
the mixing bowl (back and front halves), the ingredients, the mixer, the bottle
and the streams. Layers placed at the screen centre share one 1096 x 640
canvas; everything touched is cropped to the object.

Each function returns (width, height, defs, body).
"""

import math

import artkit as k
import earmed_layout as L

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
WOOD = "#f2c48d"
WOOD_DARK = "#d99c5e"
GLASS = "#e4f5fc"
MEDICINE = "#ff7fa8"
MEDICINE_DARK = "#e55c8a"
MILK = "#fffdf6"
MILK_SHADE = "#f1e8d6"      # creamy, never bluish: milk, not water
MILK_EDGE = "#e2d4bb"
LEMON = "#ffe066"
LEMON_DARK = "#f2c230"
MINT = "#6fcf6a"
MINT_DARK = "#3f9e48"


def _path(d, fill, width=4, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        d, fill, O, k.f(width), extra)


# ---------------------------------------------------------------- room
def background():
    """The counter along the bottom and the ingredient shelf; the clinic wall shows above."""
    defs = k.Defs()
    sy = L.svg_y
    p = []
    # counter: top face, front with drawers and little paw-print handles
    top, front = sy(L.COUNTER_TOP), sy(L.COUNTER_TOP - 40)
    p.append(k.shadow(W / 2, top - 2, W * 0.5, 8, 0.12))
    p.append('<rect x="-10" y="%s" width="%d" height="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
        k.f(top), W + 20, k.f(front - top), defs.vgrad(k.lighter(WOOD, 0.45), k.lighter(WOOD, 0.15)), O))
    p.append('<rect x="-10" y="%s" width="%d" height="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
        k.f(front), W + 20, k.f(H - front + 10), defs.vgrad(WOOD, WOOD_DARK), O))
    p.append('<rect x="0" y="%s" width="%d" height="5" fill="#ffffff" opacity="0.45"/>' % (k.f(top + 6), W))
    for i, x in enumerate((120, 400, 680, 960)):
        p.append('<rect x="%d" y="%s" width="220" height="100" rx="18" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x - 110, k.f(front + 22), k.lighter(WOOD, 0.2), k.darker(WOOD, 0.25)))
        p.append('<rect x="%d" y="%s" width="60" height="14" rx="7" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x - 30, k.f(front + 40), k.CREAM, O))
    # shelf on two brackets: a plank seen a little from above
    left, right = 196, 770
    st, sf, sb = sy(L.SHELF_TOP), sy(L.SHELF_TOP - 16), sy(L.SHELF_TOP - 34)
    for bx in (left + 60, right - 60):
        p.append(_path('M %d %s V %s H %d Q %d %s %d %s Z' % (bx - 12, k.f(sb), k.f(sb + 60), bx + 12, bx + 12,
                                                            k.f(sb + 20), bx + 40, k.f(sb)), WOOD_DARK, 3))
    p.append(k.shadow((left + right) / 2, sb + 6, (right - left) * 0.45, 6, 0.15))
    p.append('<rect x="%d" y="%s" width="%d" height="%s" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
        left, k.f(st), right - left, k.f(sf - st), k.lighter(WOOD, 0.4), O))
    p.append('<rect x="%d" y="%s" width="%d" height="%s" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
        left, k.f(sf), right - left, k.f(sb - sf), defs.vgrad(WOOD, WOOD_DARK), O))
    p.append('<rect x="%d" y="%s" width="%d" height="4" rx="2" fill="#ffffff" opacity="0.5"/>' % (
        left + 16, k.f(st + 4), right - left - 32))
    return W, H, defs, "".join(p)


def progress_strip():
    """The frame of the progress fill on the left: its window is exactly the fill's rectangle."""
    defs = k.Defs()
    fx, fy = L.PROGRESS_FILL
    fw, fh = L.PROGRESS_FILL_SIZE
    left, right = fx, fx + fw
    top, bottom = L.svg_y(fy + fh), L.svg_y(fy)
    b = 14
    ox0, oy0, ox1, oy1 = left - b, top - b, right + b, bottom + b
    r = 20
    outer = ('M %s %s H %s A %d %d 0 0 1 %s %s V %s A %d %d 0 0 1 %s %s H %s A %d %d 0 0 1 %s %s V %s '
             'A %d %d 0 0 1 %s %s Z' % (ox0 + r, oy0, ox1 - r, r, r, ox1, oy0 + r, oy1 - r, r, r, ox1 - r, oy1,
                                        ox0 + r, r, r, ox0, oy1 - r, oy0 + r, r, r, ox0 + r, oy0))
    window = 'M %s %s H %s V %s H %s Z' % (left, top, right, bottom, left)
    body = "".join([
        k.shadow((ox0 + ox1) / 2, oy1 + 6, (ox1 - ox0) * 0.45, 6, 0.15),
        '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="0.6"/>' % (left, top, fw, fh, k.CREAM),
        '<path d="%s %s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="4"/>' % (
            outer, window, defs.vgrad(k.lighter(k.YELLOW, 0.3), k.darker(k.YELLOW, 0.1)), O),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="none" stroke="%s" stroke-width="2"/>' % (
            left - 1, top - 1, fw + 2, fh + 2, k.darker(k.YELLOW, 0.35)),
        '<rect x="%s" y="%s" width="5" height="%s" rx="2.5" fill="#ffffff" opacity="0.6"/>' % (
            ox0 + 4, oy0 + 22, oy1 - oy0 - 44),
        '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            k.star_path((left + right) / 2, oy0 - 22, 30, 14), k.YELLOW, O),
        k.highlight_ellipse((left + right) / 2 - 7, oy0 - 30, 7, 3, 0.7, -20),
    ])
    return W, H, defs, body


# ---------------------------------------------------------------- bowl
def _rim():
    w, h = L.BOWL_SIZE
    dx, dy, rx, ry = L.BOWL_RIM
    return w / 2 + dx, h / 2 - dy, rx, ry


def bowl_back():
    """The inside of the bowl behind whatever is in it: the far half of the rim."""
    defs = k.Defs()
    w, h = L.BOWL_SIZE
    cx, cy, rx, ry = _rim()
    body = "".join([
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (
            k.f(cx), k.f(cy), k.f(rx), k.f(ry), defs.vgrad("#c9e6f2", "#f4fbfe"), O),
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7"/>' % (
            k.f(cx - rx + 16), k.f(cy - 2), k.f(rx - 16), k.f(ry - 6), k.f(cx + rx - 16), k.f(cy - 2)),
    ])
    return w, h, defs, body


def bowl_front():
    """The bowl's near wall and its front rim; what is in the bowl peeks out above it."""
    defs = k.Defs()
    w, h = L.BOWL_SIZE
    cx, cy, rx, ry = _rim()
    lx, rxp = cx - rx, cx + rx
    base = h - 18
    wall = ('M %s %s A %s %s 0 0 0 %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        k.f(lx), k.f(cy), k.f(rx), k.f(ry), k.f(rxp), k.f(cy),
        k.f(rxp), k.f(cy + 80), k.f(cx + 80), k.f(base), k.f(cx + 40), k.f(base),
        k.f(cx - 40), k.f(base), k.f(cx - 80), k.f(base), k.f(lx), k.f(cy + 80), k.f(lx), k.f(cy)))
    body = "".join([
        '<ellipse cx="%s" cy="%s" rx="56" ry="9" fill="%s" stroke="%s" stroke-width="4"/>' % (
            k.f(cx), k.f(base + 6), k.darker(k.SKY, 0.2), O),
        _path(wall, defs.vgrad(k.lighter(k.SKY, 0.25), k.darker(k.SKY, 0.12))),
        # a white band under the rim with little paw prints, and the one highlight
        '<path d="M %s %s A %s %s 0 0 0 %s %s" fill="none" stroke="#ffffff" stroke-width="9" opacity="0.85"/>' % (
            k.f(lx + 10), k.f(cy + 26), k.f(rx - 10), k.f(ry), k.f(rxp - 10), k.f(cy + 26)),
        k.paw_print(cx - 60, cy + 86, 0.55, fill="#ffffff", opacity=0.8),
        k.paw_print(cx, cy + 96, 0.55, fill="#ffffff", opacity=0.8),
        k.paw_print(cx + 60, cy + 86, 0.55, fill="#ffffff", opacity=0.8),
        k.highlight_ellipse(lx + 40, cy + 60, 9, 24, 0.5, 25),
    ])
    return w, h, defs, body


def _bowl_rim_design():
    """The rim ellipse in design coordinates at the bowl's place: centre x, centre y, rx, ry."""
    dx, dy, rx, ry = L.BOWL_RIM
    return L.BOWL_POS[0] + dx, L.BOWL_POS[1] + dy, rx, ry


def _lemon_slice(cx, cy, r, angle=0):
    segs = []
    for i in range(8):
        a = math.radians(angle + i * 45)
        segs.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#ffffff" stroke-width="3" opacity="0.9"/>' % (
            k.f(cx), k.f(cy), k.f(cx + math.cos(a) * r * 0.72), k.f(cy + math.sin(a) * r * 0.72)))
    return "".join([
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (k.f(cx), k.f(cy), k.f(r), LEMON_DARK, O),
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.f(cx), k.f(cy), k.f(r * 0.8), "#fff3a8"),
        "".join(segs),
    ])


def _leaf(cx, cy, length, angle, colour=MINT):
    half = length / 2
    return ('<g transform="translate(%s %s) rotate(%s)">' % (k.f(cx), k.f(cy), k.f(angle)) +
            _path('M %s 0 Q 0 %s %s 0 Q 0 %s %s 0 Z' % (k.f(-half), k.f(-length * 0.42), k.f(half),
                                                       k.f(length * 0.42), k.f(-half)), colour, 3.5) +
            '<path d="M %s 0 L %s 0" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
                k.f(-half + 4), k.f(half - 6), MINT_DARK) + '</g>')


def lemon_in_bowl():
    """Full-screen layer: lemon slices lying in the bowl (drawn between its two halves)."""
    cx, cy, rx, ry = _bowl_rim_design()
    y = L.svg_y(cy)
    body = _lemon_slice(cx - 44, y + 2, 26, 10) + _lemon_slice(cx + 8, y - 4, 24, 30) + \
        _lemon_slice(cx - 8, y + 10, 22, 0)
    return W, H, None, body


def mint_in_bowl():
    """Full-screen layer: mint leaves in the bowl, beside the lemon."""
    cx, cy, rx, ry = _bowl_rim_design()
    y = L.svg_y(cy)
    body = _leaf(cx + 58, y - 2, 50, -30) + _leaf(cx + 78, y + 6, 44, 20, k.lighter(MINT, 0.15)) + \
        _leaf(cx - 92, y + 2, 46, 200) + _leaf(cx + 40, y + 10, 40, 170, k.lighter(MINT, 0.1))
    return W, H, None, body


# ---------------------------------------------------------------- streams
def _milk_spout_design():
    """Where the milk bottle's mouth is while it pours: its top, turned 90 degrees anticlockwise."""
    w, h = L.INGREDIENT_SIZES[2]
    return L.MILK_POUR_POS[0] - h / 2, L.MILK_POUR_POS[1]


def milk_stream():
    """Full-screen layer: a white stream from the tipped milk bottle into the bowl."""
    sx, sy = _milk_spout_design()
    cx, cy, rx, ry = _bowl_rim_design()
    x0, y0 = sx - 2, L.svg_y(sy) - 4
    y1 = L.svg_y(cy) + 26           # ends behind the bowl's front wall
    d = 'M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        k.f(x0 - 12), k.f(y0), k.f(x0 - 22), k.f(y0 + 20), k.f(x0 - 12), k.f(y1 - 30), k.f(x0 - 10), k.f(y1),
        k.f(x0 + 10), k.f(y1), k.f(x0 + 8), k.f(y1 - 30), k.f(x0 + 2), k.f(y0 + 18), k.f(x0 + 12), k.f(y0))
    body = "".join([
        _path(d, MILK, 3),
        '<path d="M %s %s Q %s %s %s %s" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % (
            k.f(x0 - 4), k.f(y0 + 14), k.f(x0 - 8), k.f(y0 + 40), k.f(x0 - 3), k.f(y1 - 10), MILK_EDGE),
        '<ellipse cx="%s" cy="%s" rx="40" ry="8" fill="%s" stroke="%s" stroke-width="3"/>' % (
            k.f(x0 + 4), k.f(y1 - 8), MILK, MILK_EDGE),
    ])
    return W, H, None, body


def pour_stream():
    """Cropped layer at (248, 320): the medicine running from the tipped bowl's lip into the bottle."""
    w, h = L.POUR_STREAM_SIZE
    x0, top = L.POUR_STREAM_POS[0] - w / 2, L.POUR_STREAM_POS[1] + h / 2
    # the bowl's left lip after the bowl turns 70 degrees anticlockwise at its pouring place
    dx, dy, rx, ry = L.BOWL_RIM
    a = math.radians(70)
    lx, ly = -rx + dx, dy
    lip = (L.BOWL_POUR_POS[0] + lx * math.cos(a) - ly * math.sin(a),
           L.BOWL_POUR_POS[1] + lx * math.sin(a) + ly * math.cos(a))
    mouth = (L.BOTTLE_POS[0], L.BOTTLE_POS[1] + L.BOTTLE_SIZE[1] / 2 - 16)
    sx, sy = lip[0] - x0, top - lip[1] - 12          # starts just under the lip, which covers it
    ex, ey = mouth[0] - x0, top - mouth[1]
    d = 'M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z' % (
        k.f(sx - 12), k.f(sy), k.f(sx - 18), k.f(sy + 40), k.f(ex - 9), k.f(ey - 40), k.f(ex - 9), k.f(ey),
        k.f(ex + 9), k.f(ey), k.f(ex + 9), k.f(ey - 40), k.f(sx + 5), k.f(sy + 40), k.f(sx + 12), k.f(sy))
    defs = k.Defs()
    body = "".join([
        _path(d, defs.vgrad(MEDICINE, MEDICINE_DARK), 3),
        '<path d="M %s %s Q %s %s %s %s" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round" '
        'opacity="0.6"/>' % (k.f(sx - 3), k.f(sy + 16), k.f((sx + ex) / 2 - 4), k.f((sy + ey) / 2),
                              k.f(ex - 1), k.f(ey - 24)),
        '<circle cx="%s" cy="%s" r="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            k.f(ex + 16), k.f(ey - 34), MEDICINE, O),
    ])
    return w, h, defs, body


# ---------------------------------------------------------------- bottle
def bottle(filled):
    """The medicine bottle: open glass bottle with a red-cross label, empty or full of pink medicine."""
    defs = k.Defs()
    w, h = L.BOTTLE_SIZE
    cx = w / 2
    shape = ('M %s 14 H %s V 52 Q %s 60 %s 72 Q %s 78 %s 96 V %s Q %s %s %s %s H %s Q %s %s %s %s V 96 '
             'Q %s 78 %s 72 Q %s 60 %s 52 Z' % (
                 k.f(cx - 18), k.f(cx + 18), k.f(cx + 18), k.f(cx + 40), k.f(w - 8), k.f(w - 8), k.f(h - 20),
                 k.f(w - 8), k.f(h - 6), k.f(w - 22), k.f(h - 6), k.f(22), k.f(8), k.f(h - 6), k.f(8), k.f(h - 20),
                 k.f(8), k.f(cx - 40), k.f(cx - 18), k.f(cx - 18)))
    p = [k.shadow(cx, h - 5, w * 0.4, 5, 0.18),
         '<path d="%s" fill="%s"/>' % (shape, GLASS)]
    if filled:
        p.append('<clipPath id="inside"><path d="%s"/></clipPath>' % shape)
        p.append('<rect x="0" y="66" width="%d" height="%d" fill="%s" clip-path="url(#inside)"/>' % (
            w, h, defs.vgrad(MEDICINE, MEDICINE_DARK)))
        p.append('<ellipse cx="%s" cy="68" rx="34" ry="5" fill="%s" opacity="0.9"/>' % (
            k.f(cx), k.lighter(MEDICINE, 0.4)))
    p.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (shape, O))
    # the lip of the mouth
    p.append('<rect x="%s" y="6" width="48" height="14" rx="7" fill="%s" stroke="%s" stroke-width="4"/>' % (
        k.f(cx - 24), "#ffffff", O))
    # label with the doctor's red cross
    p.append('<rect x="18" y="104" width="%d" height="58" rx="12" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
        w - 36, O))
    p.append('<path d="M %s 114 h 12 v 13 h 13 v 12 h -13 v 13 h -12 v -13 h -13 v -12 h 13 Z" fill="%s" '
             'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (k.f(cx - 6), k.RED, O))
    p.append(k.highlight_ellipse(24, 96, 5, 18, 0.75, 10))
    return w, h, defs, "".join(p)


# ---------------------------------------------------------------- mixer
def mixer():
    """A hand mixer standing on its beaters; at its whisking place the beaters reach into the bowl."""
    defs = k.Defs()
    w, h = L.MIXER_SIZE
    p = []
    # two beaters: a stem and a rounded whisk loop each
    for bx in (66, 114):
        p.append('<line x1="%d" y1="118" x2="%d" y2="200" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (
            bx, bx, O))
        p.append('<line x1="%d" y1="118" x2="%d" y2="200" stroke="#d7e3ea" stroke-width="4" stroke-linecap="round"/>' % (
            bx, bx))
        loop = 'M %d 186 C %d 200 %d 254 %d 254 C %d 254 %d 200 %d 186' % (
            bx - 4, bx - 26, bx - 20, bx, bx + 20, bx + 26, bx + 4)
        p.append('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (loop, O))
        p.append('<path d="%s" fill="none" stroke="#d7e3ea" stroke-width="4" stroke-linecap="round"/>' % loop)
        p.append('<path d="M %d 196 V 250" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (bx, O))
    # body with a handle loop and one big round button
    body = 'M 20 84 Q 14 40 60 30 L 150 18 Q 172 16 170 40 L 168 96 Q 166 124 136 124 L 44 124 Q 20 124 20 84 Z'
    p.append(_path(body, defs.vgrad(k.lighter(k.PURPLE, 0.2), k.darker(k.PURPLE, 0.12))))
    p.append(_path('M 62 34 Q 70 4 110 4 Q 150 4 150 22 L 128 26 Q 122 18 108 18 Q 84 18 82 31 Z',
                   k.darker(k.PURPLE, 0.05), 4))
    p.append('<rect x="36" y="108" width="110" height="16" rx="8" fill="%s" stroke="%s" stroke-width="4"/>' % (
        k.lighter(k.PURPLE, 0.45), O))
    p.append('<circle cx="100" cy="70" r="20" fill="%s" stroke="%s" stroke-width="4"/>' % (k.CORAL, O))
    p.append(k.icon_play(102, 70, 0.3))
    p.append(k.highlight_ellipse(44, 66, 7, 20, 0.55, 10))
    return w, h, defs, "".join(p)


# ---------------------------------------------------------------- ingredients on the shelf
def lemon():
    """A whole lemon with pointed ends and a cut slice in front of it."""
    defs = k.Defs()
    w, h = L.INGREDIENT_SIZES[0]
    body = ('M 6 52 Q 12 44 20 40 Q 44 14 76 22 Q 94 28 100 40 Q 108 44 112 50 Q 106 56 100 60 '
            'Q 88 88 56 88 Q 28 86 20 64 Q 12 60 6 52 Z')
    p = [k.shadow(w / 2, h - 6, 48, 5, 0.18),
         _path(body, defs.vgrad("#fff27a", LEMON_DARK)),
         k.highlight_ellipse(40, 38, 16, 6, 0.75, -18),
         _leaf(70, 18, 34, -25, MINT)]
    for x, y in ((58, 56), (76, 64), (44, 70), (86, 46), (34, 50)):
        p.append('<circle cx="%d" cy="%d" r="2" fill="%s" opacity="0.6"/>' % (x, y, LEMON_DARK))
    p.append(_lemon_slice(94, 74, 24, 12))
    return w, h, defs, "".join(p)


def mint():
    defs = k.Defs()
    w, h = L.INGREDIENT_SIZES[1]
    p = [k.shadow(w / 2, h - 6, 30, 5, 0.18),
         '<path d="M 60 112 Q 58 70 62 24" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round"/>' % O,
         '<path d="M 60 112 Q 58 70 62 24" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % MINT_DARK,
         _leaf(36, 84, 50, 210), _leaf(86, 80, 50, -30),
         _leaf(34, 52, 52, 200, k.lighter(MINT, 0.1)), _leaf(88, 50, 52, -20, k.lighter(MINT, 0.1)),
         _leaf(62, 22, 40, -90, k.lighter(MINT, 0.2))]
    p.append(k.highlight_ellipse(30, 48, 8, 3, 0.6, 20))
    return w, h, defs, "".join(p)


def milk():
    """A glass bottle of creamy white milk with a blue cap and a cow-spotted label; its mouth
    is the top centre, which pours when tipped."""
    defs = k.Defs()
    w, h = L.INGREDIENT_SIZES[2]
    cx = w / 2
    shape = ('M %s 12 H %s V 34 Q %s 46 %s 60 V %s Q %s %s %s %s H 20 Q 8 %s 8 %s V 60 Q %s 46 %s 34 Z' % (
        k.f(cx - 16), k.f(cx + 16), k.f(cx + 16), k.f(w - 8), k.f(h - 22), k.f(w - 8), k.f(h - 8), k.f(w - 20),
        k.f(h - 8), k.f(h - 8), k.f(h - 22), k.f(cx - 16), k.f(cx - 16)))
    clip = "milkglass"
    defs.add('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, shape))
    p = [k.shadow(cx, h - 6, 38, 5, 0.18),
         # clear glass in the neck, the milk filling the bottle from the shoulder down
         _path(shape, GLASS),
         '<g clip-path="url(#%s)"><rect x="0" y="40" width="%d" height="%d" fill="%s"/>'
         '<ellipse cx="%s" cy="40" rx="%s" ry="5" fill="%s"/></g>' % (
             clip, w, h, defs.vgrad(MILK, MILK_SHADE), k.f(cx), k.f(w / 2), MILK),
         _path(shape, "none"),
         '<rect x="%s" y="0" width="40" height="16" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
             k.f(cx - 20), k.SKY, O),
         # a white label with brown cow patches says "milk" without words
         '<rect x="14" y="74" width="%d" height="50" rx="10" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
             w - 28, O),
         '<path d="M 24 84 Q 34 78 40 88 Q 43 98 33 99 Q 22 96 24 84 Z" fill="%s"/>' % k.EARS,
         '<path d="M 54 104 Q 64 96 72 104 Q 74 114 62 116 Q 52 114 54 104 Z" fill="%s"/>' % k.EARS,
         '<circle cx="62" cy="86" r="5" fill="%s"/>' % k.EARS,
         k.highlight_ellipse(20, 66, 4, 14, 0.8, 5)]
    return w, h, defs, "".join(p)


def mixed_in_bowl():
    """The bowl's size and place (between its two halves): the mixed pink medicine, with a
    creamy swirl of the milk, a few bubbles and flecks of lemon and mint."""
    defs = k.Defs()
    w, h = L.BOWL_SIZE
    cx, cy, rx, ry = _rim()
    sy = cy + 6                      # the surface, a little below the rim
    srx, sry = rx - 10, ry - 4
    bits = [(-70, 2, LEMON), (-24, -8, MINT), (30, 6, LEMON), (66, -4, MINT), (4, 10, MINT)]
    p = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (
        k.f(cx), k.f(sy), k.f(srx), k.f(sry), defs.vgrad(k.lighter(MEDICINE, 0.2), MEDICINE), MEDICINE_DARK),
         '<path d="M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s" fill="none" stroke="%s" '
         'stroke-width="6" stroke-linecap="round" opacity="0.75"/>' % (
             k.f(cx - 80), k.f(sy + 2), k.f(cx - 50), k.f(sy - 14), k.f(cx - 10), k.f(sy + 12), k.f(cx + 20),
             k.f(sy - 2), k.f(cx + 44), k.f(sy - 12), k.f(cx + 70), k.f(sy + 4), k.f(cx + 88), k.f(sy - 4),
             MILK)]
    for (dx, dy, colour) in bits:
        p.append('<ellipse cx="%s" cy="%s" rx="6" ry="3.5" fill="%s"/>' % (k.f(cx + dx), k.f(sy + dy), colour))
    for (dx, dy, r) in ((-44, -4, 6), (-36, 4, 4), (50, 2, 5), (88, 4, 3.5), (-96, 0, 4)):
        p.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.85" stroke="%s" stroke-width="1.5"/>' % (
            k.f(cx + dx), k.f(sy + dy), k.f(r), MEDICINE_DARK))
    return w, h, defs, "".join(p)
