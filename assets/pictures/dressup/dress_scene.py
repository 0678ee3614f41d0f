"""The dress-up screen's pictures: the dressing room, the sitting puppy and its eyes,
the worn layers, the thought bubble, the wardrobe buttons and icons, the story card.

Each function returns (width, height, defs, body).
"""

import math
import random

import artkit as k
import dress_items as items
import dress_layout as L
import puppy

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
WALL = "#fde3ee"
WALL_STRIPE = "#f9d2e2"
FLOOR = "#f3c99a"
FLOOR_LINE = "#d9a872"

# Category plates of the left bar, in button order (sweaters, crowns, shoes, glasses, dresses),
# and the item each category button shows.
CATEGORY_COLOURS = {items.TUBE: k.SKY, items.CROWN: k.PURPLE, items.SHOES: k.YELLOW,
                    items.GLASSES: k.GRASS, items.DRESS: k.CORAL}
CATEGORY_FACE = {items.TUBE: 1, items.CROWN: 1, items.SHOES: 2, items.GLASSES: 1, items.DRESS: 2}


def _puppy_group(body, tilt=0.0):
    """Puppy-unit markup placed on the puppy of the dress-up canvas."""
    x, y = L.PUPPY_ANCHOR
    s = L.PUPPY_SCALE
    rotate = ' rotate(%s 0 -160)' % k.f(tilt) if tilt else ""
    return '<g transform="translate(%s %s) scale(%s)%s">%s</g>' % (k.f(x), k.f(L.svg_y(y)), k.f(s), rotate, body)


# ---------------------------------------------------------------- the dressing room

def _wall(defs):
    wall_bottom = 430
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, wall_bottom, defs.vgrad("#fff0f6", WALL))]
    parts.append('<path d="%s" stroke="%s" stroke-width="22" fill="none"/>' % (
        " ".join("M %d 0 V %d" % (x, wall_bottom) for x in range(30, W, 72)), WALL_STRIPE))
    # little hearts between the stripes
    for (i, x) in enumerate(range(66, W, 72)):
        for y in range(60 + (i % 2) * 60, wall_bottom - 60, 120):
            parts.append(items._plain(items._heart(x, y, 7), "#ffffff", ' opacity="0.7"'))
    # the skirting board
    parts.append('<rect y="%d" width="%d" height="22" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (
        wall_bottom - 22, W + 8, O))
    # wooden floor boards
    parts.append('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (
        wall_bottom, W, H - wall_bottom, defs.vgrad("#f7d6ad", FLOOR)))
    lines = ["M 0 %d H %d" % (y, W) for y in (470, 520, 580)]
    rng = random.Random(5)
    for (y0, y1) in ((430, 470), (470, 520), (520, 580), (580, 640)):
        x = rng.randint(0, 120)
        while x < W:
            lines.append("M %d %d V %d" % (x, y0, y1))
            x += rng.randint(170, 260)
    parts.append('<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (" ".join(lines), FLOOR_LINE))
    return "".join(parts)


def _bunting():
    """A garland of little flags across the top of the wall."""
    parts = ['<path d="M -10 26 Q 274 96 548 34 Q 822 96 1106 26" fill="none" stroke="%s" stroke-width="4"/>' % O]
    colours = [k.CORAL, k.YELLOW, k.SKY, k.GRASS, k.PURPLE, k.PINK]
    for i in range(19):
        t = (i + 0.5) / 19.0
        x = -10 + t * 1116
        half = 0 if x < 548 else 548
        u = (x - (-10 if half == 0 else 548)) / 558.0
        y = (1 - u) ** 2 * 26 + 2 * (1 - u) * u * 96 + u * u * 34 if half == 0 else \
            (1 - u) ** 2 * 34 + 2 * (1 - u) * u * 96 + u * u * 26
        parts.append('<path d="M %s %s L %s %s L %s %s Z" fill="%s" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % (k.f(x - 20), k.f(y - 2), k.f(x + 20), k.f(y - 2),
                                                    k.f(x), k.f(y + 40), colours[i % 6], O))
    return "".join(parts)


