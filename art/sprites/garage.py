"""What only the garage shows: the diagrams of the three weapon slots, and the tray that holds the store."""

from kit.palette import BLUE, GLASS, GUNMETAL, INK, NAVY, RED, WHITE, YELLOW, mix
from kit.sprite import Sprite, deep, icon, moulded
from kit.svg import circle, downward, path, rect


def _car():
    """From above, nose up."""
    wheels = (rect(27, 27, 12, 17, GUNMETAL, 4) + rect(27, 57, 12, 17, GUNMETAL, 4)).paired()
    return wheels + moulded(rect(34, 22, 32, 57, radius=11), WHITE, 4) + rect(39, 35, 22, 10, GLASS, 3)


def _point(tip):
    """A wedge that points up, with its tip at that height."""
    return path(f"M50,{tip}l15,14h-30Z", RED, 2)


def _slots():
    front, side = _point(3), _point(5).turned(90)
    sight = circle(50, 52, 21, RED) + circle(50, 52, 13, WHITE) + circle(50, 52, 7, RED)
    return {
        "slot_FR": _car() + front + front.turned(180),
        "slot_LR": _car() + side + side.mirrored(),
        "slot_T": _car() + sight.outlined(3),
    }


def _tray():
    body = rect(0, 14, 32, 300, downward(mix(NAVY, BLUE, 0.45), deep(NAVY, 0.1)))
    rail = rect(0, 0, 32, 22, INK) + rect(0, 4, 32, 14, deep(YELLOW, 0.25)) + rect(0, 4, 32, 9, YELLOW)
    return Sprite(body + rail, 32, 300, (8, 8, 8, 24))


def sprites():
    return {name: icon(art, 72) for name, art in _slots().items()} | {"tray": _tray()}
