"""Soft white light, drawn small: images stretch and tint it."""

from kit.icons import sparkle
from kit.sprite import Sprite
from kit.svg import circle, downward, group, outward, path, rect, rightward

CLEAR = "#ffffff00"


def sprites():
    beams = group(path("M128,128L111,-4H145Z").turned(turn, 128, 128) for turn in range(0, 360, 30))
    return {
        "rays": Sprite(
            circle(128, 128, 127, outward((0.1, "#ffffff"), (0.55, "#ffffff90"), (1, CLEAR))).within(beams), 256, 256
        ),
        "glow": Sprite(circle(48, 48, 47, outward("#ffffff", "#ffffffc0", "#ffffff40", CLEAR)), 96, 96),
        "sparkle": Sprite(circle(32, 32, 20, outward("#ffffffa0", CLEAR)) + sparkle(32, 32, 31), 64, 64),
        "vignette": Sprite(
            rect(-16, -16, 128, 128, outward((0.5, CLEAR), (0.75, "#ffffff70"), (1, "#ffffff"))), 96, 96
        ),
        "fade_down": Sprite(rect(0, 0, 8, 64, downward("#ffffff", "#ffffff70", CLEAR)), 8, 64),
        "fade_sides": Sprite(rect(0, 0, 96, 8, rightward(CLEAR, (0.25, "#ffffff"), (0.75, "#ffffff"), CLEAR)), 96, 8),
    }
