"""A level as its designer describes it."""

from typing import NamedTuple

from tables import ai

from .patterns import Wish

AHEAD, BEHIND, EITHER = 1, -1, 0
PLAIN, CARRIER, DROPPER, PASSENGER_CAR = "0", "1", "2", "3"  # vehicle types


class Opponent(NamedTuple):
    key: str
    direction: int
    type: str

    @staticmethod
    def parse(word):
        key = word.strip("<?*")
        if key not in ai.ROWS:
            raise ValueError(f'"{key}" is no AI car; there are {", ".join(ai.ROWS)}')
        direction = {"<": BEHIND, "?": EITHER}.get(word[0], AHEAD)
        return Opponent(key, direction, CARRIER if word.endswith("*") else str(ai.ROWS[key]["VehicleType"]))


class Level:
    """
    theme: a name in themes.layout.THEMES. length: where the finish line is; the car covers 29 a second.
    waves: keys of AI cars, with "|" between waves. "<key" joins from behind, "?key" from either end, and "key*"
    carries diamonds.
    things: what patterns.py gives, in any order.
    task: the key of an urgent task. scenery: the plain segments to repeat, when not the theme's own loop.
    """

    def __init__(self, theme, length, waves, *things, task=None, scenery=None):
        self.theme, self.length, self.task, self.scenery = theme, length, task, scenery
        self.waves = [[Opponent.parse(word) for word in wave.split()] for wave in waves.split("|")]
        self.wishes = list(_flattened(things))

    @property
    def opponents(self):
        return [opponent for wave in self.waves for opponent in wave]

    @property
    def vehicle_types(self):
        return {opponent.type for opponent in self.opponents}


def _flattened(things):
    for thing in things:
        yield from [thing] if isinstance(thing, Wish) else _flattened(thing)
