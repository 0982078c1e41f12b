"""What a theme is made of, and the plot of land on which one of its segments is dressed."""

import random
from typing import Callable, NamedTuple

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit.palette import INK, shade, tint
from kit.shapes import polygon, sign
from kit.solid import Solid
from themes.layout import CHASM, CHASM_FLOOR, KERB, LENGTH, ROW, SIDE_ROAD, TUNNEL
from themes.props import boulder, panel, roadward
from themes.road import on_road, patch, strip

LEFT, RIGHT = -1, 1
BOTH = (LEFT, RIGHT)
FAR = 70  # the land ends this far from the middle of the road


class Band(NamedTuple):
    """A stretch of land along the road, from the band before it out to `x`, where it is about `y` high."""

    x: float
    y: float
    color: str
    bumps: float = 0


class Theme(NamedTuple):
    name: str
    sky: dict  # the sky box's fields
    backdrop: Callable  # (random) -> solid
    land: list  # bands; all segments meet with this cross-section
    surface: Callable  # (random) -> the road with its markings and kerbs
    barrier: Solid  # along the right-hand side
    rock: str  # the colour of the chasm's walls
    river: tuple  # the two colours at the bottom of the chasm
    segments: list  # functions that dress a Site, named as in layout.THEMES
    bank: Callable  # (site, zs) dresses a short stretch beside a chasm or a side road
    bridge: Solid  # stands on the right-hand edge of a whole deck
    molten: bool = False  # the river glows
    foot: tuple = (INK, 0.3)  # the colour that upright faces take on at the ground, and how much of it


