"""What all screens share."""

from . import badges, combos, lights, surfaces, symbols


def sprites():
    return {
        name: sprite for part in (surfaces, lights, symbols, badges, combos) for name, sprite in part.sprites().items()
    }
