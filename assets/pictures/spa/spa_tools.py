"""The spa's tools, their round buttons, the tool bar and the progress bar.

Each function returns (width, height, defs, body). A tool's working end is
drawn exactly where the game works with it (see spa_layout): the spray nozzle,
the paint brush bristles, the shower head and the nail cutter's blades.
"""

import math

import artkit as k
import spa_layout as L

O = k.OUTLINE
W = k.OUTLINE_W
CHROME = "#cfd8e3"
CHROME_DARK = "#9aa8b8"


def _g(transform, body):
    return '<g transform="%s">%s</g>' % (transform, body)


def _style(fill, width=W):
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        fill, O, k.f(width))


# ---------------------------------------------------------------- drawings shared by tools and icons

def magnifier_drawing(defs, cx, cy, r, handle_len, angle=45, rim=None):
    """A magnifying glass: lens centred at (cx, cy), handle pointing down-right."""
    rim = rim if rim is not None else max(6, r * 0.24)
    a = math.radians(angle)
    hx0, hy0 = cx + math.cos(a) * (r + rim * 0.4), cy + math.sin(a) * (r + rim * 0.4)
    hx1, hy1 = cx + math.cos(a) * (r + handle_len), cy + math.sin(a) * (r + handle_len)
    hw = max(8, r * 0.42)
    return "".join([
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            k.f(hx0), k.f(hy0), k.f(hx1), k.f(hy1), O, k.f(hw + 2 * W)),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            k.f(hx0), k.f(hy0), k.f(hx1), k.f(hy1), k.PURPLE, k.f(hw)),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#ffffff" stroke-opacity="0.45" stroke-width="%s" '
        'stroke-linecap="round"/>' % (
            k.f(hx0 + hw * 0.15), k.f(hy0 - hw * 0.15), k.f(hx1 - hw * 0.2), k.f(hy1 - hw * 0.4), k.f(hw * 0.25)),
        '<circle cx="%s" cy="%s" r="%s" %s/>' % (k.f(cx), k.f(cy), k.f(r + rim / 2),
                                                 _style(defs.vgrad(k.lighter(k.YELLOW, 0.3), k.darker(k.YELLOW, 0.12)), rim + 2 * W)),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            k.f(cx), k.f(cy), k.f(r + rim / 2), k.YELLOW, k.f(rim)),
        '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="%s"/>' % (
            k.f(cx), k.f(cy), k.f(r), defs.vgrad("#e9f8ff", "#a9dcf5"), O, k.f(W * 0.75)),
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="%s" '
        'stroke-linecap="round" opacity="0.9"/>' % (
            k.f(cx - r * 0.62), k.f(cy + r * 0.05), k.f(r * 0.62), k.f(r * 0.62), k.f(cx - r * 0.05),
            k.f(cy - r * 0.62), k.f(max(3, r * 0.14))),
    ])


