"""Where things are on the doctor screen, in design coordinates (origin bottom-left).

The game places the tools, the red eyes and the band-aids at these points; the
pictures are drawn so that what a child taps, drags or treats is really there.
"""

SCREEN_W, SCREEN_H = 1096, 640

# The red eyes stand at these points and the eye drops fall onto them.
EYE_POINTS = [(398, 390), (508, 400)]

# The puppy sits facing the child (pose "sit"). Its eyes are level, centred
# between the two eye points, and as far apart as the points are wide.
PUPPY_EYE_Y = 395
PUPPY_SCALE = (EYE_POINTS[1][0] - EYE_POINTS[0][0]) / 84.0   # the sit pose's eyes are 84 apart
PUPPY_ANCHOR = ((EYE_POINTS[0][0] + EYE_POINTS[1][0]) / 2.0, PUPPY_EYE_Y - 172 * PUPPY_SCALE)

# The first ear is touched inside the box of the (invisible) heart picture
# placed here; the prompt arrow then points at the second ear from above.
FIRST_EAR_HOTSPOT = (348, 420)
SECOND_EAR_ARROW = (608, 450)
# The arrow points down at x 348 for the first ear and x 608 for the second, which lie
# either side of x 478, not of the eyes' middle (453): the puppy's head is turned a
# little, its skull and ears drawn this many pose units right of its face, so that
# both arrows point at an ear.
PUPPY_HEAD_SHIFT = ((FIRST_EAR_HOTSPOT[0] + SECOND_EAR_ARROW[0]) / 2.0 - PUPPY_ANCHOR[0]) / PUPPY_SCALE
# and the ears hang a little further in, so that each arrow's tip (42 below it) lands well on an ear
PUPPY_EAR_REACH = 16.0
HEART_ICON = (198, 320)
HEART_SIZE = (150, 136)

# Tool rests (picture centres) and picture sizes.
STETHOSCOPE_REST = (633, 245)
STETHOSCOPE_SIZE = (250, 250)
THERMOMETER_REST = (593, 205)
THERMOMETER_SIZE = (170, 130)
DROPPER_REST = (698, 320)
DROPPER_SIZE = (70, 100)
# The dropper is turned upside down 100 above an eye, so its nozzle (at the top
# of the upright picture) ends up 100 - 50 = 50 above the eye; the drop starts
# 40 above the eye, just under the nozzle, and falls onto the eye point.
DROP_START = (0, 40)
DROP_SIZE = (34, 46)
INJECTION_REST = (848, 120)
INJECTION_SIZE = (520, 240)
SPOON_REST = (593, 305)
SPOON_SIZE = (300, 80)
RED_EYE_SIZE = (100, 96)

# The wound on the puppy's right front leg (the child's right); the band-aid covers it.
CUT_CENTRE = (514, 88)

# The band-aid column: six slots, shown when the column picture stands at
# (573, 320); the picture is screen-sized and keeps the column on its left edge.
BANDAID_SLOTS = [(113, 535), (113, 455), (113, 370), (113, 278), (113, 185), (113, 100)]
# Upright, so that band-aid 1 (right edge at x 139) stays clear of the next-step
# arrow at (168, 520), whose box starts at x 140; 72 tall keeps the 80-unit column
# rows apart even in the 1.1 bounce of their arrival.
BANDAID_SIZE = (52, 72)
COLUMN_SHOWN_X = 573
# The column is narrow, fitted to the upright band-aids: each stands in a groove a
# little larger than itself, and the grooves of the closest rows (80 apart) do not touch.
COLUMN_RECT = (66, 48, 160, 592)       # left, bottom, right, top in design units while shown
BANDAID_GROOVE = (66, 78)

# Progress bar shared with the other care screens (made with the spa pictures).
BAR_WINDOW = (913, 86, 953, 526)


def svg_y(y, height=SCREEN_H):
    """Design y to SVG y on a canvas `height` high."""
    return height - y


def local(point, centre, size):
    """A design point as SVG coordinates inside a w x h picture centred at `centre`."""
    w, h = size
    return (point[0] - centre[0] + w / 2.0, h / 2.0 - (point[1] - centre[1]))
