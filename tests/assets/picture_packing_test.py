"""The packing step (assets/tools/trim_pictures.py) and the tools' page reader
(assets/tools/picture_page.py): what a packed picture stores, where it says the
stored part lies, and that packing again changes nothing.

    /usr/bin/python3 -m unittest tests/assets/picture_packing_test.py
"""
import io
import pathlib
import struct
import sys
import tempfile
import unittest

from PIL import Image

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "tools"
sys.path.insert(0, str(TOOLS))

import trim_pictures  # noqa: E402
from picture_page import chunks, read_page  # noqa: E402


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def canvas(width, height, blots=()):
    """A transparent RGBA canvas with (x, y, w, h, rgba) rectangles painted on it."""
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for x, y, w, h, colour in blots:
        image.paste(Image.new("RGBA", (w, h), colour), (x, y))
    return image


def pixels_at(image, box):
    return list(image.convert("RGBA").crop(box).getdata())


class PackingTest(unittest.TestCase):
    def test_a_picture_keeps_its_page_and_the_exact_pixels_of_what_it_shows(self):
        # Translucent pixels at the kept part's edges, with colour under low alpha: nothing
        # visible may be cut, and every kept value stays as it was.
        cases = [
            ("object in a full-screen layer", canvas(1096, 640, [(300, 200, 120, 80, (200, 90, 30, 255)),
                                                                 (420, 280, 1, 1, (10, 20, 30, 1))]),
             (300, 200, 121, 81)),
            ("faint corner pixels", canvas(64, 48, [(5, 7, 1, 1, (255, 255, 255, 1)),
                                                    (40, 30, 3, 2, (1, 2, 3, 128))]),
             (5, 7, 38, 25)),
            ("touching the right and bottom edges", canvas(50, 40, [(20, 10, 30, 30, (9, 8, 7, 200))]),
             (20, 10, 30, 30)),
        ]
        for label, source, (x, y, w, h) in cases:
            with self.subTest(label):
                packed = trim_pictures.pack_bytes(png(source))
                self.assertIsNotNone(packed)
                page = read_page(packed)
                self.assertEqual((page.width, page.height), source.size)
                self.assertEqual(page.stored, (x, y, w, h))
                self.assertTrue(page.packed)
                stored = Image.open(io.BytesIO(packed))
                self.assertEqual(stored.size, (w, h))
                self.assertEqual(pixels_at(stored, (0, 0, w, h)), pixels_at(source, (x, y, x + w, y + h)))
                kinds = [kind for kind, _ in chunks(packed)]
                self.assertEqual(kinds[:3], [b"IHDR", b"vpAg", b"oFFs"], "the page comes before the pixels")
                self.assertIsNone(trim_pictures.pack_bytes(packed), "packing a packed picture changes nothing")
                self.assertEqual(trim_pictures.pack_bytes(png(source)), packed, "the same picture, the same bytes")

    def test_pictures_with_nothing_to_cut(self):
        opaque = Image.new("RGBA", (30, 20), (10, 200, 30, 255))
        translucent_edge = canvas(30, 20, [(0, 0, 30, 20, (10, 200, 30, 255)), (0, 0, 30, 1, (10, 200, 30, 40))])
        # An opaque picture is stored without alpha, with the same colours and no page.
        packed = trim_pictures.pack_bytes(png(opaque))
        stored = Image.open(io.BytesIO(packed))
        self.assertEqual(stored.mode, "RGB")
        self.assertEqual(pixels_at(stored, (0, 0, 30, 20)), pixels_at(opaque, (0, 0, 30, 20)))
        self.assertFalse(read_page(packed).packed)
        self.assertIsNone(trim_pictures.pack_bytes(packed))
        # Visible to every edge and not opaque: left as made.
        self.assertIsNone(trim_pictures.pack_bytes(png(translucent_edge)))

    def test_a_picture_showing_nothing_keeps_one_transparent_pixel_and_its_size(self):
        packed = trim_pictures.pack_bytes(png(canvas(200, 150)))
        page = read_page(packed)
        self.assertEqual((page.width, page.height, page.stored), (200, 150, (0, 0, 1, 1)))
        self.assertEqual(pixels_at(Image.open(io.BytesIO(packed)), (0, 0, 1, 1)), [(0, 0, 0, 0)])


