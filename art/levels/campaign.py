"""All levels in play order, with their keys and numbers."""

from typing import NamedTuple

from . import arena, city, desert, meadow, snow, volcano
from .kit import Level

# A theme's key, and its module.
THEMES = {"T0001": meadow, "T0002": desert, "T0003": snow, "T0004": city, "T0005": volcano}
CHALLENGE = "T1001"


class Entry(NamedTuple):
    key: str
    theme_key: str
    number: int  # from 1; the challenge counts its own
    level: Level

    @property
    def in_challenge(self):
        return self.theme_key == CHALLENGE

    @property
    def path(self):
        return f"Levels/{self.key}"


def _entries():
    levels = [(key, level) for key, module in THEMES.items() for level in module.LEVELS]
    for number, (key, level) in enumerate(levels, 1):
        yield Entry(f"L{number:02}", key, number, level)
    for number, level in enumerate(arena.LEVELS, 1):
        yield Entry(f"C{number}", CHALLENGE, number, level)


ENTRIES = list(_entries())
