"""Home screen: garden background, the owner, the title and the round buttons.

The garden background is shared with the activity selection screen, whose
four big cards cover most of it, so its middle stays calm (sky and lawn) and
the detail sits at the edges: the house on the right, the tree and fence on
the left, flowers along the bottom.
"""

import math

from svgkit import (Defs, document, path, circle, ellipse, rect, polygon, group, cloud, flower,
                    shiny_circle, highlight_ellipse, rounded_star_path, pressed, paw_print, sparkle,
                    rotate_about, lighter, darker, f, sy, SCREEN_W as W, SCREEN_H as H,
                    OUTLINE, WHITE, SKY, GRASS, YELLOW, CORAL, PINK, PURPLE, CREAM, GREEN, RED, BLUE,
                    ORANGE, TEAL)
from lettering import lettering
from puppy_art import puppy_svg, eyes_svg

SKIN = "#f9cfa5"
HAIR = "#7a4a2a"


# ------------------------------------------------------------ background

def _sun(defs, cx, cy, r):
    rays = ""
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = cx + (r + 12) * math.cos(a), cy + (r + 12) * math.sin(a)
        x2, y2 = cx + (r + 34) * math.cos(a), cy + (r + 34) * math.sin(a)
        rays += path(f"M{f(x1)},{f(y1)} L{f(x2)},{f(y2)}", stroke="#ffc94d", sw=10)
    face = (ellipse(cx - r * 0.32, cy - r * 0.08, 5, 7, OUTLINE, stroke=None)
            + ellipse(cx + r * 0.32, cy - r * 0.08, 5, 7, OUTLINE, stroke=None)
            + path(f"M{f(cx - r * 0.3)},{f(cy + r * 0.22)} Q{f(cx)},{f(cy + r * 0.5)} {f(cx + r * 0.3)},{f(cy + r * 0.22)}",
                   sw=4)
            + ellipse(cx - r * 0.55, cy + r * 0.22, 9, 6, "#ff9f7a", stroke=None, extra=' opacity="0.7"')
            + ellipse(cx + r * 0.55, cy + r * 0.22, 9, 6, "#ff9f7a", stroke=None, extra=' opacity="0.7"'))
    return rays + shiny_circle(defs, cx, cy, r, "#ffd84d", sw=3) + face


def _house(defs, x, ground):
    """A little house whose front wall starts at x and stands on `ground`."""
    w, wall_h = 190, 150
    top = ground - wall_h
    out = ""
    # chimney behind the roof
    out += rect(x + 130, top - 95, 30, 70, 4, "#c96f5a", sw=3)
    out += rect(x + 124, top - 104, 42, 14, 5, "#b05a48", sw=3)
    # walls
    out += rect(x, top, w, wall_h, 8, f"url(#{defs.shade(CREAM)})", sw=4)
    # roof
    out += path(f"M{x - 24},{top + 8} L{x + w / 2},{top - 92} L{x + w + 24},{top + 8} "
                f"Q{x + w + 28},{top + 20} {x + w + 14},{top + 20} L{x - 14},{top + 20} "
                f"Q{x - 28},{top + 20} {x - 24},{top + 8} Z",
                fill=f"url(#{defs.shade(CORAL)})", sw=4)
    out += path(f"M{x + 6},{top - 4} L{x + w / 2},{top - 80}", stroke=WHITE, sw=6, extra=' opacity="0.45"')
    # round attic window
    out += circle(x + w / 2, top - 30, 17, "#bfe8fa", sw=3)
    out += path(f"M{x + w / 2 - 17},{top - 30} L{x + w / 2 + 17},{top - 30} M{x + w / 2},{top - 47} L{x + w / 2},{top - 13}", sw=3)
    # door with a round top and a knob
    dx, dw, dh = x + 26, 58, 98
    out += path(f"M{dx},{ground} L{dx},{ground - dh + 29} A29,29 0 0 1 {dx + dw},{ground - dh + 29} L{dx + dw},{ground} Z",
                fill=f"url(#{defs.shade('#8fc1e3')})", sw=4)
    out += circle(dx + dw - 12, ground - 46, 5, YELLOW, sw=2)
    # window with shutters and a flower box
    wx, wy = x + 108, top + 34
    out += rect(wx - 14, wy, 14, 56, 3, "#8fc1e3", sw=3) + rect(wx + 60, wy, 14, 56, 3, "#8fc1e3", sw=3)
    out += rect(wx, wy, 60, 56, 6, "#d4f1ff", sw=4)
    out += path(f"M{wx + 30},{wy} L{wx + 30},{wy + 56} M{wx},{wy + 28} L{wx + 60},{wy + 28}", sw=3)
    out += path(f"M{wx + 6},{wy + 8} L{wx + 20},{wy + 8}", stroke=WHITE, sw=4, extra=' opacity="0.8"')
    out += rect(wx - 6, wy + 56, 72, 16, 4, "#c98b5a", sw=3)
    for i, c in enumerate([PINK, YELLOW, PURPLE]):
        out += flower(wx + 8 + i * 22, wy + 52, 9, c, sw=2)
    return out


