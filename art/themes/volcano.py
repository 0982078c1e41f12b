"""A causeway of basalt between rivers of lava."""

import math

from kit.palette import CREAM, GUNMETAL, SLATE, YELLOW, mix, shade, tint
from kit.shapes import box, circle, decal, lathe, sphere, tube
from kit.solid import Solid
from themes import backdrop as far
from themes import road
from themes.layout import ASPHALT, KERB, LENGTH, ROW
from themes.props import SPAN, block, boulder, chevron, hoop, panel, ragged, shards, suspension
from themes.site import BOTH, Band, Theme

SLAB, BASALT, CINDER, ASH = "#62567a", "#463a60", "#33283f", "#8d7fa3"
LAVA, FLAME, EMBER, GOLD, AMETHYST = "#ff6a14", "#ffc62e", "#e8361c", "#f0b53c", "#b45cff"
LAVA_LEVEL = -0.7

LAND = [
    Band(9.4, 0, BASALT),
    Band(10.4, -1.4, CINDER, 0.3),
    Band(15, -1.4, CINDER, 0.6),
    Band(18, 1.5, BASALT, 0.8),
    Band(32, 6, BASALT, 1.8),
    Band(70, 7, CINDER),
]


def column(random):
    height = random.uniform(3, 10)
    return (
        lathe([(1.5, -1), (1.5, height, ASH), (1.2, height + 0.25)], tint(BASALT, random.uniform(0, 0.12)), 6)
        .bottomless()
        .flat()
    )


def spire(random):
    height = random.uniform(7, 12)
    return ragged(random, [(2.6, -1, BASALT), (1.6, height * 0.45, SLAB), (0.1, height, SLAB)], 5)


def fire(size=1):
    tongue = lathe([(0.5, 0), (0.8, 0.6, LAVA), (0, 2.4)], FLAME, 4).bottomless()
    return (tongue + tongue.scaled(0.6).turned(z=25).at(-0.3).mirrored()).glowing().scaled(size)


def brazier():
    return block(1.1, 3, 1.1, ASH, top=(0.7, 0.7)) + lathe([(0.4, 3), (1.1, 3.8)], GOLD, 5) + fire().at(y=3.7)


def cone(random):
    hill = ragged(random, [(4, -1, BASALT), (2.2, 3.4, SLAB), (1.5, 6, SLAB)], 7, 0.08)
    run = tube([(0, 6, -1.2), (0.3, 3.4, -2), (-0.3, -1, -3.7)], [0.6, 0.45, 0.7], LAVA, 3)
    return hill + (run + run.turned(y=70) + decal(circle(1.3, 7), FLAME).at(y=6.05)).glowing() + fire(1.5).at(y=5.8)


def lava_fall(random):
    wall = ragged(random, [(4, -1, BASALT), (3.6, 5, SLAB), (3, 9, ASH)], 6, 0.05)
    stream = [(0, 9.1, 0), (0, 9, -3.2), (0, 5, -4), (0, -0.5, -4.6)]
    fall = tube(stream, 0.5, LAVA, 4).scaled(2.8, 1, 1) + tube(stream, 0.5, FLAME, 4).at(0, 0.06, -0.08)
    return (wall + fall.glowing()).turned(y=45)


def dead_tree(random):
    trunk = tube([(0, -1, 0), (0.3, 3, 0), (-0.4, 5, 0), (0.2, 8, 0)], [0.6, 0.45, 0.3, 0.04], CINDER, 4)
    boughs = [[(0.3, 3, 0), (1.8, 4.2, 0), (2.2, 6.2, 0)], [(-0.2, 4.2, 0), (-1.8, 5, 0), (-2.2, 7, 0)]]
    embers = Solid.of(sphere(0.28, random.choice([LAVA, FLAME]), 3, 2).at(*bough[-1]) for bough in boughs)
    return trunk + Solid.of(tube(bough, [0.3, 0.2, 0.04], CINDER, 3) for bough in boughs) + embers.glowing()


def idol():
    head = block(3.8, 7.5, 3.4, ASH, top=(0.85, 0.85)) + box((4, 0.7, 1), SLAB).at(0, 5.6, -1.4)
    head += block(1, 2, 0.9, SLAB, top=(0.5, 0.4)).at(0, 3.3, -1.8) + block(4, 0.8, 3.6, GOLD, top=(1.15, 1.15)).at(
        y=7.3
    )
    eyes = panel(0.9, 0.55, FLAME).turned(z=15).at(0.95, 4.85, -1.62).mirrored() + panel(2, 0.9, LAVA, 0.25).at(
        0, 2.3, -1.7
    )
    return head + eyes.glowing()


