"""The brightwork: lamps, bumpers, pipes and wings."""

from mathutils import Vector

from kit.palette import CREAM, GUNMETAL, INK, NAVY, RED, SLATE
from kit.shapes import box, cone, decal, profile, rectangle, tube

from .parts import CHROME, HEADLIGHT, TAIL_LIGHT, back, front, pair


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
    blade = profile([(0.24, -0.03), (0.1, 0.05), (-0.26, 0.1), (-0.24, 0.03)], width, color)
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


def number_plate(y, z):
    """Faces the rear."""
    digits = decal(rectangle(0.07, 0.11), NAVY, "-z").at(-0.15, 0, -0.006).repeated(4, x=0.1)
    return (decal(rectangle(0.5, 0.2, 0.03), CREAM, "-z") + digits).at(0, y, z)


def mirrors(x, y, z, color=CHROME):
    return pair("Mirror", box((0.26, 0.17, 0.1), color).inset(back, 0.03, SLATE).at(x, y, z))
