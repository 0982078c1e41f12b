"""The layers that effects are stacked from. Each is one emitter; keyword arguments are ParticleSystem's fields.

`width` is about that of the whole effect, so that layers given the same one suit each other.
"""

from kit import palette
from kit.assets import write_json

from .sprites import ATLAS

UP = [-90, 0, 0]  # emitters shoot along +z; these turn them
BACK = [0, 180, 0]

PUFFS = ["puff1", "puff2", "puff3"]
SMOKES = ["smoke1", "smoke2"]
CHUNKS = ["chunk1", "chunk2"]
PARTY = [palette.RED, palette.YELLOW, palette.LIME, palette.SKY, palette.PINK, palette.ORANGE, palette.PURPLE]
HOT = "#fff6c2"
SOOT = "#3b3648"

FADE = ["#ffffffff", "#ffffffff", "#ffffffb0", "#ffffff00"]
FADE_IN_OUT = ["#ffffff00", "#ffffffff", "#ffffffff", "#ffffffa0", "#ffffff00"]
BURN = [palette.YELLOW, palette.ORANGE, "#ff6a26", "#d83a2c", SOOT + "d0", SOOT + "00"]
SWELL = [0.35, 0.8, 0.93, 1]
POP = [0.4, 1, 1, 0.9, 0.6, 0]
SHRINK = [1, 1, 1, 0.9, 0]
ANY_ANGLE = [0, 360]


def about(value, spread=0.3):
    return [value * (1 - spread), value * (1 + spread)]


def emitter(name, sprites, at=None, turn=None, scale=None, **fields):
    """A node with one ParticleSystem. A number given for a range stands for both of its ends."""
    for key in ("lifetime", "speed", "size", "rotation", "spin"):
        if isinstance(fields.get(key), (int, float)):
            fields[key] = [fields[key]] * 2
    if fields.get("rate") or fields.get("rateOverDistance"):
        fields.setdefault("loop", "duration" not in fields)
    pose = {key: value for key, value in (("position", at), ("rotation", turn), ("scale", scale)) if value}
    system = {"sprites": [f"{ATLAS}/{sprite}" for sprite in sprites], **fields}
    return {"name": name, **pose, "components": {"ParticleSystem": system}}


def effect(path, *layers, model=None, **shared):
    """Writes Effect/<path>: a silent emitter that plays and stops its layers, which are drawn in the order given.

    `model` is a node that flies with it. `shared` are fields for every layer.
    """
    for layer in layers:
        layer["components"]["ParticleSystem"] = shared | layer["components"]["ParticleSystem"]
    children = [*layers, model] if model else list(layers)
    write_json(f"Effect/{path}", {"components": {"ParticleSystem": {}}, "children": children})


def _layer(name, sprites, defaults, changes):
    if changes.get("rate") or changes.get("rateOverDistance"):
        defaults = defaults | {"burst": 0}
    return emitter(changes.pop("name", name), changes.pop("sprites", sprites), **(defaults | changes))


def flash(width, color=HOT, **changes):
    """A spiky star that is gone in a few frames."""
    fields = dict(burst=1, lifetime=0.14, size=width, rotation=ANY_ANGLE, colors=[color], glow=0.4)
    return _layer("Flash", ["flash"], fields | dict(sizeOverLife=[0.6, 1, 0.85, 0.2]), changes)


def glow(width, color=palette.ORANGE, **changes):
    fields = dict(burst=1, lifetime=0.25, size=width, colors=[color], glow=0.85, colorOverLife=FADE[1:])
    return _layer("Glow", ["glow"], fields, changes)


def ring(width, color=palette.WHITE, **changes):
    """A shock wave; with alignment="flat" and turn=UP it runs along the ground."""
    fields = dict(burst=1, lifetime=0.35, size=width, colors=[color], glow=0.4)
    return _layer("Ring", ["ring"], fields | dict(sizeOverLife=[0.15, 0.65, 0.88, 1], colorOverLife=FADE), changes)


def ground_ring(width, color=palette.WHITE, **changes):
    return ring(width, color, **(dict(alignment="flat", turn=UP, at=[0, 0.15, 0]) | changes))


def _billow(width, count):
    return dict(burst=count, radius=width * 0.1, drag=5, rotation=[-40, 40], spin=[-50, 50])


def fire(width, count=8, **changes):
    """Billows that burn from white through orange to soot."""
    fields = dict(lifetime=about(0.55, 0.25), speed=about(width * 1.3, 0.6), size=about(width * 0.46), glow=0.15)
    life = dict(sizeOverLife=[0.4, 0.95, 1, 0.9, 0.6], colorOverLife=BURN, acceleration=[0, width * 2, 0])
    return _layer("Fire", PUFFS, _billow(width, count) | fields | life, changes)


def core(width, count=4, **changes):
    """The heart of a fireball, which stays bright while the billows around it redden."""
    look = dict(name="Core", sprites=SMOKES, size=about(width * 0.4), speed=about(width * 0.8, 0.6), glow=0.35)
    life = dict(lifetime=about(0.42, 0.2), sizeOverLife=[0.6, 1, 0.85, 0.2])
    colors = [palette.WHITE, HOT, palette.YELLOW, palette.ORANGE + "80"]
    return fire(width, count, colorOverLife=colors, **(look | life | changes))


