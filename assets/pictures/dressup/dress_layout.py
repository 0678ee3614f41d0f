"""Where things stand on the dress-up screen, in design units (origin bottom-left).

The puppy sits (front view) on one 1096 x 640 canvas shared by the character, its
eyes and every worn piece, so that a worn piece placed at the screen centre sits
on the right part of the puppy.
"""

SCREEN_W = 1096
SCREEN_H = 640

# The sitting puppy: anchor (centre of its body) and scale. Chosen so that it sits
# between the two wardrobe bars and its head stays clear of the thought bubble.
PUPPY_ANCHOR = (522, 232)
PUPPY_SCALE = 0.9

# The thought bubble and its thumbnails are centred here; the puppy draws over
# the bubble, so its cloud keeps to the right of the puppy's ear.
THINK_CENTRE = (728, 500)
THINK_SIZE = (268, 214)

# Left bar slots are 80 apart, so a category button is at most 78 high. The bar
# (sd_bar.png, 130 wide) has a 98-wide glass field, x 39 to 137 with the bar at x 88;
# the buttons stand at x 98, so at most 78 wide keeps them inside the glass.
CATEGORY_BUTTON_SIZE = (76, 78)
# Item icons on the right bar stand 80 to 93 apart (y 525, 445, 360, 268, 175, 90),
# at x 968 on the bar at x 963, whose glass runs from x 914 to 1012: at most 88 wide.
ITEM_ICON_SIZE = (86, 78)
# The crown icons are shown at 0.8, so they are drawn larger to show 85 x 77.
CROWN_ICON_SIZE = (106, 96)

CATEGORY_BUTTON_Y = (480, 400, 320, 240, 160)
ITEM_ICON_Y = (525, 445, 360, 268, 175, 90)
ITEM_ICON_X = 968


def svg_y(y, height=SCREEN_H):
    return height - y
