"""Ways of putting elements on the road. Each gives a list of wishes, which may be nested at will."""

from typing import NamedTuple

from elements import CATALOGUE
from themes.layout import KERB

LEFT, CENTRE, RIGHT = -5, 0, 5  # the three lanes


class Wish(NamedTuple):
    name: str
    z: float
    x: float
    options: dict


def put(name, z, x=0, **options):
    """One element, by its middle. placing.py has the options of each type."""
    return [Wish(name, z, x, options)]


def across(name, z, *xs, **options):
    """Side by side."""
    return [put(name, z, x, **options) for x in xs]


def trail(name, z, count, every, x=0, to=None, **options):
    """One after another, in a straight line from `x` to `to`."""
    drift = 0 if to is None else (to - x) / (count - 1)
    return [put(name, z + every * index, x + drift * index, **options) for index in range(count)]


def slalom(name, z, count, every, x=-4, **options):
    """One after another, on alternate sides. Every second one is mirrored, so that it swings the other way."""
    return [put(name, z + every * i, x * (-1) ** i, mirrored=i % 2 == 1, **options) for i in range(count)]


def wall(name, z, opening=None, width=5, **options):
    """From kerb to kerb, but for an opening of that width around x = `opening`."""
    size = CATALOGUE[name].size[0] + 0.3
    spans = [(-KERB, KERB)] if opening is None else [(-KERB, opening - width / 2), (opening + width / 2, KERB)]
    places = []
    for left, right in spans:
        count = int((right - left) / size)
        places += [left + (right - left) * (index + 0.5) / count for index in range(count)]
    return across(name, z, *places, **options)
