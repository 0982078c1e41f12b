"""Set-pieces: what flies or rolls past, and what falls and bursts. They face +z, with the origin at their middle."""

import math

from kit.model import Node, pivot
from kit.palette import BLUE, CREAM, GLASS, GUNMETAL, INK, LIME, ORANGE, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW, shade
from kit.shapes import box, cone, cylinder, dome, lathe, plate, profile, sphere, torus, tube
from kit.solid import Solid
from models.elements.parts import banded, group, spike
from themes.props import post

SHADE = None


def _wing(span, chord, color, sweep=0.2):
    """The right-hand one, from the origin."""
    tip = -sweep * span
    outline = [(0, chord / 2), (span, tip + chord * 0.3), (span + 0.3, tip), (span, tip - chord * 0.3), (0, -chord / 2)]
    return plate(outline, 0.18, color).flat()


def _tail(color, size=1):
    fin = profile([(0.9, 0), (-0.3, 1.5), (-0.8, 1.5), (-0.6, 0)], 0.18, color)
    return (fin + _wing(1.5, 1.1, color).mirrored()).scaled(size)


def biplane():
    body = lathe([(0.2, -3.2), (0.8, 0), (0.85, 1.5, STEEL), (0.6, 2.1)], RED, 8, "z") + _tail(YELLOW).at(z=-2.6)
    wings = _wing(3.8, 1.7, YELLOW, 0).striped(RED, "x", 2.6, 3.2).at(0, -0.5, 0.7).repeated(2, y=1.9)
    gear = post(0.08, 1.9, WHITE, 3).at(2.4, -0.5, 0.7) + cylinder(0.4, 0.25, INK, 6, "x").at(0.8, -1.1, 1)
    pilot = sphere(0.42, WOOD, 6, 4).at(0, 0.85, -0.7)
    propeller = Node("Propeller", box((3, 0.3, 0.08), WHITE) + cone(0.3, 0.5, RED, 6, "z"), at=(0, 0, 2.15))
    return group(body + (wings + gear).mirrored() + pilot, propeller)


def helicopter():
    cabin = (
        sphere(1.4, BLUE, 8, 6, "z")
        .scaled(0.9, 0.9, 1.4)
        .painted(GLASS, lambda f: f.centre.z > 0.8 and f.centre.y > -0.2)
    )
    boom = tube([(0, 0.2, -1.4), (0, 0.6, -5)], [0.55, 0.2], WHITE) + _tail(RED, 0.7).at(0, 0.6, -4.6)
    skid = tube([(1, -1.6, -1.4), (1, -1.6, 1.3), (1, -1.3, 1.8)], 0.1, GUNMETAL, 4) + post(0.1, 0.9, GUNMETAL).at(
        0.95, -1.6
    )
    blades = box((8.4, 0.08, 0.45), INK).striped(YELLOW, "x", 3.5, 4.2).striped(YELLOW, "x", -4.2, -3.5)
    rotor = Node("Rotor", blades + blades.turned(y=90) + post(0.25, 0.7, STEEL).at(y=-0.5), at=(0, 1.7, 0))
    return group(cabin + boom + skid.mirrored(), rotor)


def saucer():
    body = lathe([(1, -0.8), (3.2, -0.1, PURPLE), (3.2, 0.15, STEEL), (1.4, 0.8)], GUNMETAL, 12)
    lights = Node("Rotor", sphere(0.3, YELLOW, 4, 3).at(0, 0.4, 2.5).around(8).glowing())
    beam = Node("Beam", lathe([(2.6, -8), (0.9, -0.8)], LIME, 10).see_through(0.3))
    return group(body + dome(1.4, LIME, 8, 3).at(y=0.75).glowing(), lights, beam)


def balloon():
    outline = [(0.7, -2.6), (2.4, -0.4), (2.9, 1.2), (2.4, 2.8), (1.2, 3.7), (0, 3.9)]
    canopy = banded(lathe(outline, RED, 10), YELLOW, "y", -2.6, 3.9, 5)
    ropes = post(0.05, 1.4, CREAM, 3).at(0.5, -3.9).around(4)
    return canopy + ropes + box((1.3, 1, 1.3), WOOD, 0.12).at(y=-4.3)


def blimp():
    hull = banded(sphere(2.2, WHITE, 10, 7, "z").scaled(1, 1, 2.4), BLUE, "z", -5.3, 5.3, 5)
    fins = profile([(-3, 1), (-4.6, 2.7), (-5.5, 2.7), (-5, 0.4)], 0.2, RED).around(4, "z")
    return hull + fins + box((1.2, 0.9, 2.8), YELLOW, 0.25).at(y=-2.4)


def _winged(body, wing, shoulder):
    return group(
        body, Node("WingL", wing.flipped(), at=(-shoulder, 0.2, 0)), Node("WingR", wing, at=(shoulder, 0.2, 0))
    )


def bird():
    body = lathe([(0.3, -1.3), (0.15, -0.8), (0.42, 0), (0.3, 0.8, ORANGE), (0, 1.35)], WHITE, 5, "z")
    return _winged(body, _wing(1.9, 1, WHITE).striped(INK, "x", 1.5, 2.3), 0.25)


