"""A red canyon in the late afternoon."""

from kit.palette import CREAM, GUNMETAL, INK, PINK, RED, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW, shade, tint
from kit.shapes import box, circle, cylinder, decal, lathe, profile, sign, sphere, star, tube
from kit.solid import Solid
from themes import backdrop as far
from themes import road
from themes.props import (
    SPAN,
    block,
    boulder,
    bunting,
    chevron,
    hoop,
    panel,
    post,
    ragged,
    rail,
    roadward,
    truss,
    window,
)
from themes.site import LEFT, RIGHT, Band, Theme

SAND, DUNE, TARMAC = "#fbd088", "#f4b669", "#9c8582"
RUST, CLAY, PALE = "#cf5b38", "#ee8a4c", "#ffc07e"
CACTUS, BONE = "#3fb35f", "#fff6e0"

LAND = [Band(10, 0, SAND), Band(15, 0.3, SAND, 0.3), Band(22, 1, DUNE, 0.7), Band(34, 3, DUNE, 1.4), Band(70, 4, CLAY)]
OASIS = [LAND[0], Band(12, -1.5, "#a8d860", 0.4), Band(20, -1.5, "#a8d860", 0.8), *LAND[3:]]


def saguaro(random):
    def arm(side, y, height):
        path = [(0, y, 0), (1.3 * side, y + 0.2, 0), (1.4 * side, y + height, 0), (1.4 * side, y + height + 0.35, 0)]
        return tube(path, [0.4, 0.44, 0.44, 0.18], CACTUS, 4)

    trunk = lathe([(0.55, 0), (0.66, 5.2), (0.25, 5.9)], CACTUS, 6).bottomless()
    bloom = decal(star(0.45, 0.22, 4), random.choice([PINK, YELLOW])).at(y=5.95)
    return trunk + arm(1, random.uniform(1.6, 2.4), 2) + arm(-1, random.uniform(2.4, 3.2), 1.6) + bloom


def agave(random):
    color = random.choice(["#6cc48a", "#a9c458"])
    return decal([(-0.22, 0), (0, 1.5), (0.22, 0)], color, "z").turned(x=-42).around(6).flipped().turned(y=20)


def rock(random):
    return boulder(random, CLAY, PALE)


def butte(random, radius=4.2):
    strata = [
        (1.15, -0.1, RUST),
        (1, 0.25, CLAY),
        (0.96, 0.5, PALE),
        (0.9, 0.6, RUST),
        (0.92, 0.8, CLAY),
        (0.75, 1, PALE),
    ]
    height = random.uniform(9, 13)
    return ragged(random, [(radius * r, height * y, color) for r, y, color in strata], 6, 0.12)


def hoodoo(random):
    strata = [(1.8, -0.5, RUST), (1.1, 2.4, CLAY), (1.3, 4, PALE), (0.7, 6, RUST), (1.7, 6.7, CLAY), (1.2, 8, PALE)]
    return ragged(random, strata, 5)


def rock_arch():
    solid = hoop(SPAN + 2.2, 2.3, [CLAY], 8, 5).scaled(1, 1, 1.3).flat()
    return solid.striped(RUST, "y", -3, 3).striped(PALE, "y", 7, 8.5).striped(RUST, "y", 11, 13)


def telegraph_pole():
    return (
        post(0.22, 8.5, shade(WOOD, 0.2))
        + box((2.8, 0.22, 0.2), WOOD).at(y=7.8)
        + panel(0.2, 0.4, TEAL).at(1.1, 8.1).mirrored()
    )


def saloon(color):
    front = [(-3, -0.5), (-3, 6), (-1.5, 6), (-1.5, 7), (1.5, 7), (1.5, 6), (3, 6), (3, -0.5)]
    solid = sign(front, 0.5, color) + block(5.6, 5, 5, shade(color, 0.12)).at(z=2.7)
    solid += panel(4, 1, CREAM, 0.2).at(0, 5.4, -0.3) + panel(2.8, 0.3, RUST).at(0, 5.4, -0.35)
    solid += (
        box((6, 0.2, 2), CREAM).striped(RED, "x", -1.8, -0.6).striped(RED, "x", 0.6, 1.8).turned(x=-15).at(0, 3.3, -1.1)
    )
    solid += post(0.13, 3.1, WOOD).at(2.7, 0, -1.8).mirrored() + panel(1.4, 2.4, INK).at(0, 1.2, -0.3)
    return roadward(solid) + window(CREAM).at(1.5, 3, -2.8).repeated(2, x=2.4)


