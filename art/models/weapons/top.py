"""Weapons for the roof. On the two turrets "Dummy002" turns about y and "Dummy003" pitches about x, both from zero."""

from kit.model import Node
from kit.palette import BLUE, CREAM, GREEN, GUNMETAL, INK, NAVY, ORANGE, RED, SAND, SLATE, STEEL, WHITE, WOOD, YELLOW
from kit.shapes import box, cone, cylinder, decal, hull, lathe, profile, sphere, star, tube
from kit.solid import Solid

from .parts import barrel, hinge, spike, turntable


def cannon():
    shell = lathe([(0.46, 0), (0.5, 0.2), (0.4, 0.46), (0.2, 0.56), (0, 0.57)], BLUE, 12)
    shell = shell.scaled(1, 1, 1.15).bottomless().striped(WHITE, "x", -0.1, 0.1)
    hatch = cylinder(0.2, 0.08, YELLOW, 8).at(0, 0.57, -0.1).bottomless()
    gun = barrel(0.16, 1.1, SLATE, ORANGE, 10) + cylinder(0.23, 0.3, YELLOW, 10, "z").at(z=0.25)
    pitch = Node("Dummy003", Node("Barrel", gun), Node("FirePos", at=(0, 0, 1.15)), at=(0, 0.3, 0.25))
    yaw = Node("Dummy002", shell, hatch, hinge(0.15, 1.08, STEEL).at(0, 0.24, 0), pitch, at=(0, 0.14, 0))
    return Node("", turntable(0.56), yaw)


def rocket_pod():
    """Every child of "Dummy003" is a fire point, so the pod itself is that node's own mesh."""
    tubes = [(x, y) for y in (0.15, -0.15) for x in (-0.26, 0.26)]
    pod = box((1.05, 0.68, 0.9), GREEN, 0.1).striped(WHITE, "z", 0.1, 0.26)
    warhead = lathe([(0.14, 0.45), (0.14, 0.58, RED), (0.11, 0.7), (0, 0.86)], WHITE, 6, "z")
    nozzle = lathe([(0, -0.47, ORANGE), (0.1, -0.52, GUNMETAL), (0.14, -0.56), (0.12, -0.45)], ORANGE, 6, "z")
    pod += Solid.of((warhead + nozzle).at(x, y) for x, y in tubes)
    points = [Node(f"FirePos0{number}", at=(x, y, 0.8)) for number, (x, y) in enumerate(tubes, 1)]
    post = box((0.4, 0.3, 0.44), SLATE, top=(1, 0.6)).at(y=0.12)
    pitch = Node("Dummy003", pod, *points, at=(0, 0.55, 0))
    return Node("", turntable(), Node("Dummy002", post, pitch, at=(0, 0.14, 0)))


def dragon():
    """A flame thrower with a dragon's head. The whole of it turns."""
    sections = [(-0.25, 0.44, -0.1, 0.2), (0, 0.62, -0.1, 0.34), (0.3, 0.5, -0.04, 0.22), (0.7, 0.42, 0, 0.2)]
    skull = hull(sections, RED, 0.1)
    eye = sphere(0.11, YELLOW, 6, 3, "z").at(0.2, 0.29, 0.17) + box((0.04, 0.12, 0.04), INK).at(0.22, 0.3, 0.26)
    horn = tube([(0.18, 0.25, -0.05), (0.28, 0.45, -0.25), (0.26, 0.68, -0.32)], [0.09, 0.06, 0], CREAM, 4)
    fang = cone(0.05, 0.14, WHITE, 3).turned(x=180).at(0.14, 0.02, 0.62)
    throat = cone(0.07, 0.4, YELLOW, 5, "z", 0.12).at(0, -0.08, 0.2).glowing()
    jaw = Node("Jaw", box((0.4, 0.12, 0.66), ORANGE, top=(1.1, 1.05)).at(z=0.3), at=(0, -0.15, 0), turn=(16, 0, 0))
    head = skull + (eye + horn + fang).mirrored() + throat
    neck = tube([(0, 0.1, -0.1), (0, 0.45, -0.16), (0, 0.72, 0.05)], [0.3, 0.23, 0.2], RED, 6)
    crest = profile([(-0.36, 0.2), (-0.62, 0.5), (-0.36, 0.48), (-0.48, 0.84), (-0.1, 0.7)], 0.06, YELLOW)
    tank = lathe([(0.1, -0.44), (0.19, -0.34), (0.19, 0.3), (0.1, 0.4)], ORANGE, 6, "z").at(0.42, 0.28, -0.1)
    head = Node("Head", head, jaw, Node("FirePos", at=(0, -0.06, 0.7)), at=(0, 0.76, 0.12))
    return Node("", turntable(), neck, crest, tank.mirrored(), head)


