"""Where the driver sits."""

from kit.palette import GLASS, GUNMETAL, INK, shade
from kit.shapes import box, decal, rectangle, torus, tube

from .parts import CHROME

UPHOLSTERY = shade(GUNMETAL, 0.4)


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


def cockpit(car, deck, seat_color, width=1.22):
    """The dark well about the driver, the seats and his wheel. `deck` is the height of the body there."""
    x, y, z = car.seat
    well = decal(rectangle(width, 1.15, 0.18), UPHOLSTERY).at(0, deck + 0.012, z + 0.1)
    seat = box((0.54, 0.46, 0.16), seat_color, top=(0.8, 0.8), lean=-0.06).bottomless().at(x, y + 0.24, z - 0.28)
    return well + (seat.mirrored() if x else seat) + helm(car)


def helm(car, sides=6):
    x, y, z = car.seat
    return torus(0.21, 0.04, INK, sides, 3, "z").turned(x=20).at(x, y + 0.27, z + 0.45)