def water_tower():
    tank = lathe([(2, 6), (2, 7, GUNMETAL), (2, 7.3, WOOD), (2, 9, RED), (2.4, 9), (0, 10.6)], WOOD).bottomless()
    return tank + tube([(1.5, -0.5, 1.5), (1.1, 6, 1.1)], 0.2, shade(WOOD, 0.3), 3).around(4)


def rib(size):
    path = [
        (SPAN + 1.5, -0.5, 0),
        (SPAN + 2.2, 4 * size, 0),
        (SPAN + 1.2, 8 * size, 0),
        (SPAN - 1.5 * size, 11 * size, 0),
    ]
    return tube(path, [0.8, 0.8, 0.6, 0.12], BONE, 5).mirrored()


def horned_skull():
    head = box((3.6, 3, 3.6), BONE, 0.6).at(y=1.4) + box((2.2, 1.6, 2.6), BONE, 0.35).at(0, 0.7, -2.6)
    horn = tube([(1.6, 2.2, 0), (3.2, 2.8, 0), (3.6, 5, -0.5)], [0.6, 0.5, 0.05], CREAM, 4)
    return head + (horn + decal(circle(0.45, 6), INK, "-z").at(0.75, 1.95, -1.83)).mirrored()


def pump_jack():
    beam = box((0.5, 0.6, 6), YELLOW) + profile([(-3.8, -1.3), (-4, 0), (-3.4, 1), (-2.8, 0.9), (-2.8, -0.6)], 0.7, RED)
    legs = block(1.6, 4.6, 2.2, GUNMETAL, top=(0.3, 0.15)) + cylinder(1.1, 1.2, RED, 7, "x").at(0, 1.4, 2.4)
    return (legs + beam.turned(x=14).at(y=4.8) + post(0.08, 5, STEEL, 3).at(z=-3.6)).turned(y=50)


def derrick():
    legs = tube([(1.8, -0.5, 1.8), (0.4, 12, 0.4)], 0.17, GUNMETAL, 3).around(4)
    return legs + Solid.of(block(3.9 - 0.23 * y, 0.35, 3.9 - 0.23 * y, RED).at(y=y) for y in (3, 6, 9, 12))


def oil_tank():
    return lathe([(2.6, -0.5), (2.6, 2, TEAL), (2.6, 3, WHITE), (2.6, 4.2, STEEL), (0, 5)], WHITE).bottomless()


def billboard():
    arrows = decal(chevron(1.8, 0.8, 0.6), RED, "-z").turned(z=90).at(-0.3, 5, -0.25).repeated(3, x=1.1)
    return (
        post(0.2, 4, WOOD).at(1.6).mirrored()
        + box((5, 2.8, 0.3), WOOD).at(y=5)
        + panel(4.6, 2.4, CREAM).at(0, 5, -0.2)
        + arrows
    )


def _verge(site, cacti=2, buttes=2):
    site.scatter(agave, (9.2, 11), 5)
    site.scatter(rock, (9.8, 12), 3, sizes=(0.5, 1))
    site.scatter(saguaro, (10.5, 13), cacti, spin=30)
    site.scatter(butte, (25, 32), buttes)


def flats(site):
    site.line(telegraph_pole(), 9.6, 3, [LEFT])
    site.put(billboard(), 12, 18)
    site.scatter(saguaro, (14, 20), 2, sizes=(1.1, 1.6), spin=30)
    _verge(site, 4)


def town(site):
    for color, x, z in (
        (TEAL, -11.5, 6),
        (RED, -11.5, 16),
        (YELLOW, -11.5, 26),
        (CREAM, 11.5, 8),
        (WOOD, 11.5, 18),
        (TEAL, 11.5, 34),
    ):
        site.put(saloon(color), x, z)
    site.put(water_tower(), -12, 36)
    site.put(saguaro(site.random), 11, 26)
    site.add(bunting([RED, CREAM, TEAL], pole=WOOD).at(z=21.5))
    _verge(site, 0)


def canyon(site):
    site.scatter(butte, (14.4, 15.5), 6, sizes=(0.95, 1.1))
    _verge(site, 0, 3)


def arch(site):
    site.add(rock_arch().at(z=24))
    site.scatter(hoodoo, (11.5, 17), 4)
    _verge(site, 1)


def bones(site):
    site.add(Solid.of(rib(size).at(z=14 + 5 * i) for i, size in enumerate((0.9, 1.1, 1.1, 0.95, 0.75))))
    site.put(horned_skull(), 13, 6, turn=25)
    site.reshape(LEFT, OASIS)
    site.flood(LEFT, -0.6, "#2fd0d8")
    _verge(site)