def smoke(width, count=6, color=SOOT, **changes):
    fields = dict(lifetime=about(1.0), speed=about(width * 1.3, 0.5), size=about(width * 0.55))
    life = dict(sizeOverLife=SWELL, colorOverLife=FADE, acceleration=[0, width * 1.8, 0])
    tones = dict(colors=[color + "e8", palette.tint(color, 0.14) + "e8"])
    return _layer("Smoke", SMOKES, _billow(width, count) | fields | life | tones, changes)


def dust(width, count=8, color=palette.CREAM, **changes):
    """Puffs that roll outward along the ground and shrink away."""
    fields = dict(shape="ring", angle=82, turn=UP, lifetime=about(0.6), speed=about(width * 2.2))
    life = dict(size=about(width * 0.27), colors=[color], sizeOverLife=POP, colorOverLife=FADE)
    return _layer("Dust", PUFFS, _billow(width, count) | fields | life, changes)


def sparks(width, count=12, colors=(HOT, palette.YELLOW, palette.ORANGE), **changes):
    fields = dict(burst=count, lifetime=about(0.35, 0.4), speed=about(width * 4, 0.5), size=about(0.06 + width * 0.028))
    motion = dict(drag=3, acceleration=[0, -width * 4, 0], alignment="velocity", stretch=0.06, sizeOverLife=SHRINK)
    return _layer("Sparks", ["streak"], fields | motion | dict(colors=list(colors), glow=0.3), changes)


def debris(width, count=7, colors=(palette.GUNMETAL, palette.SLATE), **changes):
    """Tumbling bits, thrown upward."""
    fields = dict(burst=count, shape="cone", angle=65, turn=UP, lifetime=about(0.9), speed=about(5 + width, 0.4))
    motion = dict(acceleration=[0, -22, 0], rotation=ANY_ANGLE, spin=[-600, 600], sizeOverLife=SHRINK)
    look = dict(size=about(0.15 + width * 0.065, 0.4), colors=list(colors))
    return _layer("Debris", CHUNKS, fields | motion | look, changes)


def glitter(width, count=10, colors=(palette.WHITE, palette.YELLOW), **changes):
    fields = dict(burst=count, radius=width * 0.2, lifetime=about(0.6), speed=about(width * 1.8, 0.6), drag=4)
    look = dict(size=about(width * 0.2, 0.4), colors=list(colors), glow=0.4, sizeOverLife=[0.3, 1, 0.5, 0.9, 0])
    return _layer("Glitter", ["twinkle"], fields | look, changes)


def stars(width, count=5, **changes):
    look = dict(name="Stars", sprites=["star"], glow=0, rotation=ANY_ANGLE, spin=[-300, 300], sizeOverLife=POP)
    return glitter(width, count, [palette.YELLOW], **(look | changes))


def confetti(width, count, **changes):
    fields = dict(burst=count, lifetime=about(1.4), speed=about(width * 2.5, 0.7), drag=3, colors=PARTY)
    motion = dict(acceleration=[0, -width, 0], rotation=ANY_ANGLE, spin=[-300, 300], flutter=2, sizeOverLife=SHRINK)
    return _layer("Confetti", ["paper"], fields | motion | dict(size=about(width * 0.045)), changes)


def jet(length, width, colors, **changes):
    """A steady tongue of flame along +z, with `colors` from its root to its tip."""
    lifetime = 0.16
    fields = dict(rate=70, shape="cone", angle=5, lifetime=about(lifetime, 0.2), speed=length / lifetime)
    look = dict(size=about(width, 0.15), alignment="velocity", stretch=0.035, glow=0.35, colorOverLife=colors)
    return _layer("Jet", ["flame"], fields | look | dict(sizeOverLife=[0.6, 1, 0.75, 0.25]), changes)


def arcs(width, **changes):
    fields = dict(burst=5, radius=width * 0.25, lifetime=about(0.12), size=about(width * 0.7), rotation=ANY_ANGLE)
    return _layer("Arcs", ["arc1", "arc2"], fields | dict(colors=[palette.WHITE, palette.GLASS], glow=0.5), changes)


def trail(width, color, spacing, **changes):
    """Puffs left in the air, one every `spacing` units that the emitter moves."""
    fields = dict(space="world", rateOverDistance=1 / spacing, lifetime=about(0.55), speed=[0.3, 1.2], radius=0.1)
    look = dict(size=about(width), colors=[color], rotation=ANY_ANGLE, spin=[-60, 60], acceleration=[0, 2, 0])
    return _layer("Trail", SMOKES, fields | look | dict(sizeOverLife=SWELL, colorOverLife=FADE), changes)


def splash(width, color, count=14, **changes):
    """Drops thrown up in a crown."""
    fields = dict(name="Drops", sprites=["drop"], angle=40, radius=width * 0.15, lifetime=about(0.55), spin=0)
    look = dict(size=about(0.12 + width * 0.05), alignment="velocity", stretch=0.03)
    return debris(width, count, [color, palette.tint(color, 0.45)], **(fields | look | changes))
