"""The one puppy of Pup Care, drawn as SVG markup.

Every picture that shows the puppy imports this module, so that it has the
same proportions, colours and face on every screen. Plain Python, no
third-party imports.

Coordinates
-----------
All functions take a *design* point (x, y): origin at the bottom-left of the
1096 x 640 design area, y pointing up, 1 design unit = 1 pixel. The markup
they return is meant for a full-screen SVG canvas (640 px high, y down), on
which the design point (x, y) is the SVG point (x, 640 - y). Pass
``canvas_height`` if you draw on a canvas of another height.

The anchor (x, y) is:
  * pose "stand": the centre of the torso (side view, facing left; the spa),
  * pose "sit":   the centre of the body (front view; the home screen),
  * pose "head":  the centre of the head (front view; icons and cards).
At scale 1 the figure measures about: stand 560 x 460, sit 360 x 440,
head 290 x 240. Call ``puppy_points`` for exact extents.

Functions
---------
puppy_svg(x, y, scale=1.0, pose="stand", eyes="open", mouth="smile",
          flip=False, canvas_height=640) -> str
    One <g> element with the whole puppy.
    eyes:  "open" | "closed" | "none" ("none" leaves plain fur where the eyes
           are, for pictures whose eyes come from a separate overlay).
    mouth: "smile" (closed smile, tongue out) | "open" (open mouth showing
           the upper teeth and the tongue) | "content" (front poses: a gentle
           closed smile, no tongue) | "none" (muzzle only, for a separate lips
           overlay).
    head_shift: front poses: the skull and ears drawn that many pose units to
           the side of the face (a head turned a little); eyes, muzzle and mouth
           stay where eyes_svg and mouth_svg draw them.
    ear_reach: front poses: the ears' lower halves hang that many pose units
           further in towards the face.
    tail:  pose "sit": "wag" (up on the right) | "rest" (lying on the floor to
           the right, for a puppy whose tail is being brushed).
    claws: pose units (x, y) of claw tips to draw on the paws (the sit pose has
           none by default), for a puppy whose nails are trimmed.
    flip:  mirror left-right about the anchor (stand then faces right).

eyes_svg(x, y, scale=1.0, pose="stand", state="open", flip=False,
         lids=None, canvas_height=640) -> str
    Only the eyes, at exactly the placement puppy_svg would draw them: for
    blinking overlays on their own full-screen pictures. state "closed"
    draws fur-coloured lids over the eye area (so it hides open eyes drawn
    below) plus the closed-eye lines; lids=False leaves the lids out.

mouth_svg(x, y, scale=1.0, pose="stand", style="open", flip=False,
          canvas_height=640) -> str
    Only the mouth (lips, teeth, tongue) at puppy_svg's placement, for lips
    overlays. style as puppy_svg's mouth.

puppy_points(x, y, scale=1.0, pose="stand", flip=False) -> dict
    Where the features end up, in design coordinates (y up):
      "eyes":  [(x, y, radius), ...]   (two eyes)
      "mouth": (x, y)                  centre of the mouth / teeth
      "nose":  (x, y)
      "head":  (x, y, radius)
      "tail":  (x, y)                  middle of the tail
      "paws":  [(x, y), ...]           centre of each paw
      "nails": [(x, y), ...]           tip of each claw (stand pose only)
      "bbox":  (left, bottom, right, top)

front_head_outline(pose="sit", grow=2.0) -> str
    Path data (pose units, anchor at the origin) of the front-view head with its
    ears, a little larger: for masks that keep clothes behind the head.

svg_document(width, height, body) -> str
    Wraps markup in an <svg> root of the given pixel size.

Colours are the game's shared palette (outline #5a3a22 about 4 px whatever
the scale, fur #e8c27a, ears #a86b3c, tongue #ff7f9e, eyes #2b1d14).
"""

OUTLINE = "#5a3a22"
FUR = "#e8c27a"
FUR_SHADE = "#d3a55c"
FUR_FAR = "#d8ad66"       # legs and ear on the far side of the body
FUR_LIGHT = "#f7dfa8"     # the one highlight
CREAM = "#fff4dc"         # muzzle, chest, belly
EAR = "#a86b3c"
EAR_SHADE = "#8e5730"
NOSE = "#3a2418"
EYE = "#2b1d14"
TONGUE = "#ff7f9e"
TONGUE_SHADE = "#e8607f"
MOUTH_INSIDE = "#8a2f3c"
BLUSH = "#ff9fb2"
NAIL = "#fffaf0"

