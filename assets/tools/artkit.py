"""Drawing kit for the shared pictures (buttons, panels, icons, coins).

Every function returns SVG markup as text. The look is the game's one flat
style: soft rounded shapes, a dark warm outline OUTLINE_W px wide, gentle
top-to-bottom shading and one white highlight.

SVG's origin is the top-left corner, the game's the bottom-left: on a
canvas h pixels high a design point (x, y) is SVG (x, h - y); `flip_y` does it.

Usage from a generator:
    sys.path.insert(0, "assets/tools"); import artkit as k
    k.write_svg(path, 120, 120, k.round_button(60, 56, 52, k.SKY, k.icon_house(60, 56, 1.0)))
"""

import math
import os

SCREEN_W = 1096
SCREEN_H = 640

# The palette shared by the game's artists.
OUTLINE = "#5a3a22"
OUTLINE_W = 4
SKY = "#8fd3f4"
GRASS = "#9be07a"
YELLOW = "#ffd166"
CORAL = "#ff8c69"
PINK = "#ff9fb2"
PURPLE = "#b39ddb"
CREAM = "#fff4dc"
PUPPY = "#e8c27a"
EARS = "#a86b3c"
WHITE = "#ffffff"
GOLD = "#ffc93c"
RED = "#ff6b6b"


def flip_y(y, height=SCREEN_H):
    """Design y (origin bottom-left) to SVG y (origin top-left) on a canvas `height` high."""
    return height - y


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """Colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighter(colour, t=0.35):
    return mix(colour, WHITE, t)


def darker(colour, t=0.25):
    return mix(colour, "#000000", t)


def f(value):
    """Compact number for SVG attributes."""
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Defs:
    """Collects gradients and filters; ids are made from their content so that
    asking twice for the same gradient reuses one definition."""

    def __init__(self):
        self._items = {}

    def vgrad(self, top, bottom):
        key = "g%s%s" % (top.lstrip("#"), bottom.lstrip("#"))
        self._items.setdefault(key, (
            '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (key, top, bottom)))
        return "url(#%s)" % key

    def radial(self, inner, outer, inner_opacity=1.0, outer_opacity=1.0):
        key = "r%s%s%d%d" % (inner.lstrip("#"), outer.lstrip("#"), inner_opacity * 100, outer_opacity * 100)
        self._items.setdefault(key, (
            '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/>'
            '</radialGradient>' % (key, inner, f(inner_opacity), outer, f(outer_opacity))))
        return "url(#%s)" % key

    def pressed_filter(self):
        """Darkens everything under it a little: the pressed look of a button."""
        self._items.setdefault("pressed", (
            '<filter id="pressed" x="-5%" y="-5%" width="110%" height="110%">'
            '<feColorMatrix type="matrix" values="0.8 0 0 0 0  0 0.8 0 0 0  0 0 0.8 0 0  0 0 0 1 0"/>'
            '</filter>'))
        return "url(#pressed)"

    def add(self, markup, key=None):
        """Any other definition (a clip path, a mask) under its own id; returns that markup's key."""
        key = key or markup
        self._items.setdefault(key, markup)
        return key

    def markup(self):
        return "<defs>%s</defs>" % "".join(self._items.values()) if self._items else ""


def document(width, height, body, defs=None):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n%s\n</svg>\n' % (width, height, width, height, defs.markup() if defs else "", body))


def write_svg(path, width, height, body, defs=None):
    with open(path, "w", encoding="utf-8") as out:
        out.write(document(width, height, body, defs))


def pressed(body, defs, cx, cy, scale=0.92):
    """The pressed form of a button: the same drawing a little smaller about
    (cx, cy) and a little darker, inside the same canvas."""
    return ('<g filter="%s"><g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g></g>'
            % (defs.pressed_filter(), f(cx), f(cy), f(scale), f(-cx), f(-cy), body))


