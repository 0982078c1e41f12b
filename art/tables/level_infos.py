"""The levels: map, sky, AI waves, task and gift box. They are described in art/levels."""

from levels.campaign import ENTRIES
from levels.kit.export import level_row

ROWS = {entry.key: level_row(entry) for entry in ENTRIES}
