"""What only the popups at the end of a run show: the gauge, the large prizes and the multiplier bar."""

from kit import icons
from kit.palette import INK, NAVY, ORANGE, PURPLE, RUBBER, STEEL, WHITE, YELLOW, shade, tint
from kit.sprite import Sprite, deep, large, moulded
from kit.svg import circle, downward, ellipse, group, lettering, line, outward, path, rect, ring

GAUGE = 400  # canvas units across
BAR = (560, 56)  # the multiplier bar with its frame
BAR_EDGE = 6


def _gauge_back():
    middle = GAUGE / 2
    face = circle(middle, middle, 160, outward("#4f8df5", "#2c55c4", NAVY))
    track = ring(middle, middle, 172, 52, INK) + ring(middle, middle, 172, 42, WHITE)
    return Sprite(face + track + ring(middle, middle, 172, 32, shade(NAVY, 0.55)), GAUGE, GAUGE)


def _gauge_fill():
    """White, to be tinted."""
    middle = GAUGE / 2
    band = ring(middle, middle, 172, 32, "#c9c9c9") + ring(middle, middle, 176, 24, "#ededed")
    return Sprite(band + ring(middle, middle, 180, 7, WHITE), GAUGE, GAUGE)


def _wrapped_car():
    """Under a sheet, so that it stands for any car."""
    outline = "M7,72Q4,56 15,53L28,50Q35,34 50,34Q66,34 72,48L86,52Q96,55 93,72"
    hem = "Q88,77 82,72Q76,68 70,73Q60,78 50,73Q40,78 30,73Q24,68 18,72Q12,77 7,72Z"
    folds = line("M28,52Q26,61 28,68M73,52Q75,61 73,68", 1.4, deep(PURPLE))
    sheet = moulded(path(outline + hem), PURPLE, 3).under(folds, rect(45, 0, 10, 100, YELLOW))
    wheels = group(circle(x, 73, 10.5, RUBBER) + circle(x, 73, 5, STEEL) for x in (26, 74))
    loop = path("M50,34C44,15 28,15 29,26C30,34 41,35 50,34Z", YELLOW) + ellipse(38, 26, 4, 2, ORANGE)
    bow = loop.paired().outlined(1.5) + rect(45, 28, 10, 8, YELLOW, 4).outlined(1.5)
    return wheels + sheet.outlined(1.5) + bow + lettering("?", 50, 67, 28).outlined(2)


def _bar_frame():
    """Lies on the bar's plain segments, and rounds their corners."""
    width, height = BAR
    window = rect(BAR_EDGE + 2, BAR_EDGE + 2, width - 2 * BAR_EDGE - 4, height - 2 * BAR_EDGE - 4, radius=9)
    light = rect(0, 0, width, height, downward("#ffffff90", (0.45, "#ffffff20"), (0.5, f"{INK}00"), f"{INK}60"))
    frame = rect(0, 0, width, height, INK, 16) + rect(3, 3, width - 6, height - 6, WHITE, 13)
    return Sprite(light.within(window) + frame.without(window), width, height)


def _pointer():
    return moulded(path("M50,20L76,74H24Z", soften=7), tint(STEEL, 0.8), 8)


def sprites():
    return {
        "gauge_back": _gauge_back(),
        "gauge_fill": _gauge_fill(),
        "wrapped_car": large(_wrapped_car(), 300),
        "cash_heap": large(icons.heap(icons.cash()), 300),
        "diamond_heap": large(icons.heap(icons.diamond()), 300),
        "heart": large(icons.heart(), 230),
        "bar_frame": _bar_frame(),
        "pointer": Sprite(_pointer().outlined(7, drop=4).scaled(0.64, 0, 0), 64, 64),
    }
