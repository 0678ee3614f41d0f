"""The foods as the game shows them: side-bar icons, each meal's pictures in the
dish (full screen, drawn on the screen's canvas, bite by bite), the pouring
streams and the wish bubbles.

Each function returns (width, height, defs, body).
"""

import random

import artkit as k
import food_items as F
import food_layout as L

W, H = L.SCREEN_W, L.SCREEN_H
O = k.OUTLINE
SY = L.svg_y


def _on_dish(markup, s, rotate=0, dx=0, dy=0):
    x, y = L.FOOD_ON_DISH
    return F.place(markup, x + dx, SY(y) + dy, s, rotate)


def _with_defs(parts, body):
    return F.wrap_defs(parts, body)


# ---------------------------------------------------------------- icons

def icon(n):
    w, h = F.ICON_SIZES[n]
    defs = k.Defs()
    return w, h, defs, F.place(F.icon_drawing(n, 4.0, defs), w / 2, h / 2)


# ---------------------------------------------------------------- meals in the dish

FISH_BITES = [
    [],
    [(-58, -6, 16)],
    [(-58, -6, 16), (-44, 14, 18)],
    [(-58, -6, 16), (-44, 14, 18), (-26, -14, 20), (-20, 14, 16)],
]
MEAT_BITES = [
    [],
    [(54, -6, 16)],
    [(54, -6, 16), (40, 24, 18), (-54, -8, 16)],
    [(54, -6, 16), (40, 24, 18), (-54, -8, 16), (14, -34, 20), (-34, 26, 20), (-20, -34, 16)],
]
BONE_BITES = [
    [],
    [(52, -12, 14)],
    [(52, -12, 14), (44, 14, 15), (-52, 10, 14)],
]


def fish_on_dish(state):
    """State 1..4: the fish with more and more bites; state 5: only its bones are left."""
    s = 1.5
    if state == 5:
        return W, H, None, _on_dish(F.fish_bones(4 / s), s, -4)
    d = []
    return W, H, None, _with_defs(d, _on_dish(F.fish(4 / s, FISH_BITES[state - 1], d), s, -4))


def biscuits_on_dish(state):
    """State 1..4: three biscuits, two, one bitten, then crumbs."""
    s = 1.3
    return W, H, None, _on_dish(F.biscuits_on_dish(state, 4 / s), s, 0, 0, 4)


def meat_on_dish(state):
    s = 1.6
    d = []
    return W, H, None, _with_defs(d, _on_dish(F.steak(4 / s, MEAT_BITES[state - 1], d), s, 4))


def bone_on_dish(state):
    s = 1.5
    d = []
    return W, H, None, _with_defs(d, _on_dish(F.dog_bone(4 / s, BONE_BITES[state - 1], d), s, -6, 0, 6))


def _kibble_heap():
    """The pieces of a full dish, back ones first; each piece knows when it is eaten."""
    rng = random.Random(11)
    cx, cy = L.DISH
    pieces = []
    for _ in range(70):
        while True:
            u, v = rng.uniform(-1, 1), rng.uniform(-1, 1)
            if u * u + v * v <= 1:
                break
        x = cx + u * (L.DISH_RX - 34)
        # a mound: higher in the middle
        lift = (1 - u * u) * 26
        y = SY(cy) + v * (L.DISH_RY - 8) - lift * rng.uniform(0.3, 1.0)
        pieces.append((y, x, rng.randint(0, 2), rng.uniform(6.5, 8.5), rng.random()))
    pieces.sort()
    return pieces


def kibble_bowl(state):
    """State 1: a heap of dry food in the dish; 2: half of it eaten; 3: a few pieces left."""
    keep = {1: 1.0, 2: 0.5, 3: 0.16}[state]
    cx, cy = L.DISH
    body = []
    for (y, x, tone, r, eaten_at) in _kibble_heap():
        if eaten_at >= keep:
            continue
        if state > 1 and y < SY(cy) - 16:
            continue  # the top of the mound goes first
        body.append(F.kibble(x, y, r, 3.2, tone))
    return W, H, None, "".join(body)


def milk_in_dish():
    """The dish full of milk."""
    cx, cy = L.DISH
    y = SY(cy)
    rx, ry = L.DISH_RX - 18, L.DISH_RY - 9
    return W, H, None, "".join([
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            cx, y + 2, rx, ry, k.darker("#ffffff", 0.12)),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#f2f7fb"/>' % (cx + 10, y + 6, rx - 30, ry - 10),
        '<ellipse cx="%d" cy="%d" rx="34" ry="6" fill="#ffffff"/>' % (cx - 50, y - 8),
        '<circle cx="%d" cy="%d" r="5" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (cx + 60, y - 4, "#dfe9f1"),
    ])