def spray_bottle(defs, pressed):
    """A trigger spray bottle seen from the side, nozzle at the local origin
    pointing along +x; the bottle stands well behind it, so that tilted up
    it still fits its picture."""
    trig = 10 if pressed else 0
    body = ("M -132 58 C -136 90 -140 120 -138 160 C -137 182 -126 190 -100 190 L -60 190 "
            "C -34 190 -26 182 -25 160 C -23 120 -28 90 -32 58 Z")
    parts = [
        '<path d="%s" %s/>' % (body, _style(defs.vgrad("#c8f0ff", "#7fcdf0"))),
        # the green germ-killer inside, with its wave on top
        '<path d="M -136 104 C -120 96 -100 112 -82 104 C -64 96 -46 112 -28 104 C -26 130 -24 150 -25 160 '
        'C -26 182 -34 190 -60 190 L -100 190 C -126 190 -137 182 -138 160 C -139 140 -138 120 -136 104 Z" '
        'fill="#8ee05c" opacity="0.85"/>',
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (body, O, W),
        k.highlight_ellipse(-114, 130, 7, 40, 0.6),
        # a label with a little germ crossed out
        '<rect x="-106" y="120" width="52" height="44" rx="10" %s/>' % _style("#ffffff", 3),
        '<circle cx="-80" cy="142" r="11" fill="#8ee05c" stroke="%s" stroke-width="2.5"/>' % O,
        '<path d="M -94 128 L -66 156" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.CORAL,
        # neck and cap
        '<path d="M -114 58 L -110 40 L -50 40 L -46 58 Z" %s/>' % _style(k.lighter(k.PURPLE, 0.2)),
        # sprayer head: a rounded block reaching forward to the nozzle
        '<path d="M -120 40 C -122 14 -108 -16 -80 -16 L -14 -16 L -2 -9 L 0 9 L -14 14 L -44 16 '
        'C -50 26 -50 34 -46 40 Z" %s/>' % _style(defs.vgrad(k.lighter(k.PURPLE, 0.25), k.PURPLE)),
        # nozzle tip: the hole the mist leaves by is at the origin
        '<rect x="-12" y="-10" width="12" height="20" rx="4" %s/>' % _style(k.CORAL, 3),
        '<circle cx="-1" cy="0" r="3" fill="%s"/>' % O,
        k.highlight_ellipse(-84, -4, 20, 5, 0.5, -10),
        # trigger: squeezed back when pressed
        '<path d="M %s 16 C %s 30 %s 50 %s 68 C %s 72 %s 70 %s 64 C %s 50 %s 34 %s 16 Z" %s/>' % (
            k.f(-38 - trig), k.f(-34 - trig), k.f(-26 - trig), k.f(-14 - trig), k.f(-10 - trig),
            k.f(-6 - trig), k.f(-8 - trig), k.f(-14 - trig), k.f(-18 - trig), k.f(-20 - trig),
            _style(k.CORAL)),
    ]
    if pressed:
        # a puff right at the nozzle while spraying
        parts.append('<circle cx="8" cy="-4" r="5" fill="#ffffff" opacity="0.8"/>'
                     '<circle cx="14" cy="4" r="3.5" fill="#ffffff" opacity="0.7"/>')
    return "".join(parts)


def spray(pressed):
    w, h = L.SPRAY_SIZE
    defs = k.Defs()
    nx, ny = L.SPRAY_NOZZLE
    # tilt the bottle so the nozzle points up-right, along the line from the
    # nozzle to where the germ is while spraying
    gx = w / 2 + L.SPRAY_TO_GERM[0]
    gy = h / 2 + L.SPRAY_TO_GERM[1]
    angle = -math.degrees(math.atan2(gy - ny, gx - nx))
    body = _g("translate(%s %s) rotate(%s) scale(0.8)" % (k.f(nx), k.f(h - ny), k.f(angle)),
              spray_bottle(defs, pressed))
    return w, h, defs, body


def paint_brush_drawing(defs, bx, by, scale=1.0):
    """A flat paint brush lying left to right; the bristles' middle is at (bx, by)."""
    s = scale
    def p(x, y):
        return "%s %s" % (k.f(bx + x * s), k.f(by + y * s))
    return "".join([
        # handle
        '<path d="M %s C %s %s %s L %s C %s %s %s Z" %s/>' % (
            p(-52, -9), p(-80, -12), p(-112, -8), p(-114, 0), p(-114, 2), p(-112, 10), p(-80, 12), p(-52, 9),
            _style(defs.vgrad(k.lighter(k.CORAL, 0.2), k.darker(k.CORAL, 0.08)), W)),
        k.highlight_ellipse(bx - 88 * s, by - 4 * s, 20 * s, 2.5 * s, 0.6),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="3"/>' % (
            k.f(bx - 103 * s), k.f(by), k.f(3.5 * s), O),
        # metal ferrule
        '<path d="M %s L %s L %s L %s Z" %s/>' % (
            p(-56, -14), p(-26, -20), p(-26, 20), p(-56, 14), _style(defs.vgrad("#f1f5fa", CHROME_DARK), W)),
        '<path d="M %s L %s M %s L %s" stroke="%s" stroke-width="2.5"/>' % (
            p(-46, -16), p(-46, 16), p(-36, -18), p(-36, 18), CHROME_DARK),
        # bristles, fanning out to a soft rounded tip
        '<path d="M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" %s/>' % (
            p(-26, -20), p(-6, -24), p(14, -26), p(28, -20),
            p(40, -14), p(42, 14), p(28, 20),
            p(14, 26), p(-6, 24), p(-26, 20),
            p(-28, 8), p(-28, -8), p(-26, -20),
            _style(defs.vgrad(k.lighter(k.YELLOW, 0.35), k.darker(k.YELLOW, 0.05)), W)),
        '<path d="M %s C %s %s M %s C %s %s M %s C %s %s" fill="none" stroke="%s" stroke-width="2" '
        'stroke-linecap="round" opacity="0.7"/>' % (
            p(-20, -10), p(0, -13), p(26, -11), p(-20, 0), p(0, 0), p(32, 0),
            p(-20, 10), p(0, 13), p(26, 11), k.darker(k.YELLOW, 0.3)),
    ])


