"""What gives each weapon a look of its own. Guns hit at once, so their bullets are only streaks from the muzzle."""

from kit import palette

from . import layers as fx
from .weapons import muzzle

PLASMA = [palette.WHITE, palette.LIME]
FIREBALL = [fx.HOT, palette.YELLOW, palette.YELLOW, palette.ORANGE, palette.ORANGE + "c0", palette.RED + "00"]


def bullets(reach, width, colors, **changes):
    lifetime = 0.15
    flight = dict(shape="cone", angle=1.5, lifetime=lifetime, speed=reach / lifetime, drag=0, acceleration=[0, 0, 0])
    return fx.sparks(1, 1, colors, name="Bullets", size=width, stretch=0.035, glow=0.1, **(flight | changes))


def burst(path, width, ring):
    """An explosion on the road ahead. The player drives through it half a second later, so by then it has cleared."""
    middle = dict(at=[0, width * 0.2, 0])
    fx.effect(
        path,
        fx.ground_ring(ring, palette.CREAM, lifetime=0.3, at=[0, ring * 0.035, 0]),  # clear of the curved road
        fx.smoke(width * 0.7, 3, "#b9b4c4", lifetime=fx.about(0.4), delay=0.08, **middle),
        fx.debris(width * 0.6, 6, lifetime=0.5),
        fx.fire(width, 8, lifetime=fx.about(0.33, 0.2), colorOverLife=FIREBALL, **middle),
        fx.sparks(width * 0.8, 12, lifetime=0.25, **middle),
        fx.flash(width * 1.1, lifetime=0.1, **middle),
    )


def build():
    burst("ITO/BurstRocket", 4.5, 7)
    burst("ITO/BurstShell", 5.5, 9)
    burst("ITO/BurstBomb", 7.5, 16)
    brass = fx.debris(0.5, 1, [palette.YELLOW], name="Cases", lifetime=0.4, acceleration=[0, -22, -20])
    muzzle("ITO/MuzzleGatling", 1.3, brass, bullets(7, 0.3, [palette.YELLOW], rate=26, duration=0.1))
    muzzle("ITO/MuzzleTurret", 1.8, bullets(10, 0.5, [palette.RED], rate=22, duration=0.1))
    muzzle("ITO/MuzzleRocket", 1.4, fx.smoke(1.6, 3, "#f2f0f6", lifetime=0.3, shape="cone", turn=fx.BACK, speed=7))
    fx.effect(
        "ITO/MuzzleBlaster",
        bullets(3.6, 0.42, [palette.LIME]),
        bullets(3.6, 0.2, [palette.WHITE]),
        fx.flash(1.1, palette.LIME, lifetime=0.1),
    )
    fx.effect(
        "ITO/HitPlasma",
        fx.ring(3, palette.LIME, lifetime=0.2),
        fx.sparks(2.6, 8, PLASMA),
        fx.arcs(2.4, colors=PLASMA),
        fx.flash(2.2, palette.LIME),
    )
    fx.effect("ITO/HitChop", fx.ring(5, lifetime=0.22), fx.debris(4, 7), fx.sparks(4.5, 18), fx.flash(4, palette.WHITE))
    rush = dict(shape="cone", angle=20, radius=0.4, turn=fx.BACK, delay=0.08, lifetime=0.14, acceleration=[0, 0, 0])
    fx.effect("ITO/PunchRush", fx.sparks(1.6, 8, [palette.WHITE], **rush), playOnAwake=False)
    fx.effect("ITO/Contrail", fx.trail(0.45, "#ffffffb0", 0.5, lifetime=0.22, speed=0))
    fx.effect("Weapon/RadarSignal", fx.ground_ring(4, palette.SKY, rate=4, lifetime=0.6))