def temple_gate():
    runes = decal(chevron(1.3, 0.6, 0.45), LAVA, "-z").glowing().at(0, 2, -1.35).repeated(5, y=2.6)
    pillar = block(2.6, 17, 2.6, ASH).at(y=-1) + block(3.4, 1.2, 3.4, GOLD).at(y=15.4) + runes
    horn = tube([(1.2, 17.6, -1), (3, 18, -1), (3.6, 20, -1)], [0.6, 0.5, 0.05], CREAM, 4)
    mask = (
        box((3.2, 2.8, 1), GOLD, 0.4).at(0, 17, -1.2)
        + (horn + panel(0.7, 0.5, EMBER).turned(z=20).glowing().at(0.7, 17.2, -1.75)).mirrored()
    )
    return pillar.at(SPAN + 1.4).mirrored() + box((25, 1.5, 2), SLAB).at(y=17.2) + mask


def fang(random):
    height = random.uniform(10, 14)
    path = [(0, -1, 0), (0.6, height * 0.4, 0), (-0.8, height * 0.75, 0), (-4, height, 0)]
    return (
        tube(path, [1.7, 1.4, 0.9, 0.05], CINDER, 5).flat().painted(EMBER, lambda face: face.centre.y > height * 0.78)
    )


def furnace():
    stack = lathe([(1.2, 4), (0.9, 9, YELLOW), (0.9, 9.8, GUNMETAL), (1.2, 11)], SLATE, 6) + fire(1.2).at(y=10.8)
    grate = panel(0.55, 2, FLAME).glowing().at(-1.2, 2.6, -2.32).repeated(4, x=0.8)
    return block(4.6, 6, 4.6, GUNMETAL, bevel=0.4).at(y=-1) + stack + grate + grate.turned(y=90)


def _lava(site, spires=3):
    for side in BOTH:
        site.flood(side, LAVA_LEVEL, LAVA, glowing=True)
        for z in range(0, LENGTH, ROW):
            for color, x, y in (
                (FLAME, site.random.uniform(11, 12), 0.05),
                (EMBER, site.random.uniform(13, 14.5), 0.1),
            ):
                site.add(road.blot(site.random, 1.3, 4.6, color, 5).glowing().at(side * x, LAVA_LEVEL + y, z + ROW / 2))
    site.scatter(spire, (19, 26), spires)


def flow(site):
    site.scatter(lava_fall, (17, 17.5), 2, sizes=(1, 1.15), spin=0)
    site.scatter(lambda random: boulder(random, BASALT), (11, 14), 4, sizes=(1, 1.5))
    site.line(brazier(), 9.2, 2)
    _lava(site)


def columns(site):
    site.scatter(column, (11, 12.5), 6, sizes=(0.6, 0.9))
    site.scatter(column, (14, 17), 10, sizes=(1, 1.35))
    _lava(site, 2)


def temple(site):
    site.add(temple_gate().at(z=30))
    for z in (7, 18):
        site.put(idol(), 12.6, z, turn=25)
        site.put(idol(), -12.6, z, turn=25)
    site.line(brazier(), 9.2, 4)
    _lava(site, 2)


def fangs(site):
    site.scatter(fang, (11.5, 12.5), 5, sizes=(0.9, 1.1), spin=15)
    site.scatter(cone, (19, 22), 1, sizes=(1.2, 1.5), spin=0)
    _lava(site, 2)


def forge(site):
    site.line(furnace(), 13, 2, lift=0.8)
    site.add(hoop(SPAN + 1, 0.6, [SLATE, GUNMETAL, SLATE, YELLOW, GUNMETAL], 10).at(z=20))
    site.line(brazier(), 9.2, 1)
    _lava(site)


def embers(site):
    site.scatter(dead_tree, (9.3, 9.6), 3, spin=20)
    site.scatter(lambda random: shards(random, AMETHYST), (11.5, 14), 3, sizes=(1.2, 1.8))
    site.scatter(cone, (18, 20), 2, spin=0)
    _lava(site, 1)


