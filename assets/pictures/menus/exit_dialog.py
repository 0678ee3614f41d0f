"""Exit dialog of the home screen: dark veil, panel, yes/no and promotion icons.

The panel asks "leave the game?" without words: a door with an arrow going
out of it and a question mark. Below it sits a tray for the four promotion
icons, which stand at (438, 403), (628, 403), (438, 248), (628, 248) at
scale 0.7-0.8, and at the bottom the yes and no buttons at (443, 90) and
(653, 90).
"""

from svgkit import (Defs, document, path, circle, ellipse, rect, polygon, group, shiny_rect,
                    shiny_circle, highlight_ellipse, rounded_star_path, sparkle, pressed, flower, paw_print,
                    lighter, darker, rotate_about, scale_about, sy, f, SCREEN_W as W, SCREEN_H as H,
                    OUTLINE, WHITE, SKY, YELLOW, CORAL, PINK, PURPLE, CREAM, GREEN, RED, BLUE,
                    ORANGE, TEAL)
from lettering import lettering


def black_veil():
    defs = Defs()
    return document(W, H, rect(0, 0, W, H, 0, "#000000", stroke=None), defs)


def _door_icon(defs, cx, cy):
    """An open door with an arrow stepping out of it."""
    out = ""
    # frame and dark doorway
    out += rect(cx - 46, cy - 62, 76, 124, 10, "#c98b5a", sw=4)
    out += rect(cx - 36, cy - 52, 56, 110, 6, "#4a3324", sw=3)
    # the door swung open towards the viewer
    out += path(f"M{cx - 36},{cy - 52} L{cx - 6},{cy - 40} L{cx - 6},{cy + 70} L{cx - 36},{cy + 58} Z",
                fill=f"url(#{defs.shade('#8fc1e3')})", sw=4)
    out += circle(cx - 13, cy + 10, 4, YELLOW, sw=2)
    # arrow going out to the right
    ax = cx + 4
    arrow = (f"M{ax},{cy - 10} L{ax + 46},{cy - 10} L{ax + 46},{cy - 30} L{ax + 84},{cy + 4} "
             f"L{ax + 46},{cy + 38} L{ax + 46},{cy + 18} L{ax},{cy + 18} Z")
    out += path(arrow, fill=f"url(#{defs.shade(ORANGE)})", sw=4)
    out += path(f"M{ax + 8},{cy - 3} L{ax + 40},{cy - 3}", stroke=WHITE, sw=4, extra=' opacity="0.6"')
    return out


def dialog_panel():
    defs = Defs()
    x0, x1 = 292, 804
    top, bottom = sy(626), sy(14)
    out = ""
    # soft drop shadow
    out += rect(x0 + 6, top + 10, x1 - x0, bottom - top, 44, "#000000", stroke=None, extra=' opacity="0.25"')
    # panel body
    out += rect(x0, top, x1 - x0, bottom - top, 44, f"url(#{defs.shade(CREAM)})", sw=6)
    # header band with the question
    out += path(f"M{x0 + 3},{top + 44} Q{x0 + 3},{top + 3} {x0 + 44},{top + 3} L{x1 - 44},{top + 3} "
                f"Q{x1 - 3},{top + 3} {x1 - 3},{top + 44} L{x1 - 3},{top + 106} Q{(x0 + x1) / 2},{top + 124} "
                f"{x0 + 3},{top + 106} Z", fill=f"url(#{defs.shade(SKY)})", stroke=None)
    out += path(f"M{x0 + 3},{top + 106} Q{(x0 + x1) / 2},{top + 124} {x1 - 3},{top + 106}", sw=4)
    out += rect(x0 + 40, top + 14, 200, 10, 5, WHITE, stroke=None, extra=' opacity="0.5"')
    cx = 528
    out += group(_door_icon(defs, cx - 30, top + 62), scale_about(0.78, cx - 30, top + 62))
    out += lettering(defs, "?", cx + 82, top + 94, 0.68, [YELLOW], shadow=False)
    for sx, syy in [(x0 + 40, top + 60), (x1 - 44, top + 56), (x0 + 100, top + 86), (x1 - 110, top + 84)]:
        out += sparkle(sx, syy, 12, opacity=0.8)
    # tray for the promotion icons (centred on their columns, x 438 and 628)
    tx0, tx1 = 346, 720
    out += rect(tx0, sy(486), tx1 - tx0, sy(166) - sy(486), 30, "#f3e2bf", stroke="#d9bf8f", sw=4)
    # bottom strip behind the answer buttons
    out += rect(x0 + 48, sy(140), x1 - x0 - 96, 100, 40, "#f7e9c8", stroke="#e2cba0", sw=3)
    # paw prints in the corners keep it part of the puppy game
    out += paw_print(x0 + 46, sy(300), 0.8, "#e8cf9f", angle=-20)
    out += paw_print(x1 - 46, sy(360), 0.8, "#e8cf9f", angle=20)
    return document(W, H, out, defs)


