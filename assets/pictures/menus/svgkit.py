"""Small drawing kit shared by the menu-screen pictures.

Everything here returns SVG text. The look is the game's one flat style:
soft rounded shapes, a dark warm outline about 4 px wide, a gentle
top-to-bottom shading and one white highlight.

Screen coordinates: the game's origin is bottom-left, SVG's is top-left,
so a design point (x, y) on a full-screen canvas is SVG (x, 640 - y);
use `sy()` for that.
"""

import math

SCREEN_W = 1096
SCREEN_H = 640

# Shared palette of the game's artists.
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
TONGUE = "#ff7f9e"
EYES = "#2b1d14"
WHITE = "#ffffff"
GREEN = "#5cc95c"
RED = "#f25f5c"
BLUE = "#5aa9e6"
ORANGE = "#ffa94d"
TEAL = "#4ecdc4"
GOLD = "#ffc83d"


def sy(y):
    """Design y (origin bottom) to SVG y on a full-screen canvas."""
    return SCREEN_H - y


def f(v):
    """Compact number formatting for SVG attributes."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1)."""
    ra, rb = _hex_to_rgb(a), _hex_to_rgb(b)
    return _rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.2):
    return mix(c, "#3a2414", t)


class Defs:
    """Collects gradients, masks and filters for one document, deduplicated."""

    def __init__(self):
        self._items = {}
        self._count = 0

    def add(self, key, builder):
        """Return the id for `key`, building the definition on first use."""
        if key not in self._items:
            self._count += 1
            ident = f"d{self._count}"
            self._items[key] = (ident, builder(ident))
        return self._items[key][0]

    def shade(self, colour, x1=0, y1=0, x2=0, y2=1):
        """Vertical (by default) shading: light at the top, base colour lower down."""
        key = ("shade", colour, x1, y1, x2, y2)
        top, bottom = lighter(colour, 0.32), darker(colour, 0.10)
        return self.add(key, lambda i: (
            f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.55" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'))

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Free linear gradient; `user` = (x1, y1, x2, y2) in user space if given."""
        key = ("linear", tuple(stops), x1, y1, x2, y2, user)

        def build(i):
            if user:
                head = (f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" '
                        f'x1="{f(user[0])}" y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}">')
            else:
                head = f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
            return head + body + "</linearGradient>"
        return self.add(key, build)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ("radial", tuple(stops), cx, cy, r, fx, fy)

        def build(i):
            fxy = ""
            if fx is not None:
                fxy = f' fx="{fx}" fy="{fy}"'
            body = "".join(
                f'<stop offset="{s[0]}" stop-color="{s[1]}"'
                + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "") + "/>" for s in stops)
            return f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}"{fxy}>{body}</radialGradient>'
        return self.add(key, build)

    def pressed_filter(self, w, h):
        """Darkens everything a little: the pressed look of a button."""
        k = 0.88
        return self.add(("pressed", w, h), lambda i: (
            f'<filter id="{i}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="matrix" values="{k} 0 0 0 0 0 {k} 0 0 0 0 0 {k} 0 0 0 0 0 1 0"/>'
            f'</filter>'))

    def mask(self, content, w, h):
        key = ("mask", content, w, h)
        return self.add(key, lambda i: (
            f'<mask id="{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'{content}</mask>'))

    def soft_blur(self, w, h, std=6):
        return self.add(("blur", w, h, std), lambda i: (
            f'<filter id="{i}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<feGaussianBlur stdDeviation="{std}"/></filter>'))

    def svg(self):
        if not self._items:
            return ""
        return "<defs>" + "".join(v[1] for v in self._items.values()) + "</defs>"


def document(w, h, body, defs):
    """A complete SVG file whose size is the picture's pixel size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{defs.svg()}\n{body}\n</svg>\n')


# ---------------------------------------------------------------- shapes

def path(d, fill="none", stroke=OUTLINE, sw=OUTLINE_W, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def rect(x, y, w, h, rx, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'fill="{fill}"{s}{extra}/>')


def polygon(points, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}{extra}/>'


def group(content, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>{content}</g>"


def rotate_about(angle, cx, cy):
    return f"rotate({f(angle)} {f(cx)} {f(cy)})"


def scale_about(s, cx, cy):
    return f"translate({f(cx)} {f(cy)}) scale({f(s)}) translate({f(-cx)} {f(-cy)})"


def highlight_ellipse(cx, cy, rx, ry, angle=-25, opacity=0.55):
    """The one white highlight of a rounded shape (upper left)."""
    return ellipse(cx, cy, rx, ry, WHITE, stroke=None,
                   extra=f' opacity="{opacity}" transform="{rotate_about(angle, cx, cy)}"')


def shiny_circle(defs, cx, cy, r, colour, sw=OUTLINE_W):
    """A shaded ball with its highlight."""
    g = defs.radial([(0, lighter(colour, 0.45)), (0.6, colour), (1, darker(colour, 0.12))],
                    cx=0.4, cy=0.35, r=0.7)
    return (circle(cx, cy, r, f"url(#{g})", sw=sw)
            + highlight_ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.32, r * 0.16))


def shiny_rect(defs, x, y, w, h, rx, colour, sw=OUTLINE_W, highlight=True):
    """A shaded rounded box with a highlight streak along its top."""
    g = defs.shade(colour)
    out = rect(x, y, w, h, rx, f"url(#{g})", sw=sw)
    if highlight:
        hx = x + max(rx * 0.6, 10)
        hw = w * 0.45
        hh = max(min(h * 0.09, 14), 5)
        out += rect(hx, y + max(h * 0.07, 6), hw, hh, hh / 2, WHITE, stroke=None,
                    extra=' opacity="0.5"')
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90, round_k=0.18):
    """A star with softened tips (quadratic curves through each tip)."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p_prev, p, p_next = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p[0] + (p_prev[0] - p[0]) * round_k, p[1] + (p_prev[1] - p[1]) * round_k)
        b = (p[0] + (p_next[0] - p[0]) * round_k, p[1] + (p_next[1] - p[1]) * round_k)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])}")
        d.append(f"Q{f(p[0])},{f(p[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + " Z"


def sparkle(cx, cy, r, colour=WHITE, opacity=0.9):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
         f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
         f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z")
    return path(d, fill=colour, stroke=None, extra=f' opacity="{opacity}"')


def cloud(cx, cy, s=1.0, opacity=1.0):
    """A fluffy white cloud, flat bottom, soft outline."""
    blobs = [(-50, 6, 30), (-18, -14, 38), (22, -8, 32), (52, 8, 24)]
    outline = "".join(circle(cx + dx * s, cy + dy * s, (r + 3) * s, "#e6f3fb", stroke=None)
                      for dx, dy, r in blobs)
    outline += rect(cx - 76 * s, cy + 2 * s, 152 * s, 33 * s, 16 * s, "#e6f3fb", stroke=None)
    body = "".join(circle(cx + dx * s, cy + dy * s, r * s, WHITE, stroke=None) for dx, dy, r in blobs)
    body += rect(cx - 73 * s, cy + 2 * s, 146 * s, 30 * s, 15 * s, WHITE, stroke=None)
    return group(outline + body, extra=f' opacity="{opacity}"')


def flower(cx, cy, r, petal, centre=YELLOW, sw=3):
    out = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out += circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.48, petal, sw=sw)
    out += circle(cx, cy, r * 0.42, centre, sw=sw)
    return out


def paw_print(cx, cy, s, colour, opacity=1.0, angle=0):
    """A paw print (one pad and four toes), used as a decoration."""
    out = ellipse(cx, cy + 6 * s, 15 * s, 12 * s, colour, stroke=None)
    for dx, dy, r in [(-17, -12, 6.5), (-6, -22, 7), (6, -22, 7), (17, -12, 6.5)]:
        out += ellipse(cx + dx * s, cy + dy * s, r * s, r * 1.2 * s, colour, stroke=None)
    return group(out, rotate_about(angle, cx, cy), extra=f' opacity="{opacity}"')


def pressed(defs, w, h, content, shrink=0.93):
    """The pressed form of a button: same canvas, a little darker and smaller."""
    flt = defs.pressed_filter(w, h)
    return group(group(content, scale_about(shrink, w / 2, h / 2)), extra=f' filter="url(#{flt})"')


def coin(defs, cx, cy, r, sw=3):
    """A gold coin with a paw stamped on it, seen from the front."""
    g = defs.radial([(0, "#fff0a8"), (0.55, GOLD), (1, "#e8a317")], cx=0.4, cy=0.35, r=0.75)
    out = circle(cx, cy, r, f"url(#{g})", sw=sw)
    out += circle(cx, cy, r * 0.72, "none", stroke="#d98e04", sw=max(1.5, r * 0.08))
    out += paw_print(cx, cy + r * 0.04, r / 40, "#d98e04", opacity=0.9)
    out += highlight_ellipse(cx - r * 0.42, cy - r * 0.48, r * 0.28, r * 0.13, opacity=0.7)
    return out


def coin_edge(defs, cx, cy, rx, ry, thick, sw=3):
    """A coin lying flat (for piles): an ellipse with a visible rim."""
    out = path(f"M{f(cx - rx)},{f(cy)} L{f(cx - rx)},{f(cy + thick)} "
               f"A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(cy + thick)} L{f(cx + rx)},{f(cy)} Z",
               fill="#e3a21a", sw=sw)
    g = defs.linear([(0, "#fff0a8"), (0.6, GOLD), (1, "#f0b52a")])
    out += ellipse(cx, cy, rx, ry, f"url(#{g})", sw=sw)
    out += ellipse(cx, cy, rx * 0.62, ry * 0.58, "none", stroke="#d98e04", sw=max(1.5, ry * 0.16))
    out += ellipse(cx - rx * 0.35, cy - ry * 0.3, rx * 0.2, ry * 0.18, WHITE, stroke=None, extra=' opacity="0.7"')
    return out
