"""The challenge's stadium, packed, at sunset."""

import math

from kit.palette import GREEN, GUNMETAL, INK, NAVY, ORANGE, PINK, PURPLE, RED, SKY, STEEL
from kit.palette import TEAL, WHITE, YELLOW, shade, tint
from kit.shapes import box, circle, cylinder, decal, lathe, sign, sphere, star, tube
from kit.solid import Solid
from models.elements.parts import chequer
from themes import backdrop as far
from themes import road
from themes.props import HEADROOM, SPAN, block, bunting, chevron, flag, gable, hoop, panel, post, rail, roadward, truss
from themes.site import BOTH, LEFT, RIGHT, Band, Theme

TRACK, TURF, GOLD, CONCRETE = "#3f74d8", "#4fc85a", "#ffc62e", "#d9dcf0"
SHIRTS = [RED, YELLOW, WHITE, ORANGE, TEAL, PINK, GREEN, SKY]
SKINS = ["#ffd2a8", "#e8aa78", "#a86c48"]
TIER_WIDTH, TIER_RISE, FIRST_TIER = 1.9, 1.5, 1.6
SEAT = 3.3  # between two fans of a tier

LAND = [Band(10.5, 0, TURF), Band(16, 0, shade(TURF, 0.08)), Band(30, 0, TURF), Band(70, 0, NAVY)]


def fan(random):
    """Five triangles: there are hundreds in view."""
    shirt = decal([(-0.4, 0.95), (0.4, 0.95), (0.55, -0.3), (-0.55, -0.3)], random.choice(SHIRTS), "-z")
    head = decal(circle(0.38, 5), random.choice(SKINS), "-z").at(0, 1.28, -0.04)
    return (shirt + head).scaled(1.2).turned(20, 25).at(y=random.uniform(0, 0.3))


def grandstand(site, side, color, x=11, tiers=5, near=0, far_end=40):
    steps = [(x, 0)]
    for tier in range(tiers):
        y = FIRST_TIER + tier * TIER_RISE
        steps += [(x + tier * TIER_WIDTH, y), (x + (tier + 1) * TIER_WIDTH, y)]
    back, top = steps[-1]
    outline = steps + [(back, top + 2.6), (back + 0.6, top + 2.6), (back + 0.6, 0)]
    solid = sign(outline, far_end - near, CONCRETE).flat().at(z=(near + far_end) / 2)
    solid = solid.painted(color, lambda face: face.normal.x < -0.5).painted(
        shade(color, 0.3), lambda f: f.normal.y > 0.5
    )
    for tier in range(tiers):
        for seat in range(int((far_end - near - 1) / SEAT)):
            z = near + 1 + SEAT * seat + site.random.uniform(0, 1.4)
            solid += fan(site.random).at(x + (tier + 0.45) * TIER_WIDTH, FIRST_TIER + tier * TIER_RISE, z)
    site.add(solid.scaled(side, 1, 1))


def floodlight():
    lamps = (
        decal(circle(0.48, 6), "#fffbe0", "-z").glowing().at(-1.1, -0.55, -0.25).repeated(3, x=1.1).repeated(2, y=1.1)
    )
    return post(0.35, 13, STEEL, tip=0.22) + (box((3.7, 2.6, 0.4), GUNMETAL) + lamps).turned(-10, 25).at(y=14)


def banner(color):
    cloth = decal([(-0.9, 0), (-0.9, 4), (0.9, 4), (0.9, 0), (0, 0.7)], color, "-z")
    return post(0.12, 8.4, GOLD).at(z=0.2) + cloth.at(y=4) + decal(star(0.7, 0.3, 5), WHITE, "-z").at(0, 6.7, -0.05)


def cup():
    bowl = lathe([(1.4, 0), (0.4, 0.8), (0.4, 2), (1.7, 3), (2.3, 5.4, shade(GOLD, 0.3)), (1.9, 5.2)], GOLD)
    handle = tube([(2.1, 4.9, 0), (3.3, 4.7, 0), (3.1, 3.4, 0), (1.5, 2.8, 0)], 0.24, GOLD, 4)
    return (
        block(3.6, 3, 3.6, NAVY)
        + decal(star(1, 0.45, 5), GOLD, "-z").at(0, 1.7, -1.85)
        + (bowl + handle.mirrored()).at(y=3)
    )


