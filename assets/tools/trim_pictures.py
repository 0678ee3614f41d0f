#!/usr/bin/env python3
"""The packing step: cuts the transparent margins off the made PNG pictures.

The game draws and decodes only what a picture shows, so a full-screen layer
holding a small object should cost what the object costs: the margins are cut
here, once, when the resources are made, instead of every time a screen loads.
The picture keeps its whole size and the stored part's place in its page
(picture_page.py: the vpAg and oFFs chunks), which the game reads, so every
box, anchor and position still uses the whole size.

Every PNG picture and particle texture the manifests list is packed, whichever
tool made it, except the groups that leave the game as they are (the desktop
icons: other programs show them and know no pages). A picture with nothing
transparent at its edges keeps its size; one with nothing visible keeps one
transparent pixel; a fully opaque one is stored without alpha. The pixels that
are kept keep their exact values. Packing a packed picture changes nothing,
and the same picture always packs to the same bytes.

    python3 assets/tools/trim_pictures.py assets/manifest resources
"""
import io
import pathlib
import struct
import sys
import zlib

from PIL import Image

from picture_index import entries
from picture_page import SIGNATURE, read_page

KEEP_WHOLE_GROUPS = {"icon"}


def pack_bytes(data):
    """The packed PNG for a PNG's bytes, or None when it is packed already or has nothing to cut or drop."""
    page = read_page(data)
    if page is None or page.packed:
        return None
    with Image.open(io.BytesIO(data)) as image:
        image.load()
        stored_rgb = image.mode == "RGB"
        rgba = image.convert("RGBA")
    width, height = rgba.size
    box = rgba.getchannel("A").getbbox() or (0, 0, 1, 1)
    kept = rgba.crop(box)
    opaque = kept.getchannel("A").getextrema()[0] == 255
    whole = box == (0, 0, width, height)
    if whole and (not opaque or stored_rgb):
        return None
    if opaque:
        kept = kept.convert("RGB")
    out = io.BytesIO()
    kept.save(out, "PNG", compress_level=9)
    packed = out.getvalue()
    if whole:
        return packed
    page_chunks = chunk(b"vpAg", struct.pack(">IIB", width, height, 0)) + chunk(b"oFFs", struct.pack(">iiB", box[0], box[1], 0))
    # Straight after the header (signature 8 bytes, IHDR chunk 25). Pillow is not asked to
    # write them: it drops oFFs, a public chunk it does not know.
    after_header = len(SIGNATURE) + 25
    return packed[:after_header] + page_chunks + packed[after_header:]


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def listed_pictures(manifest_dir):
    for group, name in entries(manifest_dir):
        if name.lower().endswith(".png") and group not in KEEP_WHOLE_GROUPS:
            yield name


def main(manifest_dir, resources):
    packed = before = after = 0
    for name in sorted(set(listed_pictures(manifest_dir))):
        path = pathlib.Path(resources) / name
        if not path.exists():
            continue
        data = path.read_bytes()
        smaller = pack_bytes(data)
        if smaller is None:
            continue
        path.write_bytes(smaller)
        packed += 1
        before += len(data)
        after += len(smaller)
    print(f"pictures packed: {packed} now ({before / 2**20:.1f} MiB -> {after / 2**20:.1f} MiB)")


if __name__ == "__main__":
    main(*sys.argv[1:])
