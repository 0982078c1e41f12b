"""The finish line, warning signs, and the walls that wreck whatever hits them."""

from random import Random

from kit.model import Node
from kit.palette import GUNMETAL, INK, RED, STEEL, WHITE, YELLOW, shade
from kit.shapes import box, circle, decal, sign, sphere, star
from kit.solid import Solid
from models.elements.parts import LIFT, banded, chequer, group, hazard_board, laid_flat, skull
from themes.props import block, panel, post, ragged

BANNER_SIZE, BANNER_HEIGHT = (16, 3), 9.5

# Theme: the colours of a cliff, from the foot up.
CLIFFS = {
    "Meadow": ("#9aa3b8", "#b4bccd", "#79d042"),
    "Desert": ("#c9603a", "#eb9156", "#ffc983"),
    "Snow": ("#62b4ec", "#9fdcff", WHITE),
    "Volcano": ("#3a2c40", "#5b4658", "#ff7a1f"),
}


def finish_gate():
    leg = banded(block(1.4, 11.4, 1.4, RED, bevel=0.15), WHITE, "y", 0, 8, 5) + block(2, 1, 2, GUNMETAL, bevel=0.15)
    leg += sign(star(1.2, 0.55, 5), 0.4, YELLOW).flat().at(y=12.4)
    leg += Solid.of(sphere(0.7, c, 6, 4).at(x, y, -1) for c, x, y in ((YELLOW, 0.9, 5.6), (RED, 1.5, 6.6)))
    beam = box((17.4, BANNER_SIZE[1] + 0.6, 0.6), YELLOW, 0.1)
    line = laid_flat(chequer(16, 3, 1)).at(y=LIFT)
    banner = panel(*BANNER_SIZE, WHITE).at(y=BANNER_HEIGHT).pictured()
    # The first renderer takes the banner's picture. The line lies a level deeper, where the camera never fades it.
    gate = Node("Gate", leg.at(9.2).mirrored() + beam.at(0, BANNER_HEIGHT, 0.4), Node("Line", line))
    return Node("", Node("Banner", banner), gate)


def warning_sign():
    board = sign(circle(1.6, 3)[::-1], 0.15, RED).turned(z=180) + decal(circle(1.1, 3), YELLOW, "-z").turned(z=180).at(
        z=-0.1
    )
    mark = panel(0.22, 0.6, INK).at(0, 0.25, -0.13) + panel(0.22, 0.2, INK).at(0, -0.28, -0.13)
    lamp = Node("Light", sphere(0.3, RED, 6, 3).glowing(), at=(0, 4.7, 0))
    return group(post(0.12, 2.6, STEEL).at(z=0.15) + block(1, 0.3, 1, GUNMETAL) + (board + mark).at(y=3), lamp)


def _wall_warning(z):
    badge = decal(circle(0.95, 8), RED, "-z").at(z=-0.03) + skull(1.15).at(z=-0.06)
    return (box((5, 1.1, 0.3), INK).at(z=0.17) + hazard_board(4.8, 0.9) + badge).at(0, 1.3, z)


def cliff(theme, foot, middle, top):
    random = Random(theme)
    solid = _wall_warning(-3.9)
    for x, z, radius, height in ((0, -1.4, 2.6, 3.6), (-1, 1.6, 2.1, 4.6), (1.4, 1.8, 1.7, 3)):
        levels = [(1, 0, foot), (0.95, 0.4, middle), (0.8, 0.85, top), (0.55, 1, top)]
        solid += ragged(random, [(radius * r, height * y, c) for r, y, c in levels], 7, 0.1).at(x, 0, z)
    return solid


def road_block():
    """The cliff of the city and the arena: stacked concrete."""
    slab = block(5.6, 1.5, 3.6, STEEL, bevel=0.15, top=(0.94, 0.94))
    solid = slab.at(z=-1.85).repeated(2, z=3.7) + block(5, 1.4, 6.4, shade(STEEL, 0.15), bevel=0.15).at(y=1.5)
    lamps = sphere(0.4, RED, 6, 3).glowing().at(1.9, 3.15, -2.6).mirrored()
    return solid + _wall_warning(-3.9) + laid_flat(hazard_board(4.4, 1)).at(0, 2.93, -1.5).repeated(2, z=3) + lamps


def models():
    found = {"FinishGate": finish_gate(), "WarningSign": warning_sign()}
    return (
        found
        | {f"Cliff{theme}": cliff(theme, *colors) for theme, colors in CLIFFS.items()}
        | {"RoadBlock": road_block()}
    )
