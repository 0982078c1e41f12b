"""The garage's workshop. The turntable's top is at y = 0, and the camera looks along -x at the back wall."""

from kit.assets import write_json
from kit.model import Node, export
from kit.palette import BLUE, CREAM, GUNMETAL, INK, NAVY, ORANGE, RED, SKY, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW
from kit.palette import mix, shade, tint
from kit.shapes import box, circle, cylinder, decal, lathe, sign, star, torus, tube
from kit.solid import Solid
from models.elements.obstacles import barrel, crate, traffic_cone, tyre
from models.elements.parts import banded, chequer, hazard_board
from themes.props import block, panel, post
from themes.road import patch

FLOOR_LEVEL = -0.3
WALL = 7.5  # behind the middle of the turntable
HALF_WIDTH, HEIGHT = 14, 16
TILE, PLASTER, NEON, DECK = "#4a5a9c", "#3f62b8", "#5cf0ff", "#93a3cf"
LIGHT = {
    "gradient": [[0, NAVY]],
    "sunDirection": [0.45, -0.82, -0.36],
    "sunColor": "#7d6e52",
    "skyLight": "#adb3cc",
    "groundLight": "#adadbd",
    "fogStart": 17,
    "fogEnd": 29,
}


def turntable():
    rim = lathe(
        [(3.5, FLOOR_LEVEL), (3.5, -0.1), (3.38, 0), (3.05, 0, DECK), (1.9, 0, tint(DECK, 0.3)), (0, 0)], YELLOW, 32
    )
    marks = patch(-0.16, 0.16, 3.07, 3.36, INK, 0.01).around(16) + patch(-0.03, 0.03, 1.9, 3.05, SLATE, 0.01).around(8)
    return rim.bottomless() + marks