# ---------------------------------------------------------------- pouring

def falling_kibble():
    """Dry food tumbling out of the turned box's open top into the dish."""
    w, h = L.FALLING_KIBBLE_SIZE
    ax, ay = L.FALLING_KIBBLE_AT
    x0, top = ax - w / 2, ay + h / 2
    sx, sy = L.POUR_FROM_BOX

    def p(x, y):
        return x - x0, top - y

    body = []
    for i, (dx, dy, r) in enumerate(((-2, -2, 6), (-10, -8, 6.5), (-4, -14, 6), (-14, -20, 6), (-8, -26, 6.5),
                                     (-18, -30, 5.5), (-2, -24, 5))):
        x, y = p(sx + dx, sy + dy)
        body.append(F.kibble(x, y, r, 3, i))
    # a little puff of crumbs at the bottom
    for (dx, dy) in ((-24, -36), (-6, -38), (-30, -30)):
        x, y = p(sx + dx, sy + dy)
        body.append('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (k.f(x), k.f(y), F.KIBBLE))
    return w, h, None, "".join(body)


def falling_milk():
    """A stream of milk from the turned carton's spout down into the dish."""
    w, h = L.FALLING_MILK_SIZE
    ax, ay = L.FALLING_MILK_AT
    x0, top = ax - w / 2, ay + h / 2
    sx, sy = L.POUR_FROM_CARTON
    x, y0 = sx - x0, top - sy
    y1 = top - (L.DISH[1] + 4)
    stream = "M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z" % (
        k.f(x - 5), k.f(y0 - 2), k.f(x - 6), k.f(y0 + 14), k.f(x - 9), k.f(y1 - 12), k.f(x - 10), k.f(y1),
        k.f(x + 2), k.f(y1), k.f(x + 1), k.f(y1 - 12), k.f(x + 5), k.f(y0 + 14), k.f(x + 5), k.f(y0 - 2))
    return w, h, None, "".join([
        '<path d="%s" fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (stream, "#9fc6e0"),
        '<path d="M %s %s Q %s %s %s %s" fill="none" stroke="#e3f0f8" stroke-width="2.5"/>' % (
            k.f(x + 1), k.f(y0 + 4), k.f(x - 1), k.f((y0 + y1) / 2), k.f(x - 4), k.f(y1 - 4)),
        '<ellipse cx="%s" cy="%s" rx="16" ry="5" fill="#ffffff" stroke="%s" stroke-width="2.5"/>' % (
            k.f(x - 4), k.f(y1 + 1), "#9fc6e0"),
        '<circle cx="%s" cy="%s" r="3.5" fill="#ffffff" stroke="#9fc6e0" stroke-width="2"/>' % (k.f(x - 22), k.f(y1 - 8)),
        '<circle cx="%s" cy="%s" r="3" fill="#ffffff" stroke="#9fc6e0" stroke-width="2"/>' % (k.f(x + 12), k.f(y1 - 10)),
    ])


# ---------------------------------------------------------------- wishes

def wish(n):
    """A thought bubble next to the puppy's head showing the food it wants; its little
    trail of dots points down-left, towards the head."""
    w, h = L.WISH_SIZE
    defs = k.Defs()
    lobes = [(100, 66, 56), (58, 74, 34), (142, 74, 34), (76, 40, 30), (126, 40, 30), (100, 98, 32)]
    trail = [(34, 122, 11), (16, 140, 7)]

    def shapes(grow):
        return "".join('<circle cx="%d" cy="%d" r="%s"/>' % (x, y, k.f(r + grow / 2)) for (x, y, r) in lobes)

    body = [
        '<g fill="%s">%s</g>' % (O, shapes(8)),
        '<g fill="%s">%s</g>' % (defs.vgrad("#ffffff", "#eef8ff"), shapes(0)),
        "".join('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" stroke="%s" stroke-width="4"/>' % (x, y, r, O)
                for (x, y, r) in trail),
        k.highlight_ellipse(70, 34, 14, 6, 0.9, -25),
    ]
    s = {1: 0.8, 2: 0.74, 3: 0.74, 4: 0.82, 5: 0.8, 6: 0.82}[n]
    body.append(F.place(F.icon_drawing(n, 4 / s, defs), 102, 70, s))
    return w, h, defs, "".join(body)
