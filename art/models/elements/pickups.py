"""Things worth driving into: each floats over a ring of light."""

from kit.model import Node
from kit.palette import BLUE, DIAMOND, GREEN, LIME, SKY, WHITE, YELLOW, tint
from kit.shapes import box, circle, cylinder, decal, lathe, sign, star, torus
from models.elements.parts import LIFT, group

SHADE = None
HOVER = 1.3  # cars take a pickup within 2 of its "Root"


def _pickup(item, color):
    halo = torus(1.45, 0.12, color, 12, 3).scaled(1, 0.3, 1) + decal(star(1.1, 0.6, 8), color)
    ring = Node("Ring", halo.glowing(), at=(0, LIFT + 0.03 - HOVER, 0))
    return group(Node("Root", Node("Item", item, at=(0, 0.3, 0)), ring, at=(0, HOVER, 0)))


def health():
    cross = (box((1.15, 0.38, 0.86), WHITE) + box((0.38, 1.15, 0.88), WHITE)).glowing()
    handle = torus(0.36, 0.09, WHITE, 6, 3, "z").at(y=0.8)
    return _pickup(box((1.9, 1.6, 0.8), GREEN, 0.22) + cross + handle, LIME)


def skill():
    bolt = [(0.35, 1.2), (-0.65, -0.15), (-0.05, -0.15), (-0.35, -1.2), (0.65, 0.25), (0.08, 0.25)]
    coin = cylinder(0.95, 0.25, "#2f7df0", 12, "z") + torus(1, 0.14, WHITE, 12, 3, "z").glowing()
    return _pickup(coin + sign(bolt, 0.5, YELLOW).glowing(), SKY)


def diamond():
    """Deep blue below, to be seen on snow too."""
    gem = lathe([(0, -0.8), (0.8, 0.15, DIAMOND), (0.48, 0.55, tint(DIAMOND, 0.4)), (0, 0.55)], BLUE, 6).flat()
    return gem + decal(circle(0.3, 6), WHITE).glowing().at(y=0.56)


def models():
    return {"Health": health(), "Skill": skill(), "Diamond": diamond()}
