"""A frozen mountain pass under a clear, cold sky."""

import math

from kit.palette import BLUE, GLASS, GUNMETAL, INK, ORANGE, PINK, RED, STEEL, WHITE, YELLOW, shade, tint
from kit.shapes import box, dome, sign, sphere, star, tube
from kit.solid import Solid
from models.elements.obstacles import snowman_parts
from themes import backdrop as far
from themes import road
from themes.props import SPAN, boulder, bunting, fir, flag, gable, hoop, house, panel
from themes.props import post, ragged, shards, suspension, window
from themes.site import BOTH, LEFT, RIGHT, Band, Theme

SNOW, DRIFT, PACKED = "#fbfdff", "#eaf3ff", "#8fb0dc"
ICE, DEEP_ICE, GRANITE, NEEDLES = "#94e0ff", "#4fb0f0", "#7484b0", "#1f8a78"
TIMBER, HEARTH = "#b06a3c", "#ffd45c"

LAND = [
    Band(10, 0.2, SNOW),
    Band(15, 0.5, SNOW, 0.3),
    Band(22, 2.4, DRIFT, 0.8),
    Band(34, 8, SNOW, 1.8),
    Band(70, 10, DRIFT),
]
LAKE = [LAND[0], Band(11.5, -1, DRIFT, 0.3), Band(24, -1, SNOW, 0.6), *LAND[3:]]

PINE = fir(NEEDLES, SNOW)
FAR_PINE = fir(NEEDLES, SNOW, 2)
SNOWMAN = Solid.of(snowman_parts())


def crag(random):
    height = random.uniform(9, 14)
    return ragged(
        random,
        [(5, -2, GRANITE), (3.8, height * 0.35, tint(GRANITE, 0.15)), (2.6, height * 0.62, SNOW), (0.5, height, SNOW)],
    )


def serac(random):
    height = random.uniform(5, 9)
    return ragged(
        random, [(2.4, -1, DEEP_ICE), (2.7, height * 0.45, ICE), (2.4, height, SNOW), (1.7, height + 0.8, SNOW)], 5
    )


def chalet(color):
    solid = house(TIMBER, color, 6, 3.8, 6.5, window(WHITE, HEARTH, lit=True))
    return solid + gable(6.6, 7.2, 2.8, SNOW, 0.45).at(y=3.9) + box((5, 0.6, 0.6), color).at(0, 3.3, -3.5)


def festive_tree():
    baubles = (
        sphere(0.3, color, 4, 2).glowing().at(0, 1.7 + 0.42 * i, -2.2 + 0.15 * i).turned(y=(i * 67) % 200 - 70)
        for i, color in enumerate([RED, YELLOW, PINK, ICE] * 3)
    )
    return fir(NEEDLES) + Solid.of(baubles) + sign(star(0.8, 0.35, 5), 0.2, YELLOW).glowing().at(y=8.2)


def gondola(color):
    cabin = box((1.9, 1.9, 1.7), color, 0.3) + panel(1.2, 0.65, GLASS).at(0, 0.25, -0.87)
    return cabin.at(y=-2.1) + post(0.08, 1.2, GUNMETAL, 3).at(y=-1.2)


def lift_pylon():
    return post(0.5, 11.5, STEEL, 5, 0.3) + box((3.6, 0.45, 0.5), RED).at(y=11.5)


def igloo():
    porch = dome(1.2, SNOW, 6, 2).scaled(1, 1.3, 1.4).at(z=-2) + panel(1.1, 1.4, INK, 0.35).turned(x=25).at(
        0, 0.5, -3.45
    )
    return (dome(2.4, SNOW, 8, 3).flat().striped(ICE, "y", 1.1, 1.3) + porch).bottomless()


def penguin():
    body = sphere(0.6, INK, 6, 5).scaled(1, 1.6, 1).at(y=0.9)
    body = body.painted(WHITE, lambda face: face.normal.z < -0.2 and face.centre.y < 1.4)
    return body + post(0.16, 0.45, ORANGE, 3, 0).turned(x=-90).at(0, 1.55, -0.35)


def _verge(site, near=2, beyond=3):
    site.scatter(lambda random: boulder(random, GRANITE, SNOW), (10, 12), 2, sizes=(0.6, 1))
    site.scatter(PINE, (11.2, 13.5), near)
    site.scatter(FAR_PINE, (17, 27), beyond, sizes=(1.1, 1.6))


def forest(site):
    site.scatter(PINE, (14, 17), 3, sizes=(1.3, 1.7))
    _verge(site, 5)


def resort(site):
    for color, x, z in ((RED, -13, 7), (BLUE, -13, 30), (RED, 13, 19), (ORANGE, 13.5, 34)):
        site.put(chalet(color), x, z)
    site.put(festive_tree(), -12, 18, size=1.3)
    site.put(SNOWMAN, 11.5, 7, turn=25, size=1.7)
    site.add(bunting([RED, YELLOW, NEEDLES], pole=RED).at(z=13))
    _verge(site, 0, 4)