class PageReaderTest(unittest.TestCase):
    def with_page(self, stored_size, page, offset):
        data = png(Image.new("RGBA", stored_size, (1, 2, 3, 255)))
        extra = trim_pictures.chunk(b"vpAg", page) + trim_pictures.chunk(b"oFFs", offset)
        return data[:33] + extra + data[33:]

    def test_a_page_the_stored_part_does_not_fit_in_is_not_a_page(self):
        cases = [
            ("fits exactly", (10, 10), struct.pack(">IIB", 30, 20, 0), struct.pack(">iiB", 20, 10, 0), True),
            ("sticks out right", (10, 10), struct.pack(">IIB", 30, 20, 0), struct.pack(">iiB", 21, 0, 0), False),
            ("negative offset", (10, 10), struct.pack(">IIB", 30, 20, 0), struct.pack(">iiB", -1, 0, 0), False),
            ("page in another unit", (10, 10), struct.pack(">IIB", 30, 20, 1), struct.pack(">iiB", 0, 0, 0), False),
            ("empty page", (10, 10), struct.pack(">IIB", 0, 0, 0), struct.pack(">iiB", 0, 0, 0), False),
        ]
        for label, stored, page, offset, packed in cases:
            with self.subTest(label):
                read = read_page(self.with_page(stored, page, offset))
                self.assertEqual(read.packed, packed)
                if not packed:
                    self.assertEqual((read.width, read.height, read.stored), (10, 10, (0, 0, 10, 10)))

    def test_not_a_png(self):
        self.assertIsNone(read_page(b"\xff\xd8\xff\xe0 a JPEG"))


class PipelineStepTest(unittest.TestCase):
    def test_listed_pictures_are_packed_and_icons_and_photos_left_whole(self):
        with tempfile.TemporaryDirectory() as tmp:
            manifests, resources = pathlib.Path(tmp, "manifest"), pathlib.Path(tmp, "resources")
            manifests.mkdir()
            resources.mkdir()
            (manifests / "a.tsv").write_text(
                "# name kind size screen\n"
                "x_layer.png\tpicture\tfull\thome\n"
                "x_upper.PNG\tassets/pictures/home/x_upper.PNG.svg\tobject\thome\n"
                "x_tex.png\ttexture\tobject\tcommon\n"
                "x_icon_16.png\tpicture\tobject\ticon\n"
                "x_photo.jpg\tpicture\tfull\thome\n"
                "x_sound.mp3\tsound\tany\thome\n")
            with_margins = png(canvas(40, 30, [(10, 10, 5, 5, (255, 0, 0, 255))]))
            for name in ("x_layer.png", "x_upper.PNG", "x_tex.png", "x_icon_16.png", "unlisted.png"):
                (resources / name).write_bytes(with_margins)
            (resources / "x_photo.jpg").write_bytes(b"\xff\xd8\xff\xe0 a JPEG")
            trim_pictures.main(str(manifests), str(resources))
            packed = {p.name: read_page(p.read_bytes()) for p in resources.glob("*.png")}
            packed["x_upper.PNG"] = read_page((resources / "x_upper.PNG").read_bytes())
            for name in ("x_layer.png", "x_upper.PNG", "x_tex.png"):
                self.assertEqual(packed[name].stored, (10, 10, 5, 5), name)
            for name in ("x_icon_16.png", "unlisted.png"):
                self.assertEqual((resources / name).read_bytes(), with_margins, name)
            self.assertEqual((resources / "x_photo.jpg").read_bytes(), b"\xff\xd8\xff\xe0 a JPEG")
            once = {p.name: p.read_bytes() for p in resources.iterdir()}
            trim_pictures.main(str(manifests), str(resources))
            self.assertEqual({p.name: p.read_bytes() for p in resources.iterdir()}, once)


if __name__ == "__main__":
    unittest.main()
