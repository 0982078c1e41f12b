"""Weapons for the flanks. +z is away from the car, and each serves on either side."""

from kit.model import Node
from kit.palette import GUNMETAL, LIME, ORANGE, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW
from kit.shapes import box, circle, cylinder, decal, lathe, profile, sphere, star, tube
from kit.solid import ROUND

from .parts import BLADE, barrel, bracket, hinge, saw_blade, spike

SPRING_LENGTH = 0.3  # of the glove's spring at rest


def side_saw():
    """One wide blade on a ram that slides out."""
    arm = box((0.3, 0.14, 1.25), TEAL, 0.04).at(0, 0.17, -0.02)
    arm += cylinder(0.19, 0.24, YELLOW, 10, bevel=0.05).at(0, 0.2, 0.55)
    rods = cylinder(0.06, 1.2, STEEL, 5, "z").at(0.23, 0.13, -0.2).mirrored()
    blade = Node("Blade", saw_blade(0.72, TEAL, 12), at=(0, -0.02, 0.55))
    return Node("", bracket(0.8, 0.44, TEAL).at(y=0.1), Node("Arm", arm, rods, blade))


def blaster():
    """A broadside of three short guns."""
    housing = box((1.15, 0.44, 0.46), LIME, 0.09, top=(0.9, 0.8)).striped(GUNMETAL, "x", -0.12, 0.12).at(0, 0.08, 0.1)
    guns = []
    for number, x in enumerate((0, -0.36, 0.36), 1):
        muzzle = Node(f"FirePos0{number}", at=(0, 0, 0.6))
        guns.append(Node(f"Barrel{number}", barrel(0.115, 0.55, muzzle=ORANGE, sides=8), muzzle, at=(x, 0.08, 0.28)))
    return Node("", Node("Guns", housing, *guns))


def glove():
    """A boxing glove on a spring. To punch, move "Fist" along z and scale "Spring" in z to follow it."""
    stretched = 1.2  # it is wound at this length and then compressed, so that its wire stays thin in a punch
    path = [(x, y, stretched * i / 24) for i, (x, y) in enumerate(circle(0.17, 6) * 5)][:25]
    coil = tube(path, 0.04, YELLOW, 3).scaled(1, 1, SPRING_LENGTH / stretched)
    hand = lathe([(0.2, 0.2), (0.32, 0.34), (0.4, 0.56), (0.39, 0.74), (0.27, 0.88), (0, 0.92)], RED, 10, "z")
    mitt = hand.warped(lambda p: (p.x - 0.05 * p.z, min(p.y, 0.3), p.z)).shaded(ROUND)
    mitt += cylinder(0.25, 0.22, WHITE, 10, "z", 0.04).at(z=0.1)
    mitt += decal(star(0.15, 0.065, 5), WHITE).at(-0.03, 0.306, 0.62)
    thumb = sphere(0.15, RED, 6, 5, "z").scaled(1, 1.2, 1.8).turned(y=36).at(0.4, 0.04, 0.44)
    fist = Node("Fist", mitt, thumb, Node("CheckPoint", at=(0, 0, 0.9)), at=(0, 0.08, 0.14 + SPRING_LENGTH))
    spring = Node("Spring", coil, at=(0, 0.08, 0.16))
    return Node("", bracket(0.66, 0.5, YELLOW).at(y=0.08), spring, fist)


def axe():
    """Stands upright; "Arm" chops outward about x, and "Head" slides up its shaft for reach."""
    lower = [(0.08, -0.16), (0.3, -0.2), (0.44, -0.46), (0.6, -0.24)]
    cheek = lower + [(z, -y) for z, y in reversed(lower)]
    edge = [(0.44, -0.46), (0.58, -0.5), (0.76, -0.26), (0.82, 0), (0.76, 0.26), (0.58, 0.5), (0.44, 0.46)]
    blade = profile(cheek, 0.2, PURPLE) + profile(edge + cheek[4:2:-1], 0.2, BLADE)
    blade = blade.warped(lambda p: (p.x * min(1, (0.84 - p.z) * 4), p.y, p.z)).flat()
    socket = box((0.3, 0.44, 0.3), YELLOW, 0.06) + spike(0.11, 0.34, "y").at(y=0.2) + spike(0.13, 0.42).turned(y=180)
    inner_shaft = cylinder(0.06, 1.1, STEEL, 5).at(y=-0.6)
    head = Node("Head", blade, socket, inner_shaft, Node("CheckPoint", at=(0, 0, 0.6)), at=(0, 1.2, 0))
    shaft = lathe([(0.1, 0), (0.1, 0.75, YELLOW), (0.13, 0.77), (0.13, 0.88)], WOOD, 6)
    arm = Node("Arm", shaft, hinge(0.2, 0.4), head, at=(0, 0.05, 0.26), turn=(12, 0, 0))
    return Node("", bracket(0.7, 0.44, PURPLE), hinge(0.09, 0.62, YELLOW).at(0, 0.05, 0.26), arm)
