"""Green countryside on a summer morning."""

import math

from kit.palette import BLUE, CREAM, INK, ORANGE, PINK, RED, SKY, STEEL, WHITE, WOOD, YELLOW, shade, tint
from kit.shapes import circle, cylinder, decal, dome, lathe, sphere, star
from kit.solid import Solid
from themes import backdrop as far
from themes import road
from themes.props import block, bunting, fir, house, panel, post, rail, roadward, truss
from themes.site import LEFT, RIGHT, Band, Theme

GRASS, LAWN, HILL, WHEAT = "#79d042", "#93dd4c", "#5fc04a", "#f5cb4a"
TARMAC, WATER, BARK = "#7f87a3", "#45b8f5", "#8d5a35"
LEAVES = ["#3fb84a", "#5fcb3e", "#2fa659", "#8bd63c"]
BLOSSOM = "#ffa6cf"
FESTIVE = [RED, YELLOW, BLUE, WHITE]

LAND = [
    Band(10, 0, LAWN),
    Band(15, 0.2, GRASS, 0.2),
    Band(22, 1, GRASS, 0.5),
    Band(34, 4, HILL, 1.3),
    Band(70, 5, HILL),
]
POND = [Band(10, 0, LAWN), Band(12, -1.5, "#ead9a0", 0.4), Band(22, -1.5, GRASS, 0.8), *LAND[3:]]
FIELD = [LAND[0], Band(15, 0.2, WHEAT), Band(22, 1, "#ffdb66"), Band(34, 4, WHEAT, 0.5), LAND[4]]


def tree(random, color=None):
    color = color or random.choice(LEAVES)
    crown = lathe([(1.3, 2.5), (2.5, 3.7), (2.4, 5.3, tint(color, 0.1)), (1.3, 6.5), (0, 6.8)], color, 7).bottomless()
    return (post(0.5, 3, BARK, tip=0.35) + crown + sphere(1.4, tint(color, 0.14), 5, 3).at(1.8, 3.9)).flat()


def cherry(random):
    return tree(random, BLOSSOM)


def poplar(random):
    crown = lathe([(0.6, 1.6), (1.55, 3.6), (1.25, 7), (0, 10.5)], random.choice(LEAVES), 6).bottomless()
    return (post(0.3, 2, BARK) + crown).flat()


def bush(random):
    return dome(1.1, random.choice(LEAVES), 5, 2).bottomless().flat()


def flowers(random):
    bloom = decal(circle(0.27, 4), random.choice([WHITE, YELLOW, PINK, RED])).turned(x=-30)
    return Solid.of(bloom.at(x, 0.5, z) for x, z in ((0, 0), (0.7, 0.5), (-0.2, 1.1)))


def tulip(color):
    return panel(0.14, 0.8, LEAVES[2]).at(y=0.4) + lathe([(0, 0.6), (0.42, 1.3)], color, 4)


def sunflower():
    head = decal(star(0.85, 0.55, 6), YELLOW, "-z") + decal(circle(0.36, 5), BARK, "-z").at(z=-0.05)
    return panel(0.16, 2.6, LEAVES[2]).at(y=1.3) + head.turned(x=30).at(0, 2.7, -0.2)


def sheep():
    fleece = sphere(0.8, WHITE, 6, 3, "x").scaled(1.3, 1, 1).at(y=1.1)
    return fleece + block(0.6, 0.6, 0.55, INK).at(-1.15, 1.1) + post(0.16, 0.6, INK, 3).at(0.45).mirrored()


def barn():
    brace = panel(0.25, 4, WHITE).turned(z=45).mirrored()
    door = panel(3.4, 3.4, WHITE) + panel(2.9, 2.9, shade(RED, 0.25)).at(z=-0.05) + brace.at(z=-0.1)
    return house(RED, "#5a6484", 7.5, 4.6, 8) + door.at(0, 1.7, -4.2)


def silo():
    return lathe([(2, -1), (2, 6, RED), (2, 7, CREAM), (2, 9, STEEL), (1.4, 10.3), (0, 10.9)], CREAM).bottomless()


