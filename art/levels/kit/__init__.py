"""The words that levels are written in (docs/adding-a-level.md)."""

from .level import Level
from .patterns import CENTRE, LEFT, RIGHT, across, put, slalom, trail, wall

__all__ = ["Level", "put", "across", "trail", "slalom", "wall", "LEFT", "CENTRE", "RIGHT"]
