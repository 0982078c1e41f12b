"""Weapons for the front and rear bumpers."""

from kit.model import Node
from kit.palette import BLUE, GUNMETAL, INK, ORANGE, PURPLE, SLATE, YELLOW
from kit.shapes import box, circle, cylinder, lathe, loft, plate, profile
from kit.solid import rotation

from .parts import BLADE, bracket, saw_blade, spike


def plough():
    """A spiked blade in hazard stripes, swept back like a V."""
    section = [(0.22, 0.3), (0.4, 0.32), (0.42, 0.02), (0.66, -0.3), (0.26, -0.3)]
    half = profile(section, 1.05, YELLOW).at(x=0.525)
    for left in (0.16, 0.66):
        half = half.striped(INK, "x", left, left + 0.24)
    half += spike(0.14, 0.55).at(0.42, 0.06, 0.4) + spike(0.14, 0.55).at(0.88, 0.06, 0.4)
    blade = half.warped(lambda p: (p.x, p.y, p.z - p.x * 0.2)).mirrored() + spike(0.17, 0.7).at(0, 0.06, 0.38)
    return Node("", bracket(1.0, 0.3), Node("Blade", blade.scaled(0.8, 0.85, 0.9).at(z=0.04)))


def buzz_saw():
    """Two blades side by side on a sliding fork."""
    fork = plate([(0, 0), (0.34, 0), (0.68, 0.62), (0.56, 0.78), (0.4, 0.7), (0, 0.3)], 0.1, ORANGE).at(y=0.14)
    motor = cylinder(0.17, 0.26, GUNMETAL, 6).at(0.54, 0.2, 0.64)
    blades = [
        Node(name, saw_blade(0.58).scaled(side, 1, 1), at=(side * 0.54, side * 0.03 - 0.04, 0.64))
        for name, side in (("BladeL", -1), ("BladeR", 1))
    ]
    return Node("", bracket(1.0, 0.4, ORANGE), Node("Arm", (fork + motor).mirrored(), *blades))


def twin_guns():
    """Two rotary guns, fed from one drum."""
    barrels = cylinder(0.06, 0.62, SLATE, 4, "z").at(0.1, 0, 0.31).around(4, "z")
    barrels += lathe([(0.2, 0.46), (0.2, 0.58), (0.14, 0.58, INK), (0, 0.56)], YELLOW, 6, "z")
    guns = []
    for number, (name, side) in enumerate((("L", -1), ("R", 1)), 1):
        body = box((0.42, 0.4, 0.55), BLUE, 0.08).at(z=0.2)
        spinning, muzzle = Node(f"Barrels{name}", barrels, at=(0, 0, 0.45)), Node(f"FirePos0{number}", at=(0, 0, 1.1))
        guns.append(Node(f"Gun{name}", body, spinning, muzzle, at=(side * 0.52, 0.06, 0)))
    drum = cylinder(0.22, 0.5, YELLOW, 8, "x").striped(GUNMETAL, "x", -0.08, 0.08).at(0, 0.08, 0.22)
    return Node("", bracket(1.2, 0.26), drum, *guns)


def drill():
    """One great bit with a spiral cut."""
    steps, rings = 7, []
    for step in range(steps + 1):
        radius, twist = 0.5 * (1 - step / steps), rotation(z=step * 32).to_3x3()
        corners = [(x * ridge, y * ridge) for (x, y), ridge in zip(circle(radius, 8), (1, 0.72) * 4)]
        rings.append([twist.col[0] * x + twist.col[1] * y + twist.col[2] * step * 0.19 for x, y in corners])
    bit = loft(rings, BLADE, smoothing=30).painted(SLATE, lambda face: face.normal.cross(face.centre).z > 0)
    outline = [(0.34, 0), (0.44, 0.1), (0.44, 0.26, YELLOW), (0.52, 0.28), (0.52, 0.4), (0.3, 0.42)]
    piston = cylinder(0.13, 0.4, SLATE, 6, "z").at(0.56, -0.06, 0.22) + spike(0.13, 0.3).at(0.56, -0.06, 0.42)
    arm = Node("Arm", lathe(outline, PURPLE, 10, "z"), Node("Bit", bit, at=(0, 0, 0.4)), at=(0, 0.1, 0))
    return Node("", bracket(1.4, 0.32, PURPLE), piston.mirrored(), arm)