def _tree(defs, cx, ground):
    out = path(f"M{cx - 16},{ground} Q{cx - 10},{ground - 60} {cx - 12},{ground - 120} L{cx + 12},{ground - 120} "
               f"Q{cx + 10},{ground - 60} {cx + 18},{ground} Z", fill="#b0763f", sw=4)
    blobs = [(-52, -140, 46), (0, -175, 56), (50, -138, 46), (-20, -120, 40), (26, -118, 40)]
    out += "".join(circle(cx + dx, ground + dy, r + 4, OUTLINE, stroke=None) for dx, dy, r in blobs)
    shade = defs.radial([(0, "#a8ea85"), (1, "#6cc24f")], cx=0.4, cy=0.3, r=0.8)
    out += "".join(circle(cx + dx, ground + dy, r, f"url(#{shade})", stroke=None) for dx, dy, r in blobs)
    out += highlight_ellipse(cx - 22, ground - 200, 22, 10, opacity=0.45)
    for ax, ay in [(-40, -150), (30, -170), (8, -130), (52, -130)]:
        out += circle(cx + ax, ground + ay, 7, RED, sw=2) + circle(cx + ax - 2, ground + ay - 2, 2, WHITE, stroke=None)
    return out


def _fence(x0, x1, top, bottom):
    out = rect(x0, top + 16, x1 - x0, 10, 3, WHITE, stroke="#a07c5e", sw=2.5)
    out += rect(x0, bottom - 26, x1 - x0, 10, 3, WHITE, stroke="#a07c5e", sw=2.5)
    x = x0 + 6
    while x + 20 <= x1:
        out += path(f"M{x},{bottom} L{x},{top + 10} L{x + 10},{top} L{x + 20},{top + 10} L{x + 20},{bottom} Z",
                    fill=WHITE, stroke="#a07c5e", sw=2.5)
        x += 34
    return out


def _tuft(x, y, s=1.0):
    return path(f"M{f(x - 10 * s)},{f(y)} Q{f(x - 8 * s)},{f(y - 14 * s)} {f(x - 14 * s)},{f(y - 22 * s)} "
                f"Q{f(x - 2 * s)},{f(y - 14 * s)} {f(x)},{f(y - 4 * s)} Q{f(x + 2 * s)},{f(y - 16 * s)} {f(x + 12 * s)},{f(y - 24 * s)} "
                f"Q{f(x + 8 * s)},{f(y - 12 * s)} {f(x + 10 * s)},{f(y)} Z", fill="#7fcf5e", stroke="#5a9f45", sw=2)


