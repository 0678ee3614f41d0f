"""Big rounded lettering drawn as thick strokes with round ends.

The menus need only the title "Pup Care", the numerals 0-9 and a question
mark, so instead of depending on whatever fonts the rendering machine has
installed, each glyph is a centre line (in a box 100 units high, top at 0,
baseline at 100) drawn with a fat round-capped stroke: outline first, then
the colour, then a soft white highlight kept inside the letter by a mask.
That gives the chunky, friendly look children's games use, identical on
every machine.
"""

from svgkit import OUTLINE, WHITE, f, lighter, darker

# name: (advance width of the centre line, path data)
GLYPHS = {
    "0": (56, "M28,0 C66,0 66,100 28,100 C-10,100 -10,0 28,0 Z"),
    "1": (34, "M6,20 L26,2 L26,100"),
    "2": (58, "M4,26 C4,-6 58,-6 56,28 C54,54 18,72 4,100 L58,100"),
    "3": (56, "M5,14 C22,-6 58,0 54,26 C52,42 38,48 26,48 C40,48 58,54 56,74 C54,102 16,106 3,86"),
    "4": (60, "M42,100 L42,2 L2,68 L60,68"),
    "5": (58, "M54,2 L12,2 L8,44 C28,32 58,38 58,68 C58,100 20,106 3,88"),
    "6": (58, "M52,8 C30,-8 3,12 3,56 C3,90 18,100 30,100 C48,100 58,86 58,70 "
              "C58,52 46,42 31,42 C18,42 6,50 4,60"),
    "7": (58, "M3,2 L58,2 L22,100"),
    "8": (58, "M29,2 C54,2 54,48 29,48 C4,48 4,2 29,2 Z M29,48 C60,48 60,100 29,100 C-2,100 -2,48 29,48 Z"),
    "9": (58, "M6,92 C28,108 55,88 55,44 C55,10 40,0 28,0 C10,0 0,14 0,30 "
              "C0,48 12,58 27,58 C40,58 52,50 54,40"),
    "P": (58, "M6,100 L6,3 L30,3 C68,3 68,54 30,54 L6,54"),
    "u": (50, "M4,40 L4,72 C4,106 46,106 46,72 L46,40 L46,100"),
    "p": (52, "M4,40 L4,132 M4,70 C4,30 50,30 50,70 C50,110 4,110 4,70"),
    "C": (64, "M62,18 C48,-4 2,-2 2,50 C2,102 48,104 62,82"),
    "a": (52, "M48,70 C48,30 2,30 2,70 C2,110 48,110 48,70 M48,42 L48,100"),
    "r": (42, "M4,40 L4,100 M4,66 C6,44 24,38 40,44"),
    "e": (52, "M4,70 L50,70 C52,48 38,40 27,40 C10,40 2,54 2,70 C2,92 16,100 28,100 C38,100 46,96 50,90"),
    "?": (56, "M6,26 C6,-6 54,-6 54,24 C54,46 28,48 28,68 M28,98 L28,99"),
    " ": (30, ""),
}

STROKE = 24  # letter stroke width in glyph units


def text_width(text, tracking=None):
    """Width of the centre lines plus the spacing between letters, in glyph units."""
    gap = STROKE + 6 if tracking is None else tracking
    widths = [GLYPHS[ch][0] for ch in text]
    return sum(widths) + gap * (len(text) - 1)


def lettering(defs, text, cx, baseline, scale, colours, outline_px=4.0, tracking=None,
              stroke=STROKE, wave=0.0, tilt=0.0, shadow=True):
    """Draw `text` centred on cx with its baseline at `baseline` (SVG pixels).

    colours: one colour per letter (cycled). wave bobs alternate letters up and
    down by that many pixels and tilt turns them by that many degrees, for a
    playful bounce. Returns SVG text.
    """
    gap = stroke + 6 if tracking is None else tracking
    total = text_width(text, gap) * scale
    x = cx - total / 2
    out_shadow, out_outline, out_fill, out_shine = [], [], [], []
    idx = 0
    for i, ch in enumerate(text):
        adv, d = GLYPHS[ch]
        if d:
            colour = colours[idx % len(colours)]
            idx += 1
            dy = (wave if i % 2 == 0 else -wave)
            ang = (tilt if i % 2 == 0 else -tilt)
            gx = x + adv * scale / 2
            gy = baseline - 50 * scale
            t = (f"translate({f(x)} {f(baseline - 100 * scale + dy)}) scale({f(scale)}) "
                 f"rotate({f(ang)} {f(adv / 2)} 50)")
            ow = stroke + 2 * outline_px / scale
            if shadow:
                out_shadow.append(
                    f'<path d="{d}" transform="translate({f(x + 3)} {f(baseline - 100 * scale + dy + 6)}) '
                    f'scale({f(scale)}) rotate({f(ang)} {f(adv / 2)} 50)" fill="none" stroke="{OUTLINE}" '
                    f'stroke-opacity="0.35" stroke-width="{f(ow)}" stroke-linecap="round" stroke-linejoin="round"/>')
            out_outline.append(
                f'<path d="{d}" transform="{t}" fill="none" stroke="{OUTLINE}" stroke-width="{f(ow)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
            grad = defs.linear([(0, lighter(colour, 0.35)), (0.55, colour), (1, darker(colour, 0.12))],
                               user=(0, -10, 0, 140))
            out_fill.append(
                f'<path d="{d}" transform="{t}" fill="none" stroke="url(#{grad})" stroke-width="{stroke}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
            # Highlight: a thin white line shifted up-left, kept inside the letter by a mask.
            size = 2000
            m = defs.mask(f'<path d="{d}" fill="none" stroke="#fff" stroke-width="{f(stroke * 0.82)}" '
                          f'stroke-linecap="round" stroke-linejoin="round" transform="translate(500 500)"/>',
                          size, size)
            out_shine.append(
                f'<g transform="{t}"><g transform="translate(-500 -500)" mask="url(#{m})">'
                f'<path d="{d}" transform="translate({f(500 - stroke * 0.22)} {f(500 - stroke * 0.26)})" '
                f'fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="{f(stroke * 0.26)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/></g></g>')
            del gx, gy
        x += (adv + gap) * scale
    return "".join(out_shadow + out_outline + out_fill + out_shine)
