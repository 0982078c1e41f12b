"""What only the challenge and the sign-in calendar show."""

from kit import icons
from kit.palette import WHITE
from kit.sprite import Sprite, icon, slab


def sprites():
    return {
        "tile": Sprite(slab(96, 104, WHITE, 26, lip=8), 96, 104, (32, 36, 32, 52)),
        "trophy": icon(icons.trophy(), 300),
        "skull": icon(icons.skull(), 200),
    }