def paint_brush():
    w, h = L.PAINT_BRUSH_SIZE
    defs = k.Defs()
    bx = w / 2 + L.PAINT_BRUSH_WORK[0]
    by = h / 2 - L.PAINT_BRUSH_WORK[1]
    # the bristles span -26..+42 around the drawing's origin, so their middle
    # (where it cleans) lands 40 units right of the picture's centre
    return w, h, defs, paint_brush_drawing(defs, bx - 8, by)


def grooming_brush_drawing(defs, cx, cy, scale=1.0):
    """A palm grooming brush seen from above: an oval wooden back with a strap,
    bristle tufts peeking out round its edge. Centred at (cx, cy)."""
    s = scale
    parts = []
    # bristle tufts round the edge
    for i in range(14):
        a = 2 * math.pi * i / 14
        x, y = cx + math.cos(a) * 40 * s, cy + math.sin(a) * 34 * s
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (
            k.f(x), k.f(y), k.f(7 * s), O))
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        k.f(cx), k.f(cy), k.f(40 * s), k.f(34 * s), _style(defs.vgrad("#f0b37a", "#c98a52"))))
    parts.append(k.highlight_ellipse(cx - 12 * s, cy - 16 * s, 16 * s, 6 * s, 0.5, -15))
    # the strap a hand slips under
    parts.append('<path d="M %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z" %s/>' % (
        k.f(cx - 30 * s), k.f(cy - 4 * s), k.f(cx - 20 * s), k.f(cy - 16 * s), k.f(cx + 20 * s),
        k.f(cy - 16 * s), k.f(cx + 30 * s), k.f(cy - 4 * s), k.f(cx + 30 * s), k.f(cy + 10 * s),
        k.f(cx + 20 * s), k.f(cy - 2 * s), k.f(cx - 20 * s), k.f(cy - 2 * s), k.f(cx - 30 * s),
        k.f(cy + 10 * s), _style(k.SKY, 3.5)))
    parts.append(k.paw_print(cx, cy + 14 * s, 0.45 * s, "#a86b3c", 0.7))
    return "".join(parts)


def grooming_brush():
    w, h = L.BRUSH_SIZE
    defs = k.Defs()
    return w, h, defs, grooming_brush_drawing(defs, w / 2, h / 2)


def soap_drawing(defs, cx, cy, scale=1.0):
    """A pink bar of soap with a few bubbles, centred at (cx, cy)."""
    s = scale
    from spa_spots import bubble
    return "".join([
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            k.f(cx - 42 * s), k.f(cy - 18 * s), k.f(84 * s), k.f(48 * s), k.f(18 * s),
            _style(k.darker(k.PINK, 0.18))),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            k.f(cx - 42 * s), k.f(cy - 26 * s), k.f(84 * s), k.f(44 * s), k.f(18 * s),
            _style(defs.vgrad(k.lighter(k.PINK, 0.3), k.PINK))),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="3"/>' % (
            k.f(cx - 28 * s), k.f(cy - 17 * s), k.f(56 * s), k.f(26 * s), k.f(10 * s), k.darker(k.PINK, 0.15)),
        k.highlight_ellipse(cx - 14 * s, cy - 18 * s, 14 * s, 3.5 * s, 0.7),
        bubble(cx + 30 * s, cy - 28 * s, 11 * s),
        bubble(cx - 30 * s, cy - 30 * s, 8 * s),
        bubble(cx + 12 * s, cy - 32 * s, 6 * s),
    ])


def soap():
    w, h = L.SOAP_SIZE
    defs = k.Defs()
    return w, h, defs, soap_drawing(defs, w / 2, h / 2)


