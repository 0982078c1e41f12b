"""A level laid out: its pieces in order, its segments, and where a wrecked car comes back."""

import itertools

from elements import CATALOGUE
from themes.layout import KERB, LENGTH, THEMES

from .placing import FATAL, Piece, place, vector

ROAD_AHEAD = 100  # how far the game keeps the road laid
# Their bunting hangs in front of the home screen's camera.
NO_START = {"Fair", "Village", "Town", "Resort", "Market", "Flags"}
CLEAR_RUN = 35  # ahead of a revive point
CAR_WIDTH, CAR_LENGTH = 2.4, 5


def overlap(a, b):
    return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]


class Course:
    def __init__(self, level, number):
        """The level's `number` varies where the theme's loop begins."""
        self.level = level
        pieces = [piece for wish in level.wishes for piece in place(wish, level.theme)]
        pieces.append(Piece(CATALOGUE["Finish"], 0, level.length))
        self.pieces = sorted(pieces, key=lambda piece: (piece.z, piece.x))
        self.loop = level.scenery or _theme_loop(level.theme, number)
        self.segments = self._segments()
        for piece in self.pieces:
            if piece.element.type in FATAL:
                piece.keys |= vector("rb", self._revive_offset(piece))

    def of_type(self, *types):
        return [piece for piece in self.pieces if piece.element.type in types]

    def _segments(self):
        """The loop. A junction or a hole must not come round again, so then the road is written out to its end."""
        special = {}
        for piece in (piece for piece in self.pieces if piece.segment):
            if piece.z % LENGTH != LENGTH / 2:
                middle = piece.z // LENGTH * LENGTH + LENGTH // 2
                raise ValueError(f"{piece} must lie in the middle of a segment, such as z {middle:g}")
            if special.setdefault(int(piece.z // LENGTH) + 1, piece) is not piece:
                raise ValueError(f"{piece} shares its segment with another crossing")
        if not special:
            return self.loop
        plain = itertools.cycle(self.loop)
        count = (self.level.length + ROAD_AHEAD) // LENGTH + 3
        return [special[index].segment if index in special else next(plain) for index in range(count)]

    def _revive_offset(self, piece):
        """To the first place beyond it with plain road around the car and nothing that hurts ahead."""
        solid = self.of_type("JumpingPlatform", "EditableTerrain", "Obstacle")
        for z in range(int(max([piece.z] + [area[3] for area in piece.areas])) + 8, self.level.length - CAR_LENGTH, 2):
            for x in (0, -KERB + 3, KERB - 3):
                car = (x - CAR_WIDTH, x + CAR_WIDTH, z - CAR_LENGTH, z + CAR_LENGTH)
                run = (*car[:3], z + CLEAR_RUN)
                if not _meets(car, solid) and not _meets(run, [other for other in self.pieces if other.hurts]):
                    return (x - piece.x) * (-1 if piece.mirrored else 1), 0.3, z - piece.z
        raise ValueError(f"there is no safe place to revive a car between {piece} and the finish")


def _meets(area, pieces):
    return any(overlap(area, other) for piece in pieces for other in piece.areas)


def _theme_loop(theme, number):
    names = THEMES[theme].segments
    starts = [index for index, name in enumerate(names) if name not in NO_START]
    start = starts[(number - 1) % len(starts)]
    return names[start:] + names[:start]