def windmill():
    tower = lathe([(3, -1), (2.8, 1.5, CREAM), (1.9, 9, RED), (2.4, 9), (1.6, 10.8), (0, 12)], STEEL).bottomless()
    sail = panel(0.3, 6.4, BARK).at(0, 3.2, -0.06) + panel(1.6, 4.7, WHITE).at(0.85, 4)
    sails = sail.around(4, "z").turned(z=28) + sphere(0.55, RED, 5, 3)
    return tower + sails.at(0, 9.3, -2.9) + panel(1.3, 2.4, BARK, 0.3).at(0, 1.2, -2.8)


def tent(color):
    solid = lathe([(3, -0.5), (3, 2.6), (3.5, 2.5), (1.2, 4.6), (0, 6.4)], WHITE, 10).bottomless().flat()
    solid = solid.painted(color, lambda face: round(math.atan2(face.centre.x, face.centre.z) / math.tau * 10) % 2)
    return solid + decal([(0, 6.3), (0, 7.4), (1.5, 6.9)], YELLOW, "-z")


def big_wheel():
    cabins = Solid.of(
        block(1.3, 1.2, 1.2, (FESTIVE[:3] + [PINK])[i % 4]).at(x, y - 1, -0.3) for i, (x, y) in enumerate(circle(5, 8))
    )
    frame = (panel(0.18, 5, WHITE).at(y=2.5).turned(z=22.5) + panel(3.9, 0.25, WHITE).at(y=4.62)).around(8, "z")
    legs = post(0.3, 8.5, RED).turned(z=18).at(2.6, -0.6, -0.5).mirrored()
    return (frame + cabins + sphere(0.6, YELLOW, 5, 3).at(z=-0.6)).at(y=7.5) + legs


def church():
    clock = decal(circle(0.8, 8), WHITE, "-z") + panel(0.14, 0.7, INK).at(0, 0.25, -0.05)
    tower = block(3, 9, 3, CREAM) + post(2.5, 4.5, BLUE, tip=0).at(y=9) + clock.at(0, 7.3, -1.55)
    return house(CREAM, BLUE).at(z=3) + tower.at(-1, 0, -1) + roadward(clock).at(-2.55, 7.3, -1)


def _verge(site, trees=3):
    site.scatter(flowers, (9, 10.5), 7)
    site.scatter(bush, (9.8, 11), 3)
    site.scatter(tree, (21, 30), trees, sizes=(1, 1.4))


def avenue(site):
    site.line(poplar, 10.6, 5)
    site.scatter(tree, (14, 18), 3)
    _verge(site)


def fair(site):
    site.put(big_wheel(), 15, 31)
    for color, x, z in ((RED, -13, 8), (BLUE, -13.5, 19), (ORANGE, -13, 33), (PINK, 13, 9), (RED, 13.5, 20)):
        site.put(tent(color), x, z)
    site.add(bunting(FESTIVE).at(z=14))
    _verge(site)


def farm(site):
    site.reshape(RIGHT, FIELD)
    site.put(barn(), -13.5, 24)
    site.put(silo(), -12, 33)
    site.scatter(sheep(), (10.5, 15), 4, [LEFT], zs=(0, 18), spin=40)
    site.scatter(cylinder(1.1, 1.7, "#e8ac35", 7, "x").at(y=1), (14, 21), 5, [RIGHT])
    site.line(sunflower(), 9.8, 12, [RIGHT])
    site.line(sunflower(), 11.6, 9, [RIGHT], size=1.2)
    site.scatter(tree, (21, 29), 4, sizes=(1, 1.4))


def woods(site):
    site.scatter(tree, (10.8, 12), 4, sizes=(1.1, 1.5))
    site.scatter(fir(LEAVES[2]), (14, 23), 7, sizes=(1.1, 1.6))
    toadstool = post(0.3, 0.9, CREAM) + dome(0.8, RED, 6, 2).bottomless().at(y=0.8)
    site.scatter(toadstool, (9.2, 10), 3)
    _verge(site, 1)


def mill(site):
    site.reshape(LEFT, POND)
    site.flood(LEFT, -0.6, WATER)
    site.put(windmill(), 14, 24, turn=15)
    site.scatter(decal(circle(0.7, 6), LEAVES[1]).at(y=1.1), (13, 19), 6, [LEFT], (1, 1), (7, 33))
    site.scatter(cherry, (10.5, 11), 2, [LEFT])
    site.scatter(cherry, (11, 14), 2, [RIGHT], zs=(0, 16))
    for x, color in ((10, RED), (11.4, YELLOW), (12.8, PINK)):
        site.put(tulip(color).repeated(7, z=1.3), x, 30)
    _verge(site, 4)