OUTLINE_PX = 4.0
POSES = ("stand", "sit", "head")


# --------------------------------------------------------------------------
# Geometry of each pose, in local units (scale 1, y down, origin = anchor).
# --------------------------------------------------------------------------

def _front_face(cy):
    """Face geometry of the front-view head whose centre is at (0, cy)."""
    return {
        "head": (0.0, cy, 105.0),
        "eyes": [(-42.0, cy - 12.0, 22.0), (42.0, cy - 12.0, 22.0)],
        "snout": (0.0, cy + 40.0, 54.0, 38.0),
        "nose": (0.0, cy + 22.0),
        "mouth": (0.0, cy + 58.0),
        "blush": [(-74.0, cy + 30.0), (74.0, cy + 30.0)],
    }


_STAND = {
    "head": (-185.0, -145.0, 95.0),
    # far eye (smaller, nearer the snout) first, then the near eye
    "eyes": [(-233.0, -172.0, 16.0), (-175.0, -170.0, 21.0)],
    "snout": (-250.0, -95.0, 56.0, 40.0),
    "nose": (-294.0, -121.0),
    "mouth": (-242.0, -80.0),
    "tail": (185.0, 115.0),
    "paws": [(-190.0, 168.0), (-125.0, 190.0), (-6.0, 191.0), (73.0, 180.0)],
    "nails": [(-207.0, 175.0), (-187.0, 190.0),
              (-147.0, 210.0), (-127.0, 210.0), (-102.0, 210.0),
              (-27.0, 210.0), (-7.0, 210.0), (13.0, 195.0),
              (63.0, 195.0), (83.0, 195.0)],
    "bbox": (-318.0, -255.0, 245.0, 215.0),
}

_SIT = dict(_front_face(-160.0))
_SIT.update({
    "tail": (158.0, 92.0),
    "paws": [(-120.0, 152.0), (-45.0, 156.0), (45.0, 156.0), (120.0, 152.0)],
    "nails": [],
    "bbox": (-180.0, -270.0, 190.0, 178.0),
})

_HEAD = dict(_front_face(0.0))
_HEAD.update({
    "tail": None,
    "paws": [],
    "nails": [],
    "bbox": (-145.0, -118.0, 145.0, 118.0),
})

_GEOMETRY = {"stand": _STAND, "sit": _SIT, "head": _HEAD}


def _geometry(pose):
    if pose not in _GEOMETRY:
        raise ValueError("unknown puppy pose %r (use one of %s)" % (pose, ", ".join(POSES)))
    return _GEOMETRY[pose]


# --------------------------------------------------------------------------
# Small SVG helpers (local units).
# --------------------------------------------------------------------------

def _f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def _stroke(stroke):
    """stroke True: the outline; False: none; a string: that colour."""
    if stroke is True:
        return ' stroke="%s"' % OUTLINE
    if stroke is False:
        return ' stroke="none"'
    return ' stroke="%s"' % stroke


def _ellipse(cx, cy, rx, ry, fill, stroke=True, extra=""):
    s = _stroke(stroke)
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        _f(cx), _f(cy), _f(rx), _f(ry), fill, s, extra)


def _circle(cx, cy, r, fill, stroke=True, extra=""):
    s = _stroke(stroke)
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (_f(cx), _f(cy), _f(r), fill, s, extra)


def _path(d, fill, stroke=True, extra=""):
    s = _stroke(stroke)
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, extra)


def _open_group(x, y, scale, flip, canvas_height):
    sx = -scale if flip else scale
    sw = OUTLINE_PX / scale
    return ('<g transform="translate(%s %s) scale(%s %s)" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round">' % (
                _f(x), _f(canvas_height - y), _f(sx), _f(scale), _f(sw)))


# --------------------------------------------------------------------------
# Eyes and mouth (shared by all poses).
# --------------------------------------------------------------------------

def _eye_open(cx, cy, r):
    return "".join([
        _circle(cx, cy, r, EYE, stroke=False),
        _circle(cx - r * 0.32, cy - r * 0.36, r * 0.36, "#ffffff", stroke=False),
        _circle(cx + r * 0.36, cy + r * 0.34, r * 0.14, "#ffffff", stroke=False),
    ])


