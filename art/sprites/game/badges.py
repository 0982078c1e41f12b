"""Round badges: one for each theme, and the dots that mark things."""

from kit import icons
from kit.palette import (
    CREAM,
    GREEN,
    GUNMETAL,
    LIME,
    NAVY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SAND,
    SKY,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    tint,
)
from kit.sprite import Sprite, deep, icon, moulded
from kit.svg import circle, downward, ellipse, group, line, path, rect


def _badge(sky, *scenery):
    return icon(moulded(circle(50, 50, 46), "#f4f8ff", 4) + circle(50, 49, 39, downward(*sky)).under(*scenery), 72)


def _themes():
    hills = ellipse(22, 88, 52, 30, LIME), ellipse(78, 96, 56, 28, GREEN)
    tree = line("M58,50V72", 7, WOOD) + moulded(circle(58, 38, 14) + circle(48, 49, 10) + circle(68, 49, 10), GREEN, 5)
    cactus = line("M46,28V80", 12, GREEN) + line("M31,42V50Q31,58 44,58M61,36V44Q61,52 48,52", 8, GREEN)
    peak = path("M0,92L44,22L62,50L70,40L104,92Z", "#6f8fd8").under(path("M0,0H100V56L68,60L56,52L46,60L36,50L0,62Z"))
    towers = rect(14, 46, 22, 50, PURPLE) + rect(39, 26, 24, 70, NAVY) + rect(66, 52, 22, 40, PURPLE)
    windows = group(rect(44 + 9 * (at % 2), 33 + 12 * (at // 2), 5, 7, YELLOW if at % 3 else TEAL) for at in range(8))
    crater = path("M6,92L39,42H61L94,92Z", GUNMETAL).under(path("M30,40H70L66,58L58,54L53,72L45,55L35,60Z", ORANGE))
    return {
        "theme_meadow": _badge((SKY, tint(SKY, 0.6)), circle(29, 31, 9, YELLOW), *hills, tree.outlined(2)),
        "theme_desert": _badge(
            (ORANGE, YELLOW), circle(70, 34, 10, CREAM), ellipse(50, 94, 64, 26, SAND), cactus.outlined(2)
        ),
        "theme_snow": _badge((SKY, tint(SKY, 0.4)), peak.outlined(2), ellipse(50, 94, 60, 18, WHITE)),
        "theme_city": _badge((deep(NAVY), PINK), circle(73, 32, 7, CREAM), towers.outlined(2), windows),
        "theme_volcano": _badge(
            (deep(RED, 0.5), ORANGE), line("M50,38V20M42,38L34,26M58,38L66,26", 6, YELLOW), crater.outlined(2)
        ),
    }


def _marker(symbol, color):
    """A pin that floats over a special car."""
    pin = moulded(circle(50, 42, 36) + path("M32,70L50,91L68,70Z", soften=2), color)
    return icon(pin + symbol.outlined(5).scaled(0.56).at(0, -10), 112)


def sprites():
    alert = moulded(circle(50, 50, 42), RED) + line("M50,27V50", 14) + circle(50, 70, 8)
    passenger = icons.white(circle(50, 30, 20) + path("M16,88Q16,56 50,56T84,88Z", soften=2))
    return {
        **_themes(),
        "dot_alert": icon(alert, 44),
        "dot": Sprite(moulded(circle(20, 20, 16), WHITE, 4).outlined(3.5), 40, 40),
        "marker_diamond": _marker(icons.diamond(), PURPLE),
        "marker_bonus": _marker(icons.star(), RED),
        "marker_passenger": _marker(passenger, GREEN),
    }