def village(site):
    site.put(church(), -13.5, 27)
    homes = (
        (CREAM, RED, -13, 8),
        (tint(YELLOW, 0.5), ORANGE, 13, 6),
        (WHITE, RED, 13, 20),
        (tint(SKY, 0.5), BLUE, 13, 34),
    )
    for wall, roof, x, z in homes:
        site.put(house(wall, roof), x, z)
    site.scatter(cherry, (11, 12), 1, [LEFT], zs=(15, 19))
    site.add(bunting([YELLOW, WHITE, PINK]).at(z=13))
    _verge(site, 4)


def bank(site, zs):
    site.scatter(tree, (11, 13), 1, zs=zs)
    site.scatter(tree, (16, 24), 1, zs=zs)
    site.scatter(flowers, (9, 10), 2, zs=zs)


def surface(random):
    worn = shade(TARMAC, 0.05)
    solid = road.lanes([TARMAC, worn, TARMAC, worn]) + road.kerbs(RED, WHITE) + road.line(6.8, 0.22, WHITE).mirrored()
    solid += road.dashes(3.6, 0.24, WHITE).mirrored() + road.dashes(0, 0.3, YELLOW)
    solid += road.grit(random, TARMAC)
    marks = [
        lambda: road.blot(random, 1.7, 3.4, shade(TARMAC, 0.11)),
        lambda: road.crack(random, shade(TARMAC, 0.22), 0.05),
    ]
    return solid + road.strewn(random, lambda: random.choice(marks)(), 9, 5.4)


def balloon(x, y, size, color):
    half = [(0, 1), (0.55, 0.85), (0.92, 0.4), (0.95, -0.15), (0.6, -0.8), (0.22, -1.25)]
    outline = half + [(-a, b) for a, b in half[:0:-1]]
    return far.slab(x - 0.17 * size, x + 0.17 * size, y - 1.7 * size, y - 1.4 * size, WOOD, 1) + Solid.of(
        far.cutout([(x + a * size * width, y + b * size) for a, b in outline], tone, width)
        for width, tone in ((1, color), (0.62, CREAM), (0.24, color))
    )


def backdrop(random):
    solid = far.ridge(lambda x: -9.8 + 0.9 * math.sin(x / 3.1 + 4), "#8fd884", 2)
    solid += far.ridge(lambda x: -8.1 + 1.1 * math.sin(x / 4.3 + 2.5), "#8fd3b4", 3)
    for i, (x, top) in enumerate(((-9, -2), (4, -3.8), (14, -1.6), (-21, -3), (27, -3), (-36, -2), (42, -2))):
        solid += far.peak(x, top - 1, 13, "#9cc8ee", "#82b0e4", 4 + i, (WHITE, "#dcebff"))
    low_clouds = ((-11, 0.3, 1.9), (4, 1.6, 1.4), (0, -3.6, 1.5), (16, -0.8, 1.7), (-24, 0, 2), (30, 3, 2.2))
    high_clouds = ((-13, 9, 2.8), (10, 7, 2.2), (1, 15, 3.2), (24, 13, 3))
    for x, y, size in low_clouds + high_clouds:
        solid += far.cloud(x, y, size, WHITE, "#d9efff", 12)
    return solid + balloon(8.5, -2, 1.4, RED) + balloon(-4.5, -1.2, 0.75, ORANGE)


THEME = Theme(
    name="Meadow",
    sky={
        "gradient": [[-5, "#a5e0ff"], [3, "#58b8ff"], [25, "#2f8af0"]],
        "sunDirection": [0.62, -0.68, 0.38],
        "sunColor": "#8c7a52",
        "skyLight": "#a6b2d1",
        "groundLight": "#a3a394",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=block(0.3, 1.4, 0.3, WHITE).at(8.6, 0, 2.5).repeated(8, z=5) + rail(8.6, 0.95, 0.14, 0.3, CREAM),
    rock="#dba56b",
    river=(WATER, "#c5efff"),
    segments=[avenue, fair, farm, woods, mill, village],
    bank=bank,
    bridge=truss(RED),
)
