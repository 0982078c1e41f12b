"""Panels, buttons, bars and cells. Most are sliced; the white ones take their colour from the image."""

from kit.palette import (
    ADVERT, BLUE, CREAM, GO, INK, NAVY, PURPLE, RED, SAND, SKY, SLATE, STEEL, WHITE, YELLOW, mix, tint,
)  # fmt: skip
from kit.sprite import OUTLINE, Sprite, deep, moulded, slab
from kit.svg import circle, downward, group, path, rect, ring, spikes

BUTTON_COLORS = {
    "go": GO,
    "advert": ADVERT,
    "diamond": "#22b4f2",  # deeper than the gem, which has to stand out on it
    "cash": YELLOW,
    "plain": BLUE,
    "danger": RED,
    "special": PURPLE,
    "off": mix(SLATE, STEEL, 0.4),
}
RIBBON_COLORS = {"red": RED, "blue": BLUE, "green": GO, "purple": PURPLE, "gold": "#ffb21f"}


def _all_round(art, size, border):
    return Sprite(art, size, size, (border,) * 4)


def _panel():
    """A cream sheet in a blue frame, over its own shadow."""
    frame = rect(0, 10, 160, 160, INK, 48).faded(0.3) + slab(160, 162, BLUE, 48, lip=10)
    sheet = rect(19, 19, 122, 114, CREAM, 30)
    sheet = sheet.painted(mix(CREAM, SAND, 0.6)).under(sheet.at(0, 6)).outlined(3, deep(BLUE, 0.55))
    return Sprite(frame + sheet, 160, 170, (56, 72, 56, 58))


def _well(color, edge):
    """A hollow in a panel."""
    hollow = rect(0, 0, 64, 64, edge, 22)
    return _all_round(hollow.under(rect(0, 5, 64, 64, color, 22)), 64, 28)


def _stage():
    """The lit window in which a prize is shown."""
    window = rect(4, 4, 88, 152, downward(deep(BLUE, 0.1), SKY), 24)
    return Sprite(window.under(window.painted(INK).without(window.at(0, 6)).faded(0.3)).outlined(4), 96, 160, (34,) * 4)


def _ribbon(color):
    tail = path("M6,34H70V102H6L26,68Z", deep(color, 0.3), 1).under(path("M46,84H72V104Z", deep(color, 0.75)))
    return Sprite(tail.outlined(4).paired(100) + slab(116, 92, color, 16, lip=8).at(42, 0), 200, 108, (84, 0, 84, 0))


def _card(color, rim, sheen=WHITE, size=96):
    face = rect(10, 10, size - 20, size - 26, downward(mix(color, sheen, 0.45), color), 15)
    return _all_round(
        rect(0, 0, size, size, INK, 24) + moulded(rect(4, 4, size - 8, size - 8, radius=20), rim) + face, size, 34
    )


def _tab(color, height):
    return Sprite(slab(220, height + 40, color, 26), 220, height)


def _bar_fill(width):
    shine = downward((0, "#ffffff"), (0.42, "#ffffff"), (0.46, "#e6e6ec"), (1, "#c8c8d6"))
    return Sprite(rect(0, 0, width, 28, shine, 12), width, 28, (14, 0, 14, 0))


def _bubble():
    return _all_round(rect(0, 0, 80, 80, INK, 28) + moulded(rect(4, 4, 72, 72, radius=24), "#fafcff"), 80, 34)


def _checks():
    return Sprite(
        group(rect(16 * (x % 8), 16 * (x // 8), 16, 16, INK if (x + x // 8) % 2 else WHITE) for x in range(16)), 128, 32
    )


def sprites():
    toggle = rect(OUTLINE, OUTLINE, 132, 60, "#c4c4d0", 30)
    return {
        "panel": _panel(),
        "panel_dark": _card(deep(NAVY, 0.1), tint(BLUE, 0.1), sheen=BLUE),
        "well": _well(mix(CREAM, SAND, 0.45), mix(SAND, INK, 0.08)),
        "well_dark": _well(deep(NAVY, 0.2), INK),
        "stage": _stage(),
        "card": _card("#d5e6ff", WHITE),
        "card_gold": _card("#ffe28a", YELLOW),
        "store_frame_1": _card("#a9cdfb", tint(BLUE, 0.15)),
        "store_frame_2": _card("#ffe28a", "#ffb21f"),
        "store_select_1": _tab(YELLOW, 92),
        "store_select_2": _tab(mix(NAVY, BLUE, 0.5), 76),
        **{f"ribbon_{name}": _ribbon(color) for name, color in RIBBON_COLORS.items()},
        **{
            f"button_{name}": Sprite(slab(80, 104, color, 28), 80, 104, (32, 38, 32, 30))
            for name, color in BUTTON_COLORS.items()
        },
        **{f"round_{name}": Sprite(slab(96, 100, color, 48, lip=7), 96, 100) for name, color in BUTTON_COLORS.items()},
        "pill": Sprite(rect(0, 0, 64, 56, INK, 28).faded(0.72), 64, 56, (28, 27, 28, 27)),
        "tag": Sprite(slab(48, 44, WHITE, 16, lip=4), 48, 44, (18, 20, 18, 18)),
        "burst": Sprite(moulded(spikes(64, 63, 55, 45, 12, soften=2), RED).outlined(4, drop=2), 128, 128),
        "bubble": _bubble(),
        "bubble_tail": Sprite(path("M4,-4L20,18L36,-4Z", deep("#fafcff", 0.25)).outlined(4), 40, 26),
        "bar_back": Sprite(rect(0, 0, 48, 36, INK, 16) + rect(4, 4, 40, 28, NAVY, 12), 48, 36, (17,) * 4),
        "bar_fill": _bar_fill(360),
        "toggle_base": Sprite(toggle.under(toggle.painted(WHITE).at(0, 7)).outlined(OUTLINE), 140, 68),
        "toggle_knob": Sprite(moulded(circle(26, 26, 22.5), "#fafcff", 5).outlined(3), 52, 52),
        "highlight": _all_round(rect(0, 0, 80, 80, radius=30).without(rect(7, 7, 66, 66, radius=23)), 80, 34),
        "white": _all_round(rect(0, 0, 8, 8), 8, 2),
        "rounded": _all_round(rect(0, 0, 48, 48, radius=20), 48, 22),
        "disc": Sprite(circle(64, 64, 63), 128, 128),
        "ring": Sprite(ring(80, 80, 70, 18), 160, 160),
        "checks": _checks(),
    }