def garden_background():
    defs = Defs()
    horizon = 392
    sky = defs.linear([(0, "#6fc3ef"), (0.6, SKY), (1, "#d2f0fb")], user=(0, 0, 0, horizon))
    out = rect(0, 0, W, horizon + 20, 0, f"url(#{sky})", stroke=None)
    out += _sun(defs, 1000, 84, 46)
    out += cloud(150, 92, 0.95) + cloud(890, 205, 0.6, 0.95) + cloud(420, 230, 0.5, 0.85) + cloud(660, 60, 0.55, 0.9)
    # far hills
    hill = defs.linear([(0, "#c4f0a6"), (1, "#aee592")])
    out += path(f"M0,{horizon - 30} Q140,{horizon - 95} 300,{horizon - 40} Q430,{horizon - 0} 560,{horizon - 48} "
                f"Q720,{horizon - 105} 880,{horizon - 44} Q990,{horizon - 8} {W},{horizon - 50} L{W},{horizon + 30} L0,{horizon + 30} Z",
                fill=f"url(#{hill})", stroke="#86c46b", sw=3)
    out += _tree(defs, 110, horizon + 6)
    out += _fence(-10, 860, horizon - 34, horizon + 14)
    # lawn
    lawn = defs.linear([(0, "#a9e98a"), (0.5, GRASS), (1, "#86d066")], user=(0, horizon, 0, H))
    out += path(f"M0,{horizon} Q300,{horizon - 14} 560,{horizon + 2} Q820,{horizon + 16} {W},{horizon - 6} L{W},{H} L0,{H} Z",
                fill=f"url(#{lawn})", stroke="#6fb552", sw=3)
    out += _house(defs, 884, horizon + 24)
    # garden path from the door to the bottom edge
    out += path(f"M910,{horizon + 24} L968,{horizon + 24} Q990,{horizon + 120} 880,{horizon + 170} "
                f"Q760,{horizon + 215} 800,{H + 4} L600,{H + 4} Q600,{horizon + 190} 760,{horizon + 140} "
                f"Q880,{horizon + 100} 910,{horizon + 24} Z",
                fill="#f6e2b3", stroke="#d8b98a", sw=3)
    for sx, syy, r in [(915, horizon + 70, 9), (860, horizon + 140, 10), (760, horizon + 180, 11), (700, horizon + 220, 12)]:
        out += ellipse(sx, syy, r * 1.6, r, "#ecd29c", stroke=None)
    # soft lawn stripes keep the middle calm but not empty
    for i, (cx, cy) in enumerate([(300, 470), (520, 440), (180, 560), (470, 600)]):
        out += ellipse(cx, cy, 120, 16, "#b2ec95", stroke=None, extra=' opacity="0.55"')
    for tx, ty, s in [(40, 520, 1.1), (250, 430, 0.8), (640, 430, 0.8), (1060, 610, 1.2), (20, 630, 1.2),
                      (380, 520, 0.7), (1080, 470, 1.0), (560, 520, 0.7)]:
        out += _tuft(tx, ty, s)
    # flowers along the edges
    for fx, fy, r, c in [(30, 420, 11, PINK), (70, 452, 10, YELLOW), (200, 420, 10, PURPLE),
                         (820, 430, 10, PINK), (850, 410, 9, YELLOW), (1050, 540, 12, PINK),
                         (1010, 590, 11, PURPLE), (1070, 420, 10, YELLOW), (180, 615, 11, YELLOW),
                         (240, 600, 10, PINK), (520, 625, 9, PURPLE), (950, 625, 10, YELLOW)]:
        out += path(f"M{fx},{fy + r} L{fx},{fy + r + 14}", stroke="#5a9f45", sw=3)
        out += flower(fx, fy, r, c, sw=2.5)
    # a butterfly near the house
    bx, by = 690, 300
    out += ellipse(bx - 10, by - 6, 11, 9, PINK, sw=2.5) + ellipse(bx + 10, by - 6, 11, 9, PINK, sw=2.5)
    out += ellipse(bx - 8, by + 6, 7, 6, PURPLE, sw=2.5) + ellipse(bx + 8, by + 6, 7, 6, PURPLE, sw=2.5)
    out += ellipse(bx, by, 3, 10, OUTLINE, stroke=None)
    return document(W, H, out, defs)


# ------------------------------------------------------------- the owner

def _limb(points, colour, width, outline_w=4):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return (path(d, stroke=OUTLINE, sw=width + 2 * outline_w)
            + path(d, stroke=colour, sw=width))


