"""The page of a PNG picture: its whole size and where its stored part lies in it.

Pictures are packed when the resources are made (trim_pictures.py): the
transparent margins are cut off, and the PNG keeps the whole picture's size in
a "vpAg" chunk (the virtual page, unit 0 = pixels) and the stored part's offset
from the page's top-left corner in an "oFFs" chunk (unit 0), the chunks
ImageMagick writes for "-trim" without "+repage". The game reads them the same
way (engine/PicturePage): a page the stored part does not fit in is ignored.
Every tool that asks a picture's size asks it here.

    page = read_page(path.read_bytes())
    page.width, page.height        # the whole picture, what boxes and positions use
    page.stored                    # (x, y, width, height) of the stored part in it
"""
import struct
from typing import NamedTuple

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Page(NamedTuple):
    width: int
    height: int
    offset_x: int
    offset_y: int
    stored_width: int
    stored_height: int
    packed: bool  # it carries a page (its margins were cut)

    @property
    def stored(self):
        return (self.offset_x, self.offset_y, self.stored_width, self.stored_height)


def chunks(data):
    """(type, body) of every chunk before the pixel data."""
    at = len(SIGNATURE)
    while at + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if length > len(data) - at - 12 or kind in (b"IDAT", b"IEND"):
            return
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def read_page(data):
    """The page of a PNG's bytes; None when they are not a PNG with a header."""
    if not data.startswith(SIGNATURE):
        return None
    header = page = None
    offset = (0, 0)
    for kind, body in chunks(data):
        if kind == b"IHDR" and len(body) == 13:
            header = struct.unpack(">II", body[:8])
        elif kind == b"vpAg" and len(body) == 9 and body[8] == 0:
            page = struct.unpack(">II", body[:8])
        elif kind == b"oFFs" and len(body) == 9 and body[8] == 0:
            offset = struct.unpack(">ii", body[:8])
    if header is None:
        return None
    width, height = header
    fits = (page is not None and page[0] > 0 and page[1] > 0 and offset[0] >= 0 and offset[1] >= 0
            and offset[0] + width <= page[0] and offset[1] + height <= page[1])
    if not fits:
        return Page(width, height, 0, 0, width, height, False)
    return Page(page[0], page[1], offset[0], offset[1], width, height, True)
