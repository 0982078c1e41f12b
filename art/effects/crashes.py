"""Collisions, explosions and their smoke."""

from kit import palette

from . import layers as fx

METAL = [palette.WHITE, palette.STEEL, palette.YELLOW]


def blast(path, width, *more):
    """An explosion on the ground: smoke behind, then fire, and the flash in front."""
    middle = dict(at=[0, width * 0.16, 0])
    fx.effect(
        path,
        fx.ground_ring(width * 1.7, palette.CREAM),
        *more,
        fx.smoke(width, 7, delay=0.1, **middle),
        fx.debris(width, 8),
        fx.fire(width, 9, **middle),
        fx.core(width, **middle),
        fx.sparks(width, 14, **middle),
        fx.flash(width * 1.15, **middle),
    )


def build():
    # Each part of a wreck carries one of these, so together they make the fireball. The player drives through
    # it a moment later, so its smoke is thin and brief.
    fx.effect(
        "ITO/baozha02",
        fx.trail(1.1, fx.SOOT + "70", 1.8, duration=0.7, delay=0.15, lifetime=fx.about(0.4), inheritVelocity=0.4),
        fx.smoke(3.8, 2, delay=0.12, lifetime=fx.about(0.55)),
        fx.fire(4.2, 6),
        fx.core(4.2, 2),
        fx.sparks(4.2, 8),
        fx.flash(4.6),
    )
    blast("ITO/BlastSmall", 4.5)
    blast("ITO/BlastLarge", 7.5)
    blast("ITO/BaozhaPlane", 11, fx.dust(13, 10, palette.SAND))
    fx.effect(
        "ITO/SmokeDarkSoftTrail",
        fx.trail(0.8, fx.SOOT + "60", 1.2, lifetime=fx.about(0.35), duration=2.5, rate=5, inheritVelocity=0.25),
        fx.trail(0.7, palette.WHITE, 0.8, name="Embers", duration=0.7, lifetime=0.16, colorOverLife=fx.BURN),
    )
    fx.effect("ITO/pengzhuang_hit", fx.ring(3.6, lifetime=0.22), fx.sparks(3.6, 16), fx.stars(3, 4), fx.flash(3.2))
    fx.effect("ITO/screw", fx.debris(3, 6, METAL, sprites=["screw", "nut", "gear"], size=fx.about(0.5, 0.25)))
    fx.effect("ITO/FunnelSmoke", fx.trail(2.4, palette.WHITE, 1.3, lifetime=0.9))
    fx.effect("ITO/DustPuff", fx.dust(4, 9))
    fx.effect("ITO/Splash", fx.ground_ring(4.5, palette.GLASS), fx.dust(3, 6, "#e4f6ff"), fx.splash(3, palette.SKY, 18))
    # Left on the river as the car sinks. It is white, so that over lava it passes for steam.
    spray = fx.splash(9, palette.WHITE, 26, angle=22), fx.dust(8, 9, palette.WHITE)
    fx.effect("ITO/Plunge", fx.ground_ring(13, lifetime=0.7), *spray, space="world")
    # Stands in wherever a table names no effect, so it is slight.
    fx.effect("ITO/ErrorDefault", fx.sparks(1.5, 4))