def answer_button(is_pressed, yes):
    defs = Defs()
    w, h = 150, 90
    colour = GREEN if yes else RED
    body = shiny_rect(defs, 5, 5, w - 10, h - 10, 36, colour, sw=4.5)
    if yes:
        mark = "M50,46 L68,64 L102,28"
    else:
        mark = "M56,24 L94,62 M94,24 L56,62"
    body += path(mark, stroke=OUTLINE, sw=20) + path(mark, stroke=WHITE, sw=11)
    if is_pressed:
        body = pressed(defs, w, h, body)
    return document(w, h, body, defs)


# --------------------------------------------------- promotion app icons

def _icon_frame(defs, colour, content):
    s = 190
    g = defs.radial([(0, lighter(colour, 0.4)), (0.7, colour), (1, darker(colour, 0.1))], cx=0.35, cy=0.3, r=0.9)
    out = rect(5, 5, s - 10, s - 10, 42, f"url(#{g})", sw=5)
    out += content
    out += path("M30,26 Q60,14 100,16", stroke=WHITE, sw=9, extra=' opacity="0.45"')
    return document(s, s, out, defs)


def kitty_icon():
    """Kitty salon: a smiling cat with a bow and a comb."""
    defs = Defs()
    cat = "#ffb36b"
    c = ""
    c += polygon([(52, 82), (62, 36), (92, 64)], cat, sw=4) + polygon([(138, 82), (128, 36), (98, 64)], cat, sw=4)
    c += polygon([(60, 72), (65, 48), (82, 64)], PINK, stroke=None) + polygon([(130, 72), (125, 48), (108, 64)], PINK, stroke=None)
    c += ellipse(95, 104, 56, 48, f"url(#{defs.shade(cat)})", sw=4)
    for ex in (74, 116):
        c += ellipse(ex, 100, 9, 12, "#2b1d14", stroke=None) + circle(ex + 3, 95, 3.5, WHITE, stroke=None)
    c += path("M90,116 L100,116 L95,122 Z", fill=PINK, sw=2.5)
    c += path("M84,128 Q95,136 95,124 Q95,136 106,128", sw=3)
    c += path("M46,112 L66,114 M46,124 L66,120 M144,112 L124,114 M144,124 L124,120", sw=2.5)
    c += ellipse(64, 124, 8, 5, "#ff8fa3", stroke=None, extra=' opacity="0.7"')
    c += ellipse(126, 124, 8, 5, "#ff8fa3", stroke=None, extra=' opacity="0.7"')
    c += path("M112,58 L134,46 L134,72 Z M112,58 L92,46 L92,72 Z", fill=PURPLE, sw=3.5) + circle(112, 59, 7, PURPLE, sw=3.5)
    # little comb
    c += rect(40, 152, 62, 14, 6, SKY, sw=3)
    c += path("M48,166 L48,176 M58,166 L58,176 M68,166 L68,176 M78,166 L78,176 M88,166 L88,176", sw=3)
    return _icon_frame(defs, PINK, c)