def radar():
    """The set that calls in the bomber."""
    cabinet = box((0.86, 0.36, 0.72), BLUE, 0.07, top=(0.85, 0.85)).at(y=0.32)
    roundel = decal(star(0.13, 0.055, 5), WHITE, "-z").turned(x=8).at(0, 0.32, -0.345)
    aerial = tube([(0.32, 0.45, -0.24), (0.38, 1.25, -0.36)], 0.025, STEEL, 3)
    aerial += sphere(0.07, RED, 5, 3).at(0.38, 1.27, -0.36)
    bowl = [(0.1, -0.1), (0.4, 0.02, RED), (0.56, 0.2), (0.5, 0.21, WHITE), (0.3, 0.08, RED), (0.14, 0.03), (0, 0.02)]
    feed = cone(0.05, 0.42, SLATE, 4, "z", 0.025) + sphere(0.09, YELLOW, 6, 3).at(z=0.46)
    dish = (lathe(bowl, WHITE, 10, "z") + feed).turned(x=-38).at(0, 0.42, 0.05) + cone(0.12, 0.4, SLATE, 5, tip=0.07)
    lamp = Node("Lamp", cone(0.1, 0.14, RED, 6, tip=0.06).glowing(), at=(-0.25, 0.5, -0.2))
    return Node("", turntable(), cabinet, roundel, aerial, lamp, Node("Dish", dish, at=(0, 0.48, 0.05)))


def hen():
    """Dozes on her nest until she is woken to throw eggs."""
    nest = lathe([(0.4, -0.1), (0.62, 0.14, SAND), (0.56, 0.27), (0.4, 0.2)], WOOD, 9).flat().bottomless()
    tail = Solid.of(
        sphere(0.13, color, 4, 3).scaled(1, 2.6, 1).at(y=0.3).turned(-35, 0, lean).at(0, 0.1, -0.36)
        for lean, color in ((-32, ORANGE), (0, RED), (32, ORANGE))
    )
    crest = [(-0.16, 0.15), (-0.24, 0.36), (-0.08, 0.3), (-0.02, 0.46), (0.07, 0.31), (0.2, 0.38), (0.15, 0.15)]
    comb = profile(crest, 0.1, RED)
    beak = cone(0.11, 0.24, YELLOW, 4, "z").at(0, 0, 0.21) + cone(0.06, 0.18, RED, 4).turned(x=180).at(0, -0.07, 0.24)
    eyes = sphere(0.05, INK, 4, 3).at(0.15, 0.08, 0.17).mirrored()
    points = Node("FirePos", at=(0, 0, 0.45)), Node("HeadPos", at=(0, 0.5, 0))
    head = Node("Head", sphere(0.26, WHITE, 10, 5), comb, beak, eyes, *points, at=(0, 0.5, 0.26))
    wing = sphere(0.24, ORANGE, 6, 4, "z").scaled(0.45, 1, 1.5).at(0.05, -0.14, -0.06)
    wings = Node("WingL", wing.flipped(), at=(-0.4, 0.2, 0)), Node("WingR", wing, at=(0.4, 0.2, 0))
    body = Node("Bip001", sphere(0.44, WHITE, 10, 6).scaled(1, 0.92, 1.12), tail, head, *wings, at=(0, 0.44, 0))
    return Node("", nest, body, Node("IdlePos1", at=(-0.5, 0.6, 0)), Node("IdlePos2", at=(0.5, 0.6, 0)))


def hammer():
    """Unlike the others it is mounted with +x forward. "Swing" strikes by turning to -90 about z."""
    half = [(0.3, 0.12, RED), (0.3, 0.34, YELLOW), (0.38, 0.38), (0.38, 0.54), (0.3, 0.62, STEEL), (0, 0.64)]
    head = lathe([(0.33, 0), (0.33, 0.1)] + half, WHITE, 8, "x").without(lambda face: face.centre.x < 0.001).mirrored()
    head += spike(0.12, 0.24, "y", YELLOW).at(y=0.28)
    grip = [(0.08, -0.06), (0.14, 0.04), (0.1, 0.12, NAVY), (0.11, 0.42, YELLOW), (0.09, 0.5, WOOD), (0.09, 0.9)]
    parts = Node("PartC_7_2", lathe(grip, YELLOW, 6)), Node("PartC_7_1", head, at=(0, 1.05, 0))
    swing = Node("Swing", *parts, at=(0, 0.3, 0), turn=(0, 0, 22))
    cradle = cylinder(0.24, 0.1, RED, 8, "z").at(0, 0.28, 0.2)
    root = Node("Dummy003", swing, Node("FirePos", at=(1.4, 0.5, 0)))
    return Node("", turntable(), cradle, cradle.scaled(1, 1, -1), root)