def bank(site, zs):
    row = zs[0] // ROW * ROW
    site.add(road.patch(KERB, 20, row, row + ROW, LAVA, LAVA_LEVEL).glowing().mirrored())
    site.scatter(spire, (12, 13), 1, zs=zs)
    site.scatter(column, (15, 24), 2, zs=zs)
    site.scatter(brazier(), (9.2, 9.2), 1, sizes=(1, 1), zs=zs, spin=0)


def surface(random):
    """Slabs with glowing joints."""
    solid = road.strip(-ASPHALT, ASPHALT, mix(LAVA, EMBER, 0.4)).glowing() + road.kerbs(tint(ASH, 0.2), CINDER)
    for z in range(0, LENGTH, ROW):
        joints = [
            (x + random.uniform(-0.7, 0.7), x + random.uniform(-0.7, 0.7))
            for x in ((-3.6, 0, 3.6), (-5, -1.8, 1.8, 5))[z % 2]
        ]
        joints = [(-ASPHALT, -ASPHALT), *joints, (ASPHALT, ASPHALT)]
        for (near_left, far_left), (near_right, far_right) in zip(joints, joints[1:]):
            gap, cut = 0.05, random.uniform(0.12, 0.45)
            outline = [(near_left + gap + cut, gap), (near_left + gap, cut), (far_left + gap, ROW - gap)]
            outline += [(far_right - gap - cut, ROW - gap), (far_right - gap, ROW - cut), (near_right - gap, gap)]
            solid += decal(outline, shade(SLAB, random.uniform(0, 0.14))).at(0, road.STAIN, z)
    return solid + road.strewn(random, lambda: road.crack(random, LAVA, 0.06).scaled(0.7).glowing(), 5, y=road.PAINT)


def backdrop(random):
    x, top = 1.5, -3.4
    solid = far.cutout([(x - 17, -14), (x - 6, -7.4), (x - 2, top), (x + 0.6, top - 0.3), (x + 3, -14)], "#54304a", 4)
    solid += far.cutout(
        [(x + 3, -14), (x + 0.6, top - 0.3), (x + 2, top), (x + 6.4, -7.6), (x + 17, -14)], "#3d2440", 4
    )
    for start, lean, color in ((-1.2, -0.8, LAVA), (0, -0.1, FLAME), (1.2, 0.7, LAVA)):
        spine = [
            (x + start + lean * d + 0.35 * math.sin(2 * d + start), top - 0.15 - d, 0.42 - 0.055 * d) for d in range(8)
        ]
        solid += far.cutout([(a - w, b) for a, b, w in spine] + [(a + w, b) for a, b, w in spine[::-1]], color, 3)
    jets = [(-1.8, 0), (-3, 2.2), (-1.2, 1.3), (-1, 3.4), (0, 1.9), (1.1, 3.8), (1.3, 1.4), (3, 2.4), (1.8, 0)]
    for size, color, layer in ((1, LAVA, 6), (0.6, FLAME, 5)):
        solid += far.cutout([(x + a * size, top - 0.4 + b * size) for a, b in jets], color, layer)
    for i in range(13):
        rise = i * 0.55
        puff = (x + random.uniform(-1, 1) * (1 + rise * 1.7), top + 2.4 + rise, 1.6 + rise * 0.3)
        solid += far.disc(*puff, mix("#a03a34", "#35203c", min(1, i / 8)), 7 + i * 0.3, 12, 0.8)
    for i, (at, height) in enumerate(((-13, -5), (15, -4.4), (-25, -3), (30, -4), (-42, -4), (46, -3))):
        solid += far.peak(at, height, 10, "#7a3040", "#5e2840", 12 + i)
    return solid + far.specks(random, 100, [FLAME, LAVA], 0, -8)


THEME = Theme(
    name="Volcano",
    sky={
        "gradient": [[-8, "#f5782e"], [-2, "#b8342e"], [4, "#5a1f3a"], [25, "#2a1630"]],
        "sunDirection": [0.55, -0.74, 0.38],
        "sunColor": "#806a4a",
        "skyLight": "#bdb5cc",
        "groundLight": "#d1aaa0",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=block(0.7, 1, 1.6, ASH, top=(0.6, 0.7)).at(8.6, 0, 1.25).repeated(8, z=5),
    rock=BASALT,
    river=(LAVA, FLAME),
    segments=[flow, columns, temple, fangs, forge, embers],
    bank=bank,
    bridge=suspension(ASH, GOLD),
    molten=True,
    foot=(EMBER, 0.3),
)