def owner_character():
    """The puppy's owner: a cheerful child standing right of centre, waving."""
    defs = Defs()
    cx = 800
    out = ""
    # shadow on the lawn
    out += ellipse(cx, 596, 96, 14, "#3f7a2c", stroke=None, extra=' opacity="0.22"')
    # legs and shoes
    out += _limb([(772, 480), (768, 566)], SKIN, 26) + _limb([(828, 480), (832, 566)], SKIN, 26)
    out += rect(754, 548, 28, 18, 6, WHITE, sw=3) + rect(818, 548, 28, 18, 6, WHITE, sw=3)
    for sx in (762, 840):
        out += path(f"M{sx - 30},{590} Q{sx - 30},{562} {sx - 4},{562} Q{sx + 24},{562} {sx + 28},{584} "
                    f"Q{sx + 28},{592} {sx + 18},{592} L{sx - 24},{592} Q{sx - 30},{592} {sx - 30},{590} Z",
                    fill=f"url(#{defs.shade(RED)})", sw=4)
        out += path(f"M{sx - 28},{585} L{sx + 26},{585}", stroke=WHITE, sw=4)
        out += highlight_ellipse(sx - 10, 569, 8, 3, angle=0, opacity=0.6)
    # arms (behind the shirt at the shoulders)
    out += _limb([(748, 364), (720, 412), (712, 452)], SKIN, 24)
    out += circle(710, 458, 16, SKIN)
    out += _limb([(852, 362), (896, 322), (912, 268)], SKIN, 24)
    out += circle(914, 258, 17, SKIN)
    out += path("M904,246 Q906,232 914,238 M914,242 Q920,228 926,240", sw=3)
    # shorts
    out += path(f"M738,430 L862,430 L874,494 Q872,500 864,500 L810,500 L800,474 L790,500 L736,500 "
                f"Q728,500 726,494 Z", fill=f"url(#{defs.shade(BLUE)})", sw=4)
    # shirt
    out += path("M752,342 Q800,330 848,342 L868,372 L852,384 L858,440 Q800,452 742,440 L748,384 "
                "L732,372 Z", fill=f"url(#{defs.shade(YELLOW)})", sw=4)
    out += path("M784,338 Q800,352 816,338", sw=3)
    out += paw_print(800, 398, 0.9, ORANGE, opacity=0.85)
    out += path("M760,352 L790,348", stroke=WHITE, sw=5, extra=' opacity="0.5"')
    # neck, ears, head
    out += rect(788, 320, 24, 22, 8, darker(SKIN, 0.08), sw=3)
    out += circle(727, 268, 14, SKIN) + circle(873, 268, 14, SKIN)
    head = defs.radial([(0, lighter(SKIN, 0.35)), (0.7, SKIN), (1, darker(SKIN, 0.08))], cx=0.42, cy=0.38, r=0.7)
    out += circle(cx, 262, 72, f"url(#{head})")
    # pigtails with bows
    for sx, flip in ((718, -1), (882, 1)):
        out += ellipse(sx + flip * 14, 226, 22, 30, HAIR, extra=f' transform="{rotate_about(flip * 28, sx + flip * 14, 226)}"')
        by = 200
        out += path(f"M{sx},{by} L{sx - 16},{by - 11} Q{sx - 20},{by} {sx - 16},{by + 11} Z "
                    f"M{sx},{by} L{sx + 16},{by - 11} Q{sx + 20},{by} {sx + 16},{by + 11} Z",
                    fill=PINK, sw=3)
        out += circle(sx, by, 5, "#ff7f9e", sw=3)
    # hair cap with a soft fringe
    out += path("M728,262 C722,196 766,184 800,184 C846,184 882,204 872,262 C866,238 858,228 848,222 "
                "C838,240 818,236 810,220 C800,240 776,238 770,222 C760,238 742,238 736,224 C731,236 729,250 728,262 Z",
                fill=f"url(#{defs.shade(HAIR)})", sw=4)
    out += path("M760,200 Q786,188 812,192", stroke=WHITE, sw=6, extra=' opacity="0.4"')
    # face
    for ex in (774, 826):
        out += ellipse(ex, 268, 10, 13, "#2b1d14", stroke=None)
        out += circle(ex + 3, 263, 4, WHITE, stroke=None)
        out += path(f"M{ex - 10},{246} Q{ex},{240} {ex + 10},{246}", sw=3.5)
    out += ellipse(752, 292, 12, 8, "#ff9f9f", stroke=None, extra=' opacity="0.7"')
    out += ellipse(848, 292, 12, 8, "#ff9f9f", stroke=None, extra=' opacity="0.7"')
    out += path("M782,294 Q800,296 818,294 Q816,318 800,318 Q784,318 782,294 Z", fill="#b8434a", sw=3.5)
    out += path("M790,310 Q800,302 810,310 Q806,318 800,318 Q794,318 790,310 Z", fill="#ff7f9e", stroke=None)
    out += ellipse(800, 284, 5, 3.5, darker(SKIN, 0.15), stroke=None)
    return document(W, H, out, defs)


# ------------------------------------------------------------- the puppy

# The sitting puppy left of centre: clear of the button column (x 40-160)
# and of the play button at (308, 160), below the title.
DOG_X, DOG_Y, DOG_SCALE = 524, 195, 0.66


def dog():
    defs = Defs()
    out = ellipse(DOG_X + 6, sy(84), 118, 16, "#3f7a2c", stroke=None, extra=' opacity="0.22"')
    out += puppy_svg(DOG_X, DOG_Y, DOG_SCALE, pose="sit", eyes="open", mouth="smile")
    return document(W, H, out, defs)


def dog_eyes(state):
    """Blink overlay: only the eyes, exactly where the sitting dog has them."""
    defs = Defs()
    return document(W, H, eyes_svg(DOG_X, DOG_Y, DOG_SCALE, pose="sit", state=state), defs)


# ----------------------------------------------------------------- title