def _eye_closed(cx, cy, r, lids, lid_fill):
    parts = []
    if lids:
        parts.append(_circle(cx, cy, r * 1.12, lid_fill, stroke=False))
    # a gentle downward arc with two tiny lashes
    parts.append(_path("M %s %s Q %s %s %s %s" % (
        _f(cx - r * 0.95), _f(cy - r * 0.05), _f(cx), _f(cy + r * 0.85),
        _f(cx + r * 0.95), _f(cy - r * 0.05)), "none"))
    parts.append(_path("M %s %s L %s %s M %s %s L %s %s" % (
        _f(cx - r * 0.55), _f(cy + r * 0.45), _f(cx - r * 0.8), _f(cy + r * 0.8),
        _f(cx + r * 0.55), _f(cy + r * 0.45), _f(cx + r * 0.8), _f(cy + r * 0.8)), "none"))
    return "".join(parts)


def _eyes(geo, state, lids):
    if state == "none":
        return ""
    out = []
    for (cx, cy, r) in geo["eyes"]:
        if state == "open":
            out.append(_eye_open(cx, cy, r))
        elif state == "closed":
            out.append(_eye_closed(cx, cy, r, lids, FUR))
        else:
            raise ValueError("unknown eye state %r" % state)
    return "".join(out)


def _mouth_front(mx, my, style):
    """Front-view mouth centred at (mx, my), just below the nose."""
    if style == "none":
        return ""
    if style == "smile":
        return "".join([
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 11), _f(my + 4), _f(mx - 12), _f(my + 30), _f(mx), _f(my + 30),
                _f(mx + 12), _f(my + 30), _f(mx + 11), _f(my + 4)), TONGUE),
            _path("M %s %s L %s %s" % (_f(mx), _f(my + 8), _f(mx), _f(my + 20)), "none", stroke=TONGUE_SHADE),
            _path("M %s %s L %s %s M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s" % (
                _f(mx), _f(my - 14), _f(mx), _f(my),
                _f(mx - 30), _f(my - 4), _f(mx - 15), _f(my + 10), _f(mx), _f(my),
                _f(mx), _f(my), _f(mx + 15), _f(my + 10), _f(mx + 30), _f(my - 4)), "none"),
        ])
    if style == "content":
        # a gentle closed smile, no tongue: calm, neither poorly nor grinning
        return _path("M %s %s L %s %s M %s %s Q %s %s %s %s Q %s %s %s %s" % (
            _f(mx), _f(my - 14), _f(mx), _f(my),
            _f(mx - 32), _f(my - 6), _f(mx - 16), _f(my + 12), _f(mx), _f(my),
            _f(mx + 16), _f(my + 12), _f(mx + 32), _f(my - 6)), "none")
    if style == "open":
        return "".join([
            _path("M %s %s Q %s %s %s %s Z" % (
                _f(mx - 28), _f(my - 6), _f(mx), _f(my + 44), _f(mx + 28), _f(my - 6)), MOUTH_INSIDE),
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 15), _f(my + 14), _f(mx), _f(my + 4), _f(mx + 15), _f(my + 14),
                _f(mx + 10), _f(my + 26), _f(mx), _f(my + 27)), TONGUE, stroke=False),
            _path("M %s %s L %s %s L %s %s Z" % (
                _f(mx - 22), _f(my - 4), _f(mx + 22), _f(my - 4), _f(mx), _f(my + 4)), "#ffffff",
                stroke=False),
            _path("M %s %s Q %s %s %s %s Z" % (
                _f(mx - 28), _f(my - 6), _f(mx), _f(my + 44), _f(mx + 28), _f(my - 6)), "none"),
            _path("M %s %s L %s %s" % (_f(mx), _f(my - 16), _f(mx), _f(my - 6)), "none"),
        ])
    raise ValueError("unknown mouth style %r" % style)


