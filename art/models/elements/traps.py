"""Things that hurt. Every one shows red, bare steel points, or yellow and black."""

from kit.model import Node
from kit.palette import GUNMETAL, INK, ORANGE, RED, SKY, STEEL, WHITE, YELLOW, shade, tint
from kit.shapes import box, circle, cylinder, decal, dome, lathe, sign, sphere, star
from kit.solid import Solid
from models.elements.parts import LIFT, banded, group, hazard_board, laid_flat, skull, spike
from themes.props import block, post

SHADE = (-0.5, 0.6)
BLADE = "#e8eefa"
ALARM = "#ff3048"
GANTRY_HEIGHT = 10


def _floor_plate(width, length):
    stripes = laid_flat(hazard_board(width, 0.45)).at(0, LIFT + 0.08, length / 2 - 0.22)
    return block(width, LIFT + 0.05, length, GUNMETAL) + stripes + stripes.at(z=0.44 - length)


def _danger_ring(radius, inner=0.85):
    return (
        lathe([(radius, 0), (radius, LIFT), (radius * inner, LIFT)], ALARM, 12)
        .without(lambda face: len(face.points) > 4 or face.normal.y < 0.9)
        .glowing()
    )


def saw(travel):
    teeth = [point for tip, root in zip(circle(1.75, 12), circle(1.25, 12)) for point in (root, tip)]
    blade = sign(teeth, 0.16, BLADE).flat() + cylinder(0.8, 0.26, RED, 8, "z") + cylinder(0.3, 0.4, YELLOW, 4, "z")
    slot = block(travel + 3, LIFT + 0.08, 0.5, INK)
    return group(_floor_plate(travel + 3.6, 1.9) + slot, Node("Carriage", Node("Blade", blade, at=(0, 0.45, 0))))


def spikes():
    point = lathe([(0.36, 0), (0.16, 0.75, RED), (0, 1.35)], BLADE, 4).bottomless().flat()
    return group(_floor_plate(4.2, 3.6), Node("Spikes", point.at(-1.5, 0, -0.9).repeated(4, x=1).repeated(3, z=0.9)))


def mine():
    body = lathe([(1, 0), (1, 0.25, RED), (0.8, 0.6, GUNMETAL), (0.45, 0.72)], GUNMETAL).bottomless()
    horns = spike(0.17, 0.6, BLADE).turned(x=50).at(0, 0.42, 0.8).around(6)
    return group(body + horns + _danger_ring(1.6), Node("Light", dome(0.36, ALARM, 6, 2).glowing(), at=(0, 0.7, 0)))


def powder_keg():
    keg = lathe([(0.7, 0), (0.85, 0.35, RED), (0.85, 1.45, INK), (0.7, 1.8, YELLOW), (0.5, 1.75)], INK)
    spark = Node("Light", sign(star(0.35, 0.15, 5), 0.1, YELLOW).glowing(), at=(0, 2.45, 0))
    return group(keg + skull(0.62).at(0, 0.95, -0.81) + post(0.06, 0.6, WHITE).at(y=1.75), spark)


def _gantry():
    leg = banded(block(0.9, GANTRY_HEIGHT, 0.9, YELLOW), INK, "y", 0, 5, 7) + block(1.6, 0.7, 1.6, GUNMETAL, bevel=0.12)
    beam = box((18.6, 0.7, 0.7), YELLOW) + hazard_board(5, 0.7).at(z=-0.38) + cylinder(0.65, 1.2, RED, 8, "z")
    return leg.at(8.8).mirrored() + beam.at(y=GANTRY_HEIGHT)


def _pendulum(head):
    drop = GANTRY_HEIGHT - 1.8
    arm = Node(
        "Arm", post(0.17, drop, STEEL).at(y=-drop), Node("Head", head, at=(0, -drop, 0)), at=(0, GANTRY_HEIGHT, 0)
    )
    return group(_gantry(), arm)


def hammer():
    end = cylinder(1.35, 0.5, STEEL, 8, "x", 0.12).at(1.5) + spike(0.3, 0.7, BLADE).turned(z=-90).at(1.7, 0.65).around(
        4, "x"
    )
    return _pendulum(cylinder(1.15, 2.6, RED, 8, "x") + end.mirrored() + skull(0.85).at(z=-1.1))


def _spiked_ball():
    point = spike(0.32, 0.85, RED).at(y=1.15)
    return sphere(1.3, GUNMETAL) + point.turned(x=90).around(6) + (point.turned(x=40) + point.turned(140, 45)).around(4)


