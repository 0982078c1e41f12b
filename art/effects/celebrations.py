"""Rewards and fanfares. Those on the canvas are in canvas units, and go on while the game is paused."""

from kit import palette
from kit.assets import write_json

from . import layers as fx

IN_PLANE = dict(shape="ring", angle=90)
GOLD = [palette.WHITE, palette.YELLOW, fx.HOT]


def currency(name):
    """A spray that hangs for a moment and is then drawn, ever faster, to its counter."""
    spray = dict(burst=14, radius=20, speed=[300, 1000], drag=6, lifetime=[0.95, 1.05], **IN_PLANE)
    look = dict(size=[62, 80], rotation=[-25, 25], spin=[-50, 50], sizeOverLife=[0.3, 1.1, 1, 1, 1, 0.9, 0.55])
    root = fx.emitter(name, [name], realTime=True, rate=40, duration=0.25, **spray, **look)
    root["components"]["ParticleSystemTarget"] = {"Speed": 0.5, "SpeedSmoothness": 4.0}
    root["children"] = [fx.glitter(300, 10, GOLD, realTime=True, **IN_PLANE)]
    write_json(f"Effect/Currency/{name}", root)


def victory():
    """Under the camera: a cannon in each lower corner, fireworks, and confetti from above."""
    paper = dict(size=[0.17, 0.26], acceleration=[0, -4, 1.9], drag=2.2)
    layers = [
        fx.confetti(
            4,
            45,
            at=[side * 2.8, -3.5, 8],
            turn=[-68, -side * 90, 0],
            shape="cone",
            angle=20,
            speed=[8, 22],
            lifetime=[2, 3],
            **paper,
        )
        for side in (-1, 1)
    ]
    layers.append(fx.confetti(1, 0, at=[0, 5, 8], box=[7, 0.5, 1], rate=26, duration=2.5, lifetime=4, **paper))
    for delay, at, color in ((0.2, [-1.4, 2.6, 9], palette.YELLOW), (0.5, [1.5, 3.3, 9], palette.PINK)):
        burst = dict(at=at, delay=delay, lifetime=fx.about(0.7, 0.2), size=0.11, speed=[4, 6], acceleration=[0, -2, 0])
        layers += [fx.sparks(3, 36, [color, palette.WHITE], **burst), fx.flash(1.4, at=at, delay=delay)]
    fx.effect("ITO/victory", *layers, realTime=True)


def level_up():
    rising = dict(shape="ring", radius=2.3, angle=0, turn=fx.UP, duration=0.6, drag=0, colorOverLife=fx.FADE_IN_OUT)
    beams = dict(rate=30, lifetime=0.6, speed=2, size=0.55, aspect=6, at=[0, 1.3, 0], colors=[palette.YELLOW], glow=0.3)
    arrows = dict(rate=14, lifetime=0.8, speed=[3.5, 5], size=[0.9, 1.3], colors=[palette.LIME, palette.YELLOW])
    fx.effect(
        "ITO/levelup",
        fx.ground_ring(8, palette.YELLOW, lifetime=0.55),
        fx.emitter("Beams", ["beam"], **rising, **beams),
        fx.emitter("Arrows", ["arrow"], **rising, **arrows),
        fx.glitter(3.5, rate=34, speed=[2, 6], **rising),
    )


def ray_light():
    """The halo behind the marker of a car that carries diamonds."""
    slow = dict(loop=True, duration=1, lifetime=2, colorOverLife=fx.FADE_IN_OUT, sizeOverLife=[0.8, 1], glow=0.6)
    fx.effect(
        "RayLight/RayLight",
        fx.flash(2.8, palette.DIAMOND + "70", spin=[25, 40], **slow),
        fx.glitter(2.4, colors=[palette.WHITE], rate=6, speed=[0.5, 2]),
    )


def skill_button():
    on_cue = dict(realTime=True, playOnAwake=False)  # not just because the HUD appears
    edge = dict(radius=92, **IN_PLANE)
    pulse = dict(loop=True, duration=0.8, lifetime=0.8, sizeOverLife=[0.62, 0.88, 1], colorOverLife=fx.FADE[1:])
    fx.effect(
        "ITO/UltimateSkill_idle",
        fx.ring(290, palette.YELLOW, **pulse),
        fx.glitter(200, colors=GOLD, rate=12, speed=[40, 140], **edge),
        **on_cue,
    )
    fx.effect(
        "ITO/UltimateSkill_ready",
        fx.ring(460, palette.YELLOW, lifetime=0.45),
        fx.stars(220, 9, speed=[350, 650], **edge),
        fx.flash(330, lifetime=0.2),
        **on_cue,
    )


def build():
    for name in ("cash", "diamond"):
        currency(name)
    victory()
    level_up()
    ray_light()
    skill_button()
    fx.effect(
        "ITO/PickupGlitter",
        fx.ring(3, palette.DIAMOND, lifetime=0.25),
        fx.glitter(3.2, 10, [palette.WHITE, palette.DIAMOND]),
    )
    fx.effect(
        "Explode/ExplodeUI",
        fx.ring(1000, palette.YELLOW, lifetime=0.45),
        fx.dust(620, 10, palette.WHITE, turn=None),
        fx.confetti(620, 70, **IN_PLANE),
        fx.stars(440, 10, lifetime=fx.about(0.9), speed=[700, 1600], **IN_PLANE),
        fx.glitter(480, 14, GOLD, **IN_PLANE),
        fx.flash(700, lifetime=0.2),
        realTime=True,
    )
