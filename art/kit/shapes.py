"""The solids that models are put together from. Round ones run along `axis`: "x", "y" or "z"."""

import math

from mathutils import Vector

from kit.palette import rgb
from kit.solid import ROUND, SOFT, Face, Solid

_ONTO_AXIS = {"x": (0, 0, -90), "y": (0, 0, 0), "z": (90, 0, 0)}


def loft(rings, color, bevel=0, smoothing=SOFT, loop=False):
    """A skin over rings of equally many points, capped at both ends unless it loops back to the first."""
    size = len(rings[0])
    count = size * len(rings)
    polygons = [
        [(start + i) % count for i in (k, (k + 1) % size, (k + 1) % size + size, k + size)]
        for start in range(0, count if loop else count - size, size)
        for k in range(size)
    ]
    if not loop:
        polygons += [range(size), range(count - size, count)]
    return Solid.closed([point for ring in rings for point in ring], polygons, color, bevel, smoothing)


def box(size, color, bevel=0, top=(1, 1), lean=0):
    """Centred; 12 triangles, or 44 with a bevel. `top` scales the lid in x and z, and `lean` slides it along z."""
    x, y, z = (extent / 2 for extent in size)
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    floor = [(i * x, -y, k * z) for i, k in corners]
    lid = [(i * x * top[0], y, k * z * top[1] + lean) for i, k in corners]
    return loft([floor, lid], color, bevel)


def wedge(size, color, bevel=0):
    """A centred ramp that rises toward +z."""
    y, z = size[1] / 2, size[2] / 2
    return profile([(-z, -y), (z, -y), (z, y)], size[0], color, bevel)


def profile(outline, width, color, bevel=0):
    """A side view, as (z, y) points, given a width across x."""
    return loft([[(side * width / 2, y, z) for z, y in outline] for side in (-1, 1)], color, bevel)


def plate(outline, height, color, bevel=0):
    """A plan, as (x, z) points, raised from y = 0."""
    return loft([[(x, y, z) for x, z in outline] for y in (0, height)], color, bevel)


def sign(outline, depth, color, bevel=0):
    """A front view, as (x, y) points, given a depth across z."""
    return loft([[(x, y, side * depth / 2) for x, y in outline] for side in (-1, 1)], color, bevel)


def hull(sections, color, shoulder=0.15, keel=0.08, bevel=0):
    """A body through cross-sections (z, width, bottom, top), its upper and lower corners cut by these lengths."""
    rings = []
    for z, width, bottom, top in sections:
        x = width / 2
        upper, lower = (min(cut, x * 0.6, (top - bottom) * 0.45) for cut in (shoulder, keel))
        right = [(x - lower, bottom), (x, bottom + lower), (x, top - upper), (x - upper, top)]
        rings.append([(px, py, z) for px, py in right] + [(-px, py, z) for px, py in reversed(right)])
    return loft(rings, color, bevel)


def circle(radius, sides):
    """The points of a regular polygon, with a flat side at the bottom when `sides` is even."""
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for angle in angles]


def star(outer, inner, points):
    """The outline of a star, cog or saw."""
    corners = ((inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for radius, angle in corners]


def lathe(outline, color, sides=8, axis="y", loop=False):
    """(radius, height) points spun about an axis. A point's third item recolours the surface from there on."""
    rings = [[Vector((x, point[1], z)) for x, z in circle(point[0], sides)] for point in outline]
    solid = loft(rings, color, smoothing=min(ROUND, max(SOFT, 360 / sides + 2)), loop=loop)
    for index, point in enumerate(outline):
        if len(point) > 2:
            later = {vertex.to_tuple(4) for ring in rings[index:] for vertex in ring}
            solid = solid.painted(point[2], lambda face: all(p.to_tuple(4) in later for p in face.points))
    return solid.turned(*_ONTO_AXIS[axis])


def cylinder(radius, length, color, sides=8, axis="y", bevel=0):
    """Centred."""
    end = length / 2
    if not bevel:
        return lathe([(radius, -end), (radius, end)], color, sides, axis)
    outline = [(radius - bevel, -end), (radius, bevel - end), (radius, end - bevel), (radius - bevel, end)]
    return lathe(outline, color, sides, axis)


def cone(radius, length, color, sides=8, axis="y", tip=0):
    """Its base at the origin; `tip` is the radius of the far end."""
    return lathe([(radius, 0), (tip, length)], color, sides, axis)


def sphere(radius, color, sides=8, rings=5, axis="y"):
    angles = (math.pi * i / rings for i in range(rings + 1))
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], color, sides, axis).shaded(ROUND)


def dome(radius, color, sides=8, rings=3, axis="y"):
    """Half a sphere, its flat side at the origin."""
    angles = (math.pi / 2 * i / rings for i in range(rings + 1))
    return lathe([(radius * math.cos(a), radius * math.sin(a)) for a in angles], color, sides, axis)


def torus(radius, thickness, color, sides=10, tube_sides=4, axis="y"):
    """A ring; `thickness` is the radius of its tube."""
    return lathe([(radius + x, y) for x, y in circle(thickness, tube_sides)], color, sides, axis, loop=True)


def tube(path, radius, color, sides=5):
    """A pipe through points. `radius` is one number, or one for each point."""
    path = [Vector(point) for point in path]
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
    legs = [(end - start).normalized() for start, end in zip(path, path[1:])]
    heading, facing, rings = legs[0], legs[0].to_track_quat("Z", "Y"), []
    for point, size, before, after in zip(path, radii, legs[:1] + legs, legs + legs[-1:]):
        tangent = (before + after).normalized()
        facing, heading = heading.rotation_difference(tangent) @ facing, tangent
        rings.append([point + facing @ Vector((x, y, 0)) for x, y in circle(size, sides)])
    return loft(rings, color, smoothing=ROUND)


def polygon(points, color):
    """One face, seen from the side where its points run clockwise: markings, decals, ground."""
    return Solid([Face(tuple(Vector(point) for point in points), (*rgb(color), 1))])


def decal(outline, color, facing="y"):
    """A flat outline at the origin: (x, z) points facing "y", (x, y) facing "z" or "-z", (z, y) facing "x"."""
    place = {"x": lambda a, b: (0, b, a), "y": lambda a, b: (a, 0, b), "z": lambda a, b: (a, b, 0)}[facing[-1]]
    points = [place(a, b) for a, b in outline]
    outward = getattr(polygon(points, color).faces[0].normal, facing[-1]) > 0
    return polygon(points if outward != facing.startswith("-") else points[::-1], color)


def rectangle(width, height, corner=0):
    """A centred outline, its corners cut by `corner`."""
    x, y = width / 2, height / 2
    right = [(x - corner, y), (x, y - corner), (x, corner - y), (x - corner, -y)] if corner else [(x, y), (x, -y)]
    return right + [(-a, b) for a, b in reversed(right)]
