"""Muzzles, projectiles and hits. Muzzles and flames point along +z."""

from kit import palette
from kit.animation import ANY_STATE, clip, go, show, write_animator
from kit.assets import write_json

from . import layers as fx

FORWARD = dict(shape="cone", angle=22)
FEATHERS = dict(name="Feathers", sprites=["feather"], colors=[palette.WHITE, palette.CREAM], flutter=1)


def projectile(name, scale):
    return {"model": f"Models/Weapons/{name}", "name": name, "scale": scale}


def muzzle(path, width, *more):
    tongue = dict(burst=3, rate=0, lifetime=0.09, speed=[width * 4, width * 9], stretch=0.06)
    fx.effect(
        path,
        *more,
        fx.jet(width, width * 0.42, [fx.HOT, palette.YELLOW, palette.ORANGE], **tongue),
        fx.sparks(width, 4, lifetime=0.15, speed=[width * 6, width * 12], **FORWARD),
        fx.flash(width, lifetime=0.08, at=[0, 0, width * 0.2]),
    )


def flames(length, width):
    """Widens as it goes, and burns out at `length`."""
    lifetime = 0.36
    colors = [palette.GLASS, fx.HOT, palette.YELLOW, palette.ORANGE, palette.ORANGE, palette.RED + "d0", fx.SOOT + "00"]
    motion = dict(shape="cone", angle=7, radius=0.05, drag=0, acceleration=[0, 0, 0], speed=length / lifetime)
    look = dict(size=fx.about(width, 0.2), sizeOverLife=[0.25, 0.6, 0.85, 1], colorOverLife=colors, spin=[-200, 200])
    return fx.fire(width, rate=110, lifetime=fx.about(lifetime, 0.1), **motion, **look)


def dragon_breath():
    """One unit long: the weapon stretches it to its target, and lights it by trigger."""
    states = {"out": clip(1, show("Fire", (0, False))), "burning": clip(1, show("Fire", (0, True)))}
    moves = [go(ANY_STATE, "burning", on="fire", blend=0), go(ANY_STATE, "out", on="end", blend=0)]
    animator = write_animator("Animations/Effects/DragonBreath", states, moves)
    body = {"name": "PartC_9_benti", "components": {"Animator": animator}}
    body["children"] = [flames(1.2, 2.6) | {"active": False}]
    write_json("Effect/Weapon/PartC_9_fire", {"children": [body]})

    embers = dict(shape="ring", radius=1.1, angle=10, turn=fx.UP, rate=22, speed=[3, 6], acceleration=[0, 4, 0])
    fx.effect(
        "Weapon/PartC_9_pian",
        fx.ground_ring(4, palette.ORANGE, rate=2.5, lifetime=0.6),
        fx.sparks(2.5, lifetime=0.5, **embers),
    )


def hen():
    drift = dict(size=fx.about(0.5), acceleration=[0, -3, -6], lifetime=fx.about(0.7))
    fx.effect("Weapon/PartC_8_feather_idle", fx.confetti(1.6, 0, rate=7, **FEATHERS, **drift), playOnAwake=False)
    rise = dict(rate=1.3, lifetime=1.7, shape="cone", angle=12, turn=[-70, 90, 0], speed=0.9, rotation=[-18, 18])
    look = dict(size=0.55, sizeOverLife=[0.3, 0.75, 1], colors=[palette.GLASS], colorOverLife=fx.FADE_IN_OUT)
    fx.effect("Weapon/PartC_8_zzz", fx.emitter("Snore", ["sleep"], **rise, **look))
    fx.effect("Weapon/HenMuzzle", fx.dust(2, 5, turn=None), fx.confetti(2, 3, **FEATHERS, **drift))
    # The egg is in the air for a moment only, so it is big and leaves a long white streak behind it.
    streak = fx.trail(0.8, "#fffbe6", 0.3, lifetime=fx.about(0.3, 0.2), at=[0, 0, -1.3])
    fx.effect("Weapon/EggTrail", streak, model=projectile("Egg", 3.2))
    fx.effect(
        "Weapon/EggSplat",
        fx.dust(3, 6, palette.WHITE),
        fx.splash(3.5, palette.YELLOW, 14, angle=75),
        fx.debris(3, 6, [palette.CREAM, palette.WHITE], name="Shell"),
        fx.flash(2.8, palette.YELLOW, glow=0),
    )


def hammer():
    fx.effect(
        "Weapon/PartC_7_1_idle",
        fx.glow(2.2, palette.SKY + "80", rate=3, lifetime=0.6, colorOverLife=fx.FADE_IN_OUT),
        fx.arcs(1.6, rate=9),
    )
    # The hammer shows it three times this size.
    fx.effect(
        "Weapon/HammerSlam",
        fx.ground_ring(5.5, palette.GLASS, at=[0, 0.05, 0], lifetime=0.4),
        fx.dust(2.2, 9, lifetime=fx.about(0.3), speed=fx.about(8), size=fx.about(0.5)),
        fx.debris(0.5, 9, speed=[2.5, 4.5], acceleration=[0, -9, 0], size=[0.12, 0.22]),
        fx.arcs(1.6, burst=4, radius=1, at=[0, 0.3, 0], lifetime=fx.about(0.2)),
        fx.flash(1.8, palette.YELLOW, at=[0, 0.1, 0]),
    )


def build():
    fx.effect("ITO/HitSparks", fx.sparks(2.6, 9), fx.flash(1.8, lifetime=0.1))
    fx.effect("ITO/HitPunch", fx.ring(4.4, lifetime=0.25), fx.stars(4, 6), fx.flash(3.6, palette.YELLOW, glow=0.1))
    fx.effect(
        "ITO/SawSparks",
        fx.sparks(3.2, rate=90, duration=0.3, shape="cone", angle=60, turn=[-50, 180, 0]),
        fx.flash(1.6, rate=20, duration=0.3, lifetime=0.07),
    )
    muzzle("ITO/MuzzleFlash", 1.3)
    muzzle("ITO/MuzzleCannon", 2.6, fx.smoke(2.2, 4, "#d9d6e0", lifetime=fx.about(0.45), **FORWARD))

    burning = dict(
        name="Flame", sprites=fx.PUFFS, lifetime=0.1, colorOverLife=[fx.HOT, *fx.BURN[:3]], sizeOverLife=[1, 0.3]
    )
    burning["at"] = [0, 0, -1.2]  # clear of the projectile, which the camera sees from behind
    exhaust = [
        fx.trail(1.1, "#f2f0f6d0", 0.6, lifetime=0.24, at=[0, 0, -2]),
        fx.trail(0.8, palette.WHITE, 0.4, **burning),
    ]
    fx.effect("ITO/Tracer", fx.trail(0.7, palette.WHITE, 0.3, **burning), model=projectile("Shell", 2.4))
    fx.effect("ITO/RocketTrail", *exhaust, model=projectile("Rocket", 2.2))
    fx.effect("ITO/BombTrail", fx.trail(0.9, "#f2f0f6b0", 0.9, lifetime=0.4, duration=1.3))

    fx.effect("ITO/FlameJet", flames(6, 2))
    fx.effect(
        "ITO/ElectricArc",
        fx.glow(3.2, palette.BLUE),
        fx.arcs(3, rate=24, duration=0.3),
        fx.sparks(2.5, 8, [palette.WHITE, palette.GLASS]),
    )
    dragon_breath()
    hen()
    hammer()
