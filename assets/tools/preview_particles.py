"""Draws what a particle definition looks like a moment after it starts, as an SVG
of the design area, so it can be looked at without running the game. An
approximation of the designer format (gravity and radius modes, colours, sizes,
spin), good enough to judge direction, spread, size and colour.

    python3 assets/tools/preview_particles.py resources/p_done.plist X Y SECONDS OUT.svg [STOP_AFTER]

X, Y: the emitter in design coordinates (origin bottom-left). STOP_AFTER: the
game stops the system after that many seconds (default: never).
"""

import base64
import gzip
import math
import os
import plistlib
import random
import sys

from picture_page import read_page


def lerp(a, b, t):
    return a + (b - a) * t


def spread(rng, base, variance):
    return base + variance * rng.uniform(-1.0, 1.0)


def simulate(p, x0, y0, until, stop_after=None, dt=1 / 60):
    rng = random.Random(1)
    duration = p["duration"]
    rate = p["emissionRate"]
    alive, emitted, t = [], 0.0, 0.0
    while t < until:
        emitting = (duration < 0 or t < duration) and (stop_after is None or t < stop_after)
        if emitting:
            emitted += rate * dt
            while emitted >= 1 and len(alive) < p["maxParticles"]:
                emitted -= 1
                life = max(0.05, spread(rng, p["particleLifespan"], p["particleLifespanVariance"]))
                angle = math.radians(spread(rng, p["angle"], p["angleVariance"]))
                speed = spread(rng, p["speed"], p["speedVariance"])
                part = {
                    "age": 0.0, "life": life,
                    "x": x0 + spread(rng, 0, p["sourcePositionVariancex"]),
                    "y": y0 + spread(rng, 0, p["sourcePositionVariancey"]),
                    "vx": math.cos(angle) * speed, "vy": math.sin(angle) * speed,
                    "ang": angle,
                    "r0": spread(rng, p["maxRadius"], p["maxRadiusVariance"]),
                    "r1": spread(rng, p["minRadius"], p["minRadiusVariance"]),
                    "spin": spread(rng, p["rotatePerSecond"], p["rotatePerSecondVariance"]),
                    "s0": spread(rng, p["startParticleSize"], p["startParticleSizeVariance"]),
                    "s1": spread(rng, p["finishParticleSize"], p["finishParticleSizeVariance"]),
                    "rot0": spread(rng, p["rotationStart"], p["rotationStartVariance"]),
                    "rot1": spread(rng, p["rotationEnd"], p["rotationEndVariance"]),
                    "c0": [spread(rng, p["startColor" + c], p["startColorVariance" + c]) for c in CH],
                    "c1": [spread(rng, p["finishColor" + c], p["finishColorVariance" + c]) for c in CH],
                }
                alive.append(part)
        for q in alive:
            q["age"] += dt
            if p["emitterType"] == 1:
                q["ang"] += math.radians(q["spin"]) * dt
            else:
                q["vx"] += p["gravityx"] * dt
                q["vy"] += p["gravityy"] * dt
                q["x"] += q["vx"] * dt
                q["y"] += q["vy"] * dt
        alive = [q for q in alive if q["age"] < q["life"]]
        t += dt
    return alive


CH = ("Red", "Green", "Blue", "Alpha")


def to_svg(p, alive, x0, y0, texture_href, page):
    """Each particle is the texture multiplied by its colour, as the engine draws it: the whole
    picture over the particle's size, its stored part where it lies in its page."""
    items, filters = [], []
    left, top = page.offset_x / page.width, page.offset_y / page.height
    across, down = page.stored_width / page.width, page.stored_height / page.height
    for n, q in enumerate(alive):
        k = q["age"] / q["life"]
        if p["emitterType"] == 1:
            radius = lerp(q["r0"], q["r1"], k)
            x, y = x0 + math.cos(q["ang"]) * radius, y0 + math.sin(q["ang"]) * radius
        else:
            x, y = q["x"], q["y"]
        size = max(1.0, lerp(q["s0"], q["s1"], k))
        rot = lerp(q["rot0"], q["rot1"], k)
        r, g, b, a = (min(1, max(0, lerp(c0, c1, k))) for c0, c1 in zip(q["c0"], q["c1"]))
        filters.append('<filter id="t%d"><feColorMatrix type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 '
                       '0 0 %.3f 0 0 0 0 0 %.3f 0"/></filter>' % (n, r, g, b, a))
        items.append('<g transform="translate(%.1f %.1f) rotate(%.1f)"><image href="%s" x="%.1f" y="%.1f" '
                     'width="%.1f" height="%.1f" filter="url(#t%d)"/></g>'
                     % (x, 640 - y, -rot, texture_href, size * (left - 0.5), size * (top - 0.5),
                        size * across, size * down, n))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1096" height="640"><defs>%s</defs>'
            '<rect width="1096" height="640" fill="#3b5a78"/>'
            '<circle cx="%.1f" cy="%.1f" r="5" fill="#ff0000"/>%s</svg>'
            % ("".join(filters), x0, 640 - y0, "".join(items)))


def main():
    path, x0, y0, until, out = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
    stop_after = float(sys.argv[6]) if len(sys.argv) > 6 else None
    with open(path, "rb") as src:
        p = plistlib.load(src)
    # the texture goes into the SVG as data, since the renderer loads no outside files
    if "textureImageData" in p:
        png = gzip.decompress(base64.b64decode(p["textureImageData"]))
    else:
        with open(os.path.join(os.path.dirname(path), p["textureFileName"]), "rb") as src:
            png = src.read()
    href = "data:image/png;base64," + base64.b64encode(png).decode("ascii")
    alive = simulate(p, x0, y0, until, stop_after)
    with open(out, "w") as dst:
        dst.write(to_svg(p, alive, x0, y0, href, read_page(png)))
    print("%s: %d particles alive at %.2f s" % (os.path.basename(path), len(alive), until))


if __name__ == "__main__":
    main()