def write_button_pair(folder, name, width, height, draw, centre):
    """Writes NAME.png's drawing and its pressed form NAME_p.png (same canvas,
    smaller and darker) into FOLDER; DRAW(defs) returns the button's markup."""
    defs = Defs()
    write_svg(os.path.join(folder, name + ".png.svg"), width, height, draw(defs), defs)
    defs = Defs()
    write_svg(os.path.join(folder, name + "_p.png.svg"), width, height, pressed(draw(defs), defs, *centre), defs)


def outlined(shape_markup_without_style, fill, width=OUTLINE_W):
    return shape_markup_without_style.replace(
        "/>", ' fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>'
        % (fill, OUTLINE, f(width)), 1)


def highlight_ellipse(cx, cy, rx, ry, opacity=0.55, rotate=0):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>'
            % (f(cx), f(cy), f(rx), f(ry), f(opacity), f(rotate), f(cx), f(cy)))


def shadow(cx, cy, rx, ry, opacity=0.18):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>' % (
        f(cx), f(cy), f(rx), f(ry), OUTLINE, f(opacity))


# ---------------------------------------------------------------- buttons

def round_button(defs, cx, cy, r, colour, icon, rim=6):
    """A round button plate: a darker rim below, a shaded face, one highlight, the icon on top."""
    rim_colour = darker(colour, 0.28)
    return "".join([
        shadow(cx, cy + r + rim + 1, r * 0.8, 4),
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(cx), f(cy + rim), f(r), rim_colour, OUTLINE, OUTLINE_W),
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(cx), f(cy), f(r), defs.vgrad(lighter(colour, 0.25), colour), OUTLINE, OUTLINE_W),
        highlight_ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.42, r * 0.17, 0.6, -20),
        icon,
    ])


def pill_button(defs, x, y, w, h, colour, icon, rim=6):
    """A rounded-rectangle button with the same rim, shading and highlight as round_button."""
    r = min(h / 2, 34)
    rim_colour = darker(colour, 0.28)
    return "".join([
        shadow(x + w / 2, y + h + rim + 1, w * 0.42, 4),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(x), f(y + rim), f(w), f(h), f(r), rim_colour, OUTLINE, OUTLINE_W),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(x), f(y), f(w), f(h), f(r), defs.vgrad(lighter(colour, 0.25), colour), OUTLINE, OUTLINE_W),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffffff" opacity="0.45"/>'
        % (f(x + r * 0.6), f(y + h * 0.12), f(w - r * 1.2), f(h * 0.2), f(h * 0.1)),
        icon,
    ])


def panel(defs, x, y, w, h, frame_colour, inner_colour=CREAM, border=18, radius=40):
    """A popup panel: coloured frame with the outline, a cream inner field, a soft highlight."""
    inner_r = max(radius - border * 0.6, 8)
    return "".join([
        shadow(x + w / 2, y + h + 6, w * 0.45, 10, 0.15),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(x), f(y), f(w), f(h), f(radius), defs.vgrad(lighter(frame_colour, 0.2), darker(frame_colour, 0.08)),
           OUTLINE, OUTLINE_W),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="3"/>'
        % (f(x + border), f(y + border), f(w - 2 * border), f(h - 2 * border), f(inner_r),
           defs.vgrad(WHITE, inner_colour), darker(frame_colour, 0.3)),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffffff" opacity="0.35"/>'
        % (f(x + radius), f(y + 5), f(w - 2 * radius), f(border * 0.45), f(border * 0.2)),
    ])


# ---------------------------------------------------------------- icons
# Icons are white with the dark outline, drawn about 2 * s * 30 px across around (cx, cy).

def _icon_style(width=3.5, fill=WHITE):
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        fill, OUTLINE, f(width))


def icon_house(cx, cy, s=1.0, fill=WHITE):
    p = lambda x, y: "%s,%s" % (f(cx + x * s), f(cy + y * s))
    roof = "M%s L%s L%s Z" % (p(-34, -2), p(0, -32), p(34, -2))
    body = "M%s L%s L%s L%s Z" % (p(-24, -8), p(24, -8), p(24, 28), p(-24, 28))
    door = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (
        f(cx - 8 * s), f(cy + 8 * s), f(16 * s), f(20 * s), f(6 * s), CORAL, OUTLINE)
    return ('<path d="%s" %s/><path d="%s" %s/>%s' % (body, _icon_style(fill=fill), roof, _icon_style(fill=fill), door))


