"""Scenery that several themes share. Each prop stands on its origin; one with a front turns it to -z."""

import math

from kit.palette import CREAM, GLASS, WHITE, WOOD, shade, tint
from kit.shapes import box, circle, cone, decal, lathe, loft, polygon, rectangle, sign, sphere, tube
from kit.solid import Solid
from themes.layout import KERB, LENGTH

SPAN = KERB + 1.2  # where the legs of anything over the road stand
HEADROOM = 20  # the camera passes at 14, and at nearly 17 in a sprint, also at the side of the road


def block(width, height, depth, color, **shape):
    return box((width, height, depth), color, **shape).at(y=height / 2).bottomless()


def post(radius, height, color, sides=4, tip=None):
    return cone(radius, height, color, sides, tip=radius if tip is None else tip).bottomless()


def panel(width, height, color, corner=0):
    """A flat rectangle that faces the camera."""
    return decal(rectangle(width, height, corner), color, "-z")


def roadward(solid):
    """What faced the camera, turned to face the road from its right-hand side."""
    return solid.turned(y=90)


def rail(x, y, width, height, color):
    """A bar along the whole segment."""
    return box((width, height, LENGTH), color).at(x, y, LENGTH / 2)


def ragged(random, levels, sides=6, roughness=0.18):
    """A rough column through (radius, height, colour from there up) levels: rocks, mesas, ice."""
    reaches = [1 + random.uniform(-roughness, roughness) for _ in range(sides)]
    rings = [
        [(x * r * random.uniform(0.94, 1.06), y, z * r) for (x, z), r in zip(circle(radius, sides), reaches)]
        for radius, y, _ in levels
    ]
    solid = loft(rings, levels[0][2]).bottomless().flat()
    for _, y, color in levels[1:]:
        solid = solid.painted(color, lambda face: face.centre.y > y - 0.001)
    return solid


def boulder(random, color, top=None):
    return ragged(random, [(1, -0.4, color), (1.15, 0.6, color), (0.6, 1.35, top or tint(color, 0.15))], 5, 0.25)


def shard(height, color, radius=0.5):
    """A crystal."""
    return lathe([(radius * 0.6, -0.3), (radius, height * 0.72), (0, height)], color, 4).bottomless().flat()


def shards(random, color):
    lean = [(random.uniform(18, 32), angle, random.uniform(1.8, 2.8)) for angle in (40, 170, 280)]
    return shard(4, tint(color, 0.3), 0.7) + Solid.of(shard(h, color).turned(x, y) for x, y, h in lean)


def fir(color, snow=None, tiers=3):
    solid = post(0.4, 1.6, shade(WOOD, 0.3))
    for tier in range(tiers):
        radius, foot = 2.3 - 0.55 * tier, 1.3 + 1.75 * tier
        outline = [(radius, 0), (radius * 0.74, 0.8, snow), (0, 3.1)] if snow else [(radius, 0), (0, 3.1)]
        solid += lathe(outline, tint(color, 0.07 * tier), 6).bottomless().turned(y=30 * tier).at(y=foot).flat()
    return solid


def gable(width, depth, rise, color, thickness=0.35):
    """A pitched roof whose ridge runs along z."""
    x = width / 2
    return sign(
        [(-x, 0), (0, rise), (x, 0), (x, thickness), (0, rise + thickness * 1.3), (-x, thickness)], depth, color
    )


def window(frame=WHITE, pane=GLASS, lit=False):
    glass = panel(0.9, 1.1, pane).at(z=-0.1)
    return panel(1.25, 1.45, frame).at(z=-0.05) + (glass.glowing() if lit else glass)