def big_screen():
    picture = (
        panel(6.4, 3.8, PURPLE)
        + decal(star(1.9, 1.2, 9), PINK, "-z").at(z=-0.04)
        + decal(star(1.3, 0.55, 5), YELLOW, "-z").at(z=-0.08)
    )
    return post(0.3, 7, STEEL).at(2).mirrored() + (box((7, 4.4, 0.5), INK) + picture.glowing().at(z=-0.3)).at(y=9)


def light_gantry():
    lamps = decal(circle(0.55, 6), GREEN, "-z").glowing().at(-2.6, 0, -0.45).repeated(5, x=1.3)
    stars = decal(star(0.9, 0.4, 5), GOLD, "-z").at(5, 0, -0.3).repeated(2, x=2.2).mirrored()
    beam = box((2 * SPAN, 0.6, 0.4), RED) + box((7, 1.7, 0.8), INK) + lamps + stars
    return post(0.45, HEADROOM, RED).at(SPAN).mirrored() + beam.at(y=HEADROOM)


def pit_box(color):
    door = roadward(panel(5.4, 2.8, INK) + panel(6.4, 0.8, color).at(y=2.1)).at(-2.55, 1.4)
    tyres = cylinder(0.6, 1.4, INK, 6).striped(color, "y", -0.2, 0.2).at(-3.3, 0.7, -3)
    return (
        block(5, 4.2, 7, WHITE)
        + gable(6, 7.6, 1.2, color).at(y=4.1)
        + door
        + tyres
        + chequer(6, 2, 0.7).at(0, 3, -3.55)
    )


def balloons(random):
    bunch = ((0, 5.6, 0), (0.8, 4.7, -0.3), (-0.7, 4.5, 0.2))
    return post(0.05, 4.6, WHITE, 3) + Solid.of(sphere(0.75, random.choice(SHIRTS), 5, 3).at(*at) for at in bunch)


def _stands(site, color):
    for side in BOTH:
        grandstand(site, side, color)


def stands(site):
    _stands(site, RED)
    site.line(floodlight(), 10.2, 1)
    site.line(banner(PURPLE), 9.6, 2)


def arches(site):
    _stands(site, PURPLE)
    for z, color in ((8, RED), (28, GOLD)):
        site.add(hoop(SPAN + 0.6, 0.9, [color, WHITE], 11, 5).at(z=z))


def screen(site):
    _stands(site, ORANGE)
    site.put(big_screen(), 13, 30, turn=20)
    site.put(big_screen(), -13, 30, turn=20)
    site.add(light_gantry().at(z=12))


def flags(site):
    _stands(site, TEAL)
    site.line(lambda random: flag(random.choice(SHIRTS), 8), 9.5, 6)
    site.add(bunting([GOLD, WHITE, RED]).at(z=20))


def trophy(site):
    for side in BOTH:
        grandstand(site, side, NAVY, 17, 4)
    site.line(cup(), 12.8, 1, size=1.2)
    site.line(balloons, 10, 2)


def pits(site):
    grandstand(site, LEFT, RED)
    grandstand(site, RIGHT, RED, 17, 4)
    for z, color in zip((5, 15, 25, 35), (RED, YELLOW, GREEN, PINK)):
        site.put(pit_box(color), 13, z)
    site.line(floodlight(), 10.2, 1, [LEFT])
    site.line(banner(ORANGE), 9.6, 2, [LEFT])


def bank(site, zs):
    for side in BOTH:
        grandstand(site, side, RED, near=zs[0], far_end=zs[1])
    site.scatter(banner(GOLD), (9.6, 9.6), 1, sizes=(1, 1), zs=zs, spin=0)