def title():
    """The game's name, large and rounded, in the upper part of the canvas."""
    defs = Defs()
    colours = [CORAL, YELLOW, GREEN, BLUE, PINK, PURPLE, ORANGE]
    out = lettering(defs, "Pup Care", W / 2, 124, 0.9, colours, outline_px=4.5, wave=4, tilt=3)
    for sx, syy, r in [(252, 44, 13), (864, 40, 11), (846, 150, 9), (262, 150, 8)]:
        out += sparkle(sx, syy, r + 3, colour=OUTLINE, opacity=0.5) + sparkle(sx, syy, r, colour=YELLOW, opacity=1)
    return document(W, H, out, defs)


# --------------------------------------------------------------- buttons

def _round_button(defs, size, colour, icon):
    c = size / 2
    ring = shiny_circle(defs, c, c, c - 4, colour, sw=4)
    inner = circle(c, c, c * 0.78, "none", stroke=lighter(colour, 0.45), sw=max(3, size * 0.03),
                   extra=' opacity="0.8"')
    return ring + inner + icon


def play_button(is_pressed):
    defs = Defs()
    s = 170
    tri = path("M66,46 Q66,34 77,40 L126,76 Q136,85 126,94 L77,130 Q66,136 66,124 Z",
               fill=WHITE, sw=5)
    body = _round_button(defs, s, GREEN, tri)
    if is_pressed:
        body = pressed(defs, s, s, body)
    return document(s, s, body, defs)


def _speaker(cx, cy, s=1.0):
    d = (f"M{f(cx - 26 * s)},{f(cy - 10 * s)} L{f(cx - 12 * s)},{f(cy - 10 * s)} L{f(cx + 4 * s)},{f(cy - 24 * s)} "
         f"L{f(cx + 4 * s)},{f(cy + 24 * s)} L{f(cx - 12 * s)},{f(cy + 10 * s)} L{f(cx - 26 * s)},{f(cy + 10 * s)} Z")
    return path(d, fill=WHITE, sw=4)


def sound_button(is_pressed, muted):
    defs = Defs()
    s = 100
    icon = _speaker(44, 50)
    if muted:
        icon += path("M58,38 L78,62 M78,38 L58,62", stroke=OUTLINE, sw=12)
        icon += path("M58,38 L78,62 M78,38 L58,62", stroke=RED, sw=6)
        colour = "#8ea3b8"
    else:
        icon += path("M56,40 Q63,50 56,60", stroke=OUTLINE, sw=9) + path("M56,40 Q63,50 56,60", stroke=WHITE, sw=4.5)
        icon += path("M64,31 Q78,50 64,69", stroke=OUTLINE, sw=9) + path("M64,31 Q78,50 64,69", stroke=WHITE, sw=4.5)
        colour = BLUE
    body = _round_button(defs, s, colour, icon)
    if is_pressed:
        body = pressed(defs, s, s, body)
    return document(s, s, body, defs)


def rate_button(is_pressed):
    defs = Defs()
    s = 100
    icon = path(rounded_star_path(50, 53, 32, 14), fill=f"url(#{defs.shade(YELLOW)})", sw=4)
    icon += highlight_ellipse(42, 40, 6, 3, opacity=0.8)
    body = _round_button(defs, s, CORAL, icon)
    if is_pressed:
        body = pressed(defs, s, s, body)
    return document(s, s, body, defs)


def more_games_button(is_pressed):
    defs = Defs()
    s = 100
    icon = ""
    for (x, y), c in zip([(27, 27), (53, 27), (27, 53), (53, 53)], [YELLOW, GREEN, CORAL, TEAL]):
        icon += rect(x, y, 21, 21, 6, c, sw=3.5)
        icon += rect(x + 4, y + 4, 8, 4, 2, WHITE, stroke=None, extra=' opacity="0.7"')
    body = _round_button(defs, s, PURPLE, icon)
    if is_pressed:
        body = pressed(defs, s, s, body)
    return document(s, s, body, defs)


def pictures():
    """Every home-screen picture."""
    out = {
        "sh_bg.jpg": garden_background(),
        "sh_chr.png": owner_character(),
        "sh_name_1.png": title(),
        "sh_dog.png": dog(),
        "sh_eyes_Open.png": dog_eyes("open"),
        "sh_eyes_close.png": dog_eyes("closed"),
    }
    for suffix, p in (("", False), ("_p", True)):
        out[f"sh_btn_play{suffix}.png"] = play_button(p)
        out[f"sh_sound{suffix}.png"] = sound_button(p, muted=False)
        out[f"sh_mute{suffix}.png"] = sound_button(p, muted=True)
        out[f"sh_rate{suffix}.png"] = rate_button(p)
        out[f"sh_moreGames{suffix}.png"] = more_games_button(p)
    return out
