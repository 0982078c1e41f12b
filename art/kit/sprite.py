"""Sprites, and the finishes that make them all look like parts of one toy."""

from dataclasses import dataclass

from . import svg
from .palette import INK, WHITE, mix, shade, tint
from .svg import downward, rect

PIXELS_PER_UNIT = 1.5  # an atlas is sharp on a screen 1152 pixels wide
OUTLINE = 4  # canvas units of ink round a surface


@dataclass(frozen=True)
class Sprite:
    """A drawing with its native size in canvas units."""

    art: svg.Art
    width: float
    height: float
    border: tuple = None  # left, bottom, right, top: what a sliced image leaves unstretched
    trim: bool = False  # cut down to what is drawn

    def picture(self, pixels_per_unit=PIXELS_PER_UNIT):
        picture = svg.rasterize(self.art, self.width, self.height, pixels_per_unit)
        return picture.crop(picture.getchannel("A").getbbox()) if self.trim else picture


def deep(color, amount=0.3):
    """A darker colour that stays rich: yellows turn toward orange, not toward olive."""
    squared = "#" + "".join(f"{int(color[at : at + 2], 16) ** 3 // 255**2:02x}" for at in (1, 3, 5))
    return shade(mix(color, squared, min(1, 2 * amount)), amount * 0.75)


def moulded(shape, color, depth=6):
    """The silhouette of `shape` as plastic: lit from above, with a darker underside."""
    face = shape.painted(color).at(0, -depth)
    light = shape.painted(tint(color, 0.55)).without(shape.at(0, depth * 0.55))
    return shape.painted(deep(color, 0.25)).under(face, light)


def icon(art, size=96):
    """A drawing on the square of 100, outlined, at `size` canvas units."""
    return Sprite(art.outlined(5, drop=3).scaled(0.92).at(0, -1).scaled(size / 100, 0, 0), size, size)


def large(art, size):
    """Shown big, where the outline of an icon would look too heavy."""
    return Sprite(art.outlined(2.6, drop=1.2).scaled(size / 100, 0, 0), size, size)


def slab(width, height, color, radius, lip=10):
    """The thick glossy block that buttons, tabs and cells are made of."""
    wide, high, bend = width - 2 * OUTLINE, height - 2 * OUTLINE - lip, radius - OUTLINE
    face = rect(OUTLINE, OUTLINE, wide, high, downward(tint(color, 0.22), color), bend)
    gloss = rect(
        OUTLINE + 6, OUTLINE + 6, wide - 12, min(high * 0.42, 40), downward("#ffffff60", "#ffffff18"), bend - 5
    )
    rim = face.painted(WHITE).without(face.at(0, 3)).faded(0.6)
    side = rect(OUTLINE, OUTLINE, wide, high + lip, deep(color, 0.4), bend)
    return rect(0, 0, width, height, INK, radius) + side + face + rim + gloss
