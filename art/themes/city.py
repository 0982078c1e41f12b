"""A city of neon at night."""

from kit.palette import INK, WHITE, mix, shade, tint
from kit.shapes import box, circle, decal, hull, lathe, sign, sphere, star, torus, tube
from kit.solid import Solid
from themes import backdrop as far
from themes import road
from themes.props import HEADROOM, SPAN, block, chevron, gable, hoop, panel, post, rail, roadward, suspension
from themes.site import Band, Theme

TARMAC, PAVEMENT, NIGHT = "#3c3f70", "#5a5596", "#1c1846"
MAGENTA, CYAN, AMBER, VIOLET, MINT = "#ff3fb4", "#2ff0ff", "#ffd24a", "#a86bff", "#5dff9c"
NEONS = [MAGENTA, CYAN, AMBER, VIOLET, MINT]
WALLS = ["#4a44a0", "#5d3f9e", "#35509e", "#6a4590"]
WINDOWS = ["#ffe08a", "#ffe08a", "#8feaff", "#ffa8dc"]
STOREY = 2.6

LAND = [Band(11.5, 0, PAVEMENT), Band(16, 0, shade(PAVEMENT, 0.15)), Band(30, 0, TARMAC), Band(70, 0, NIGHT)]


def _windows(random, width, floors, columns):
    pane = (width - 1) / columns
    return Solid.of(
        panel(pane * 0.62, 1.3, random.choice(WINDOWS)).at(pane * (i + 0.5 - columns / 2), STOREY * (floor + 0.6))
        for floor in floors
        for i in range(columns)
        if random.random() < 0.68
    ).glowing()


def tower(random, storeys=(4, 7), width=7, columns=3):
    floors, neon = random.randint(*storeys), random.choice(NEONS)
    height, wall = floors * STOREY + 0.8, random.choice(WALLS)
    solid = block(width, height, width, wall) + block(width * 0.5, 1.4, width * 0.5, tint(wall, 0.1)).at(y=height)
    for turn in (0, 90):
        front = (
            _windows(random, width, range(1, floors), columns) + panel(width, 0.3, neon).at(y=height - 0.15).glowing()
        )
        shop = panel(width - 1.6, 1.7, mix(neon, WHITE, 0.35)).at(y=1) + panel(width - 1, 0.3, neon).at(y=2.3)
        solid += (front + shop.glowing()).at(z=-width / 2 - 0.05).turned(y=turn)
    return solid


def far_tower(random):
    return tower(random, (6, 9), 8, 2)


def emblem(random, color):
    """A neon figure, about two across."""
    heart = [(0, -0.9), (-0.95, 0.15), (-0.85, 0.7), (-0.4, 0.85), (0, 0.45), (0.4, 0.85), (0.85, 0.7), (0.95, 0.15)]
    outline = random.choice([star(1, 0.48, 5), heart, circle(0.9, 8), [(0, 1), (0.8, 0), (0, -1), (-0.8, 0)]])
    return decal(outline, color, "-z") + decal(outline, NIGHT, "-z").scaled(0.58).at(z=-0.04)


def neon_sign(random, count=3):
    frame, figure = random.sample(NEONS, 2)
    height = 2.1 * count + 0.6
    face = panel(2.7, height, frame, 0.4) + panel(2.3, height - 0.4, NIGHT, 0.3).at(z=-0.04)
    face += Solid.of(
        emblem(random, figure).scaled(0.88).at(0, 2.1 * (i + 0.5 - count / 2), -0.08) for i in range(count)
    )
    return post(0.16, 3.6, PAVEMENT).at(z=0.2) + face.glowing().at(y=3.4 + height / 2)


def street_lamp():
    pole = tube([(0, 0, 0), (0, 6.4, 0), (-1, 7.3, 0), (-2.2, 7.3, 0)], 0.15, tint(PAVEMENT, 0.25), 3)
    return pole + box((1.3, 0.3, 0.6), "#fff3c4").glowing().at(-2.4, 7.3)


