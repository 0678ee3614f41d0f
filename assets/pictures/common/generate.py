"""Writes the shared "c_" pictures as SVG beside this file: the completion panel
and its buttons, the next-step arrow button, the attention arrow, coins and the
coin bar, the item store popup with its buttons, and the video badge.

Run from the repository root: python3 assets/pictures/common/generate.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import artkit as k  # noqa: E402

F = k.f


def save(name, width, height, body, defs):
    k.write_svg(os.path.join(HERE, name + ".svg"), width, height, body, defs)


def button_pair(name, width, height, draw, centre):
    k.write_button_pair(HERE, name, width, height, draw, centre)


# ------------------------------------------------- completion panel and its five buttons

# 118 tall: the panel stacks its buttons 120 apart, so neighbours keep their own areas.
ROUND = (120, 118)       # canvas of a round button
ROUND_C = (60, 55)       # centre of its face
ROUND_R = 52


def round_button(colour, icon):
    return lambda defs: k.round_button(defs, ROUND_C[0], ROUND_C[1], ROUND_R, colour, icon(defs))


def make_panel_buttons():
    cx, cy = ROUND_C
    button_pair("c_home", *ROUND, round_button(k.SKY, lambda d: k.icon_house(cx, cy + 2, 1.0)), ROUND_C)
    button_pair("c_rate_us", *ROUND, round_button(k.CORAL, lambda d: k.icon_star(cx, cy, 1.05)), ROUND_C)
    button_pair("c_play_again", *ROUND, round_button(k.GRASS, lambda d: k.icon_reload(cx, cy + 1, 1.05)), ROUND_C)
    button_pair("c_next", *ROUND, round_button(k.YELLOW, lambda d: k.icon_arrow_right(cx + 1, cy, 1.0)), ROUND_C)
    button_pair("c_more_games", *ROUND, round_button(k.PURPLE, lambda d: k.icon_gamepad(cx, cy + 2, 1.05)), ROUND_C)


def ribbon(defs, cx, cy, width, colour):
    """A banner ribbon with folded tails, for the top of the completion panel."""
    h = 62
    x0, x1 = cx - width / 2, cx + width / 2
    style = 'stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (k.OUTLINE, k.OUTLINE_W)
    tail = k.darker(colour, 0.22)
    return "".join([
        '<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" %s/>'
        % (F(x0 + 24), F(cy - h / 2 + 14), F(x0 - 30), F(cy - h / 2 + 14), F(x0 - 12), F(cy + 12),
           F(x0 - 30), F(cy + h / 2 + 12), F(x0 + 24), F(cy + h / 2 + 12), tail, style),
        '<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" %s/>'
        % (F(x1 - 24), F(cy - h / 2 + 14), F(x1 + 30), F(cy - h / 2 + 14), F(x1 + 12), F(cy + 12),
           F(x1 + 30), F(cy + h / 2 + 12), F(x1 - 24), F(cy + h / 2 + 12), tail, style),
        '<path d="M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" fill="%s" %s/>'
        % (F(x0), F(cy - h / 2), F(cx), F(cy - h / 2 - 16), F(x1), F(cy - h / 2), F(x1), F(cy + h / 2),
           F(cx), F(cy + h / 2 - 16), F(x0), F(cy + h / 2), defs.vgrad(k.lighter(colour, 0.25), colour), style),
        '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
        'opacity="0.5"/>' % (F(x0 + 26), F(cy - h / 2 + 10), F(cx), F(cy - h / 2 - 4), F(x1 - 26), F(cy - h / 2 + 10)),
    ])


def make_complete_panel():
    # Button points in the panel's own coordinates (origin bottom-left):
    # home (193, 400), rate (458, 400), play again (193, 280), next (458, 280), more games (318, 150).
    # The panel is no longer a solid board: each button sits on its own round plate and a
    # ribbon with three stars crowns them, so the puppy the child just washed, fed or
    # dressed stays in view between and around them (the middle column is left open).
    w, h = 650, 560
    defs = k.Defs()
    body = [ribbon(defs, 325, 58, 400, k.CORAL)]
    for x, size in ((245, 24), (325, 34), (405, 24)):
        body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
                    % (k.star_path(x, 54 if size > 30 else 60, size, size * 0.47), k.YELLOW, k.OUTLINE))
    plate = defs.vgrad(k.CREAM, k.lighter(k.SKY, 0.55))
    for (bx, by) in ((193, 400), (458, 400), (193, 280), (458, 280), (318, 150)):
        cx, cy = bx, h - by + 4
        body.append(k.shadow(cx, cy + 62, 58, 7, 0.16))
        body.append('<circle cx="%s" cy="%s" r="70" fill="%s" opacity="0.92" stroke="%s" stroke-width="%d"/>'
                    % (F(cx), F(cy), plate, k.OUTLINE, k.OUTLINE_W))
        body.append('<circle cx="%s" cy="%s" r="62" fill="none" stroke="%s" stroke-width="3" '
                    'stroke-dasharray="3 9" stroke-linecap="round" opacity="0.9"/>' % (F(cx), F(cy), k.SKY))
    body.append(k.sparkle(150, 40, 12) + k.sparkle(500, 36, 10) + k.sparkle(560, 130, 8) + k.sparkle(80, 140, 9)
                + k.sparkle(110, 520, 9) + k.sparkle(540, 520, 10))
    save("c_complete.png", w, h, "".join(body), defs)


# ------------------------------------------------- next-step button, arrow, coins, coin bar

def make_next_step_button():
    """The bobbing next-step arrow: a chunky green arrow of its own, no plate. Only
    56 wide, so that it stays clear of the tools beside its place (band-aid 1 in
    the check-up, the top wardrobe button, the magnifier button); its big head
    makes it easy to see: 56 x 62."""
    w, h = 56, 62
    face = "M5,21 L25,21 L25,4 L52,30.5 L25,57 L25,40 L5,40 Z"

    def draw(defs):
        rim = k.darker(k.GRASS, 0.28)
        style = 'stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (k.OUTLINE, k.OUTLINE_W)
        return "".join([
            '<path d="%s" transform="translate(0 3)" fill="%s" %s/>' % (face, rim, style),
            '<path d="%s" fill="%s" %s/>' % (face, defs.vgrad(k.lighter(k.GRASS, 0.3), k.GRASS), style),
            '<path d="M9,26.5 L27,26.5 L27,15" fill="none" stroke="#ffffff" stroke-width="4" '
            'stroke-linecap="round" stroke-linejoin="round" opacity="0.6"/>',
        ])

    button_pair("c_btn_next", w, h, draw, (28, 31))


def make_attention_arrow():
    """A chunky arrow pointing down, shown above the spot to touch."""
    w, h = 64, 84
    defs = k.Defs()
    d = "M20,6 L44,6 L44,40 L60,40 L32,78 L4,40 L20,40 Z"
    body = ('<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>'
            % (d, defs.vgrad(k.lighter(k.YELLOW, 0.35), k.darker(k.CORAL, 0.02)), k.OUTLINE, k.OUTLINE_W)
            + '<path d="M26,12 L26,44" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    save("c_arrow.png", w, h, body, defs)


def make_coin():
    defs = k.Defs()
    save("c_coin.png", 72, 74, k.coin(defs, 36, 35, 31), defs)


def make_coin_bar():
    """The coin bar hangs from above the top edge: the picture is centred at design
    (548, 750), so only its lower 110 px (design y 530..640) are on screen. They carry
    a plate with a coin at the left and a window for the coin total; the flying coin
    lands at design (548, 580), the middle of the plate."""
    w, h = 360, 440
    defs = k.Defs()
    plate_top, plate_bottom = 336, 430
    body = []
    for x in (70, 290):  # the two ropes it hangs from
        body.append('<path d="M%d,0 L%d,%d" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
                    '<path d="M%d,0 L%d,%d" stroke="%s" stroke-width="7" stroke-linecap="round" '
                    'stroke-dasharray="10 8"/>' % (x, x, plate_top + 8, k.OUTLINE, x, x, plate_top + 8, k.PUPPY))
    body.append('<rect x="14" y="%d" width="332" height="%d" rx="34" fill="%s" stroke="%s" stroke-width="%d"/>'
                % (plate_top, plate_bottom - plate_top, defs.vgrad(k.lighter(k.EARS, 0.25), k.EARS), k.OUTLINE,
                   k.OUTLINE_W))
    body.append('<rect x="104" y="%d" width="222" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="3"/>'
                % (plate_top + 16, plate_bottom - plate_top - 32, defs.vgrad(k.WHITE, k.CREAM), k.OUTLINE))
    body.append('<rect x="44" y="%d" width="272" height="8" rx="4" fill="#ffffff" opacity="0.35"/>' % (plate_top + 6))
    body.append(k.coin(defs, 62, (plate_top + plate_bottom) / 2 - 2, 33))
    save("c_coin_menu.png", w, h, "".join(body), defs)


# ------------------------------------------------- daily bonus collect button

def make_collect_button():
    w, h = 210, 124
    centre = (105, 56)

    def draw(defs):
        icon = (k.coin(defs, 62, 53, 30) + k.coin(defs, 82, 62, 24) + k.icon_tick(146, 56, 1.25)
                + k.sparkle(40, 24, 9))
        return k.pill_button(defs, 8, 8, 194, 100, k.GRASS, icon)

    defs = k.Defs()
    save("c_btn_collect.png", w, h, draw(defs), defs)
    defs = k.Defs()
    # the pressed picture of the collect button carries a "cc_" prefix in the game
    save("cc_btn_collect_p.png", w, h, k.pressed(draw(defs), defs, *centre), defs)


# ------------------------------------------------- item store popup, coin panel, video badge

STORE_PANEL = (258, 70, 580, 460)  # x, y, w, h in SVG coordinates of the full-screen popup


def make_store_popup():
    """Full-screen canvas (its buttons are its children in its own coordinates):
    watch video at design (548, 320), buy with coins at (548, 240), close at (838, 580)."""
    defs = k.Defs()
    x, y, w, h = STORE_PANEL
    body = [k.panel(defs, x, y, w, h, k.PURPLE, k.CREAM, border=20, radius=44)]
    lock_y = k.flip_y(458)
    body.append('<circle cx="548" cy="%s" r="62" fill="%s" stroke="%s" stroke-width="3"/>'
                % (F(lock_y), k.lighter(k.PURPLE, 0.55), k.darker(k.PURPLE, 0.25)))
    body.append(k.icon_padlock(defs, 548, lock_y - 6, 1.2))
    body.append(k.sparkle(478, lock_y - 40, 12, k.YELLOW) + k.sparkle(622, lock_y + 26, 9, k.YELLOW))
    for px, rot in ((330, -15), (766, 15)):
        body.append(k.paw_print(px, k.flip_y(150), 0.8, k.lighter(k.PURPLE, 0.25), 0.6, rot))
    save("c_store_bg.png", k.SCREEN_W, k.SCREEN_H, "".join(body), defs)


def make_coin_panel():
    """Full-screen canvas like the store popup, the two are swapped at the screen centre."""
    defs = k.Defs()
    x, y, w, h = STORE_PANEL
    body = [k.panel(defs, x, y, w, h, k.YELLOW, k.CREAM, border=20, radius=44)]
    for cx, cy, r in ((470, 330, 46), (548, 300, 58), (626, 330, 46)):
        body.append(k.coin(defs, cx, cy, r))
    body.append(k.sparkle(420, 230, 14, k.GOLD) + k.sparkle(680, 240, 11, k.GOLD) + k.sparkle(548, 200, 9, k.GOLD))
    save("c_coin_bg.png", k.SCREEN_W, k.SCREEN_H, "".join(body), defs)


def make_store_buttons():
    pill = (244, 92)  # canvas; the face is 236 x 74

    def store_pill(colour, icon):
        return lambda defs: k.pill_button(defs, 4, 4, 236, 74, colour, icon(defs), rim=5)

    button_pair("c_btn_store_1", *pill, store_pill(k.PURPLE, lambda d: k.icon_tv(122, 44, 1.0)), (122, 41))
    coins = lambda d: (k.coin(d, 96, 41, 22) + k.coin(d, 122, 41, 22) + k.coin(d, 148, 41, 22))
    button_pair("c_btn_store_2", *pill, store_pill(k.YELLOW, coins), (122, 41))
    button_pair("c_btn_store_3", 84, 86,
                lambda defs: k.round_button(defs, 42, 40, 35, k.RED, k.icon_cross(42, 40, 0.95), rim=5), (42, 40))


def make_video_badge():
    """A small 'watch a video' badge. The game shows it mirrored left to right, so the
    drawing is mirrored here and the play triangle ends up pointing right on screen."""
    w, h = 120, 104
    defs = k.Defs()
    inner = ('<rect x="6" y="14" width="108" height="80" rx="24" fill="%s" stroke="%s" stroke-width="%d"/>'
             % (defs.vgrad(k.lighter(k.CORAL, 0.25), k.CORAL), k.OUTLINE, k.OUTLINE_W)
             + k.highlight_ellipse(38, 26, 20, 6, 0.55)
             + k.icon_tv(60, 58, 0.95))
    body = '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (w, inner)
    save("c_video.png", w, h, body, defs)


if __name__ == "__main__":
    make_panel_buttons()
    make_complete_panel()
    make_next_step_button()
    make_attention_arrow()
    make_coin()
    make_coin_bar()
    make_collect_button()
    make_store_popup()
    make_coin_panel()
    make_store_buttons()
    make_video_badge()
