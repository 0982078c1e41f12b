"""What flies: each is centred and heads along +z."""

from kit.model import Node
from kit.palette import BLUE, CREAM, GLASS, NAVY, ORANGE, RED, SLATE, WHITE, YELLOW
from kit.shapes import box, cone, decal, lathe, plate, profile, sphere, star


def _fins(root, reach, length, color):
    outline = [(root, 0), (root - length * 0.3, reach), (root + length * 0.3, reach), (root + length, 0)]
    return profile(outline, 0.04, color).around(4, "z").turned(z=45)


def airplane():
    outline = [(0, -2.3), (0.2, -2.1), (0.52, -0.2), (0.56, 0.9, YELLOW), (0.56, 1.3), (0.4, 1.55, SLATE), (0, 1.6)]
    wing = plate([(0.3, -0.35), (2.6, -0.1), (2.95, 0.2), (2.9, 0.6), (2.6, 0.8), (0.3, 0.95)], 0.14, BLUE)
    wing = wing.striped(YELLOW, "x", 2.4, 3) + decal(star(0.42, 0.17, 5), WHITE).at(1.6, 0.15, 0.3)
    tailplane = plate([(0, -2.15), (1.05, -2.2), (1.1, -1.85), (0, -1.45)], 0.08, YELLOW)
    fin = profile([(-2.25, 0), (-2.35, 0.95), (-1.95, 1), (-1.35, 0.2)], 0.1, RED)
    canopy = sphere(0.34, GLASS, 8, 4, "z").scaled(1, 1, 1.9).at(0, 0.48, 0.25)
    blades = box((2, 0.2, 0.04), WHITE).turned(z=30) + cone(0.2, 0.4, RED, 6, "z")
    body = lathe(outline, BLUE, 8, "z") + (wing.turned(z=5).at(y=-0.25) + tailplane).mirrored() + fin + canopy
    return Node("", body, Node("Propeller", blades, at=(0, 0, 1.6)), Node("FirePos", at=(0, -0.7, 0)))


def bomb():
    outline = [(0.08, -0.55), (0.3, -0.1), (0.34, 0.12, YELLOW), (0.33, 0.28, NAVY), (0.2, 0.5), (0, 0.57)]
    return Node("", lathe(outline, NAVY, 8, "z"), _fins(-0.6, 0.34, 0.45, RED))


def rocket():
    outline = [(0.09, -0.45), (0.15, -0.35), (0.15, 0.15, RED), (0.12, 0.32), (0, 0.52)]
    flame = cone(0.11, 0.5, YELLOW, 5, "z").turned(y=180).at(z=-0.45).glowing()
    return Node("", lathe(outline, WHITE, 6, "z"), _fins(-0.42, 0.32, 0.34, RED), flame)


def shell():
    outline = [(0.17, -0.28), (0.17, -0.16, ORANGE), (0.18, 0.08), (0.12, 0.26), (0, 0.38)]
    return Node("", lathe(outline, YELLOW, 8, "z"))


def egg():
    outline = [(0, -0.3), (0.18, -0.24), (0.27, -0.06), (0.24, 0.16), (0.13, 0.34), (0, 0.39)]
    return Node("", lathe(outline, CREAM, 8, "z"))