def hoardings():
    arrow = roadward(decal(chevron(0.8, 0.5, 0.5), WHITE, "-z").turned(z=90)).at(8.33, 0.62)
    wall = rail(8.6, 0.6, 0.5, 1.2, RED).painted(WHITE, lambda face: face.normal.y > 0.5)
    for z in range(5, 40, 10):
        wall = wall.striped(GOLD, "z", z, z + 5, lambda face: abs(face.normal.x) > 0.5)
    return wall + arrow.at(z=2).repeated(8, z=5)


def surface(random):
    solid = road.lanes([TRACK, tint(TRACK, 0.06)] * 2 + [TRACK]) + road.kerbs(GOLD, WHITE)
    solid += (road.line(1.44, 0.12, WHITE) + road.line(4.32, 0.12, WHITE)).mirrored()
    solid += decal(star(1.25, 0.55, 5), tint(TRACK, 0.4)).scaled(1, 1, 1.5).at(0, road.PAINT, 7.5).repeated(2, z=20)
    solid += (
        road.dashes(2.88, 0.9, tint(TRACK, 0.25), 0.3).mirrored() + road.dashes(5.76, 0.9, WHITE, 0.3, 5).mirrored()
    )

    def confetti():
        return (
            decal(circle(0.16, 3), random.choice(SHIRTS)).turned(y=random.uniform(0, 120)).at(z=random.uniform(-2, 2))
        )

    return solid + road.strewn(random, confetti, 40, 6.6)


def firework(x, y, radius, color):
    def ray(angle, inner, outer):
        corners = ((inner, 0), (outer * 0.9, -0.07), (outer, 0), (outer * 0.9, 0.07))
        return [(x + radius * r * math.cos(angle + a), y + radius * r * math.sin(angle + a)) for r, a in corners]

    rays = [(ray(math.tau * i / 24, *((0.45, 1), (0.15, 0.6))[i % 2]), (color, WHITE)[i % 2]) for i in range(24)]
    return Solid.of(far.cutout(outline, tone, 8) for outline, tone in rays)


def backdrop(random):
    def rim(x):
        return -6.6 + min(3, x * x / 160)

    solid = Solid()
    for i, (drop, color) in enumerate(((0, WHITE), (0.4, "#5a3f9e"), (2, "#f08aa0"), (2.4, "#7a55b0"), (4, "#f7a8a8"))):
        solid += far.ridge(lambda x: rim(x) - drop, color, 5 - i, 4)
    for _ in range(110):
        x = random.uniform(-18, 18)
        y = rim(x) - random.choice((0.8, 1.2, 1.65, 2.9, 3.4))
        solid += far.cutout([(x - 0.16, y - 0.15), (x, y + 0.2), (x + 0.16, y - 0.15)], random.choice(SHIRTS), 0)
    for x in range(-21, 22, 6):
        solid += far.slab(x - 0.08, x + 0.08, rim(x), rim(x) + 1.8, WHITE, 6)
        solid += far.cutout([(x, rim(x) + 1), (x, rim(x) + 1.8), (x + 1.3, rim(x) + 1.4)], (GOLD, RED)[x % 4 // 2], 6)
    for shell in (
        (-8, -0.6, 2.8, GOLD),
        (7, 0.6, 2.3, "#6ff0ff"),
        (0.5, -2.2, 1.6, "#a8ff7a"),
        (15, -1.4, 1.8, GOLD),
        (-17, 1.5, 2, PINK),
        (-5, 10, 4, PINK),
        (12, 13, 3.4, GOLD),
    ):
        solid += firework(*shell)
    return solid + far.specks(random, 40, SHIRTS, 9, -4)


THEME = Theme(
    name="Arena",
    sky={
        "gradient": [[-7, "#ffb070"], [-2.5, "#e8609c"], [4, "#6a3fc0"], [25, NAVY]],
        "sunDirection": [0.5, -0.76, 0.42],
        "sunColor": "#7d6c4e",
        "skyLight": "#b3b0d1",
        "groundLight": "#b3a8bd",
    },
    backdrop=backdrop,
    land=LAND,
    surface=surface,
    barrier=hoardings(),
    rock="#9aa0d0",
    river=("#25c8e8", WHITE),
    segments=[stands, arches, screen, flags, trophy, pits],
    bank=bank,
    bridge=truss(GOLD),
    foot=(INK, 0.15),
)