def oilfield(site):
    site.line(pump_jack(), 13, 2, [RIGHT])
    site.line(derrick(), 12, 2, [LEFT])
    site.put(oil_tank(), -13, 20)
    site.put(oil_tank(), 14, 20)
    site.add(
        tube([(9.6, 0.6, z) for z in range(1, 40, 19)], 0.35, SLATE)
        + sphere(0.55, RED, 5, 3).at(9.6, 0.6, 1).repeated(3, z=19)
    )
    _verge(site, 1)


def bank(site, zs):
    site.scatter(hoodoo, (11, 12), 1, zs=zs)
    site.scatter(saguaro, (14, 22), 2, zs=zs, spin=30)


def surface(random):
    solid = road.lanes([TARMAC, shade(TARMAC, 0.04), shade(TARMAC, 0.04), TARMAC]) + road.kerbs(SAND, SAND, 5)
    solid += (road.line(0.25, 0.2, YELLOW) + road.dashes(3.6, 0.22, CREAM, 2.5)).mirrored()
    solid += road.drifts(random, SAND, 5.7, 6.9)
    solid += road.grit(random, TARMAC)
    marks = [
        lambda: road.crack(random, shade(TARMAC, 0.2), 0.06),
        lambda: road.blot(random, 1.5, 4, tint(TARMAC, 0.07)),
    ]
    return solid + road.strewn(random, lambda: random.choice(marks)(), 11)


def mesa(x, top, width, lit, dark, layer):
    foot, waist = far.HAZE[0], top - 3.2
    left = [(x - width * 2.2 - 2, foot), (x - width * 1.1, waist), (x - width, top - 0.4), (x - width * 0.8, top)]
    right = [(x + width * 0.9, top), (x + width * 1.1, waist), (x + width * 2.2 + 2, foot)]
    spine = [(x + width * 0.35, top), (x + width * 0.45, waist), (x + width, foot)]
    return far.cutout(left + spine, lit, layer) + far.cutout(spine[::-1] + right, dark, layer)


def backdrop(random):
    solid = far.glow(2, -3.6, 2.7, "#fffbe0", "#ffd6a0", 20)
    for i, (x, top, width) in enumerate(
        ((-8.5, -3, 2.6), (9.5, -4, 1.9), (6, -5, 0.5), (-17, -4, 2), (21, -2.5, 3), (-33, -3, 5), (40, -3, 5))
    ):
        solid += mesa(x, top, width, "#f09a62", "#d97655", 1 + i)
    for i, (x, top, width) in enumerate(
        ((-2.5, -6.8, 2), (14, -6, 3), (-13, -6, 3), (3.5, -7.6, 1.6), (-26, -6, 4), (30, -6, 4))
    ):
        solid += mesa(x, top, width, "#f7bb8c", "#eda888", 9 + i)
    for x, y, size in (
        (-9, 1, 7),
        (-5, 0.2, 4),
        (11, 2, 6),
        (14, -0.6, 5),
        (-25, -1, 7),
        (30, 1, 8),
        (-8, 9, 9),
        (12, 14, 8),
    ):
        solid += far.disc(x, y, size, "#fff0d8", 16 + y / 4, 10, 0.06)
    vulture = [(0, 0), (-0.5, 0.32), (-1.1, 0.15), (-0.5, 0.12), (0, -0.2), (0.5, 0.12), (1.1, 0.15), (0.5, 0.32)]
    for x, y in ((-3.5, -1.4), (-6, -0.6), (7, 0.4)):
        solid += far.cutout([(x + a * 0.8, y + b * 0.8) for a, b in vulture], "#8a4a48", 0)
    return solid


THEME = Theme(
    name="Desert",
    sky={
        "gradient": [[-6, "#ffc88a"], [-1, "#ffd2a4"], [4, "#7fd6d8"], [20, "#2fa8cc"]],
        "sunDirection": [0.66, -0.64, 0.39],
        "sunColor": "#9c7a48",
        "skyLight": "#adaac4",
        "groundLight": "#bd9c88",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=post(0.22, 1.2, shade(WOOD, 0.25)).at(8.7, 0, 2.5).repeated(8, z=5) + rail(8.5, 0.85, 0.12, 0.4, TEAL),
    rock=CLAY,
    river=("#2fc0c8", "#b8fff4"),
    segments=[flats, town, canyon, arch, bones, oilfield],
    bank=bank,
    bridge=truss(TEAL, 5, 0.36),
    foot=("#7a2f38", 0.25),
)
