"""Where things stand on the feeding screen, in design units (origin bottom-left, y up).

The game places the full-screen layers at the screen centre, the falling pictures at
their own points and the food icons on the side bar; these numbers keep every picture
drawn where the game shows it.
"""

SCREEN_W, SCREEN_H = 1096, 640

# the sitting puppy behind the table
PUPPY_ANCHOR = (548, 305)
PUPPY_SCALE = 0.9

# the table: its top runs from the back edge down to the front edge, then the cloth hangs
TABLE_BACK_Y = 272
TABLE_FRONT_Y = 112
TABLE_BACK_X = (150, 900)
TABLE_FRONT_X = (96, 954)

# the dish on the table: centre of its rim ellipse and the rim's radii
DISH = (560, 182)
DISH_RX, DISH_RY = 150, 36
DISH_DEPTH = 30

# where the foods lie in the dish while they are eaten
FOOD_ON_DISH = (556, 204)

# the falling pictures are centred at these points (the game puts them there)
FALLING_KIBBLE_AT = (578, 220)
FALLING_KIBBLE_SIZE = (100, 100)
FALLING_MILK_AT = (548, 170)
FALLING_MILK_SIZE = (60, 120)
# pouring: the box and the carton hang at (608, 245) turned a quarter left, so the
# box's open top and the carton's spout end up at these points
POUR_FROM_BOX = (558, 218)
POUR_FROM_CARTON = (556, 220)

# the icons' slots on the side bar: x 968 (x 988 right after sliding in), y 570 ... 70
ICON_X = 968
ICON_YS = (570, 470, 370, 270, 170, 70)
SIDE_BAR_LEFT = 906

# the wish bubble next to the puppy's head
WISH_AT = (748, 480)
WISH_SIZE = (184, 150)

# the progress bar's window shows sf_bar_fill.png (40 x 440) from its bottom-left corner
BAR_FILL_ORIGIN = (23, 86)
BAR_FILL_SIZE = (40, 440)

# the drop zone "sf_rect.png": invisible, its box is where a food is fed (at (548, 220));
# the medicine screen shows it 1.5 times larger at (548, 320) as its bowl's drop zone
DROP_ZONE_SIZE = (200, 150)


def svg_y(y, height=SCREEN_H):
    """Design y (up from the bottom) to SVG y (down from the top) on a canvas `height` high."""
    return height - y
