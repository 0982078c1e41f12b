"""What the start-up screen shows: the game's logo, a store's badge, and the picture before the tracking question."""

from kit import icons
from kit.palette import BLUE, CREAM, GREEN, GUNMETAL, INK, ORANGE, RED, SKY, SLATE, STEEL, TEAL, WHITE, YELLOW, tint
from kit.sprite import Sprite, deep, moulded
from kit.svg import circle, downward, group, lettering, line, path, rect, ring, spikes

LOGO_WIDTH, LOGO_HEIGHT = 720, 520
MIDDLE = LOGO_WIDTH / 2


def _saw_blade(y, radius):
    tooth = path(
        f"M{MIDDLE - 34},{y - radius + 44}L{MIDDLE + 26},{y - radius}L{MIDDLE + 30},{y - radius + 46}Z", soften=2
    )
    teeth = group(tooth.turned(turn, MIDDLE, y) for turn in range(0, 360, 20))
    blade = moulded(teeth + circle(MIDDLE, y, radius - 36), STEEL, 8)
    hub = circle(MIDDLE, y, radius - 74, downward(tint(RED, 0.1), deep(RED, 0.4))).outlined(6)
    bolt = circle(MIDDLE, y - radius + 55, 7, SLATE)
    return (blade + group(bolt.turned(turn, MIDDLE, y) for turn in range(0, 360, 40)) + hub).outlined(8, drop=6)


def _word(text, x, baseline, size, face, side):
    """Block letters: a face that darkens downward, on a thick lower side."""
    letters = lettering(text, x, baseline, size)
    block = group(letters.painted(side).at(0, drop) for drop in (14, 9, 4))
    top = baseline - size * 0.72
    paint = rect(0, top, LOGO_WIDTH * 1.2, baseline - top + 6, downward(*face))
    shine = letters.without(letters.at(0, 5)).faded(0.8)
    return (block + letters.under(paint, shine)).outlined(9, drop=5)


def _lane(y):
    """A strip of road that the second word races along."""
    road = rect(130, y, 590, 112, GUNMETAL, 14)
    dashes = group(rect(x, y + 49, 44, 14, YELLOW, 4) for x in (150, 214, 592, 656))
    edges = rect(130, y + 9, 590, 6, CREAM) + rect(130, y + 97, 590, 6, CREAM)
    return road.under(dashes, edges).outlined(8, drop=6)


def _logo():
    wreck = _word("WRECK", MIDDLE + 44, 268, 172, ("#fff6a8", YELLOW, ORANGE), deep(RED, 0.25))
    lane = _word("LANE", MIDDLE + 66, 394, 128, (WHITE, WHITE, tint(SKY, 0.3)), deep(BLUE, 0.3))
    words = (_lane(300) + wreck + lane).leaning(10).turned(-5, MIDDLE, 280)
    sparks = group(
        spikes(x, y, size, size * 0.36, 4, YELLOW, 1).outlined(4).turned(15, x, y)
        for x, y, size in ((590, 62, 32), (646, 34, 15), (124, 112, 20))
    )
    return Sprite(_saw_blade(256, 240) + words + sparks, LOGO_WIDTH, LOGO_HEIGHT)


def _store_badge():
    bag = moulded(rect(22, 36, 56, 48, radius=9), TEAL) + line("M37,44V32A13,13 0 0 1 63,32V44", 6, CREAM)
    return Sprite((bag + spikes(50, 63, 13, 6, 5, WHITE, 1)).outlined(5, drop=3).scaled(1.3, 0, 0), 130, 130)


def _tracking_picture():
    """A phone that asks, with the two answers."""
    screen = rect(104, 36, 192, 328, downward(tint(SKY, 0.4), BLUE), 20)
    question = rect(120, 120, 160, 170, CREAM, 16) + icons.advert().outlined(4).scaled(0.7).at(150, 112)
    answers = rect(134, 212, 132, 28, GREEN, 10) + rect(134, 250, 132, 28, STEEL, 10)
    phone = moulded(rect(88, 20, 224, 366, radius=36), GUNMETAL) + screen + rect(170, 44, 60, 12, INK, 6)
    touch = ring(240, 226, 24, 5, WHITE) + icons.finger().outlined(4).scaled(1.1).at(204, 224)
    return Sprite(phone.outlined(6, drop=4) + question.outlined(3) + answers + touch, 400, 410)


def sprites():
    return {"logo": _logo(), "store_badge": _store_badge(), "tracking": _tracking_picture()}
