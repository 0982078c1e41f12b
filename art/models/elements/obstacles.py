"""Harmless things that cars scatter. Each stands on its origin; a template stacks as many as it likes."""

import math

from kit.model import pivot
from kit.palette import BLUE, GREEN, INK, ORANGE, RED, RUBBER, SKY, STEEL, TEAL, WHITE, WOOD, YELLOW, shade, tint
from kit.shapes import box, cone, cylinder, lathe, sphere
from models.elements.parts import banded, group, hazard_board
from themes.props import block, panel, post

SHADE = (-0.4, 0.8)


def traffic_cone():
    outline = [(0.48, 0.12), (0.36, 0.55, WHITE), (0.25, 0.92, ORANGE), (0.1, 1.4)]
    return block(1.15, 0.14, 1.15, shade(ORANGE, 0.2)) + lathe(outline, ORANGE, 7).bottomless()


def barrel(color):
    outline = [(0.6, 0), (0.7, 0.5, WHITE), (0.7, 1, color), (0.6, 1.5, tint(color, 0.3)), (0.48, 1.42)]
    return lathe(outline, color)


def crate():
    face = panel(1.1, 1.1, shade(WOOD, 0.12)).at(z=-0.76) + panel(0.24, 1.45, "#e6b173").turned(z=45).at(z=-0.78)
    return (box((1.5, 1.5, 1.5), "#e6b173") + face.around(4) + face.turned(x=90) + face.turned(x=-90)).at(y=0.75)


def hay_bale():
    return (
        banded(box((2, 1.1, 1.2), "#f7cf52", 0.16), "#c98a2c", "x", 0.25, 0.7, 3)
        .cut(x=0)
        .without(lambda face: face.centre.x < 0)
        .mirrored()
        .at(y=0.55)
    )


def tyre(color):
    return lathe([(0.4, 0.08), (0.85, 0), (0.85, 0.45), (0.66, 0.5, color), (0.4, 0.42)], RUBBER, 8, loop=True)


def barricade():
    board = box((3.4, 0.7, 0.14), WHITE) + hazard_board(3.4, 0.7, WHITE, ORANGE).at(z=-0.09)
    leg = block(0.22, 1.5, 1, STEEL, top=(1, 0.15)) + sphere(0.22, YELLOW, 5, 3).at(y=1.7)
    return board.at(0, 1.1, -0.22) + leg.at(1.35).mirrored()


def pumpkin():
    body = sphere(0.85, ORANGE, 10, 4).scaled(1, 0.78, 1).flat().at(y=0.64)
    return _segmented(body, ["#f5701c", ORANGE], 10) + post(0.14, 0.45, GREEN).at(y=1.2)


def bowling_pin():
    outline = [(0.3, 0), (0.58, 0.75), (0.24, 1.65, RED), (0.24, 1.9, WHITE), (0.36, 2.3), (0.18, 2.6)]
    return lathe(outline, WHITE, 7)


def beach_ball():
    return (
        _segmented(sphere(1.4, WHITE, 12, 7), [RED, WHITE, BLUE, WHITE, YELLOW, WHITE], 6, 15).turned(-50, 30).at(y=1.4)
    )


def _segmented(solid, colors, count, offset=0):
    """Painted in slices round its upright axis."""

    def slice_of(face):
        return round((math.degrees(math.atan2(face.centre.x, face.centre.z)) + offset) * count / 360) % len(colors)

    for index, color in enumerate(colors):
        solid = solid.painted(color, lambda face: slice_of(face) == index)
    return solid


def snowman_parts():
    """Base, chest and head, which faces the camera."""
    eyes = panel(0.13, 0.16, INK).at(0.2, 2.95, -0.53).mirrored()
    hat = lathe([(0.62, 0), (0.4, 0.08, RED), (0.4, 0.25, INK), (0.44, 0.65)], INK, 6).at(y=3.2)
    head = (
        sphere(0.55, WHITE, 7, 4).at(y=2.8) + eyes + hat + cone(0.13, 0.65, ORANGE, 4).turned(x=-90).at(0, 2.75, -0.45)
    )
    arms = post(0.07, 1.1, WOOD, 3).turned(z=-55).at(0.55, 2).mirrored()
    chest = sphere(0.75, WHITE, 7, 4).at(y=1.85) + cylinder(0.56, 0.22, RED, 7).at(y=2.4) + arms
    return sphere(0.95, WHITE, 7, 4).at(y=0.8), chest, head


def snowman():
    places = zip(("Base", "Chest", "Head"), (0.8, 1.85, 2.8), snowman_parts())
    return group(*(pivot(name, (0, y, 0), solid) for name, y, solid in places))


def wheelie_bin():
    body = block(1, 1.4, 1, TEAL, top=(1.2, 1.2)) + box((1.35, 0.22, 1.35), YELLOW, 0.08).at(y=1.5)
    return body + cylinder(0.25, 1.3, RUBBER, 6, "x").at(0, 0.25, -0.45) + panel(0.5, 0.4, WHITE).at(0, 0.9, -0.6)


def urn():
    outline = [(0.4, 0), (0.8, 0.7, TEAL), (0.78, 1, "#e08a4c"), (0.36, 1.45), (0.52, 1.75, INK), (0.3, 1.7)]
    return lathe(outline, "#e08a4c", 7)


def ice_block():
    glint = panel(0.16, 0.8, WHITE).turned(z=-35).at(-0.2, 0.1, -0.76)
    return (box((1.5, 1.5, 1.5), tint(SKY, 0.35), 0.2).flat() + glint + glint.scaled(0.6, 0.6, 1).at(0.3, -0.2)).at(
        y=0.75
    )


def models():
    return {
        "Cone": traffic_cone(),
        "Barrel": barrel(BLUE),
        "Crate": crate(),
        "HayBale": hay_bale(),
        "Tyre": tyre(YELLOW),
        "Barricade": barricade(),
        "Pumpkin": pumpkin(),
        "BowlingPin": bowling_pin(),
        "BeachBall": beach_ball(),
        "Snowman": snowman(),
        "Bin": wheelie_bin(),
        "Urn": urn(),
        "IceBlock": ice_block(),
    }