def shower_head_drawing(defs, hx, hy, scale=1.0, with_handle=True, handle_to=None, grip=True):
    """A hand shower whose spray face looks down, centred on (hx, hy) (the
    middle of the face, where the water leaves); its handle rises from the
    picture's bottom on the right and bends over into the head."""
    s = scale
    parts = []
    if with_handle:
        bottom = handle_to if handle_to is not None else hy + 300 * s
        # the handle: a chrome pipe coming up at the right and hooking over
        d = "M %s %s L %s %s C %s %s %s %s %s %s L %s %s" % (
            k.f(hx + 42 * s), k.f(bottom), k.f(hx + 42 * s), k.f(hy - 60 * s),
            k.f(hx + 42 * s), k.f(hy - 100 * s), k.f(hx), k.f(hy - 104 * s), k.f(hx), k.f(hy - 70 * s),
            k.f(hx), k.f(hy - 40 * s))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                     'stroke-linejoin="round"/>' % (d, O, k.f(22 * s + 2 * W)))
        parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                     'stroke-linejoin="round"/>' % (d, CHROME, k.f(22 * s)))
        parts.append('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="%s" '
                     'stroke-linecap="round" transform="translate(%s 0)"/>' % (d, k.f(5 * s), k.f(-5 * s)))
        # a coloured grip where the hand holds it (left out of the small button icon)
        parts.append('' if not grip else '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            k.f(hx + 26 * s), k.f(hy + 60 * s), k.f(32 * s), k.f(150 * s), k.f(16 * s),
            _style(defs.vgrad(k.lighter(k.SKY, 0.2), k.darker(k.SKY, 0.1)))))
        for i in range(4 if grip else 0):
            y = hy + (85 + 30 * i) * s
            parts.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
                k.f(hx + 32 * s), k.f(y), k.f(hx + 52 * s), k.f(y), k.darker(k.SKY, 0.25)))
    # the head: a bell opening downwards
    parts.append('<path d="M %s %s L %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z" %s/>' % (
        k.f(hx - 14 * s), k.f(hy - 46 * s), k.f(hx + 14 * s), k.f(hy - 46 * s),
        k.f(hx + 30 * s), k.f(hy - 30 * s), k.f(hx + 50 * s), k.f(hy - 16 * s), k.f(hx + 54 * s), k.f(hy - 4 * s),
        k.f(hx - 54 * s), k.f(hy - 4 * s),
        k.f(hx - 50 * s), k.f(hy - 16 * s), k.f(hx - 30 * s), k.f(hy - 30 * s), k.f(hx - 14 * s), k.f(hy - 46 * s),
        _style(defs.vgrad("#f4f8fc", CHROME_DARK))))
    parts.append(k.highlight_ellipse(hx - 18 * s, hy - 30 * s, 14 * s, 4 * s, 0.7, -25))
    # the spray face with its holes
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        k.f(hx), k.f(hy - 2 * s), k.f(56 * s), k.f(9 * s), _style(k.SKY)))
    for i in range(-3, 4):
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            k.f(hx + i * 13 * s), k.f(hy - 2 * s + abs(i) * -0.5 * s), k.f(2.4 * s), k.darker(k.SKY, 0.45)))
    return "".join(parts)


def shower():
    w, h = L.SHOWER_SIZE
    defs = k.Defs()
    hx, hy = L.SHOWER_HEAD
    hy_svg = h - hy
    grip_end = hy_svg + 212
    # a ribbed hose leaving the bottom of the grip and curling away
    hose = "M %s %s C %s %s %s %s %s %s S %s %s %s %s" % (
        k.f(hx + 42), k.f(grip_end), k.f(hx + 44), k.f(grip_end + 40), k.f(hx + 6), k.f(grip_end + 40),
        k.f(hx + 10), k.f(grip_end + 70), k.f(hx + 40), k.f(h - 30), k.f(hx + 30), k.f(h - 8))
    hose_markup = "".join([
        '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (hose, O, 14 + 2 * W),
        '<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (hose, CHROME),
        '<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-dasharray="2 6"/>' % (hose, CHROME_DARK),
    ])
    # the head's face is at the water point; its bell sits just above it
    return w, h, defs, hose_markup + shower_head_drawing(defs, hx, hy_svg, handle_to=grip_end)


