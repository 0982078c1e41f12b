"""Particle effects and tyre traces: everything under assets/Effect (docs/effects.md)."""

from . import attacks, celebrations, crashes, driving, sprites, weapons

GROUPS = {group.__name__.split(".")[-1]: group for group in (sprites, crashes, driving, weapons, attacks, celebrations)}


def build(names):
    for name in names or GROUPS:
        GROUPS[name].build()