def lift(site):
    site.line(lift_pylon(), 11.6, 2, lift=-0.3)
    for side in BOTH:
        cable = box((0.12, 0.12, 40), GUNMETAL).at(10, 11.2, 20)
        cabins = Solid.of(
            gondola(color).at(10, 11.2, z + 2 * side) for color, z in ((RED, 5), (YELLOW, 20), (BLUE, 35))
        )
        site.add((cable + cabins).scaled(side, 1, 1))
    site.line(flag(RED, 3), 9.8, 4, [LEFT])
    site.line(flag(BLUE, 3), 9.8, 4, [RIGHT])
    site.scatter(PINE, (14, 16), 3)
    _verge(site, 0)


def mountain_pass(site):
    site.scatter(crag, (15, 16.5), 5, sizes=(0.95, 1.15))
    site.scatter(crag, (22, 26), 2, sizes=(1.1, 1.3))
    _verge(site, 2, 0)


def glacier(site):
    site.add(hoop(SPAN + 1.6, 1.5, [ICE, tint(ICE, 0.4), DEEP_ICE], 9).flat().at(z=12).repeated(2, z=16))
    site.scatter(serac, (13, 17), 5)
    site.scatter(lambda random: shards(random, ICE), (10.2, 11), 4)
    _verge(site, 0, 2)


def lake(site):
    for side in BOTH:
        site.reshape(side, LAKE)
        site.flood(side, -0.3, ICE)
    site.put(igloo(), 14.5, 22, turn=30, lift=0.7)
    site.put(SNOWMAN, -13, 27, turn=20, size=2.2, lift=0.6)
    site.scatter(penguin(), (9.7, 10.3), 4, sizes=(1, 1.3), spin=40)
    site.scatter(serac, (19, 23), 2, sizes=(0.5, 0.9))
    site.scatter(PINE, (25, 29), 4)
    site.put(PINE, -12, 2)
    site.put(PINE, 12, 38)


def bank(site, zs):
    site.scatter(PINE, (11, 12.5), 1, zs=zs)
    site.scatter(FAR_PINE, (15, 24), 2, zs=zs)


def snow_bank():
    crest = [(9, 0.2 + 0.15 * math.cos(math.pi * z / 5), z) for z in range(0, 41, 5)]
    wall = tube(crest, 0.95, SNOW, 5).warped(lambda p: (p.x, p.y, 5 * round(p.z / 5)))
    marker = post(0.11, 2.8, ORANGE).striped(INK, "y", 1.7, 2.2)
    return wall + marker.at(8.6, 0, 5).repeated(4, z=10)


def surface(random):
    solid = road.lanes([PACKED] * 2) + road.kerbs(SNOW, SNOW, 5)
    solid += Solid.of(road.strip(x, x + 0.75, shade(PACKED, 0.07), road.STAIN / 2) for x in (1, 3.9)).mirrored()
    solid += road.dashes(0, 0.32, ORANGE)
    solid += road.drifts(random, SNOW, 6, 7)
    solid += road.grit(random, tint(PACKED, 0.3))
    marks = [
        lambda: road.blot(random, 1.7, 4.4, tint(PACKED, 0.2)),
        lambda: road.crack(random, tint(PACKED, 0.45), 0.05),
    ]
    return solid + road.strewn(random, lambda: random.choice(marks)(), 12)


def aurora(phase, y, color, layer):
    def edge(x):
        hem = y + 1.1 * math.sin(x / 5 + phase) + 0.06 * x
        return [(x, hem), (x, hem + (1.3 + 0.4 * math.sin(x / 1.7 + phase)) * (1.01 - (x / 42) ** 2))]

    return Solid.of(far.cutout(edge(x) + edge(x + 1.5)[::-1], color, layer) for x in (i * 1.5 for i in range(-28, 28)))


def backdrop(random):
    solid = far.ridge(lambda x: -9.6 + 0.55 * (x % 2) + 0.7 * math.sin(x / 4), "#8fb0e0", 1, 1)
    peaks = ((-2, 0.4, 12), (9.5, -2.2, 11), (-13, -2.6, 11), (20, -1, 12), (-25, -1, 13), (35, -2, 14), (-42, -2, 15))
    for i, (x, top, width) in enumerate(peaks):
        solid += far.peak(x, top, width, "#a9bdf0", "#7f93dc", 3 + i, (WHITE, "#c9d8ff"))
    solid += aurora(0, -0.6, "#8fe8e4", 14) + aurora(0.5, 0.6, "#7cb8ee", 15) + aurora(2.6, 2, "#b79cf5", 16)
    return solid + far.specks(random, 110, [WHITE], 0, -9, 0.13)


THEME = Theme(
    name="Snow",
    sky={
        "gradient": [[-7, "#f3d9f2"], [-2, "#8fb4f5"], [4, "#5673dc"], [25, "#35449f"]],
        "sunDirection": [0.62, -0.68, 0.38],
        "sunColor": "#7a6242",
        "skyLight": "#adbde3",
        "groundLight": "#b0bad9",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=snow_bank(),
    rock=DEEP_ICE,
    river=("#143f9c", WHITE),
    segments=[forest, resort, lift, mountain_pass, glacier, lake],
    bank=bank,
    bridge=suspension(RED, WHITE),
    foot=(BLUE, 0.12),
)