def nail_cutter_drawing(defs, bx, by, closed, scale=1.0):
    """Plier nail clippers: the blades meet at (bx, by) and point up-left;
    the two crossed handles run down to the right."""
    spread = 0 if closed else 16     # degrees each half turns about the pivot
    pivot = 52

    def half(sign):
        # sign -1: jaw above the axis, handle below it; +1 the mirror image
        jaw = ('<path d="M 0 0 C 10 %s 28 %s 42 %s L %s %s L %s 0 Z" %s/>' % (
            k.f(sign * 3), k.f(sign * 13), k.f(sign * 13), pivot, k.f(sign * 6), pivot,
            _style(defs.vgrad("#ffffff", CHROME_DARK), 3.5)))
        edge = '<path d="M 4 %s L 40 %s" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>' % (
            k.f(sign * 1.5), k.f(sign * 1.5))
        handle = ('<path d="M %s 0 C 84 %s 118 %s 144 %s C 158 %s 160 %s 146 %s C 118 %s 84 %s %s %s Z" %s/>' % (
            pivot, k.f(-sign * 4), k.f(-sign * 10), k.f(-sign * 14), k.f(-sign * 16), k.f(-sign * 36),
            k.f(-sign * 38), k.f(-sign * 32), k.f(-sign * 22), pivot, k.f(-sign * 14),
            _style(defs.vgrad(k.lighter(k.CORAL, 0.25), k.CORAL), 3.5)))
        shine = k.highlight_ellipse(104, -sign * 14, 26, 2.5, 0.55, -sign * 6)
        return '<g transform="rotate(%s %s 0)">%s%s%s%s</g>' % (
            k.f(-sign * spread / 2), pivot, handle, shine, jaw, edge)

    return _g("translate(%s %s) scale(%s) rotate(9)" % (k.f(bx), k.f(by), k.f(scale * 1.04)), "".join([
        half(-1),
        half(1),
        '<circle cx="%s" cy="0" r="8" %s/><circle cx="%s" cy="0" r="3" fill="%s"/>' % (
            pivot, _style(k.YELLOW, 3.5), pivot, O),
    ]))


def nail_cutter(closed):
    w, h = L.NAIL_CUTTER_SIZE
    defs = k.Defs()
    bx, by = L.NAIL_CUTTER_BLADES
    return w, h, defs, nail_cutter_drawing(defs, bx, h - by, closed)


def magnifier():
    defs = k.Defs()
    return 200, 200, defs, magnifier_drawing(defs, 82, 82, 58, 70)


# ---------------------------------------------------------------- buttons

def _button(colour, icon_markup_fn):
    s = L.BUTTON_SIZE
    defs = k.Defs()
    cx, cy, r = s / 2, s / 2 - 3, s / 2 - 9
    return s, s, defs, k.round_button(defs, cx, cy, r, colour, icon_markup_fn(defs, cx, cy))


def tool_button(index):
    """Tool button 1..6: a round plate with the tool as its icon."""
    icons = {
        # the spray waits under this button once the lens is open: a small spray bottle
        # behind the magnifier shows that it lives here too
        1: (k.SKY, lambda d, x, y: _g("translate(%s %s) rotate(-20) scale(0.16)" % (k.f(x + 24), k.f(y - 14)),
                                      spray_bottle(d, False))
            + magnifier_drawing(d, x - 7, y, 12, 11, rim=5)),
        2: (k.GRASS, lambda d, x, y: _g("rotate(-35 %s %s)" % (k.f(x), k.f(y)),
                                        paint_brush_drawing(d, x + 20, y, 0.34))),
        3: (k.YELLOW, lambda d, x, y: grooming_brush_drawing(d, x, y, 0.5)),
        4: (k.PURPLE, lambda d, x, y: soap_drawing(d, x, y + 5, 0.48)),
        # icons stay inside the plate's circle (radius 32 round the centre)
        5: (k.PINK, lambda d, x, y: shower_head_drawing(d, x - 4, y + 2, 0.3, handle_to=y + 22, grip=False)),
        6: (k.CORAL, lambda d, x, y: nail_cutter_drawing(d, x - 20, y - 7, False, 0.3)),
    }
    colour, icon = icons[index]
    return _button(colour, icon)


