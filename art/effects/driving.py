"""What a moving car gives off: flames, dust, spray and tyre traces."""

from kit import palette
from kit.assets import write_json

from . import layers as fx

# Theme: the dust, the bits that the tyres throw up with their colours, and the trace.
GROUNDS = {
    "Meadow": ("#f4efe0", ["leaf"], [palette.LIME, palette.GREEN], "#23263a90"),
    "Desert": ("#f7dca8", fx.CHUNKS, [palette.SAND, palette.WOOD], "#5a382080"),
    "Snow": ("#ffffff", ["twinkle", "dot"], [palette.WHITE, palette.GLASS], "#41598c70"),
    "City": ("#aab4ec", ["twinkle"], [palette.SKY, palette.PINK], "#0b0c1ca0"),
    "Volcano": ("#a0909a", ["dot"], [palette.ORANGE, palette.YELLOW], "#170d14a0"),
}
LIQUIDS = {"Mud": "#7b4e2a", "Water": palette.SKY, "Oil": "#33294d", "Lava": palette.ORANGE}
POWDERS = {"Sand": "#f3d294", "Snow": palette.WHITE}
WHEEL_X = 1.1

BLUE_FLAME = [palette.WHITE, palette.GLASS, palette.SKY, palette.BLUE + "c0", palette.PURPLE + "00"]
RED_FLAME = [palette.WHITE, palette.YELLOW, palette.ORANGE, palette.RED + "00"]


def tyres(theme, dust, sprites, colors, trace):
    contact = dict(at=[0, -0.3, -0.2], inheritVelocity=0.5, space="world")
    bits = dict(sprites=sprites, rateOverDistance=0.16, lifetime=0.4, speed=[2, 5], size=fx.about(0.22), angle=35)
    fx.effect(
        f"ITO/Tire{theme}",
        fx.trail(0.85, dust + "80", 0.9, lifetime=fx.about(0.36), **contact),
        fx.debris(1, 0, colors, **bits, **contact),
    )
    line = {"width": 0.42, "flat": True, "maxGap": 6, "fadeLength": 1.2}
    material = {"color": trace, "texture": "Effect/TireTrace/Tread", "blend": "alpha"}
    write_json(f"Effect/TireTrace/Trace{theme}", {"components": {"LineRenderer": line | {"material": material}}})


def wake(name, spray):
    """`spray(**fields)` on both sides of a car that ploughs through something, with its layers."""
    layers = []
    for side in (-1, 1):
        layers += spray(at=[side * WHEEL_X, 0.2, 0.3], turn=[-60, side * 110, 0], box=[0.3, 0.3, 0.3])
    fx.effect(f"ITO/Slow{name}", *layers, space="world", inheritVelocity=0.7)


def liquid(color):
    foam = palette.tint(color, 0.35) + "d0"
    return lambda **place: [
        fx.trail(1.2, foam, 0.7, sprites=fx.PUFFS, lifetime=0.35, sizeOverLife=fx.POP, **place),
        fx.splash(2.5, color, rateOverDistance=2, angle=25, **place),
    ]


def powder(color):
    return lambda **place: [
        fx.trail(1.7, color + "d0", 0.55, speed=[2, 4], shape="cone", **place),
        fx.debris(1, 0, [color], rateOverDistance=0.8, angle=30, lifetime=0.5, **place),
    ]


def build():
    for theme, ground in GROUNDS.items():
        tyres(theme, *ground)
    for name, color in LIQUIDS.items():
        wake(name, liquid(color))
    for name, color in POWDERS.items():
        wake(name, powder(color))

    fx.effect("ITO/ExhaustDrive", fx.jet(1.0, 0.42, RED_FLAME, turn=fx.BACK, rate=45))
    fx.effect(
        "ITO/ExhaustBoost",
        fx.glow(2, palette.BLUE, rate=12, at=[0, 0, -0.5]),
        fx.jet(3.4, 0.9, BLUE_FLAME, turn=fx.BACK),
        fx.sparks(3, 0, [palette.WHITE, palette.GLASS], rate=16, shape="cone", angle=20, turn=fx.BACK),
    )

    # Under the camera: streaks rush past it, in an oval that leaves the middle of the screen clear.
    tunnel = dict(at=[0, 0, 14], turn=fx.BACK, scale=[1, 1.8, 1], shape="ring", radius=2.9, angle=0, box=[1, 1, 3])
    streaks = dict(rate=75, lifetime=0.24, speed=[34, 46], size=[0.04, 0.08], alignment="velocity", stretch=0.13)
    look = dict(colors=["#ffffffb0"], colorOverLife=fx.FADE_IN_OUT, glow=0.3)
    fx.effect("ITO/suduxian", fx.emitter("Streaks", ["streak"], **tunnel, **streaks, **look))