def _mouth_side(mx, my, style):
    """Side-view mouth (facing left) centred at (mx, my) under the snout."""
    if style == "none":
        return ""
    # the lip line runs from under the nose back to the cheek
    lip = "M %s %s Q %s %s %s %s Q %s %s %s %s" % (
        _f(mx - 46), _f(my - 30), _f(mx - 40), _f(my - 6), _f(mx - 14), _f(my - 6),
        _f(mx + 16), _f(my - 6), _f(mx + 34), _f(my - 20))
    if style == "smile":
        return "".join([
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 22), _f(my - 7), _f(mx - 24), _f(my + 24), _f(mx - 8), _f(my + 24),
                _f(mx + 6), _f(my + 24), _f(mx + 4), _f(my - 7)), TONGUE),
            _path(lip, "none"),
        ])
    if style == "open":
        # open smile: dark mouth, a row of upper teeth, the tongue below
        return "".join([
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 40), _f(my - 14), _f(mx - 30), _f(my + 30), _f(mx), _f(my + 26),
                _f(mx + 26), _f(my + 22), _f(mx + 32), _f(my - 16),
                _f(mx), _f(my - 10), _f(mx - 40), _f(my - 14)), MOUTH_INSIDE),
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 26), _f(my + 16), _f(mx - 12), _f(my + 4), _f(mx + 4), _f(my + 8),
                _f(mx + 20), _f(my + 10), _f(mx + 18), _f(my + 20),
                _f(mx - 4), _f(my + 30), _f(mx - 26), _f(my + 16)), TONGUE, stroke=False),
            # upper teeth: four rounded teeth along the upper lip
            _path("M %s %s " % (_f(mx - 35), _f(my - 13)) + " ".join(
                "C %s %s %s %s %s %s" % (_f(xa + 1), _f(my + 6), _f(xb - 1), _f(my + 6), _f(xb), _f(my - 8))
                for (xa, xb) in ((mx - 35, mx - 21), (mx - 21, mx - 6), (mx - 6, mx + 10), (mx + 10, mx + 27)))
                + " L %s %s Z" % (_f(mx), _f(my - 12)), "#ffffff", extra=' stroke-width="2.5"'),
            _path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                _f(mx - 40), _f(my - 14), _f(mx - 30), _f(my + 30), _f(mx), _f(my + 26),
                _f(mx + 26), _f(my + 22), _f(mx + 32), _f(my - 16),
                _f(mx), _f(my - 10), _f(mx - 40), _f(my - 14)), "none"),
        ])
    raise ValueError("unknown mouth style %r" % style)


def _mouth(pose, geo, style):
    mx, my = geo["mouth"]
    if pose == "stand":
        return _mouth_side(mx, my, style)
    return _mouth_front(mx, my, style)


# --------------------------------------------------------------------------
# Bodies.
# --------------------------------------------------------------------------

def _nail(x, y):
    """A small claw whose tip is at (x, y)."""
    return _path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        _f(x - 5), _f(y - 9), _f(x - 4), _f(y - 1), _f(x), _f(y + 1),
        _f(x + 4), _f(y - 1), _f(x + 5), _f(y - 9)), NAIL, extra=' stroke-width="2.5"')


def _limb(fill_d, sides_d):
    """A leg whose top joins the body: filled without outline, then only its
    sides are outlined, so no seam shows where it meets the body."""
    return _path(fill_d, FUR, stroke=False) + _path(sides_d, "none")


def _toes(cx, cy, rx, ry, n=2):
    """Toe lines on a paw seen from the front-side."""
    out = []
    for i in range(1, n + 1):
        tx = cx - rx + 2 * rx * i / (n + 1)
        out.append("M %s %s L %s %s" % (_f(tx), _f(cy + ry * 0.15), _f(tx), _f(cy + ry * 0.9)))
    return _path(" ".join(out), "none")


