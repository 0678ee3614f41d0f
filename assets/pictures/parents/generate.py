"""Writes the grown-ups' pictures as SVG beside this file: the parental gate
(shade, panel, ring, lit dot, the spot to hold, the close button), the small
home button in the corner of every activity, and the reward video stand-in
(a little cinema screen with a bar that runs through its half second).

Run from the repository root: python3 assets/pictures/parents/generate.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "puppy"))
import artkit as k  # noqa: E402
import puppy  # noqa: E402

F = k.f
W, H = k.SCREEN_W, k.SCREEN_H

# Where the gate's pieces stand on the screen (design units), as the code places them.
PANEL_SIZE = (560, 440)
HOLD_SPOT = (548, 290)
RING_RADIUS = 92
RING_DOTS = 20
DOT_SIZE = 26
HOLD_SIZE = 124
SMALL_BUTTON = 72  # the close button and the corner home button


def save(name, width, height, body, defs):
    k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)


def button_pair(name, width, height, draw, centre):
    k.write_button_pair(HERE, name, width, height, draw, centre)


def small_round(colour, icon):
    c = SMALL_BUTTON / 2
    return lambda defs: k.round_button(defs, c, c - 3, 29, colour, icon(c, c - 3), rim=4)


# ------------------------------------------------------------------------ the gate

def make_shade():
    """Dims the screen behind the gate, so the panel is all there is to look at."""
    body = '<rect x="0" y="0" width="%d" height="%d" fill="#2b1a0e" opacity="0.62"/>' % (W, H)
    save("c_gate_bg.png", W, H, body, None)


def hand(cx, cy, s=1.0):
    """A flat open hand, fingers up: 'press here with your finger'."""
    p = lambda x, y: (F(cx + x * s), F(cy + y * s))
    style = 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (k.WHITE, k.OUTLINE, F(3.5 * s))
    fingers = [(-15, -26, 24), (-5, -32, 30), (5, -30, 28), (15, -22, 20)]
    parts = []
    for fx, top, length in fingers:
        parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>'
                     % (*p(fx - 4.5, top), F(9 * s), F((length + 8) * s), F(4.5 * s), style))
    parts.append('<path d="M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" %s/>'
                 % (*p(-20, 2), *p(-31, -8), *p(-36, -3), *p(-30, 6), *p(-18, 18), style))
    parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>'
                 % (*p(-20, -6), F(40 * s), F(34 * s), F(12 * s), style))
    # The palm covers the finger roots; a soft crease keeps it reading as a hand.
    parts.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                 'opacity="0.35"/>' % (*p(-10, 12), *p(0, 16), *p(10, 10), k.OUTLINE, F(2.5 * s)))
    return "".join(parts)


def make_panel():
    w, h = PANEL_SIZE
    defs = k.Defs()
    x0 = 548 - w / 2  # the panel's left edge on the screen
    top = 320 + h / 2  # its top edge (design y)
    to_panel = lambda x, y: (x - x0, top - y)  # design point -> panel SVG point
    sx, sy = to_panel(*HOLD_SPOT)
    body = "".join([
        k.panel(defs, 6, 6, w - 12, h - 20, k.PURPLE, border=20, radius=44),
        k.icon_padlock(defs, 64, 82, 0.62),
        k.text(w / 2 + 24, 84, "For grown-ups", 40, k.WHITE),
        k.text(w / 2, 128, "Press and hold", 30, k.CORAL, stroke_width=4),
        # A soft well under the ring, so the spot to hold sits in a dip of its own.
        '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.22"/>'
        % (F(sx), F(sy), F(RING_RADIUS + 24), k.PURPLE),
    ])
    save("c_gate_panel.png", w, h, body, defs)


def make_ring():
    """The track of the ring: empty sockets where the dots light up, clockwise from the top."""
    size = 2 * (RING_RADIUS + DOT_SIZE // 2 + 4)
    c = size / 2
    parts = ['<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="10" opacity="0.35"/>'
             % (F(c), F(c), F(RING_RADIUS), k.OUTLINE)]
    for i in range(RING_DOTS):
        turn = 2 * math.pi * i / RING_DOTS
        x, y = c + RING_RADIUS * math.sin(turn), c - RING_RADIUS * math.cos(turn)
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>'
                     % (F(x), F(y), F(DOT_SIZE / 2 - 3), k.CREAM, k.OUTLINE))
    save("c_gate_ring.png", size, size, "".join(parts), None)


def make_dot():
    defs = k.Defs()
    c = DOT_SIZE / 2
    body = ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>'
            % (F(c), F(c), F(c - 2), defs.vgrad(k.lighter(k.YELLOW, 0.4), k.GOLD), k.OUTLINE)
            + k.highlight_ellipse(c - 3, c - 4, 4, 2.5, 0.8))
    save("c_gate_dot.png", DOT_SIZE, DOT_SIZE, body, defs)


def make_hold_spot():
    defs = k.Defs()
    c = HOLD_SIZE / 2
    body = k.round_button(defs, c, c - 4, 54, k.CORAL, hand(c, c - 2, 1.15))
    save("c_gate_hold.png", HOLD_SIZE, HOLD_SIZE, body, defs)


def make_close_button():
    button_pair("c_gate_close", SMALL_BUTTON, SMALL_BUTTON,
                small_round(k.RED, lambda x, y: k.icon_cross(x, y, 0.7)), (SMALL_BUTTON / 2, SMALL_BUTTON / 2 - 3))


# ------------------------------------------------------------------------ home in the corner

def make_corner_home():
    button_pair("c_corner_home", SMALL_BUTTON, SMALL_BUTTON,
                small_round(k.SKY, lambda x, y: k.icon_house(x, y + 1, 0.62)), (SMALL_BUTTON / 2, SMALL_BUTTON / 2 - 3))


# ------------------------------------------------------------------------ the video stand-in

VIDEO_BAR = (600, 22)  # the running bar; its left end stands at (248, 112)


def make_video_screen():
    """A little cinema: curtains at the sides, a glowing screen with the puppy on it,
    and below it a player's play sign and the empty track of the bar that runs
    while the short video plays."""
    defs = k.Defs()
    sx, sy, sw, sh = 176, 60, 744, 440  # the screen, SVG coordinates
    curtain = defs.vgrad(k.lighter(k.RED, 0.1), k.darker(k.RED, 0.35))
    glow = defs.vgrad("#4a3d86", "#231d45")
    left = ('<path d="M0,0 L170,0 Q120,240 150,470 Q90,560 0,600 Z" fill="%s" stroke="%s" stroke-width="4"/>'
            % (curtain, k.OUTLINE))
    right = ('<path d="M%d,0 L%d,0 Q%d,240 %d,470 Q%d,560 %d,600 Z" fill="%s" stroke="%s" stroke-width="4"/>'
             % (W, W - 170, W - 120, W - 150, W - 90, W, curtain, k.OUTLINE))
    folds = "".join('<path d="M%s,0 Q%s,300 %s,560" fill="none" stroke="%s" stroke-width="6" opacity="0.35"/>'
                    % (F(x), F(x + 20), F(x - 10), k.darker(k.RED, 0.45)) for x in (50, 105, W - 50, W - 105))
    stars = "".join(k.sparkle(x, y, r, k.YELLOW, 0.9) for x, y, r in
                    ((270, 130, 14), (820, 120, 16), (300, 420, 10), (800, 430, 12), (400, 250, 8), (700, 240, 9)))
    bar_y = 640 - 112  # the bar's middle, SVG y
    body = "".join([
        '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, k.darker(k.PURPLE, 0.55)),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="36" fill="%s" stroke="%s" stroke-width="6"/>'
        % (sx, sy, sw, sh, glow, k.OUTLINE),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="28" fill="#ffffff" opacity="0.07"/>'
        % (sx + 16, sy + 14, sw - 32, 60),
        stars,
        puppy.puppy_svg(548, 350, 0.75, pose="head", eyes="open", mouth="smile"),
        # The player below the screen: a play sign, then the track the bar runs along.
        '<circle cx="214" cy="%s" r="20" fill="%s" stroke="%s" stroke-width="4"/>' % (F(bar_y), k.CORAL, k.OUTLINE),
        k.icon_play(217, bar_y, 0.5, k.WHITE),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#000000" opacity="0.35" stroke="%s" '
        'stroke-width="4"/>' % (F(248 - 4), F(bar_y - VIDEO_BAR[1] / 2 - 4), F(VIDEO_BAR[0] + 8),
                                F(VIDEO_BAR[1] + 8), F(VIDEO_BAR[1] / 2 + 4), k.OUTLINE),
        left, right, folds,
        '<rect x="0" y="600" width="%d" height="40" fill="%s" stroke="%s" stroke-width="4"/>'
        % (W, k.darker(k.RED, 0.4), k.OUTLINE),
    ])
    save("c_video_screen.png", W, H, body, defs)


def make_video_bar():
    defs = k.Defs()
    w, h = VIDEO_BAR
    body = ('<rect x="0" y="0" width="%d" height="%d" rx="%s" fill="%s"/>'
            % (w, h, F(h / 2), defs.vgrad(k.lighter(k.CORAL, 0.3), k.CORAL))
            + '<rect x="%s" y="3" width="%s" height="5" rx="2.5" fill="#ffffff" opacity="0.55"/>'
            % (F(h / 2), F(w - h)))
    save("c_video_bar.png", w, h, body, defs)


if __name__ == "__main__":
    make_shade()
    make_panel()
    make_ring()
    make_dot()
    make_hold_spot()
    make_close_button()
    make_corner_home()
    make_video_screen()
    make_video_bar()
