"""What the cars have in common. A part that comes in pairs is made for the right-hand side."""

import math
from typing import Callable, NamedTuple

from mathutils import Vector

from kit.palette import CREAM, GLASS, GUNMETAL, INK, RED, RUBBER, SLATE, STEEL, YELLOW, mix, shade, tint
from kit.shapes import box, cone, cylinder, decal, lathe, loft, rectangle, star, torus, tube
from kit.solid import Solid

CHROME = tint(STEEL, 0.45)
HEADLIGHT = mix(CREAM, YELLOW, 0.25)
TAIL_LIGHT = mix(RED, "#ff2010", 0.6)
UPHOLSTERY = shade(GUNMETAL, 0.4)


class Design(NamedTuple):
    bodys: dict  # name -> solid: what flies apart in the explosion. The camera follows the first.
    breakables: dict  # name -> solid: what comes off under fire, in this order
    wheel: Callable  # radius -> solid
    springs: str = None  # their colour, where the suspension can be seen
    extras: tuple = ()  # further nodes


def up(face):
    return face.normal.y > 0.6


def front(face):
    return face.normal.z > 0.9


def back(face):
    return face.normal.z < -0.9


def pair(name, right):
    """A part for each side, to come off one at a time."""
    return {f"{name}L": right.flipped(), f"{name}R": right}


def wheel(rim, hub=CHROME, wall=RUBBER, width=1.0, knobbly=False):
    """A player's wheel, by its radius; `width` is in radii."""

    def make(radius):
        side = width / 2
        outline = [(0.84, -side), (1, 0.16 - side), (1, side - 0.16), (0.84, side, wall), (0.62, side + 0.02, rim)]
        tyre = lathe(outline + [(0.5, side - 0.14, shade(rim, 0.6)), (0, side - 0.14)], RUBBER, 12, "x")
        tyre = tyre.painted(mix(RUBBER, SLATE, 0.4 if knobbly else 0.12), lambda face: _is_tread(face, 12))
        spokes = decal(star(0.6, 0.22, 5), rim, "x").at(x=side - 0.1)
        cap = cone(0.2, 0.18, hub, 5, "x", 0.12).at(x=side - 0.1).without(lambda face: face.normal.x < -0.9)
        return (tyre + spokes + cap).scaled(radius)

    return make


def spiked_wheel(rim, spike=CHROME):
    """An AI car's wheel, by its radius."""

    def make(radius):
        outline = [(1, -0.48), (1, 0.34), (0.62, 0.52, rim), (0.26, 0.46, spike), (0, 0.95)]
        tyre = lathe(outline, RUBBER, 10, "x")
        return tyre.painted(mix(RUBBER, SLATE, 0.3), lambda face: _is_tread(face, 10)).scaled(radius)

    return make


def _is_tread(face, sides):
    """Every other block round the tyre, which shows that it rolls."""
    centre = face.centre
    return centre.yz.length > 0.88 and round(math.atan2(centre.y, centre.z) * sides / math.tau + 0.25) % 2 == 0


def frame(car, springs):
    """The floor and the axles: what is left on the road when the body has flown."""
    solid = box((1.0, 0.14, car.nose - car.tail - 0.1), GUNMETAL).at(0, 0.42, (car.nose + car.tail) / 2)
    for z, radius in zip(car.axles, car.radii):
        axle = box((car.track - 0.3, 0.13, 0.13), SLATE).without(lambda face: abs(face.normal.x) > 0.9)
        solid += axle.at(0, radius, z)
        if springs:
            solid += _coil_over(car.track / 2 - radius * 0.6, radius, z, springs).mirrored()
    return solid


def _coil_over(x, y, z, color):
    coil = cylinder(0.1, 0.56, color, 5).striped(INK, "y", -0.16, -0.08).striped(INK, "y", 0.06, 0.14)
    return coil.without(lambda face: face.normal.y < -0.9).turned(z=20).at(x - 0.12, y + 0.3, z)


def fender(car, axle, color, start=10, end=170, width=0.56, steps=5):
    """An arch over the front (0) or rear (1) wheel, between angles counted from the front."""
    radius, x = car.radii[axle], car.track / 2
    section = [(-width / 2, 0.1), (-width / 2, 0.22), (width / 2 - 0.08, 0.2), (width / 2, 0.09)]
    rings = []
    for step in range(steps + 1):
        angle = math.radians(start + (end - start) * step / steps)
        spokes = [(dx, radius + gap) for dx, gap in section]
        rings.append([(x + dx, radius + r * math.sin(angle), car.axles[axle] + r * math.cos(angle)) for dx, r in spokes])
    return loft(rings, color, smoothing=60)