def _stand_body():
    g = _STAND
    p = []
    # far legs first (behind the torso), a shade darker
    p.append(_path("M -150 40 C -170 90 -190 120 -200 150 L -176 184 C -160 150 -135 110 -110 70 Z", FUR_FAR))
    p.append(_ellipse(0, 0, 30, 15, FUR_FAR, extra=' transform="translate(-190 170) rotate(37)"'))
    p.append(_path("M 50 110 C 55 140 55 160 52 178 L 95 180 C 100 150 110 120 110 100 Z", FUR_FAR))
    p.append(_ellipse(73, 181, 31, 14, FUR_FAR))
    for (nx, ny) in g["nails"][0:2] + g["nails"][8:10]:
        p.append(_nail(nx, ny))
    # tail: short and fluffy, pointing back and curling up at the tip
    p.append(_path("M 150 95 C 180 95 205 80 222 62 C 238 48 252 60 244 78 "
                   "C 236 100 212 135 178 150 C 160 158 140 150 138 135 Z", FUR))
    p.append(_path("M 196 112 C 212 100 226 86 236 72", "none", stroke=FUR_LIGHT,
                   extra=' stroke-opacity="0.55"'))
    # torso with the one highlight on the back
    p.append(_ellipse(0, 0, 172, 160, FUR))
    p.append(_ellipse(-30, -100, 80, 34, FUR_LIGHT, stroke=False, extra=' transform="rotate(-12 -30 -100)"'))
    # belly / chest in cream
    p.append(_ellipse(-20, 100, 110, 40, CREAM, stroke=False))
    # near hind haunch and leg (the leg's top is hidden in the haunch, so
    # only its sides carry the outline)
    p.append(_ellipse(55, 85, 95, 85, FUR))
    p.append(_path("M 10 25 C 40 5 90 15 120 55", "none", extra=' stroke-opacity="0.45"'))
    p.append(_limb("M -42 90 C -46 130 -44 160 -42 186 L 44 188 C 46 160 52 140 70 120 Z",
                   "M -42 110 C -46 140 -44 165 -42 186 M 44 188 C 45 180 45 174 46 168"))
    p.append(_ellipse(-2, 192, 46, 18, FUR, extra=' transform="rotate(-9 -2 192)"'))
    p.append(_toes(-4, 188, 42, 18))
    # near front leg
    p.append(_limb("M -162 40 C -163 100 -166 150 -166 186 L -86 186 C -88 150 -90 110 -86 60 Z",
                   "M -162 70 C -163 110 -166 150 -166 186 M -86 186 C -88 150 -90 120 -88 95"))
    p.append(_ellipse(-125, 191, 44, 18, FUR))
    p.append(_toes(-125, 188, 42, 18))
    for (nx, ny) in g["nails"][2:8]:
        p.append(_nail(nx, ny))
    # far ear peeks out behind the head
    p.append(_path("M -215 -232 C -250 -248 -282 -228 -286 -196 C -290 -170 -282 -150 -268 -150 "
                   "C -252 -152 -246 -180 -236 -200 Z", EAR_SHADE))
    # head
    hx, hy, hr = g["head"]
    p.append(_circle(hx, hy, hr, FUR))
    # the highlight sits above the eyes, clear of where closed-eye lids go
    p.append(_ellipse(hx - 18, hy - 68, 38, 14, FUR_LIGHT, stroke=False, extra=' transform="rotate(-15 %s %s)"' % (_f(hx - 18), _f(hy - 68))))
    # muzzle
    sx, sy, srx, sry = g["snout"]
    p.append(_ellipse(sx, sy, srx, sry, CREAM))
    # cheek blush
    p.append(_circle(-200, -112, 13, BLUSH, stroke=False, extra=' fill-opacity="0.55"'))
    # near ear, hanging floppy behind the cheek
    p.append(_path("M -165 -222 C -120 -250 -80 -215 -84 -150 C -86 -108 -94 -82 -118 -80 "
                   "C -146 -78 -158 -110 -160 -150 C -162 -180 -170 -205 -165 -222 Z", EAR))
    p.append(_path("M -140 -200 C -112 -205 -100 -170 -104 -130", "none", stroke=EAR_SHADE,
                   extra=' stroke-opacity="0.6" stroke-width="8"'))
    # nose with its shine
    nx, ny = g["nose"]
    p.append(_ellipse(nx, ny, 17, 13, NOSE))
    p.append(_ellipse(nx - 5, ny - 5, 5, 3, "#ffffff", stroke=False, extra=' fill-opacity="0.8"'))
    return "".join(p)