def floor():
    tiles = Solid.of(
        patch(x, x + 2, z - 0.5, z + 1.5, shade(TILE, 0.1 * ((x + z) // 2 % 2) + min(0.5, (x * x + z * z) / 420)))
        for x in range(-HALF_WIDTH, HALF_WIDTH, 2)
        for z in range(-14, 8, 2)
    )
    halo = decal(circle(4.3, 32), mix(TILE, NEON, 0.22)).at(y=0.01) + decal(circle(3.68, 32), NEON).glowing().at(y=0.02)
    return tiles + halo


def walls():
    wall = (
        panel(2 * HALF_WIDTH, HEIGHT, PLASTER)
        .at(y=HEIGHT / 2)
        .striped(NAVY, "y", 0, 1.6)
        .striped(ORANGE, "y", 1.6, 1.9)
    )
    shutter = banded(panel(4.6, 4.2, tint(SLATE, 0.35)), tint(SLATE, 0.2), "y", -2.1, 2.1, 12).at(0, 2.1, -0.05)
    shutter += hazard_board(4.6, 0.35).at(0, 0.18, -0.08) + panel(0.8, 0.3, SKY, 0.08).glowing().at(
        -1.2, 3, -0.08
    ).repeated(3, x=1.2)
    frame = block(0.35, 4.3, 0.5, YELLOW, bevel=0.06).at(2.45).mirrored() + box((5.5, 0.5, 0.7), YELLOW, 0.1).at(y=4.4)
    pipe = tube([(-HALF_WIDTH, 8, -0.3), (6.2, 8, -0.3), (6.7, 7.5, -0.3), (6.7, 0, -0.3)], 0.18, RED, 6)
    columns = block(0.7, HEIGHT, 0.5, shade(PLASTER, 0.25)).at(7.6).mirrored()
    return (wall + shutter + frame + pipe + columns + chequer(56, 2, 0.5).at(0, 5.8, -0.03)).at(z=WALL)


def spanner(length, color):
    jaw = [(0.07, -0.5), (0.07, 0.25), (0.2, 0.35), (0.17, 0.55), (0.07, 0.55), (0.07, 0.4)]
    return sign(jaw + [(-x, y) for x, y in reversed(jaw)], 0.06, color).scaled(length)


def badge():
    disc = cylinder(1.15, 0.2, INK, 16, "z") + torus(1.15, 0.07, NEON, 16, 4, "z").glowing().at(z=-0.12)
    spanners = spanner(1.7, YELLOW).turned(z=42).at(z=-0.16) + spanner(1.7, ORANGE).turned(z=-42).at(z=-0.28)
    return (disc + spanners.glowing()).at(0, 5.9, WALL - 0.2)


def workbench():
    chest = block(2.4, 1.5, 1.1, RED, bevel=0.08) + box((2.6, 0.16, 1.3), WOOD, 0.04).at(y=1.55)
    chest += (panel(2.1, 0.34, shade(RED, 0.2)) + box((0.9, 0.07, 0.1), STEEL)).at(0, 0.35, -0.56).repeated(3, y=0.42)
    tools = Solid.of(spanner(0.7 + 0.2 * i, WHITE).at(-0.85 + 0.45 * i, 3.3 - 0.08 * i, 0.7) for i in range(3))
    blade = sign(star(0.48, 0.36, 12), 0.06, STEEL) + cylinder(0.16, 0.12, RED, 8, "z")
    board = box((2.5, 2, 0.1), tint(WOOD, 0.25), 0.03).at(0, 3.2, 0.8) + tools + blade.at(0.65, 3.4, 0.7)
    return (chest + board + block(0.8, 0.4, 0.45, TEAL, bevel=0.06).at(0.5, 1.63)).at(-4.1, 0, WALL - 0.9)


def shelves():
    frame = block(0.12, 4, 0.12, ORANGE).at(1.2, 0, -0.5).repeated(2, z=1).mirrored()
    frame += box((2.6, 0.12, 1.15), GUNMETAL).at(y=0.3).repeated(4, y=1.2)
    cans = Solid.of(barrel(color).scaled(0.42).at(0.75 * i - 0.75, 2.76) for i, color in enumerate((RED, YELLOW, TEAL)))
    cog = sign(star(0.48, 0.34, 8), 0.2, YELLOW) + cylinder(0.14, 0.24, INK, 6, "z")
    stock = (
        crate().scaled(0.6).at(-0.55, 0.36).repeated(2, x=1.1)
        + cog.at(-0.55, 2.04)
        + tyre(WHITE).scaled(0.6).turned(x=-90).at(0.55, 2.08)
    )
    return (frame + cans + stock + traffic_cone().scaled(0.6).at(0.5, 3.96)).at(4.1, 0, WALL - 0.9)


def clutter():
    tyres = Solid.of(tyre(color).scaled(0.85).at(0.06 * (i % 2), 0.42 * i) for i, color in enumerate((RED, RED, WHITE)))
    drums = barrel(BLUE).scaled(0.85).at(4.2, 0, 3.6) + barrel(ORANGE).scaled(0.85).at(5.4, 0, 4.4)
    return (
        tyres.at(-4.1, 0, 3.4)
        + drums
        + crate().turned(y=20).at(-6.4, 0, 5.4)
        + traffic_cone().scaled(0.7).at(2.7, 0, 4.8)
    )


def lamps():
    lamp = lathe([(0.75, 0), (0.55, 0.4), (0.15, 0.65)], ORANGE, 10) + post(0.04, 9, INK).at(y=0.6)
    return (lamp + cylinder(0.55, 0.2, CREAM, 10, bevel=0.08).glowing().at(y=-0.05)).at(3.2, 6.3, 4.6).mirrored()


def build():
    parts = {
        "Floor": floor(),
        "Walls": walls() + badge() + lamps(),
        "Workbench": workbench(),
        "Shelves": shelves(),
        "Clutter": clutter(),
    }
    room = [Node(name, solid.at(y=FLOOR_LEVEL).turned(y=-90)) for name, solid in parts.items()]
    export("Models/Showroom", Node("Showroom", *room, Node("Turntable", turntable())), None, 8000)
    write_json("Entities/Map/Skybox/Showroom", LIGHT)
