"""Values that a row may hold besides texts, numbers, flags and lists (which are joined by commas)."""

from typing import NamedTuple


class Localized(NamedTuple):
    """A cell that differs by language."""

    English: str
    Chinese: str
    ChineseTraditional: str
    Japanese: str
    Korean: str


def cell_text(value, language="English"):
    if isinstance(value, Localized):
        return getattr(value, language)
    if isinstance(value, (list, tuple)):
        return ",".join(cell_text(item, language) for item in value)
    if isinstance(value, float):
        return f"{round(value, 4) + 0.0:.4f}".rstrip("0").rstrip(".")
    return "" if value is None else str(value)


def groups(*parts):
    """Parenthesised lists joined by "_": a vector text when there is one, or a weapon's trigger list."""
    return "_".join(f"({cell_text(part)})" for part in parts)


def transform(position=(0, 0, 0), rotation=(0, 0, 0), scale=1):
    """A transform cell: local position, Euler degrees and scale (one number or three)."""
    return groups(position, rotation, scale if isinstance(scale, (list, tuple)) else (scale,) * 3)


def color(html):
    """The colour text of "#rrggbb"."""
    return "_".join(str(int(html[at : at + 2], 16)) for at in (1, 3, 5))