def house(wall, roof, width=5.5, height=3.6, depth=6, pane=None):
    x, rise, pane = width / 2, width * 0.42, pane or window()
    solid = sign([(-x, -1), (-x, height), (0, height + rise), (x, height), (x, -1)], depth, wall)
    solid += gable(width + 1.2, depth + 1, rise * (1 + 1.2 / width), roof).at(y=height - 0.5)
    solid += block(0.9, 2.2, 0.9, shade(wall, 0.25)).at(x * 0.45, height + rise * 0.3, 1)
    solid += panel(1.2, 2.3, shade(roof, 0.3)).at(-x * 0.4, 1.15, -depth / 2 - 0.05)
    solid += pane.at(x * 0.42, 1.9, -depth / 2) + pane.scaled(0.8).at(0, height + 0.4, -depth / 2)
    return solid + roadward(pane).at(-x, 1.9, -depth / 4).repeated(2, z=depth / 2)


def bunting(colors, height=HEADROOM, pole=CREAM):
    """Pennants strung across the road, above the camera: any lower they would sweep over the fight."""

    def on_string(share):
        return SPAN * (2 * share - 1), height - 1.0 * math.sin(math.pi * share)

    solid = (post(0.22, height + 0.4, pole) + sphere(0.42, colors[0], 4, 2).at(y=height + 0.6)).at(SPAN).mirrored()
    for i in range(14):
        (ax, ay), (bx, by) = on_string(i / 14), on_string((i + 1) / 14)
        tip = ((ax + bx) / 2, (ay + by) / 2 - 1.35, -0.35)
        solid += polygon([(ax, ay, 0), (bx, by, 0), tip], colors[i % len(colors)])
    return solid


def _shouldered(value):
    return math.copysign(abs(value) ** 0.72, value)


def hoop(radius, thickness, colors, steps=10, sides=4):
    """An arch over the road, in bands of colour."""
    rise = HEADROOM + thickness
    angles = [math.pi * i / steps for i in range(steps + 1)]
    path = [(radius * _shouldered(math.cos(a)), rise * _shouldered(math.sin(a)), 0) for a in angles]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(path, path[1:])]

    def band(face):
        return min(range(steps), key=lambda i: math.dist(middles[i], face.centre.xy)) % len(colors)

    solid = tube(path, thickness, colors[0], sides)
    for index, color in enumerate(colors):
        solid = solid.painted(color, lambda face: band(face) == index)
    return solid


def flag(color, height=7, pole=WHITE):
    """Its cloth flies away from the road."""
    cloth = decal([(0, 0), (0, 1.5), (1.2, 1.25), (2.6, 0.8), (1.2, 0.35)], color, "-z")
    return post(0.13, height, pole) + cloth.at(0.1, height - 1.6)


def chevron(width, height, thickness):
    """The outline of an arrowhead that points up, or along the road."""
    x = width / 2
    return [(-x, 0), (-x, thickness), (0, height + thickness), (x, thickness), (x, 0), (0, height)]


def truss(color, height=6, thickness=0.3):
    """The side of a girder bridge, for the right-hand edge of a deck."""
    x = KERB + 0.5
    zigzag = [(x, height * (i % 2), 5 + 5 * i) for i in range(7)]
    solid = Solid.of(tube(leg, thickness, color, 4) for leg in zip(zigzag, zigzag[1:]))
    return solid + box((0.7, 0.7, 21), color).at(x, height, 20) + box((0.8, 1, 31), shade(color, 0.2)).at(x, -0.2, 20)


def suspension(tower, cable, height=13, glowing=False):
    """The side of a hanging bridge, for the right-hand edge of a deck."""
    x = KERB + 0.7
    sag = [(x, 2 + (height - 2.6) * ((z - 20) / 15) ** 2, z) for z in range(5, 36, 5)]
    ropes = tube(sag, 0.2, cable, 3) + Solid.of(post(0.09, y, cable, 3).at(x, 0, z) for _, y, z in sag[1:-1])
    towers = block(1.3, height + 8, 1.3, tower, top=(0.7, 0.7)).at(x, -8) + cone(1, 1.3, tower, 4).at(x, height)
    return towers.at(z=5).repeated(2, z=30) + (ropes.glowing() if glowing else ropes)