def cabin(size, color, top=(0.82, 0.7), lean=0, glass=GLASS, alpha=0.4, pillar=0.07):
    """A roof on pillars, its floor at y = 0."""

    def is_side(face):
        return abs(face.normal.y) < 0.75 and face.area_vector.length > 0.25

    shell = box(size, color, 0.07 if alpha < 1 else 0, top, lean).bottomless()
    return shell.inset(is_side, pillar, glass, alpha=alpha).at(y=size[1] / 2 - 0.05)


def windscreen(width, height, color=CHROME):
    """Standing on y = 0 and raked back."""
    half = width / 2
    rim = tube([(-half, 0, 0), (0.08 - half, height, 0), (half - 0.08, height, 0), (half, 0, 0)], 0.05, color, 4)
    outline = [(-half, 0), (0.08 - half, height), (half - 0.08, height), (half, 0)]
    return (rim + (decal(outline, GLASS, "z") + decal(outline, GLASS, "-z")).see_through()).turned(x=-25)


def cockpit(car, deck, seat_color, width=0.95):
    """The dark well about an open car's driver, his seat and his wheel. `deck` is the height of the body there."""
    x, y, z = car.seat
    well = decal(rectangle(width, 1.15, 0.18), UPHOLSTERY).at(x, deck + 0.012, z + 0.1)
    return well + box((0.62, 0.5, 0.16), seat_color, top=(0.75, 0.8), lean=-0.06).at(x, y + 0.25, z - 0.3) + helm(car)


def helm(car):
    x, y, z = car.seat
    return torus(0.21, 0.04, INK, 6, 3, "z").turned(x=20).at(x, y + 0.27, z + 0.45)


def round_lamp(radius, color=HEADLIGHT, bezel=CHROME, sides=8):
    """Shines along +z from the origin."""
    bowl = cone(radius * 0.7, radius * 1.2, bezel, sides, "z", radius * 1.15).at(z=-radius)
    lens = cone(radius * 0.9, radius * 0.4, color, sides, "z").at(z=radius * 0.2)
    return bowl + lens.without(back).glowing()


def lamp(width, height, color=TAIL_LIGHT):
    return box((width, height, 0.1), color).glowing()


def bumper(width, color=CHROME):
    return box((width, 0.22, 0.26), color, 0.07)


def pipe(path, radius=0.1, color=CHROME, sides=6):
    """An exhaust that flares toward its dark mouth."""
    mouth = Vector(path[-1])
    radii = [radius] * (len(path) - 1) + [radius * 1.35]
    return tube(path, radii, color, sides).painted(INK, lambda face: (face.centre - mouth).length < 0.01)


def wing(width, color, fins):
    """A spoiler on two struts that reach 0.4 below the origin."""
    blade = loft([[(x, y, z) for z, y in ((0.24, -0.03), (0.1, 0.05), (-0.26, 0.1), (-0.24, 0.03))]
                  for x in (-width / 2, width / 2)], color)
    plates = box((0.06, 0.28, 0.56), fins, top=(1, 0.8), lean=-0.08).at(width / 2, 0.05, 0)
    struts = box((0.07, 0.42, 0.2), GUNMETAL, lean=-0.12).at(width * 0.28, -0.19, 0.1)
    return blade + (plates + struts).mirrored()


def grille(width, height, bars, color=CHROME):
    """Faces +z from the origin."""
    surround = box((width, height, 0.12), color).inset(front, 0.05, INK).without(back)
    pitch = (width - 0.1) / (bars + 1)
    bar = decal(rectangle(0.045, height - 0.1), color, "z").at(pitch - (width - 0.1) / 2, 0, 0.066)
    return surround + bar.repeated(bars, x=pitch)


def blower(color=RED):
    """A supercharger with three intakes, standing on y = 0."""
    block = box((0.5, 0.24, 0.6), SLATE, top=(0.8, 0.85)).at(y=0.1).bottomless()
    scoop = box((0.62, 0.22, 0.56), CHROME, 0.06).at(0, 0.32, 0.04)
    return block + scoop + decal(rectangle(0.13, 0.12, 0.03), color, "z").at(-0.16, 0.32, 0.325).repeated(3, x=0.16)


def skull(size):
    """The bandits' badge, lying flat and upright to someone behind the car."""
    half = [(0.25, 0.5), (0.48, 0.28), (0.48, -0.08), (0.26, -0.24), (0.24, -0.5)]
    bone = decal(half + [(-x, z) for x, z in reversed(half)], CREAM)
    eye = decal([(0.07, 0.08), (0.36, 0.22), (0.33, -0.06), (0.1, -0.08)], INK)
    tooth = decal([(0.05, -0.5), (0.085, -0.28), (0.12, -0.5)], INK)
    return (bone + (eye + tooth).mirrored().at(y=0.01)).scaled(size, 1, size)


def spikes(count, pitch, length=0.4):
    """A row across x, pointing along +z."""
    one = cone(length * 0.3, length, CHROME, 4, "z").without(back)
    return Solid.of(one.at(x=pitch * (i - (count - 1) / 2)) for i in range(count))