# ---------------------------------------------------------------- bars

def tool_bar():
    """The tall panel behind the six tool buttons (the game stretches it 1.2 high)."""
    w, h = L.TOOL_BAR_SIZE
    defs = k.Defs()
    body = "".join([
        '<rect x="6" y="5" width="%s" height="%s" rx="40" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            k.f(w - 12), k.f(h - 10), defs.vgrad(k.lighter(k.SKY, 0.35), k.SKY), O, W),
        '<rect x="16" y="15" width="%s" height="%s" rx="32" fill="%s" opacity="0.55" stroke="%s" '
        'stroke-width="2.5"/>' % (k.f(w - 32), k.f(h - 30), k.CREAM, k.darker(k.SKY, 0.2)),
        '<rect x="36" y="9" width="%s" height="6" rx="3" fill="#ffffff" opacity="0.6"/>' % k.f(w - 72),
    ])
    for y in (58, 160, 300, 402):
        body += k.sparkle(w - 22, y, 7, "#ffffff", 0.8)
    return w, h, defs, body


def bar_fill():
    """The progress fill: a bright gradient, lit on its left edge."""
    w, h = L.BAR_FILL_SIZE
    defs = k.Defs()
    body = "".join([
        '<rect width="%s" height="%s" fill="%s"/>' % (w, h, defs.vgrad("#7fe07a", "#ffd166")),
        '<rect x="6" width="9" height="%s" fill="#ffffff" opacity="0.45"/>' % h,
        '<rect x="%s" width="6" height="%s" fill="#000000" opacity="0.08"/>' % (w - 6, h),
    ])
    # soft diagonal stripes
    for y in range(-20, h + 20, 28):
        body += '<path d="M 0 %s L %s %s L %s %s L 0 %s Z" fill="#ffffff" opacity="0.18"/>' % (
            y + 12, w, y, w, y - 10, y + 22)
    return w, h, defs, body


def bar_overlay():
    """Full-screen overlay: a rounded frame whose window is exactly the fill's rectangle."""
    fx, fy = L.BAR_FILL_ORIGIN
    fw, fh = L.BAR_FILL_SIZE
    left, right = fx, fx + fw
    top, bottom = L.svg_y(fy + fh), L.svg_y(fy)
    b = 14
    defs = k.Defs()
    ox0, oy0, ox1, oy1 = left - b, top - b, right + b, bottom + b
    # outer rounded rectangle and the window as one even-odd path
    outer = ('M %s %s H %s A 20 20 0 0 1 %s %s V %s A 20 20 0 0 1 %s %s H %s A 20 20 0 0 1 %s %s V %s '
             'A 20 20 0 0 1 %s %s Z' % (
                 ox0 + 20, oy0, ox1 - 20, ox1, oy0 + 20, oy1 - 20, ox1 - 20, oy1, ox0 + 20, ox0, oy1 - 20,
                 oy0 + 20, ox0 + 20, oy0))
    window = 'M %s %s H %s V %s H %s Z' % (left, top, right, bottom, left)
    body = "".join([
        k.shadow((ox0 + ox1) / 2, oy1 + 6, (ox1 - ox0) * 0.45, 6, 0.15),
        '<path d="%s %s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            outer, window, defs.vgrad(k.lighter(k.YELLOW, 0.3), k.darker(k.YELLOW, 0.1)), O, W),
        # a thin inner lip drawn just outside the window, leaving the fill uncovered
        '<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="none" stroke="%s" stroke-width="2"/>' % (
            left - 1, top - 1, fw + 2, fh + 2, k.darker(k.YELLOW, 0.35)),
        '<rect x="%s" y="%s" width="5" height="%s" rx="2.5" fill="#ffffff" opacity="0.6"/>' % (
            ox0 + 4, oy0 + 22, oy1 - oy0 - 44),
        # a star crowning the bar: filling it earns the star
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            k.star_path((left + right) / 2, oy0 - 22, 30, 14), k.YELLOW, O, W),
        k.highlight_ellipse((left + right) / 2 - 7, oy0 - 30, 7, 3, 0.7, -20),
    ])
    return L.SCREEN_W, L.SCREEN_H, defs, body
