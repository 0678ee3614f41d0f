#!/usr/bin/env python3
"""Writes the resources' picture index: which pictures belong to which screen.

The game loads a screen's pictures ahead of need by group (the screen column
of the manifests), so the index is made from the manifests whenever the
resources are: every picture or particle texture listed there, one a line,
"group<TAB>name", sorted, so the same manifests make the same bytes.

    python3 assets/tools/picture_index.py assets/manifest resources/picture_groups.tsv
"""
import pathlib
import sys

PICTURE_KINDS = {"picture", "texture"}
PICTURE_ENDINGS = (".png", ".jpg", ".jpeg")


def entries(manifest_dir):
    for tsv in sorted(pathlib.Path(manifest_dir).glob("*.tsv")):
        for line in tsv.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 4:
                continue
            name, kind, _size, group = fields[:4]
            # A line keeping the source path in the kind column takes its kind from the name.
            is_picture = kind in PICTURE_KINDS or ("/" in kind and name.lower().endswith(PICTURE_ENDINGS))
            if is_picture and name.lower().endswith(PICTURE_ENDINGS):
                yield group, name


def main(manifest_dir, out):
    lines = sorted(set(entries(manifest_dir)))
    text = "# Pictures by screen group, made from assets/manifest by assets/tools/picture_index.py.\n"
    text += "".join(f"{group}\t{name}\n" for group, name in lines)
    pathlib.Path(out).write_text(text, encoding="utf-8")
    print(f"picture index: {len(lines)} pictures in {len({g for g, _ in lines})} groups")


if __name__ == "__main__":
    main(*sys.argv[1:])