def _mirror(defs):
    """A round mirror on a stand behind the puppy's left side."""
    cx, cy = 290, 250
    return "".join([
        '<rect x="%d" y="%d" width="16" height="170" rx="8" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx - 8, cy + 90, k.darker(k.YELLOW, 0.1), O),
        '<path d="M %d %d Q %d %d %d %d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            cx - 50, cy + 270, cx, cy + 236, cx + 50, cy + 270, k.darker(k.YELLOW, 0.1), O),
        '<ellipse cx="%d" cy="%d" rx="78" ry="100" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx, cy, k.YELLOW, O),
        '<ellipse cx="%d" cy="%d" rx="62" ry="84" fill="%s" stroke="%s" stroke-width="3"/>' % (
            cx, cy, defs.vgrad("#e8f7ff", "#b9e4f7"), k.darker(k.SKY, 0.25)),
        '<path d="M %d %d L %d %d M %d %d L %d %d" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
        'opacity="0.8"/>' % (cx - 34, cy - 20, cx - 6, cy - 54, cx - 30, cy + 14, cx + 8, cy - 30),
        k.sparkle(cx + 50, cy - 84, 12, "#ffffff", 0.95),
    ])


def _wardrobe(defs):
    """A wardrobe standing at the right, its door open on hanging clothes."""
    x0, x1, top, base = 842, 1060, 150, 470
    parts = [
        '<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x0, top, x1 - x0, base - top, defs.vgrad("#d8b4f0", k.PURPLE), O),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="#7c5a9a" stroke="%s" stroke-width="3"/>' % (
            x0 + 16, top + 18, x1 - x0 - 32, base - top - 52, O),
        '<path d="M %d %d H %d" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            x0 + 24, top + 44, x1 - 24, "#e9eef7"),
    ]
    # a sweater and a dress on hangers inside, a pair of shoes below them
    for (i, (cat, item)) in enumerate(((items.TUBE, 3), (items.DRESS, 1))):
        hx = x0 + 62 + i * 94
        parts.append('<path d="M %d %d q 0 -10 7 -10 q 7 0 7 7 M %d %d L %d %d L %d %d" fill="none" '
                     'stroke="#e9eef7" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>' % (
                         hx, top + 62, hx, top + 62, hx - 22, top + 74, hx + 22, top + 74))
        bx0, by0, bx1, by1 = items.box(cat, item)
        sc = 84.0 / (bx1 - bx0)
        parts.append('<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
            k.f(hx), k.f(top + 70), k.f(sc), k.f(-(bx0 + bx1) / 2), k.f(-by0 + 8),
            items.piece(cat, item, 3.0 / sc)))
    parts.append(_fitted(items.SHOES, 1, (x0 + x1) / 2, base - 72, 110, 34))
    # feet and a drawer line
    for fx in (x0 + 24, x1 - 40):
        parts.append('<rect x="%d" y="%d" width="16" height="16" rx="4" fill="%s" stroke="%s" stroke-width="4"/>' % (
            fx, base - 4, k.darker(k.PURPLE, 0.2), O))
    parts.append('<path d="M %d %d H %d" stroke="%s" stroke-width="4"/>' % (x0, base - 34, x1, O))
    parts.append('<circle cx="%d" cy="%d" r="6" fill="%s" stroke="%s" stroke-width="3"/>' % (
        (x0 + x1) / 2, base - 17, k.YELLOW, O))
    # the crown of the wardrobe
    parts.append('<path d="M %d %d Q %d %d %d %d Z" fill="%s" stroke="%s" stroke-width="4" '
                 'stroke-linejoin="round"/>' % (x0 + 10, top + 4, (x0 + x1) / 2, top - 44, x1 - 10, top + 4,
                                                k.PINK, O))
    parts.append(items._plain(items._heart((x0 + x1) / 2, top - 12, 9), "#ffffff"))
    return "".join(parts)


def _window(defs):
    x, y, w, h = 548 - 90, 118, 180, 130
    return "".join([
        '<rect x="%d" y="%d" width="%d" height="%d" rx="22" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (
            x - 12, y - 12, w + 24, h + 24, O),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x, y, w, h, defs.vgrad("#a9e2fa", "#e6f7ff"), k.darker(k.SKY, 0.2)),
        '<circle cx="%d" cy="%d" r="20" fill="%s"/>' % (x + w - 40, y + 34, k.YELLOW),
        '<g fill="#ffffff"><circle cx="%d" cy="%d" r="16"/><circle cx="%d" cy="%d" r="22"/>'
        '<circle cx="%d" cy="%d" r="14"/><rect x="%d" y="%d" width="62" height="16" rx="8"/></g>' % (
            x + 46, y + 82, x + 70, y + 74, x + 94, y + 86, x + 40, y + 84),
        '<path d="M %d %d V %d M %d %d H %d" stroke="#ffffff" stroke-width="8"/>' % (
            x + w / 2, y, y + h, x, y + h / 2, x + w),
    ])


