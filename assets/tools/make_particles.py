"""Makes the particle definitions: every assets/particles/NAME.plist.toml becomes
resources/NAME.plist in the particle-designer property-list format, and every
texture under assets/particles/textures/*.png.svg is rendered to resources/.

A definition lists only what differs from DEFAULTS below, with the designer
format's own key names. Colours are written as [red, green, blue, alpha]
(0..1) under startColor, startColorVariance, finishColor, finishColorVariance.
The texture is either
    texture = "p_tex_star.png"            a file in resources/ (textureFileName), or
    embedded_texture = "p_touch_glow.png"  assets/particles/embedded/p_touch_glow.png.svg,
                                           rendered and stored gzip + base64 in textureImageData.
emissionRate defaults to maxParticles / particleLifespan (a full system at any moment).

    python3 assets/tools/make_particles.py assets/particles resources
"""

import base64
import glob
import gzip
import os
import plistlib
import subprocess
import sys
import tempfile
import tomllib

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771

# Gravity mode (emitterType 0), normal alpha blending, endless (duration -1:
# the game restarts and stops the systems itself).
DEFAULTS = {
    "duration": -1.0,
    "maxParticles": 50,
    "emitterType": 0,
    "blendFuncSource": GL_SRC_ALPHA,
    "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
    "angle": 90.0, "angleVariance": 0.0,
    "speed": 100.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0,
    "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 32.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startColor": [1.0, 1.0, 1.0, 1.0], "startColorVariance": [0.0, 0.0, 0.0, 0.0],
    "finishColor": [1.0, 1.0, 1.0, 0.0], "finishColorVariance": [0.0, 0.0, 0.0, 0.0],
}

INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}
COLOUR_KEYS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
CHANNELS = ("Red", "Green", "Blue", "Alpha")


def render(svg, png):
    subprocess.run(["rsvg-convert", "-o", png, svg], check=True)


def embedded_data(source_dir, name):
    svg = os.path.join(source_dir, "embedded", name + ".svg")
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, name)
        render(svg, png)
        with open(png, "rb") as raw:
            # mtime 0: the same picture gives the same bytes on every run
            packed = gzip.compress(raw.read(), compresslevel=9, mtime=0)
    return base64.b64encode(packed).decode("ascii")


def definition(source_dir, path, resources):
    with open(path, "rb") as src:
        given = tomllib.load(src)
    unknown = set(given) - set(DEFAULTS) - {"texture", "embedded_texture", "emissionRate", "description"}
    if unknown:
        sys.exit("%s: unknown keys %s" % (path, ", ".join(sorted(unknown))))
    values = dict(DEFAULTS)
    values.update({key: value for key, value in given.items() if key in DEFAULTS})

    out = {}
    for key, value in values.items():
        if key in COLOUR_KEYS:
            if len(value) != 4:
                sys.exit("%s: %s needs four values" % (path, key))
            for channel, part in zip(CHANNELS, value):
                out[key + channel] = float(part)
        elif key in INTEGER_KEYS:
            out[key] = int(value)
        else:
            out[key] = float(value)
    if out["maxParticles"] > 150:
        sys.exit("%s: keep maxParticles at 150 or fewer" % path)
    out["emissionRate"] = float(given.get("emissionRate", out["maxParticles"] / out["particleLifespan"]))

    if "texture" in given:
        out["textureFileName"] = given["texture"]
        if not os.path.exists(os.path.join(resources, given["texture"])):
            sys.exit("%s: texture %s is not made by any source" % (path, given["texture"]))
    elif "embedded_texture" in given:
        # the name only labels the embedded picture; no such file is shipped
        out["textureFileName"] = given["embedded_texture"]
        out["textureImageData"] = embedded_data(source_dir, given["embedded_texture"])
    else:
        sys.exit("%s: give texture or embedded_texture" % path)
    out["configName"] = os.path.basename(path)[: -len(".plist.toml")]
    return out


def main(source_dir, resources):
    textures = sorted(glob.glob(os.path.join(source_dir, "textures", "*.png.svg")))
    for svg in textures:
        render(svg, os.path.join(resources, os.path.basename(svg)[: -len(".svg")]))
    definitions = sorted(glob.glob(os.path.join(source_dir, "*.plist.toml")))
    for path in definitions:
        name = os.path.basename(path)[: -len(".toml")]
        with open(os.path.join(resources, name), "wb") as out:
            plistlib.dump(definition(source_dir, path, resources), out, fmt=plistlib.FMT_XML, sort_keys=True)
    print("particles: %d definitions, %d textures" % (len(definitions), len(textures)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
