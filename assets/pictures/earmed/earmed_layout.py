"""Where the ear cleaning and medicine screens put things, in design units
(origin bottom-left, y up). The pictures are drawn to these points."""

SCREEN_W, SCREEN_H = 1096, 640


def svg_y(y):
    return SCREEN_H - y


# ---------------------------------------------------------------- ear cleaning
# The ear frame: a panel in the middle that covers the bathroom's teeth-dirt spot
# (313, 380) but leaves the cotton bud's rest place (98, 455) on the left and the
# progress bar (x 899-967) on the right uncovered.
POPUP_BOX = (236, 28, 860, 612)      # left, bottom, right, top
POPUP_BORDER = 18

# Dirt spots of the two ears (spot 1 is the same on both) and the ear canals they sit round.
EAR_SPOTS = {
    1: [(528, 320), (623, 250), (628, 355)],
    2: [(528, 320), (488, 270), (413, 340)],
}
EAR_CANAL = {1: (588, 305), 2: (466, 316)}
EAR_MIRRORED = {1: False, 2: True}   # the second ear is the other side of the head

# Dirt pictures, sized so that no two spots' boxes overlap on either ear
# (ear 2: spots 1 and 2 are only 50 apart vertically, spots 2 and 3 75 apart across).
DIRT_SIZES = [(96, 50), (84, 50), (84, 64)]

# Cotton bud: drawn at the finger + (40, 100) at scale 0.5; it cleans at the
# finger + (70, 200). In the picture's own pixels (origin bottom-left) the finger
# holds it at (30, 30) and the cleaning point, inside the top cotton tip, is (170, 430).
BUD_SIZE = (220, 460)
# the shelf under it on the ear frame's left: its top face, just under the bud's lower tip
BUD_SHELF_Y = 348
BUD_HOLD = (30, 30)
BUD_TIP = (170, 430)

# ---------------------------------------------------------------- medicine
BOWL_POS = (548, 280)
BOWL_SIZE = (300, 200)
BOWL_RIM = (0, 70, 137, 22)          # rim ellipse relative to the bowl's centre: dx, dy, rx, ry
BOWL_POUR_POS = (373, 530)           # the bowl tips 70 degrees anticlockwise here
BOTTLE_POS = (248, 240)              # medicine screen
BOTTLE_SIZE = (116, 190)
MIXER_POS = (848, 320)
MIXER_SIZE = (180, 260)
MIXER_WORK_POS = (548, 390)          # where it whisks, shaking 50 either way
INGREDIENT_HOMES = [(298, 495), (498, 495), (718, 505)]
INGREDIENT_SIZES = [(124, 104), (120, 120), (96, 150)]
MILK_POUR_POS = (588, 390)           # the milk carton turns 90 degrees anticlockwise here
SHELF_TOP = 446                      # top face of the shelf, 446 down to 430
COUNTER_TOP = 186                    # top face of the counter, 186 down to 146
PROGRESS_FILL = (28, 100)            # bottom-left of the (never advanced) progress fill
PROGRESS_FILL_SIZE = (40, 440)
POUR_STREAM_POS = (248, 320)
POUR_STREAM_SIZE = (110, 320)