def _rug():
    x, _ = L.PUPPY_ANCHOR
    cy = L.svg_y(74)
    return "".join([
        '<ellipse cx="%d" cy="%d" rx="250" ry="56" fill="%s" stroke="%s" stroke-width="4"/>' % (x, cy, k.PINK, O),
        '<ellipse cx="%d" cy="%d" rx="220" ry="42" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-dasharray="2 14" stroke-linecap="round" opacity="0.85"/>' % (x, cy),
        '<ellipse cx="%d" cy="%d" rx="200" ry="22" fill="%s" opacity="0.18"/>' % (x, cy - 8, O),
    ])


def background():
    defs = k.Defs()
    body = "".join([_wall(defs), _bunting(), _window(defs), _mirror(defs), _wardrobe(defs), _rug()])
    return W, H, defs, body


# ---------------------------------------------------------------- the puppy and what it wears

def character():
    x, y = L.PUPPY_ANCHOR
    return W, H, None, puppy.puppy_svg(x, y, L.PUPPY_SCALE, "sit", eyes="none", mouth="smile")


def eyes(state):
    # the character is drawn without eyes, so the closed eyes need no lids
    x, y = L.PUPPY_ANCHOR
    return W, H, None, puppy.eyes_svg(x, y, L.PUPPY_SCALE, "sit", state=state, lids=False)


# Crowns and hats sit a little tipped, the cheeky way.
HAT_TILT = -7


def worn(category, item):
    sw = k.OUTLINE_W / L.PUPPY_SCALE
    tilt = HAT_TILT if category == items.CROWN else 0
    return W, H, None, _puppy_group(items.worn_piece(category, item, sw), tilt)


# ---------------------------------------------------------------- wardrobe buttons and icons

def _fitted(category, item, cx, cy, max_w, max_h):
    """The piece drawn to fit max_w x max_h centred on (cx, cy) of a small canvas."""
    x0, y0, x1, y1 = items.box(category, item)
    s = min(max_w / (x1 - x0), max_h / (y1 - y0))
    sw = 3.2 / s
    body = items.piece(category, item, sw, pair_of_shoes=True)
    return '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
        k.f(cx), k.f(cy), k.f(s), k.f(-(x0 + x1) / 2), k.f(-(y0 + y1) / 2), body)


def _tile(size, colour, category, item):
    w, h = size
    defs = k.Defs()
    mx, my = 4, 3
    pw, ph = w - 2 * mx, h - my - 13
    face = _fitted(category, item, mx + pw / 2, my + ph / 2, pw - 18, ph - 10)
    return w, h, defs, k.pill_button(defs, mx, my, pw, ph, colour, face)


def category_button(category):
    return _tile(L.CATEGORY_BUTTON_SIZE, CATEGORY_COLOURS[category], category, CATEGORY_FACE[category])


def item_icon(category, item):
    size = L.CROWN_ICON_SIZE if category == items.CROWN else L.ITEM_ICON_SIZE
    # a light plate of the category's colour, so the piece's own colours stand out
    return _tile(size, k.mix(k.CREAM, CATEGORY_COLOURS[category], 0.3), category, item)


# ---------------------------------------------------------------- the thought bubble

def think():
    w, h = L.THINK_SIZE
    cx, cy = w / 2, h / 2
    defs = k.Defs()
    lobes = [(cx, cy, 70, 60)]
    for i in range(11):
        a = 2 * math.pi * i / 11 + 0.2
        lobes.append((cx + math.cos(a) * 78, cy + math.sin(a) * 56, 32 + (i % 3) * 3, None))
    # the two small puffs that lead down to the puppy's head
    tx, ty = L.THINK_CENTRE
    dots = [(622 - tx + cx, L.svg_y(480) - L.svg_y(ty) + cy, 13), (600 - tx + cx, L.svg_y(498) - L.svg_y(ty) + cy, 8)]

    def shapes(grow, fill):
        out = []
        for (x, y, r, ry) in lobes:
            if ry:
                out.append(items._ellipse(x, y, r + grow, ry + grow, fill))
            else:
                out.append(items._circle(x, y, r + grow, fill))
        return "".join(out)

    fill = defs.vgrad("#ffffff", "#eef0fb")
    body = "".join([
        items._ellipse(cx + 4, cy + 10, 112, 84, O, extra=' opacity="0.12"'),
        shapes(k.OUTLINE_W / 2, O),
        shapes(-k.OUTLINE_W / 2, fill),
        k.highlight_ellipse(cx - 54, cy - 54, 26, 9, 0.9, -20),
        "".join(items._circle(x, y, r, "#ffffff", k.OUTLINE_W) for (x, y, r) in dots),
    ])
    return w, h, defs, body