def neon_palm(random):
    color = random.choice([MINT, CYAN])
    leaf = decal([(0, 0), (1.3, 0.95), (2.9, 0), (1.4, 0.4)], color, "-z")
    crown = Solid.of(leaf.turned(z=angle).at(z=angle / 900) for angle in (-28, 8, 46)).mirrored()
    return (
        tube([(0, 0, 0), (0.3, 3.5, 0), (-0.3, 7, 0)], [0.3, 0.22, 0.16], MAGENTA, 3) + crown.at(-0.3, 7, -0.3)
    ).glowing()


def stall(random):
    color = random.choice(NEONS)
    counter = block(2.4, 1.1, 3.4, random.choice(WALLS)) + block(2, 1.3, 3, "#ffdf9c").glowing().at(y=1.1)
    return counter + gable(3.4, 4, 0.9, color, 0.2).striped(WHITE, "z", -1.2, -0.4).striped(WHITE, "z", 0.4, 1.2).at(
        y=2.3
    )


def lanterns():
    sag = [(x, HEADROOM - 1.4 + 1.4 * (x / SPAN) ** 2, 0) for x in (SPAN * i / 3 for i in range(-3, 4))]
    lights = Solid.of(sphere(0.5, ("#ff5a4a", AMBER)[i % 2], 5, 3).at(x, y - 0.55) for i, (x, y, _) in enumerate(sag))
    return tube(sag, 0.05, PAVEMENT, 3) + lights.glowing() + post(0.16, HEADROOM, PAVEMENT).at(SPAN).mirrored()


def sign_gantry():
    arrow = decal(chevron(2, 0.8, 0.6), WHITE, "-z").turned(z=180).at(0, 0.7, -0.1)
    colors = (MAGENTA, VIOLET, "#12b8d8")
    boards = Solid.of((panel(4.4, 2.4, color, 0.3) + arrow).at(5 * (i - 1), 0, -0.3) for i, color in enumerate(colors))
    beam = box((2 * SPAN, 0.4, 0.4), PAVEMENT) + boards.glowing()
    return post(0.35, HEADROOM, PAVEMENT).at(SPAN).mirrored() + beam.at(y=HEADROOM)


def _streets(site, near=4, lamps=2):
    site.line(tower, 15, near)
    site.line(far_tower, 25, 2)
    site.line(street_lamp(), 9.4, lamps)


def downtown(site):
    site.add(sign_gantry().at(z=20))
    _streets(site)


def neon_strip(site):
    site.line(neon_sign, 10.2, 4)
    site.line(lambda random: tower(random, (2, 3)), 15.5, 4)
    _streets(site, 0, 0)


def hoops(site):
    for i in range(4):
        site.add(hoop(SPAN + 0.6, 0.24, [(MAGENTA, CYAN)[i % 2]], 10, 3).glowing().at(z=5 + 10 * i))
    _streets(site, 4, 0)


def monorail(site):
    beam = rail(11, 6, 1, 0.8, tint(PAVEMENT, 0.2)) + rail(10.45, 6, 0.1, 0.2, CYAN).glowing()
    site.add((beam + block(0.9, 5.6, 0.9, PAVEMENT).at(11, 0, 5).repeated(4, z=10)).mirrored())
    sections = [(-5, 1.4, 0, 1), (-3.4, 2.4, 0, 2.4), (4.6, 2.4, 0, 2.4)]
    car = hull(sections, "#e9e4ff", 0.6).striped(MAGENTA, "y", 0.3, 0.7)
    car += roadward(panel(1.3, 0.7, CYAN)).at(-1.23, 1.35, -2.2).repeated(4, z=1.8).glowing()
    site.add(car.at(11, 6.4, 8).repeated(2, z=10) + car.flipped().at(-11, 6.4, 32))
    site.line(tower, 17, 3)
    _streets(site, 0, 0)


def plaza(site):
    site.line(neon_palm, 10.4, 4)
    spire = lathe(
        [(2.6, 0), (0.9, 4), (0.6, 10), (2.8, 11.2, CYAN), (2.8, 11.9, WALLS[0]), (0.3, 13), (0, 18)], "#8f88d8"
    )
    site.put(spire + torus(3.4, 0.16, MAGENTA, 10, 3).glowing().at(y=11.5), 16, 24)
    site.put(post(1.8, 3, PAVEMENT, 6, 0.7) + sign(star(3.4, 1.6, 5), 0.6, AMBER).glowing().at(y=6), -15.5, 22)
    site.line(far_tower, 25, 3)