class Site:
    """One segment in the making. Props are modelled for the right-hand side, and mirrored onto the left."""

    def __init__(self, theme, name):
        self.theme, self.random = theme, random.Random(theme.name + name)
        self.props, self._land, self._surfaces = Solid(), {}, {}
        for side in BOTH:
            self.reshape(side, theme.land)

    @property
    def land(self):
        return Solid.of(self._land.values())

    def reshape(self, side, bands):
        """Gives one side other land, of as many bands, which eases back into the theme's at both ends."""
        rows = []
        for z in range(0, LENGTH + 1, ROW):
            if z in (0, LENGTH):
                rows.append([Vector((band.x, band.y, z)) for band in self.theme.land])
            else:
                rows.append([Vector((b.x + self._bump(b), b.y + self._bump(b), z)) for b in bands])
            rows[-1].insert(0, Vector((KERB, 0, z)))
        faces = []
        for near, far in zip(rows, rows[1:]):
            for i, band in enumerate(bands):
                for corners in ((near[i], far[i], far[i + 1]), (near[i], far[i + 1], near[i + 1])):
                    faces.append(polygon(corners, shade(band.color, self.random.uniform(0, 0.045))))
        self._set_land(side, Solid.of(faces).flat().scaled(side, 1, 1))

    def flood(self, side, level, color, glowing=False):
        """Fills the hollows of one side."""
        pool = strip(KERB, 40, color, y=level).scaled(side, 1, 1)
        self.props += pool.glowing() if glowing else pool

    def dig_chasm(self):
        near, far = CHASM
        for side in BOTH:
            banks = self._land[side].without(lambda face: near < face.centre.z < far)
            rim = sorted({(abs(p.x), p.y) for face in banks.faces for p in face.points if p.z == far})
            self._set_land(side, banks + self._cliff([(0, 0), (4.5, 0)] + rim).scaled(side, 1, 1))
        water, ripple = self.theme.river
        river = strip(-FAR, FAR, water, y=CHASM_FLOOR)
        for _ in range(22):
            x, z = self.random.uniform(-24, 24), self.random.uniform(12, 31)
            streak = [(x - 2.2, z), (x, z + 0.4), (x + 2.2, z), (x, z - 0.4)]
            river += polygon([(a, CHASM_FLOOR + 0.08, b) for a, b in streak], ripple)
        self.props += river.glowing() if self.theme.molten else river
        for x, z in ((-13, 19), (12, 27), (17, 15)):
            self.props += boulder(self.random, self.theme.rock).scaled(1.6).at(x, CHASM_FLOOR, z)

    def cut_side_road(self):
        near, far = SIDE_ROAD
        for side in BOTH:
            self.reshape(side, [band._replace(y=0, bumps=0) for band in self.theme.land[:-1]] + self.theme.land[-1:])
        rock = self.theme.rock
        hill = sign([(-8, 0), (-6, 6), (-3, 7.6), (3, 7.6), (6, 6), (8, 0)], 24, rock).flat().at(z=12)
        hill = hill.painted(self.theme.land[-1].color, lambda face: face.normal.y > 0.6)
        mouth = panel(9.4, 12.6, tint(rock, 0.35), 2.4).at(z=-0.05) + panel(7.6, 11, INK, 2).at(z=-0.1)
        tunnel = roadward(hill + mouth.cut(y=0).without(lambda face: face.centre.y < 0)).at(TUNNEL, 0, (near + far) / 2)
        self.props += (tunnel + on_road(patch(KERB, TUNNEL, near, far, shade(rock, 0.25), 0.02))).mirrored()

    def add(self, solid):
        self.props += solid

    def put(self, prop, x, z, turn=0, size=1, lift=0):
        """Stands a prop on the land, pushed along the road as far as it takes to stay within the segment."""
        prop = prop.turned(y=turn).scaled(size)
        low, high = prop.bounds()
        z = min(max(z, -low.z), LENGTH - high.z)
        side = LEFT if x < 0 else RIGHT
        ground = self._surfaces[side].ray_cast(Vector((x, 100, z)), Vector((0, -1, 0)))[0]
        self.props += prop.scaled(side, 1, 1).at(x, (ground.y if ground else 0) + lift, z)

    def line(self, prop, x, count, sides=BOTH, **pose):
        """Evenly along the road. `prop` is a solid, or makes one from the site's random numbers."""
        for side in sides:
            for index in range(count):
                self.put(self._made(prop), side * x, LENGTH * (index + 0.5) / count, **pose)

    def scatter(self, prop, xs, count, sides=BOTH, sizes=(0.8, 1.25), zs=(0, LENGTH), spin=180):
        """Loosely along the road, between two distances from its middle."""
        draw = self.random.uniform
        for side in sides:
            for index in range(count):
                z = zs[0] + (zs[1] - zs[0]) * (index + draw(0.15, 0.85)) / count
                self.put(self._made(prop), side * draw(*xs), z, draw(-spin, spin), draw(*sizes), lift=-0.1)

    def _made(self, prop):
        return prop(self.random) if callable(prop) else prop

    def _bump(self, band):
        return self.random.uniform(-band.bumps, band.bumps)

    def _set_land(self, side, solid):
        self._land[side] = solid
        points = [point for face in solid.faces for point in face.points]
        self._surfaces[side] = BVHTree.FromPolygons(points, [(i, i + 1, i + 2) for i in range(0, len(points), 3)])

    def _cliff(self, rim):
        """The chasm's far wall. The near one faces away from the camera."""
        ledges = [[Vector((x, y, CHASM[1])) for x, y in rim]]
        for depth, out in ((0.3, 0.8), (0.65, 1.4), (1.05, 2.6)):
            jut = [out + (self.random.uniform(-0.8, 0.8) if x else 0) for x, _ in rim]
            ledges.append([Vector((x, CHASM_FLOOR * depth, CHASM[1] - j)) for (x, _), j in zip(rim, jut)])
        return Solid.of(
            polygon(corners, shade(self.theme.rock, 0.12 * level + self.random.uniform(0, 0.08)))
            for level, (top, foot) in enumerate(zip(ledges, ledges[1:]))
            for i in range(len(rim) - 1)
            for corners in ((foot[i], top[i], top[i + 1]), (foot[i], top[i + 1], foot[i + 1]))
        ).flat()