# ---------------------------------------------------------------- the story card

def story():
    defs = k.Defs()
    parts = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, defs.vgrad("#ffe3ef", "#fff4f8"))]
    rng = random.Random(9)
    for _ in range(22):
        parts.append(items._plain(items._heart(rng.uniform(20, W - 20), rng.uniform(20, H - 20), rng.uniform(7, 14)),
                                  "#ffffff", ' opacity="0.8"'))
    parts.append(k.panel(defs, 90, 40, W - 180, H - 80, k.PINK, k.CREAM, border=20, radius=48))
    parts.append(k.title(W / 2, 156, "Dress up!", 104, k.YELLOW))
    # the puppy, sitting, already in a crown and glasses
    px, py, s = 380, 190, 0.62
    sw = k.OUTLINE_W / s
    parts.append('<ellipse cx="%s" cy="%s" rx="150" ry="16" fill="%s" opacity="0.15"/>' % (
        k.f(px), k.f(L.svg_y(py - 116)), O))
    parts.append(puppy.puppy_svg(px, py, s, "sit", eyes="open", mouth="smile"))
    placed = '<g transform="translate(%s %s) scale(%s)%s">%s</g>'
    parts.append(placed % (k.f(px), k.f(L.svg_y(py)), k.f(s), "", items.worn_piece(items.DRESS, 1, sw)))
    parts.append(placed % (k.f(px), k.f(L.svg_y(py)), k.f(s), "", items.piece(items.SHOES, 2, sw)))
    parts.append(placed % (k.f(px), k.f(L.svg_y(py)), k.f(s), "", items.piece(items.GLASSES, 2, sw)))
    parts.append(placed % (k.f(px), k.f(L.svg_y(py)), k.f(s), " rotate(%d 0 -160)" % HAT_TILT,
                           items.piece(items.CROWN, 1, sw)))
    # a clothes rail on the right with a sweater and a dress, shoes and a hat below
    rx0, rx1, rail_y = 600, 930, 250
    parts.append('<path d="M %d %d V %d M %d %d V %d" stroke="%s" stroke-width="%d" stroke-linecap="round"/>' % (
        rx0, rail_y - 10, 520, rx1, rail_y - 10, 520, O, 14))
    parts.append('<path d="M %d %d V %d M %d %d V %d" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
        rx0, rail_y - 10, 520, rx1, rail_y - 10, 520, "#e9eef7"))
    parts.append('<path d="M %d %d H %d" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (
        rx0 - 10, rail_y, rx1 + 10, O))
    parts.append('<path d="M %d %d H %d" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
        rx0 - 10, rail_y, rx1 + 10, "#e9eef7"))
    parts.append('<path d="M %d 520 H %d M %d 520 H %d" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (
        rx0 - 30, rx0 + 30, rx1 - 30, rx1 + 30, O))
    for (hx, cat, item, sc) in ((690, items.TUBE, 2, 0.5), (842, items.DRESS, 4, 0.46)):
        parts.append('<path d="M %d %d q 0 -14 10 -14 q 10 0 10 10 M %d %d L %d %d L %d %d" fill="none" '
                     'stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % (
                         hx, rail_y + 24, hx, rail_y + 24, hx - 44, rail_y + 44, hx + 44, rail_y + 44, O))
        x0, y0, x1, y1 = items.box(cat, item)
        parts.append('<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
            k.f(hx), k.f(rail_y + 40), k.f(sc), k.f(-(x0 + x1) / 2), k.f(-y0 + 14),
            items.piece(cat, item, k.OUTLINE_W / sc)))
    parts.append(_fitted(items.SHOES, 4, 700, 492, 110, 40))
    parts.append(_fitted(items.CROWN, 3, 850, 468, 90, 90))
    for (x, y, sz) in ((560, 250, 14), (960, 330, 12), (170, 300, 11), (520, 470, 10)):
        parts.append(k.sparkle(x, y, sz, k.YELLOW, 0.9))
    return W, H, defs, "".join(parts)