def star_path(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        pts.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


def icon_star(cx, cy, s=1.0, fill=YELLOW):
    return '<path d="%s" %s/>%s' % (star_path(cx, cy + 2 * s, 34 * s, 16 * s), _icon_style(fill=fill),
                                   highlight_ellipse(cx - 6 * s, cy - 8 * s, 7 * s, 4 * s, 0.7, -30))


def icon_reload(cx, cy, s=1.0):
    """A circular arrow going round clockwise: play again."""
    r = 21 * s
    a_start, a_end = math.radians(-30), math.radians(250)  # 280 degrees clockwise (SVG angles grow clockwise)
    x0, y0 = cx + r * math.cos(a_start), cy + r * math.sin(a_start)
    x1, y1 = cx + r * math.cos(a_end), cy + r * math.sin(a_end)
    arc = "M%s,%s A%s,%s 0 1 1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1))
    tx, ty = -math.sin(a_end), math.cos(a_end)  # direction of travel at the end of the arc
    nx, ny = math.cos(a_end), math.sin(a_end)
    tip = (x1 + tx * 16 * s, y1 + ty * 16 * s)
    left = (x1 + nx * 14 * s - tx * 2 * s, y1 + ny * 14 * s - ty * 2 * s)
    right = (x1 - nx * 14 * s - tx * 2 * s, y1 - ny * 14 * s - ty * 2 * s)
    head = "M%s,%s L%s,%s L%s,%s Z" % (f(tip[0]), f(tip[1]), f(left[0]), f(left[1]), f(right[0]), f(right[1]))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="%s" %s/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="%s" fill="%s"/>'
            % (arc, OUTLINE, f(16 * s), head, _icon_style(4), arc, WHITE, f(8.5 * s), head, WHITE))


def icon_arrow_right(cx, cy, s=1.0, fill=WHITE):
    p = lambda x, y: "%s,%s" % (f(cx + x * s), f(cy + y * s))
    d = "M%s L%s L%s L%s L%s L%s L%s Z" % (
        p(-28, -11), p(2, -11), p(2, -28), p(32, 0), p(2, 28), p(2, 11), p(-28, 11))
    return '<path d="%s" %s/>' % (d, _icon_style(4, fill))


def icon_gamepad(cx, cy, s=1.0):
    p = lambda x, y: (f(cx + x * s), f(cy + y * s))
    body = ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>'
            % (*p(-34, -18), f(68 * s), f(38 * s), f(19 * s), _icon_style()))
    cross = ('<path d="M%s,%s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s h%s Z" fill="%s"/>'
             % (*p(-24, -4), f(7 * s), f(-7 * s), f(6 * s), f(7 * s), f(7 * s), f(6 * s), f(-7 * s), f(7 * s),
                f(-6 * s), f(-7 * s), f(-7 * s), OUTLINE))
    buttons = "".join('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>'
                      % (*p(x, y), f(5 * s), c, OUTLINE)
                      for x, y, c in ((15, -6, CORAL), (24, 3, GRASS), (15, 11, SKY), (6, 3, YELLOW)))
    return body + cross + buttons


def icon_play(cx, cy, s=1.0, fill=WHITE):
    p = lambda x, y: "%s,%s" % (f(cx + x * s), f(cy + y * s))
    return '<path d="M%s L%s L%s Z" %s/>' % (p(-14, -22), p(24, 0), p(-14, 22), _icon_style(4, fill))


def icon_tv(cx, cy, s=1.0, colour=PURPLE):
    """A little screen with a play triangle: 'watch a video'."""
    p = lambda x, y: (f(cx + x * s), f(cy + y * s))
    return "".join([
        '<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
        % (*p(-10, -30), *p(0, -20), *p(10, -30), *p(0, -20), OUTLINE, f(4 * s)),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (*p(-32, -20), f(64 * s), f(44 * s), f(10 * s),
                                                                   _icon_style()),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (*p(-24, -13), f(48 * s), f(30 * s),
                                                                          f(6 * s), lighter(colour, 0.45)),
        icon_play(cx + 1 * s, cy + 2 * s, 0.5 * s, CORAL),
    ])


