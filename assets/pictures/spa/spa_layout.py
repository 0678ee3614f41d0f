"""Where things are on the spa screen, in design coordinates (origin bottom-left).

The game places the spots, germs and tools at these points; the pictures are
drawn so that what a child rubs or sprays is really there.
"""

SCREEN_W, SCREEN_H = 1096, 640

# The puppy sits facing the child (pose "sit", the same puppy as on every other screen),
# anchored at its body's centre, placed so that what the child cleans lies on it: the
# germs on its cheek, ear and hind leg, the mud on its chest and front paw, the dirty
# patches on its flank and its tail (lying on the floor to the right), and its claws
# where the nail cutter stops along the bottom of its paws.
PUPPY_ANCHOR = (505, 301)
PUPPY_SCALE = 1.2
PUPPY_POSE = "sit"
PUPPY_TAIL = "rest"

DIRT_SPOTS = [(528, 320), (588, 130)]          # also where the froth is lathered
TAIL_PATCHES = [(608, 290), (713, 160)]
BODY_GERMS = [(418, 430), (628, 150), (628, 430)]
POPUP_GERMS = [(473, 320), (608, 190), (778, 220)]
TEETH_DIRT = (313, 380)
NAIL_STOPS = [(348, 125), (368, 110), (408, 90), (428, 90), (453, 90),
              (528, 90), (548, 90), (568, 105), (618, 105), (638, 105)]

# The magnified view: a round lens holding the three popup germs.
LENS_CENTRE = (620, 275)
LENS_RADIUS = 255          # outer edge of the rim
LENS_RIM = 22

TOOL_BUTTONS = [(98, 542), (98, 455), (98, 370), (98, 278), (98, 185), (93, 100)]
BUTTON_SIZE = 82

# Tool pictures: size, and the working point in the tool's own coordinates
# (origin at the picture's bottom-left corner).
SPRAY_SIZE = (150, 260)
SPRAY_NOZZLE = (118, 200)            # mist comes out here
SPRAY_TO_GERM = (90, 85)             # germ minus spray centre while spraying
PAINT_BRUSH_SIZE = (180, 80)
PAINT_BRUSH_WORK = (40, 0)           # bristles, from the picture centre
BRUSH_SIZE = (110, 110)
SOAP_SIZE = (104, 84)
SHOWER_SIZE = (156, 440)
SHOWER_HEAD = (78, 320)              # water comes out here
NAIL_CUTTER_SIZE = (336, 160)
NAIL_CUTTER_BLADES = (168, 80)       # the picture's centre: the stops are the nails

# Progress bar shared with the doctor screens: the fill's bottom-left corner
# and size; the overlay's window is exactly the fill's rectangle.
BAR_FILL_ORIGIN = (913, 86)
BAR_FILL_SIZE = (40, 440)
# The tool bar, shown 1.2 high at (88, 345), reaches from y 51 to 639: below the bottom
# button (93, 100) and above the top one; the dress-up screen shows it 1.0 and 1.15 high.
TOOL_BAR_SIZE = (130, 490)


def svg_y(y, height=SCREEN_H):
    """Design y to SVG y on a canvas `height` high."""
    return height - y
