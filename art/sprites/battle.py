"""What only the battle scene shows."""

from kit.palette import CREAM, INK, RED, WHITE
from kit.sprite import Sprite, moulded
from kit.svg import group, line, path


def _parachute():
    canopy = path("M10,92C14,0 186,0 190,92Q168,74 145,92Q122,74 100,92Q78,74 55,92Q32,74 10,92Z", soften=2)
    gores = path("M100,22Q62,40 55,96H100Z", WHITE) + path("M100,22Q166,30 194,96H145Q138,40 100,22Z", WHITE)
    ropes = "M12,92L84,182M55,92L92,182M100,92V182M145,92L108,182M188,92L116,182"
    return Sprite(line(ropes, 7, INK) + line(ropes, 3, CREAM) + moulded(canopy, RED).under(gores).outlined(5), 200, 190)


def _sight():
    """Open in the middle, where the car is, and edged in white, as bandits are red too."""
    quarter = line("M40,22A57,57 0 0 1 100,22", 5, RED) + path("M63,10H77L70,27Z", RED, 1)
    return Sprite(group(quarter.turned(turn, 70, 70) for turn in range(0, 360, 90)).outlined(2.2, WHITE), 140, 140)


def sprites():
    return {"parachute": _parachute(), "sight": _sight()}