def fish_icon():
    """Under the sea: a round orange fish blowing bubbles."""
    defs = Defs()
    c = ""
    c += path("M10,150 Q50,136 95,150 Q140,164 180,148 L180,180 L10,180 Z", fill="#f6e2b3", stroke=None)
    c += path("M40,178 Q30,150 44,128 M52,178 Q58,150 50,136", stroke="#4caf50", sw=6)
    c += path("M128,96 L168,70 Q176,96 168,122 Z", fill=f"url(#{defs.shade(ORANGE)})", sw=4)
    c += ellipse(92, 96, 48, 38, f"url(#{defs.shade(ORANGE)})", sw=4)
    c += path("M96,60 Q110,44 126,66", fill=ORANGE, sw=4)
    c += path("M84,64 Q76,96 84,128 M104,62 Q96,96 104,130", stroke="#ffd8a8", sw=6, extra=' opacity="0.8"')
    c += circle(68, 88, 12, WHITE, sw=3) + circle(70, 89, 6, "#2b1d14", stroke=None) + circle(72, 86, 2.5, WHITE, stroke=None)
    c += path("M50,106 Q58,112 64,106", sw=3.5)
    for bx, by, r in [(42, 60, 9), (30, 34, 6), (52, 28, 5)]:
        c += circle(bx, by, r, "#d9f3ff", stroke="#ffffff", sw=3, extra=' opacity="0.9"')
    return _icon_frame(defs, BLUE, c)


def cupcake_icon():
    """Bakery: a cupcake with a cherry and sprinkles."""
    defs = Defs()
    c = ""
    c += path("M54,108 L136,108 L124,168 Q122,174 116,174 L74,174 Q68,174 66,168 Z",
              fill=f"url(#{defs.shade(TEAL)})", sw=4)
    c += path("M76,112 L82,170 M95,112 L95,172 M114,112 L108,170", stroke=darker(TEAL, 0.2), sw=3)
    c += path("M46,110 Q40,86 62,82 Q60,56 90,58 Q100,36 122,54 Q150,58 140,84 Q156,96 144,110 Z",
              fill=f"url(#{defs.shade(PINK)})", sw=4)
    for (x, y), col in zip([(70, 90), (96, 76), (118, 92), (84, 100), (128, 72), (104, 98)],
                           [YELLOW, SKY, GREEN, PURPLE, YELLOW, SKY]):
        c += rect(x - 6, y - 2.5, 12, 5, 2.5, col, stroke=None, extra=f' transform="{rotate_about((x * 7) % 90 - 45, x, y)}"')
    c += path("M96,44 Q100,30 112,24", sw=3.5)
    c += circle(96, 44, 12, RED, sw=3.5) + circle(92, 40, 3.5, WHITE, stroke=None)
    return _icon_frame(defs, YELLOW, c)


def rocket_icon():
    """Space trip: a little rocket among stars."""
    defs = Defs()
    c = ""
    for sx, syy, r in [(40, 44, 10), (150, 40, 8), (46, 140, 7), (158, 130, 11)]:
        c += path(rounded_star_path(sx, syy, r, r * 0.45), fill=YELLOW, stroke=None)
    c += circle(150, 150, 14, "#ffd8a8", sw=3) + ellipse(150, 150, 24, 6, "none", stroke="#ffa94d", sw=3)
    rocket = group(
        path("M95,22 Q128,52 126,118 L64,118 Q62,52 95,22 Z", fill=f"url(#{defs.shade('#f5f5f5')})", sw=4)
        + path("M64,92 L42,126 L66,120 Z M126,92 L148,126 L124,120 Z", fill=RED, sw=4)
        + circle(95, 74, 16, SKY, sw=4) + circle(90, 70, 5, WHITE, stroke=None)
        + path("M72,118 Q95,170 118,118 Z", fill=ORANGE, sw=3.5)
        + path("M82,120 Q95,148 108,120 Z", fill=YELLOW, stroke=None)
        + path("M78,36 Q95,24 112,36", stroke=RED, sw=7),
        rotate_about(30, 95, 90))
    c += rocket
    return _icon_frame(defs, PURPLE, c)


def pictures():
    out = {
        "e_overlay_black.png": black_veil(),
        "e_overlay.png": dialog_panel(),
        "e_icon_1.PNG": kitty_icon(),
        "e_icon_2.png": fish_icon(),
        "e_icon_3.png": cupcake_icon(),
        "e_icon_4.png": rocket_icon(),
    }
    for suffix, p in (("", False), ("_p", True)):
        out[f"e_btn_yes{suffix}.png"] = answer_button(p, yes=True)
        out[f"e_btn_no{suffix}.png"] = answer_button(p, yes=False)
    return out
