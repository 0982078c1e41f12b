"""Animals that run across the road. They face +z and share one skeleton, so one gallop moves them all."""

from kit.model import Node
from kit.palette import CREAM, GUNMETAL, INK, ORANGE, PINK, RED, STEEL, WHITE, YELLOW, shade
from kit.shapes import box, circle, decal, dome, sphere, tube
from kit.solid import Solid
from models.elements.parts import group, spike
from themes.props import block

SHADE = (-1, 1)


def _animal(coat, muzzle, leg=1.3, girth=1.1, neck=0.9, on_head=Solid(), on_back=Solid()):
    length = 2.4
    torso = box((girth, girth, length), coat, girth * 0.25) + on_back.at(y=girth / 2)
    skull = box((0.75, 0.7, 0.85), coat, 0.16) + box((0.5, 0.42, 0.55), muzzle, 0.1).at(0, -0.12, 0.6)
    eye = decal(circle(0.15, 6), WHITE, "x") + decal(circle(0.09, 5), INK, "x").at(0.01, 0, 0.03)
    skull += (eye.at(0.385, 0.1, 0.1) + spike(0.17, 0.45, coat).turned(z=-55).at(0.3, 0.25, -0.25)).mirrored()
    skull += box((0.22, 0.16, 0.12), INK).at(0, 0.05, 0.88) + on_head.at(y=0.3)
    head = tube([(0, -0.1, -0.1), (0, neck, 0.4)], [girth * 0.38, 0.3], coat) + skull.at(0, neck, 0.55)
    limb = block(girth * 0.2, leg + 0.2, girth * 0.22, coat, top=(1.6, 1.9)).striped(shade(coat, 0.6), "y", 0, 0.22)
    legs = [
        Node(f"Leg{end}{side}", limb.at(y=-leg), at=(x * girth * 0.3, -girth * 0.3, z * length * 0.32))
        for end, z in (("F", 1), ("R", -1))
        for side, x in (("L", -1), ("R", 1))
    ]
    tail = Node("Tail", spike(0.2, 0.65, muzzle).turned(x=-55), at=(0, girth * 0.25, -length * 0.45))
    head = Node("Head", head, at=(0, girth * 0.2, length * 0.38))
    return group(Node("Body", torso, head, tail, *legs, at=(0, leg + girth * 0.3, 0)))


def _spots(color, girth, radius, places):
    spot = decal(circle(radius, 6), color, "x")
    return Solid.of(spot.at(girth / 2 + 0.01, y - girth / 2, z) for y, z in places).mirrored()


def _antlers():
    prongs = ([(0.2, 0, 0), (0.55, 0.6, -0.2), (0.6, 1.3, -0.5)], [(0.55, 0.6, -0.2), (0.5, 1.1, 0.4)])
    return Solid.of(tube(prong, 0.09, CREAM, 3) for prong in prongs).mirrored()


def models():
    horns = spike(0.13, 0.6, CREAM).turned(z=-25).at(0.2).mirrored()
    dapples = _spots(CREAM, 1.1, 0.11, [(0.12, -0.6), (-0.05, -0.2), (0.14, 0.2)])
    blotches = _spots(INK, 1.5, 0.34, [(0.03, -0.45), (-0.03, 0.4)])
    blotches += decal(circle(0.36, 6), INK).at(0, 0.01, 0.1)
    humps = dome(0.58, "#c98f48", 6, 2).scaled(1, 1.4, 1).at(0, -0.1, -0.55).repeated(2, z=1)
    plates = spike(0.4, 0.9, YELLOW).scaled(0.4, 1, 1).at(0, -0.1, -0.8).repeated(4, z=0.55).glowing()
    aerial = spike(0.06, 0.7, GUNMETAL) + sphere(0.16, PINK, 4, 3).at(y=0.7).glowing()
    return {
        "Deer": _animal("#cf8445", CREAM, on_head=_antlers(), on_back=dapples),
        "Cow": _animal(WHITE, PINK, 0.9, 1.5, 0.35, horns, blotches),
        "Camel": _animal(
            "#e6b068", CREAM, 1.7, 1.2, 1.5, on_back=humps + box((1.26, 0.6, 0.5), RED).at(0, -0.25, -0.05)
        ),
        "Reindeer": _animal(
            "#8d6a55", WHITE, on_head=_antlers().scaled(1.2), on_back=box((1.16, 0.7, 0.9), RED).at(y=-0.3)
        ),
        "PolarBear": _animal("#fff8e8", "#e6dcc8", 0.8, 1.7, 0.2),
        "RobotDog": _animal(
            STEEL, GUNMETAL, 1.1, 1, 0.6, aerial, _spots("#3dffd0", 1, 0.2, [(0, -0.5), (0, 0), (0, 0.5)]).glowing()
        ),
        "Salamander": _animal(RED, ORANGE, 0.6, 1.3, 0.4, horns, plates),
    }