def icon_cross(cx, cy, s=1.0):
    d = "M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx - 16 * s), f(cy - 16 * s), f(cx + 16 * s), f(cy + 16 * s),
                                         f(cx + 16 * s), f(cy - 16 * s), f(cx - 16 * s), f(cy + 16 * s))
    return ('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (d, OUTLINE, f(17 * s), d, WHITE, f(9 * s)))


def icon_tick(cx, cy, s=1.0):
    d = "M%s,%s L%s,%s L%s,%s" % (f(cx - 18 * s), f(cy + 1 * s), f(cx - 5 * s), f(cy + 14 * s),
                                  f(cx + 20 * s), f(cy - 14 * s))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, OUTLINE, f(17 * s), d, WHITE, f(9 * s)))


def icon_padlock(defs, cx, cy, s=1.0):
    p = lambda x, y: (f(cx + x * s), f(cy + y * s))
    return "".join([
        '<path d="M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round"/>' % (*p(-20, 0), *p(-20, -16), f(20 * s), f(20 * s), *p(20, -16), *p(20, 0),
                                      OUTLINE, f(16 * s)),
        '<path d="M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round"/>' % (*p(-20, 0), *p(-20, -16), f(20 * s), f(20 * s), *p(20, -16), *p(20, 0),
                                      "#d9d9e6", f(8 * s)),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (*p(-32, -4), f(64 * s), f(50 * s), f(12 * s), defs.vgrad(lighter(GOLD, 0.3), darker(GOLD, 0.12)),
           OUTLINE, OUTLINE_W),
        '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (*p(0, 15), f(7 * s), OUTLINE),
        '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
        % (*p(0, 17), *p(0, 30), OUTLINE, f(6 * s)),
        highlight_ellipse(cx - 16 * s, cy + 4 * s, 9 * s, 4 * s, 0.6),
    ])


def paw_print(cx, cy, s=1.0, fill=OUTLINE, opacity=1.0, rotate=0):
    """A paw print (main pad and four toes); decoration only, so no outline."""
    toes = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(x * s), f(y * s), f(6.5 * s), f(8.5 * s))
                   for x, y in ((-17, -10), (-6, -21), (7, -21), (18, -10)))
    pad = '<path d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"/>' % (
        f(0), f(-6 * s), f(18 * s), f(-6 * s), f(22 * s), f(16 * s), f(0), f(14 * s),
        f(-22 * s), f(16 * s), f(-18 * s), f(-6 * s), f(0), f(-6 * s))
    return '<g transform="translate(%s %s) rotate(%s)" fill="%s" opacity="%s">%s%s</g>' % (
        f(cx), f(cy), f(rotate), fill, f(opacity), toes, pad)


def bone(cx, cy, length, s=1.0, fill=CREAM, rotate=0):
    """A dog bone lying along x, `length` between the knob centres: the shapes are
    first drawn fat in the outline colour, then filled on top, so one outline runs round them all."""
    half, r, bar = length / 2, 9 * s, 10 * s
    def shapes(extra):
        knobs = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y * r * 0.75), f(r + extra / 2))
                        for x in (-half, half) for y in (-1, 1))
        rect = '<rect x="%s" y="%s" width="%s" height="%s"/>' % (
            f(-half - extra / 2), f(-bar / 2 - extra / 2), f(length + extra), f(bar + extra))
        return knobs + rect
    return ('<g transform="translate(%s %s) rotate(%s)"><g fill="%s">%s</g><g fill="%s">%s</g></g>'
            % (f(cx), f(cy), f(rotate), OUTLINE, shapes(6), fill, shapes(0)))