def spinner():
    bar = (
        banded(cylinder(0.34, 7, YELLOW, 6, "x"), INK, "x", -3.5, 3.5, 9)
        + _spiked_ball().scaled(0.55).at(3.5).mirrored()
    )
    rotor = Node("Rotor", bar + dome(0.8, RED, 8, 2).at(y=0.1), at=(0, 1, 0))
    return group(post(1.1, 1, GUNMETAL, 8, 0.6) + _danger_ring(4.6, 0.95), rotor)


def roller():
    points = spike(0.28, 0.7, BLADE).at(y=0.7).around(5, "x")
    rows = Solid.of(points.turned(x=36 * i).at(i - 2) for i in range(5))
    return group(
        Node(
            "Drum",
            cylinder(0.8, 5, RED, 8, "x") + cylinder(1, 0.3, YELLOW, 8, "x").at(2.6).mirrored() + rows,
            at=(0, 1.2, 0),
        )
    )


def crusher():
    weight = block(4.4, 2, 3, RED, bevel=0.2) + hazard_board(4, 0.6).at(0, 0.5, -1.53) + skull(0.8).at(0, 1.35, -1.53)
    teeth = spike(0.45, 0.6, BLADE).turned(z=180).at(-1.5, 0, -1).repeated(4, x=1).repeated(2, z=2)
    frame = block(0.6, 7.4, 1, YELLOW).at(2.6).mirrored() + box((6.2, 0.8, 1.4), GUNMETAL, 0.12).at(y=7.4)
    return group(
        _floor_plate(5.8, 3.8) + frame,
        Node("Press", weight + teeth + post(0.35, 4.6, STEEL, 6).at(y=2), at=(0, 0.6, 0)),
    )


def laser():
    pylon = block(0.9, 2.8, 0.9, GUNMETAL, bevel=0.12) + hazard_board(0.7, 0.35).at(0, 0.5, -0.47)
    pylon += sphere(0.4, ALARM, 6, 3).glowing().at(y=3)
    beam = cylinder(0.16, 6, ALARM, 4, "x") + cylinder(0.07, 6, WHITE, 4, "x").at(0, 0.1, -0.1)
    return group(
        pylon.at(3.3).mirrored() + _floor_plate(6, 1.2), Node("Beam", beam.at(y=0.7).repeated(3, y=0.8).glowing())
    )


def fire_vent():
    rim = lathe([(1.9, 0), (1.4, 0.45, ORANGE), (1.1, 0.25)], shade(GUNMETAL, 0.3), 7).bottomless().flat()
    tongue = lathe([(0.7, 0), (1.15, 0.9, ORANGE), (0.75, 2.2, ALARM), (0, 4.2)], YELLOW, 5).bottomless()
    flame = tongue + tongue.scaled(0.55).turned(x=22).at(z=0.6).around(3)
    coals = decal(circle(1.1, 7), YELLOW).glowing().at(y=0.28)
    return group(rim + coals + _danger_ring(2.3, 0.9), Node("Flame", flame.glowing(), at=(0, 0.25, 0)))


def icicles():
    point = lathe([(0.42, 0), (0.13, 1.7, ALARM), (0, 2.4)], tint(SKY, 0.45), 4).bottomless().flat()
    mound = dome(1.1, WHITE, 6, 2).bottomless().scaled(1, 0.5, 1)
    rings = point.turned(x=28).at(z=0.3).around(5) + point.scaled(0.75).turned(x=60).at(0, 0.15, 0.4).around(7)
    return mound + point.scaled(1.25) + rings + _danger_ring(2.2)


def prickly_cactus():
    thorn = spike(0.13, 0.65, WHITE, 3).at(y=1)
    thorns = thorn.turned(x=85).around(8) + thorn.turned(45, 20).around(6)
    body = sphere(1.1, "#2fa659", 8, 4).flat() + thorns + sign(star(0.55, 0.25, 5), 0.3, RED).turned(x=90).at(y=1.1)
    return body.at(y=0.85) + _danger_ring(1.9)


def models():
    return {
        "Saw": saw(0),
        "SlidingSaw": saw(10),
        "Spikes": spikes(),
        "Mine": mine(),
        "PowderKeg": powder_keg(),
        "Hammer": hammer(),
        "WreckingBall": _pendulum(_spiked_ball()),
        "Spinner": spinner(),
        "Roller": roller(),
        "Crusher": crusher(),
        "Laser": laser(),
        "FireVent": fire_vent(),
        "Icicles": icicles(),
        "Cactus": prickly_cactus(),
    }