def _front_head(geo, with_ears=True, shift=0.0, reach=0.0):
    """shift: the skull and ears drawn that far to the side of the face (eyes, muzzle, nose
    and mouth stay put): the head turned a little, so one ear shows nearer the face.
    reach: the ears' lower halves hang that much further in towards the face."""
    hx, hy, hr = geo["head"]
    p = ['<g transform="translate(%s 0)">' % _f(shift)] if shift else []
    if with_ears:
        for side in (-1, 1):
            p.append(_path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
                _f(side * 62), _f(hy - 92),
                _f(side * 130), _f(hy - 112), _f(side * 150), _f(hy - 40), _f(side * 142), _f(hy + 30),
                _f(side * 138), _f(hy + 62), _f(side * 116), _f(hy + 74), _f(side * (100 - reach)), _f(hy + 52),
                _f(side * (82 - reach)), _f(hy + 20), _f(side * 80), _f(hy - 40), _f(side * 62), _f(hy - 92)), EAR))
    p.append(_circle(hx, hy, hr, FUR))
    p.append(_ellipse(hx - 30, hy - 70, 36, 16, FUR_LIGHT, stroke=False, extra=' transform="rotate(-18 %s %s)"' % (_f(hx - 30), _f(hy - 70))))
    if shift:
        p.append("</g>")
    for (bx, by) in geo["blush"]:
        p.append(_circle(bx, by, 14, BLUSH, stroke=False, extra=' fill-opacity="0.55"'))
    sx, sy, srx, sry = geo["snout"]
    p.append(_ellipse(sx, sy, srx, sry, CREAM))
    nx, ny = geo["nose"]
    p.append(_ellipse(nx, ny, 19, 13, NOSE))
    p.append(_ellipse(nx - 6, ny - 5, 6, 3, "#ffffff", stroke=False, extra=' fill-opacity="0.8"'))
    if with_ears:
        # the ears hang in front of the head's edge
        if shift:
            p.append('<g transform="translate(%s 0)">' % _f(shift))
        for side in (-1, 1):
            p.append(_path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
                _f(side * 70), _f(hy - 96),
                _f(side * 128), _f(hy - 112), _f(side * 150), _f(hy - 40), _f(side * 142), _f(hy + 30),
                _f(side * 138), _f(hy + 62), _f(side * 116), _f(hy + 74), _f(side * (100 - reach)), _f(hy + 52),
                _f(side * (86 - reach)), _f(hy + 20), _f(side * 96), _f(hy - 50), _f(side * 70), _f(hy - 96)), EAR))
            p.append(_path("M %s %s C %s %s %s %s %s %s" % (
                _f(side * 104), _f(hy - 72), _f(side * 128), _f(hy - 40), _f(side * 128), _f(hy), _f(side * 122), _f(hy + 30)),
                "none", stroke=EAR_SHADE, extra=' stroke-opacity="0.6" stroke-width="8"'))
        if shift:
            p.append("</g>")
    return "".join(p)


def _sit_body(head_shift=0.0, ear_reach=0.0, tail="wag"):
    g = _SIT
    p = []
    if tail == "rest":
        # tail lying out on the floor to the right, its fluffy tip curling up
        p.append(_path("M 100 100 C 140 108 176 108 204 100 C 222 94 236 104 228 120 "
                       "C 220 138 186 146 150 146 C 128 146 112 142 104 136 Z", FUR))
        p.append(_path("M 160 122 C 184 124 204 118 218 110", "none", stroke=FUR_LIGHT,
                       extra=' stroke-opacity="0.6"'))
    else:
        # tail wagging out on the right
        p.append(_path("M 110 110 C 140 100 160 80 168 54 C 174 38 192 42 190 60 "
                       "C 188 90 170 120 130 140 Z", FUR))
    # hind haunches
    p.append(_ellipse(-100, 100, 62, 62, FUR))
    p.append(_ellipse(100, 100, 62, 62, FUR))
    # body
    p.append(_path("M -95 -90 C -135 -40 -140 60 -110 130 C -80 168 80 168 110 130 "
                   "C 140 60 135 -40 95 -90 Z", FUR))
    # hind paws
    p.append(_ellipse(-120, 152, 44, 20, FUR))
    p.append(_ellipse(120, 152, 44, 20, FUR))
    p.append(_toes(-120, 150, 42, 20))
    p.append(_toes(120, 150, 42, 20))
    # front legs and paws
    for side in (-1, 1):
        p.append(_limb("M %s 20 C %s 70 %s 120 %s 150 L %s 150 C %s 120 %s 70 %s 20 Z" % (
            _f(side * 72), _f(side * 72), _f(side * 74), _f(side * 74),
            _f(side * 18), _f(side * 18), _f(side * 20), _f(side * 22)),
            "M %s 40 C %s 80 %s 120 %s 150 M %s 150 C %s 120 %s 80 %s 40" % (
            _f(side * 72), _f(side * 72), _f(side * 74), _f(side * 74),
            _f(side * 18), _f(side * 18), _f(side * 20), _f(side * 21))))
        p.append(_ellipse(side * 45, 156, 36, 20, FUR))
        p.append(_toes(side * 45, 153, 34, 20))
    # cream chest, laid over the tops of the front legs so no seam shows
    p.append(_ellipse(0, -25, 54, 62, CREAM, stroke=False))
    p.append(_front_head(g, shift=head_shift, reach=ear_reach))
    return "".join(p)