def coin(defs, cx, cy, r):
    """A gold coin with a paw print stamped in it."""
    return "".join([
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(cx), f(cy + r * 0.1), f(r), darker(GOLD, 0.25), OUTLINE, OUTLINE_W),
        '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (f(cx), f(cy), f(r), defs.vgrad(lighter(GOLD, 0.45), darker(GOLD, 0.05)), OUTLINE, OUTLINE_W),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.8"/>'
        % (f(cx), f(cy), f(r * 0.72), darker(GOLD, 0.22), f(max(2, r * 0.07))),
        paw_print(cx, cy + r * 0.08, r / 52, darker(GOLD, 0.28), 0.85),
        highlight_ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.3, r * 0.13, 0.75, -35),
    ])


def sparkle(cx, cy, size, fill=WHITE, opacity=0.9):
    """A four-pointed twinkle, no outline."""
    s = size
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - s), f(cx + s * 0.15), f(cy - s * 0.15), f(cx + s), f(cy),
        f(cx + s * 0.15), f(cy + s * 0.15), f(cx), f(cy + s), f(cx - s * 0.15), f(cy + s * 0.15),
        f(cx - s), f(cy), f(cx - s * 0.15), f(cy - s * 0.15), f(cx), f(cy - s))
    return '<path d="%s" fill="%s" opacity="%s"/>' % (d, fill, f(opacity))


def sun(defs, cx, cy, r):
    """The smiling sun of the home screen: soft rays, an outlined shaded disc with its
    highlight, two eyes, a smile and rosy cheeks. (cx, cy) in SVG pixels."""
    import math
    rays = "".join(
        '<path d="M%s,%s L%s,%s" stroke="#ffc94d" stroke-width="10" stroke-linecap="round"/>' % (
            f(cx + (r + 12) * math.cos(a)), f(cy + (r + 12) * math.sin(a)),
            f(cx + (r + 34) * math.cos(a)), f(cy + (r + 34) * math.sin(a)))
        for a in (math.radians(i * 30) for i in range(12)))
    disc = '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (
        f(cx), f(cy), f(r), defs.radial(lighter("#ffd84d", 0.45), darker("#ffd84d", 0.08)), OUTLINE)
    face = "".join([
        '<ellipse cx="%s" cy="%s" rx="5" ry="7" fill="%s"/>' % (f(cx - r * 0.32), f(cy - r * 0.08), OUTLINE),
        '<ellipse cx="%s" cy="%s" rx="5" ry="7" fill="%s"/>' % (f(cx + r * 0.32), f(cy - r * 0.08), OUTLINE),
        '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            f(cx - r * 0.3), f(cy + r * 0.22), f(cx), f(cy + r * 0.5), f(cx + r * 0.3), f(cy + r * 0.22), OUTLINE),
        '<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="#ff9f7a" opacity="0.7"/>' % (f(cx - r * 0.55), f(cy + r * 0.22)),
        '<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="#ff9f7a" opacity="0.7"/>' % (f(cx + r * 0.55), f(cy + r * 0.22)),
    ])
    return rays + disc + highlight_ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.32, r * 0.16) + face


def title(x, y, words, size, fill):
    """Words of a card or screen title: a thin outline (half of a stroke falls inside the
    letters, so a thick one fills the holes of o, a, d, e, g) over a soft shadow that gives
    the chunky look."""
    drop = max(3, size * 0.05)
    return (text(x + drop * 0.6, y + drop, words, size, OUTLINE, stroke_width=max(5, size * 0.06),
                 extra=' opacity="0.3"')
            + text(x, y, words, size, fill, stroke_width=max(4.5, size * 0.055)))


def text(x, y, words, size, fill, anchor="middle", stroke_width=None, family="Cherry Bomb", extra=""):
    """Large rounded words (the few words the game shows), outlined in the shared outline colour.
    The font comes from the Debian package fonts-cherrybomb, which make.sh installs."""
    sw = stroke_width if stroke_width is not None else max(4, size * 0.09)
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="%s" fill="%s" stroke="%s" '
            'stroke-width="%s" stroke-linejoin="round" paint-order="stroke"%s>%s</text>'
            % (f(x), f(y), family, f(size), anchor, fill, OUTLINE, f(sw), extra, words))
