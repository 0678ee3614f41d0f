"""Access to the game's one puppy design for the menu pictures.

The puppy is drawn by the shared module in assets/pictures/puppy; this only
puts that folder on the import path so every menu picture uses the same dog.
"""

import os
import sys

_PUPPY_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "puppy")
sys.path.insert(0, os.path.normpath(_PUPPY_DIR))

from puppy import puppy_svg, eyes_svg, puppy_points  # noqa: E402,F401