def _body(pose, head_shift=0.0, ear_reach=0.0, tail="wag"):
    if pose == "stand":
        return _stand_body()
    if pose == "sit":
        return _sit_body(head_shift, ear_reach, tail)
    return _front_head(_HEAD, shift=head_shift, reach=ear_reach)


# --------------------------------------------------------------------------
# Public API.
# --------------------------------------------------------------------------

def puppy_svg(x, y, scale=1.0, pose="stand", eyes="open", mouth="smile", flip=False, canvas_height=640,
              head_shift=0.0, ear_reach=0.0, tail="wag", claws=()):
    """The whole puppy as one <g>, anchored at design point (x, y)."""
    geo = _geometry(pose)
    return "".join([
        _open_group(x, y, scale, flip, canvas_height),
        _body(pose, head_shift, ear_reach, tail),
        "".join(_nail(cx, cy) for (cx, cy) in claws),
        _eyes(geo, eyes, lids=False),
        _mouth(pose, geo, mouth),
        "</g>",
    ])


def eyes_svg(x, y, scale=1.0, pose="stand", state="open", flip=False, lids=None, canvas_height=640):
    """Only the eyes, placed exactly as puppy_svg places them."""
    geo = _geometry(pose)
    if lids is None:
        lids = state == "closed"
    return "".join([_open_group(x, y, scale, flip, canvas_height), _eyes(geo, state, lids), "</g>"])


def mouth_svg(x, y, scale=1.0, pose="stand", style="open", flip=False, canvas_height=640):
    """Only the mouth, placed exactly as puppy_svg places it."""
    geo = _geometry(pose)
    return "".join([_open_group(x, y, scale, flip, canvas_height), _mouth(pose, geo, style), "</g>"])


def puppy_points(x, y, scale=1.0, pose="stand", flip=False):
    """Feature positions in design coordinates (y up); see the module docstring."""
    geo = _geometry(pose)
    sx = -scale if flip else scale

    def pt(lx, ly):
        return (x + sx * lx, y - scale * ly)

    left, top, right, bottom = geo["bbox"]
    xs = sorted([x + sx * left, x + sx * right])
    hx, hy, hr = geo["head"]
    return {
        "eyes": [pt(ex, ey) + (er * scale,) for (ex, ey, er) in geo["eyes"]],
        "mouth": pt(*geo["mouth"]),
        "nose": pt(*geo["nose"]),
        "head": pt(hx, hy) + (hr * scale,),
        "tail": pt(*geo["tail"]) if geo["tail"] else None,
        "paws": [pt(px, py) for (px, py) in geo["paws"]],
        "nails": [pt(nx, ny) for (nx, ny) in geo["nails"]],
        "bbox": (xs[0], y - scale * bottom, xs[1], y - scale * top),
    }


def front_head_outline(pose="sit", grow=2.0):
    """Path data of the front-view head with its hanging ears, in the pose's own units (the
    anchor at the origin, y down), `grow` units larger all round: for masks that keep clothes
    (a collar, a neckline) behind the head, wherever the pose puts it."""
    if pose not in ("sit", "head"):
        raise ValueError("front_head_outline needs a front pose, not %r" % pose)
    hx, hy, hr = _geometry(pose)["head"]
    r = hr + grow
    d = ["M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z" % (
        _f(hx - r), _f(hy), _f(r), _f(r), _f(hx + r), _f(hy), _f(r), _f(r), _f(hx - r), _f(hy))]
    for side in (-1, 1):
        g = grow * side
        d.append("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            _f(side * 70), _f(hy - 96),
            _f(side * 128 + g), _f(hy - 112), _f(side * 150 + g), _f(hy - 40), _f(side * 142 + g), _f(hy + 30),
            _f(side * 138 + g), _f(hy + 62 + grow), _f(side * 116), _f(hy + 74 + grow), _f(side * 100 - g),
            _f(hy + 52), _f(side * 86 - g), _f(hy + 20), _f(side * 96), _f(hy - 50), _f(side * 70), _f(hy - 96)))
    return " ".join(d)


def svg_document(width, height, body):
    """An <svg> root of width x height pixels around the given markup."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s</svg>\n' % (width, height, width, height, body))