def dragon():
    spine = [(0, 0.6, -6), (0, -0.2, -3.5), (0, 0, -1), (0, 0, 1), (0, 1, 2.8), (0, 1.4, 3.6)]
    body = tube(spine, [0.08, 0.5, 1.1, 1.1, 0.55, 0.5], PURPLE, 6).painted(YELLOW, lambda face: face.normal.y < -0.6)
    head = box((1.2, 1, 1.3), PURPLE, 0.2) + box((0.85, 0.55, 1.1), PURPLE, 0.14).at(0, -0.2, 1)
    head += (
        spike(0.2, 1.2, CREAM).turned(x=-50).at(0.35, 0.4, -0.3)
        + sphere(0.2, YELLOW, 4, 3).glowing().at(0.55, 0.2, 0.4)
    ).mirrored()
    crest = spike(0.35, 0.8, ORANGE).at(0, 0.85, -1.4).repeated(3, z=1.1)
    web = plate([(0, 1), (2.4, 2), (5.6, -0.4), (3.8, -0.5), (3.2, -1.9), (1.8, -1), (0, -1.6)], 0.1, ORANGE).flat()
    wing = web + tube([(0, 0.1, 1), (2.4, 0.1, 2), (5.6, 0.1, -0.4)], [0.3, 0.22, 0.06], PURPLE, 4)
    return _winged(body + head.at(0, 1.5, 4) + crest, wing, 0.8)


def _lump(radius, color, seed):
    def dented(point):
        return point * (1 + 0.11 * math.sin(seed + point.dot((5.1, 7.3, 9.7)) / radius))

    return sphere(radius, color, 8, 5).warped(dented).flat()


def tumbleweed():
    ring = torus(1, 0.07, "#c99a55", 7, 3)
    return Solid.of(ring.scaled(1 - 0.06 * i).turned(67 * i, 41 * i, 23 * i) for i in range(6))


def _bursting(pieces, smokes):
    """An actor whose pieces each turn about their own middle."""
    nodes = [pivot(name, sum(solid.bounds()[1:], solid.bounds()[0]) / 2, solid) for name, solid in pieces.items()]
    return group(Node("Actor", *nodes, *(Node(f"Smoke{i + 1}", at=at) for i, at in enumerate(smokes))))


def cargo_plane():
    nose = lathe([(1.4, 2), (1.3, 3.6, GLASS), (0.9, 4.6, RED), (0, 5.4)], WHITE, 8, "z")
    wing = _wing(6, 2.8, STEEL).striped(RED, "x", 4.8, 6.4).at(1.2, 0.4, 0.5)
    engine = lathe([(0.4, -1.1), (0.65, 0.5, RED), (0.6, 1.1, INK), (0.4, 1)], GUNMETAL, 6, "z").at(3.4, -0.1, 1)
    pieces = {
        "Nose": nose,
        "Hull": cylinder(1.4, 4, WHITE, 8, "z").striped(BLUE, "y", -0.3, 0.3),
        "Tail": lathe([(0.4, -6), (1.4, -2)], WHITE, 8, "z") + _tail(RED, 1.7).at(0, 0.2, -5),
        "WingL": wing.flipped(),
        "WingR": wing,
        "EngineL": engine.flipped(),
        "EngineR": engine,
    }
    return _bursting(pieces, [(-3.4, 0, 0), (3.4, 0, 0)])


def rocket():
    fin = profile([(-1.6, 1), (-3.6, 2.4), (-4.6, 2.4), (-3.6, 0.8)], 0.25, RED)
    pieces = {
        "Nose": lathe([(1.3, 1.5), (0.9, 3.2), (0, 4.6)], RED, 8, "z"),
        "Hull": cylinder(1.3, 3, WHITE, 8, "z") + cylinder(0.6, 2.5, GLASS, 8),
        "Tail": lathe([(0.9, -4.2), (0.6, -3.6, WHITE), (1.3, -1.5)], GUNMETAL, 8, "z"),
    }
    return _bursting(pieces | {f"Fin{i + 1}": fin.turned(z=120 * i) for i in range(3)}, [(0, 0, -4.2)])


def meteor():
    places = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    crust = {
        f"Chunk{i + 1}": _lump(1.05, shade("#6b5566", 0.08 * i), i).at(*(1.25 * a for a in at))
        for i, at in enumerate(places)
    }
    return _bursting({"Core": sphere(1.75, ORANGE).glowing()} | crust, [(0, 0, 0)])


def models():
    return {
        "Biplane": biplane(),
        "Helicopter": helicopter(),
        "Saucer": saucer(),
        "Balloon": balloon(),
        "Blimp": blimp(),
        "Bird": bird(),
        "Dragon": dragon(),
        "Boulder": _lump(2.2, "#d9824a", 1),
        "Snowball": _lump(2.2, WHITE, 2),
        "Tumbleweed": tumbleweed(),
        "CargoPlane": cargo_plane(),
        "Rocket": rocket(),
        "Meteor": meteor(),
    }
