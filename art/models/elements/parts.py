"""What the elements share. Red, and yellow with black, mean danger; green and light blue mean help."""

from kit.model import Node
from kit.palette import INK, WHITE, YELLOW
from kit.shapes import circle, cone, decal
from kit.solid import Solid
from themes.props import panel

LIFT = 0.06  # of anything that lies flat on the road, clear of its markings where the world bends


def group(*contents):
    return Node("Model", *contents)


def banded(solid, color, axis, low, high, count):
    """With every second of `count` bands between two planes painted."""
    step = (high - low) / count
    for index in range(1, count, 2):
        solid = solid.striped(color, axis, low + index * step, low + (index + 1) * step)
    return solid


def hazard_board(width, height, first=YELLOW, second=INK):
    """Slanted stripes that face the camera."""
    count = round(width / height * 0.75) * 2 + 1
    reach = (width + height) / 2
    stripes = banded(panel(2 * reach, height, first), second, "x", -reach, reach, count)
    slanted = stripes.warped(lambda p: (p.x + p.y, p.y, p.z)).cut(x=-width / 2).cut(x=width / 2)
    return slanted.without(lambda face: abs(face.centre.x) > width / 2)


def spike(radius, length, color, sides=4):
    return cone(radius, length, color, sides).bottomless().flat()


def skull(size):
    """Faces the camera."""
    head = decal(circle(0.5, 8), WHITE, "-z").at(y=0.1) + panel(0.5, 0.3, WHITE).at(y=-0.5)
    return (head + decal(circle(0.15, 5), INK, "-z").at(0.2, 0.05, -0.02).mirrored()).scaled(size)


def chequer(columns, rows, size):
    """Faces the camera, centred."""
    squares = (
        panel(size, size, INK if (i + j) % 2 else WHITE).at(i * size, j * size)
        for i in range(columns)
        for j in range(rows)
    )
    return Solid.of(squares).at((1 - columns) * size / 2, (1 - rows) * size / 2)


def laid_flat(solid):
    """What faced the camera, turned to face up."""
    return solid.turned(x=90)
