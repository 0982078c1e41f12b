"""Cut-outs for the far distance, drawn in degrees: azimuth from the road's direction, and elevation.

The battle camera looks down a road that bends away, so it sees about -13 to 4 degrees of sky, 17 to either side.
Layer 0 is the nearest.
"""

import math

from kit.palette import mix, rgb
from kit.shapes import circle, decal
from kit.solid import Solid

SPAN = 60  # to either side
ZENITH = 26  # the highest that the home screen's camera looks
HAZE = (-14, -8)  # all is fog at the first elevation and clear at the second


def cutout(outline, color, layer):
    distance = 300 + 12 * layer

    def onto_sky(point):
        return distance * math.tan(math.radians(point.x)), distance * math.tan(math.radians(point.y)), distance

    return decal(outline, color, "-z").warped(onto_sky)


def disc(x, y, radius, color, layer, sides=14, squash=1):
    return cutout([(x + a, y + b * squash) for a, b in circle(radius, sides)], color, layer)


def slab(left, right, bottom, top, color, layer):
    return cutout([(left, bottom), (left, top), (right, top), (right, bottom)], color, layer)


def ridge(height_at, color, layer, step=2):
    """Land all the way across, as high as `height_at(azimuth)`."""
    xs = [-SPAN, -45, -35, *range(-26, 27, step), 35, 45, SPAN]
    return Solid.of(
        cutout([(a, HAZE[0]), (a, height_at(a)), (b, height_at(b)), (b, HAZE[0])], color, layer)
        for a, b in zip(xs, xs[1:])
    )


def peak(x, top, width, lit, dark, layer, cap=None):
    """A mountain with a sunny and a shaded flank; `cap` is the pair of colours of its snow."""
    foot, height = HAZE[0], top - HAZE[0]

    def on(across, down):
        return x + across * width, top - down * height

    spine = [on(0, 0), on(0.07, 0.22), on(-0.05, 0.42), on(0.2, 1)]
    solid = cutout([*spine, (x - width, foot), on(-0.36, 0.42)], lit, layer)
    solid += cutout([*spine, (x + width, foot), on(0.42, 0.36)], dark, layer)
    if cap:
        solid += cutout([*spine[:3], on(-0.13, 0.29), on(-0.22, 0.39), on(-0.25, 0.29)], cap[0], layer - 0.3)
        solid += cutout([*spine[:3], on(0.15, 0.3), on(0.27, 0.38), on(0.3, 0.257)], cap[1], layer - 0.3)
    return solid


def cloud(x, y, size, color, under, layer):
    outline = []
    for middle, radius, angles in ((-1.2, 0.62, (180, 145, 110, 80)), (0, 1.1, (145, 115, 85, 55, 35))):
        outline += [(middle + radius * math.cos(a), radius * math.sin(a)) for a in map(math.radians, angles)]
    outline += [(1.25 + 0.7 * math.cos(a), 0.7 * math.sin(a)) for a in map(math.radians, (100, 65, 30, 0))]
    belly = [(-1.82, 0), (1.95, 0), (1.7, -0.22), (-1.6, -0.22)]
    return Solid.of(
        cutout([(x + a * size, y + b * size) for a, b in part], tone, layer)
        for part, tone in ((outline, color), (belly, under))
    )


def glow(x, y, radius, color, sky, layer):
    """A sun or moon with two rings of light round it."""
    rings = ((1, 0), (1.35, 0.62), (1.8, 0.85))
    return Solid.of(disc(x, y, radius * r, mix(color, sky, s), layer + i * 0.3, 22) for i, (r, s) in enumerate(rings))


def specks(random, count, colors, layer, low=-5, size=0.11):
    """Stars, snowflakes, sparks."""
    draw = random.uniform
    spots = [(draw(-30, 30), low + (ZENITH - low) * random.random() ** 2, size * draw(0.6, 1.4)) for _ in range(count)]
    return Solid.of(
        cutout([(x - r, y), (x, y + r), (x + r, y), (x, y - r)], random.choice(colors), layer) for x, y, r in spots
    )


def hazed(fog):
    """The shading that lets a backdrop sink into the fog."""

    def color_at(face, point):
        elevation = math.degrees(math.atan2(point.y, point.z))
        share = min(1, max(0, (HAZE[1] - elevation) / (HAZE[1] - HAZE[0])))
        return (*(own + (haze - own) * share for own, haze in zip(face.color, rgb(fog))), 1)

    return color_at