def market(site):
    site.line(stall, 10.8, 5)
    site.add(lanterns().at(z=8).repeated(2, z=22))
    site.line(lambda random: tower(random, (3, 4)), 16.5, 3)
    site.line(far_tower, 26, 1)


def bank(site, zs):
    site.scatter(lambda random: tower(random, (3, 6), 4.6, 2), (14, 15), 1, sizes=(1, 1), zs=zs, spin=0)
    site.scatter(neon_palm, (10, 10.4), 1, zs=zs, spin=0)


def surface(random):
    solid = road.lanes([TARMAC, shade(TARMAC, 0.1)] * 2) + road.kerbs(PAVEMENT, tint(PAVEMENT, 0.15))
    lines = (road.line(7, 0.2, MAGENTA) + road.dashes(3.6, 0.18, CYAN)).mirrored() + road.dashes(0, 0.2, AMBER, 2, 5)
    halos = road.strip(6.3, 7.2, mix(TARMAC, MAGENTA, 0.2), road.STAIN) + road.strip(
        5.7, 6.3, mix(TARMAC, MAGENTA, 0.08), road.STAIN
    )

    def reflection():
        return road.blot(random, 0.7, 4.8, mix(TARMAC, random.choice([MAGENTA, CYAN, VIOLET]), 0.11), 4)

    return (
        solid
        + road.grit(random, TARMAC)
        + lines.glowing()
        + halos.mirrored()
        + road.strewn(random, reflection, 12, 4.8)
    )


def skyline(random, tops, color, layer, lit):
    solid, x = Solid(), -40
    while x < 40:
        width, top = random.uniform(1.6, 2.8) * (1 if abs(x) < 20 else 2.5), random.uniform(*tops)
        solid += far.slab(x, x + width - 0.15, far.HAZE[0], top, color, layer)
        if random.random() < 0.35:
            solid += far.cutout(
                [(x + width * 0.3, top), (x + width * 0.46, top + 2), (x + width * 0.62, top)], color, layer
            )
        for _ in range(lit if abs(x) < 20 else 0):
            left, y = x + 0.25 + (width - 0.9) * random.randrange(3) / 2, top - 0.7 * random.randint(1, 7)
            solid += far.slab(left, left + 0.26, y, y + 0.32, mix(random.choice(WINDOWS), color, 0.25), layer - 0.3)
        x += width
    return solid


def backdrop(random):
    solid = skyline(random, (-8, -4), "#35247a", 1, 9) + skyline(random, (-5.5, -1.5), "#48288c", 3, 3)
    for x, lean in ((-5, -22), (2, 28)):
        solid += far.cutout([(x, -8), (x + lean - 3, 40), (x + lean + 3, 40)], "#33246f", 12)
    solid += (
        far.glow(-6.5, 0.2, 1.8, "#fff1d0", "#2c2070", 8)
        + far.disc(-7, 0.7, 0.4, "#ecd6bc", 7)
        + far.disc(-5.9, -0.3, 0.28, "#ecd6bc", 7)
    )
    return solid + far.specks(random, 110, [WHITE, CYAN, "#ffc9f0"], 10, -3, 0.09)


THEME = Theme(
    name="City",
    sky={
        "gradient": [[-8, "#8a35a0"], [-3, "#3b2280"], [4, "#161448"], [25, INK]],
        "sunDirection": [0.4, -0.82, 0.4],
        "sunColor": "#5c5866",
        "skyLight": "#b3b0db",
        "groundLight": "#bda3c9",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=rail(8.55, 0.35, 0.4, 0.7, PAVEMENT) + rail(8.55, 0.76, 0.2, 0.12, CYAN).glowing(),
    rock=PAVEMENT,
    river=("#12b8d8", "#b8fbff"),
    segments=[downtown, neon_strip, hoops, monorail, plaza, market],
    bank=bank,
    bridge=suspension("#8f88d8", CYAN, glowing=True),
    molten=True,
    foot=(MAGENTA, 0.22),
)
