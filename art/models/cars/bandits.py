"""The fighting AI cars. No player's car is red and black or wears spikes and skulls, and all of these do."""

from kit.palette import CREAM, GUNMETAL, INK, ORANGE, RED, SLATE, WHITE, YELLOW, mix, shade
from kit.shapes import box, cone, cylinder, decal, hull, plate, profile, rectangle
from kit.solid import Solid

from .fittings import lamp, pipe
from .interior import UPHOLSTERY, cabin, helm
from .parts import CHROME, Design, back, fender, lid, pair, spiked_wheel, up

CRIMSON = mix(RED, "#c4122f", 0.55)
CHARCOAL = shade(GUNMETAL, 0.1)
AMBER = mix(YELLOW, ORANGE, 0.4)


def skull(size):
    """The bandits' badge, lying flat and upright to someone behind the car."""
    half = [(0.25, 0.5), (0.48, 0.28), (0.48, -0.08), (0.26, -0.24), (0.24, -0.5)]
    bone = decal(half + [(-x, z) for x, z in reversed(half)], CREAM)
    eye = decal([(0.07, 0.08), (0.36, 0.22), (0.33, -0.06), (0.1, -0.08)], INK)
    tooth = decal([(0.05, -0.5), (0.085, -0.28), (0.12, -0.5)], INK)
    return (bone + (eye + tooth).mirrored().at(y=0.01)).scaled(size, 1, size).glowing()


def spikes(count, pitch, length=0.4):
    """A row across x, pointing along +z."""
    one = cone(length * 0.3, length, CHROME, 4, "z").without(back)
    return Solid.of(one.at(x=pitch * (i - (count - 1) / 2)) for i in range(count))


def scowl(x, y, z):
    """A pair of lights that frown, on the nose or the tail."""
    return lamp(0.32, 0.14, YELLOW if z > 0 else AMBER).turned(z=18).at(x, y, z).mirrored()


def spiked_bumper(width, y, z):
    bar = box((width, 0.24, 0.22), SLATE) + spikes(4, width / 4).at(z=0.1)
    return bar.turned(y=0 if z > 0 else 180).at(0, y, z)


def hatch(car, y):
    """The hole in a roof that the driver sticks out of."""
    return decal(rectangle(0.85, 0.85, 0.2), UPHOLSTERY).at(0, y + 0.01, car.seat[2] + 0.1) + helm(car, sides=5)


def jalopy(car):
    tail = [(-1.85, 1.1, 0.5, 0.82), (-1.5, 1.4, 0.38, 1.05), (-0.7, 1.6, 0.36, 1.3)]
    nose = [(0.45, 1.6, 0.36, 1.3), (0.85, 1.4, 0.36, 1.02), (1.5, 1.2, 0.38, 0.98), (1.85, 1.05, 0.46, 0.86)]
    body = hull(tail + nose, CRIMSON, 0.24).bottomless().striped(CREAM, "z", 1.05, 1.3)
    body = body.inset(lambda face: face.normal.y > 0.4 and 0.45 < face.centre.z < 0.85, 0.05, INK)
    body = body.inset(lambda face: 0.6 < face.normal.y < 0.8 and abs(face.centre.z) < 0.4, 0.05, INK)
    body += hatch(car, 1.3) + scowl(0.28, 0.72, 1.83) + scowl(0.28, 0.68, -1.83)
    body += skull(0.74).turned(x=-17.4).at(0, 1.19, -1.1)
    return Design(
        {"Hull": body, "Guards": fender(car, 0, CHARCOAL, 30, 160, steps=3).mirrored()},
        {
            **pair("Mudguard", fender(car, 1, CHARCOAL, 15, 120, steps=3)),
            **pair("Exhaust", pipe([(0.45, 0.85, -1.55), car.exhaust], 0.09, sides=5)),
            "RearBumper": spiked_bumper(1.4, 0.46, -1.85),
            "FrontBumper": spiked_bumper(1.4, 0.48, 1.85),
        },
        spiked_wheel(CREAM),
    )


def bruiser(car):
    sections = [(-0.15, 1.7, 0.4, 1.12), (1.0, 1.7, 0.4, 1.12), (1.8, 1.5, 0.4, 1.12), (2.02, 1.4, 0.46, 0.98)]
    body = hull(sections, CRIMSON).bottomless().striped(CHARCOAL, "x", -0.42, 0.42, up) + scowl(0.42, 0.82, 2.02)
    body += skull(0.6).at(0, 1.13, 1.48) + fender(car, 0, CHARCOAL, steps=3).mirrored()
    body += cabin((1.56, 0.42, 1.25), CRIMSON, (0.85, 0.8), -0.08, INK, 1).at(0, 1.1, 0.5) + hatch(car, 1.47)
    bed = box((1.7, 0.8, 1.9), CRIMSON).inset(lid, 0.14, SLATE, 0.1).bottomless().at(0, 0.85, -1.1)
    bed += scowl(0.66, 0.82, -2.03) + fender(car, 1, CHARCOAL, steps=3).mirrored()
    barrel = cylinder(0.24, 0.5, AMBER, 6).bottomless().painted(INK, lid).at(0.42, 1.38, -1.68)
    tailgate = box((0.95, 0.6, 0.08), CHARCOAL) + skull(0.52).turned(x=-90).at(z=-0.05)
    return Design(
        {"Hull": body, "Bed": bed},
        {
            "Barrel": barrel,
            **pair("Rail", spikes(4, 0.45).turned(-55, 90).at(0.76, 1.2, -1.15)),
            "Tailgate": tailgate.at(0, 0.95, -2.07),
            **pair("Stack", pipe([(0.72, 1.0, -0.12), car.exhaust], sides=5)),
            "FrontBumper": spiked_bumper(1.7, 0.52, 2.04),
        },
        spiked_wheel(CRIMSON),
    )


def shark(car):
    tail = [(-2.0, 0.6, 0.55, 0.95), (-1.2, 1.3, 0.38, 1.08), (-0.5, 1.7, 0.34, 1.02)]
    snout = [(0.65, 1.7, 0.34, 1.02), (1.5, 1.3, 0.4, 0.98), (2.3, 0.4, 0.7, 0.86)]
    body = hull(tail + snout, CRIMSON, 0.26).bottomless().striped(CREAM, "y", 0, 0.62)
    teeth = cone(0.1, 0.26, WHITE, 3).bottomless().turned(x=180).at(0.56, 0.64, 1.62).repeated(4, -0.13, 0.03, 0.19)
    eye = box((0.1, 0.14, 0.36), YELLOW).turned(14, -28).at(0.42, 0.88, 1.66).glowing()
    body += (teeth + eye).mirrored() + hatch(car, 1.02) + lamp(0.4, 0.14, AMBER).at(0, 0.72, -2)
    body += skull(0.62).turned(x=2.7).at(0, 1.012, 1.08) + pipe([(0.3, 0.62, -1.6), car.exhaust], sides=5).mirrored()
    dorsal = profile([(-0.45, 1.0), (-0.8, 1.5), (-1.4, 1.85), (-1.22, 1.4), (-1.3, 1.0)], 0.26, CHARCOAL)
    dorsal = dorsal.warped(lambda p: (p.x * (1.95 - p.y), p.y, p.z))
    flipper = plate([(0, 0.35), (0.55, -0.15), (0.85, -0.75), (0, -0.35)], 0.08, CRIMSON).striped(CREAM, "x", 0.5, 1)
    fluke = profile([(-1.6, 0.9), (-2.0, 1.45), (-2.45, 1.7), (-2.2, 1.05), (-2.0, 0.85)], 0.14, CRIMSON)
    return Design(
        {"Hull": body, "Guards": fender(car, 0, CHARCOAL, 30, 160, steps=3).mirrored()},
        {**pair("Flipper", flipper.turned(z=24).at(0.35, 0.96, -1.3)), "Fluke": fluke, "Fin": dorsal},
        spiked_wheel(CREAM),
    )


def ironclad(car):
    tower = [(-2.05, 1.5, 0.6, 1.2), (-1.6, 1.84, 0.38, 1.52), (0.1, 1.84, 0.38, 1.52)]
    nose = [(0.35, 1.84, 0.38, 1.28), (1.4, 1.8, 0.38, 1.28), (2.05, 1.5, 0.52, 0.86)]
    body = hull(tower + nose, CHARCOAL, 0.3).bottomless().flat()
    body = body.inset(lambda face: 0.6 < face.normal.y < 0.8 and face.area_vector.length > 0.4, 0.09, AMBER)
    body = body.striped(CRIMSON, "x", -0.45, 0.45, up) + hatch(car, 1.28)
    body += scowl(0.46, 0.74, 2.05) + scowl(0.26, 0.86, -2.05) + skull(0.6).turned(y=180).turned(x=33).at(0, 1.09, 1.72)
    body += skull(0.5).turned(x=-35.4).at(0, 1.375, -1.83) + pipe([(0.6, 0.9, -1.8), car.exhaust], sides=5).mirrored()
    armour = box((0.55, 0.12, 1.15), CRIMSON) + spikes(3, 0.36, 0.34).turned(-90, 90).at(y=0.04)
    armour = armour.turned(z=-28).at(0.9, 1.12, 0)
    ram = profile([(0, 0.14), (0.45, -0.22), (0, -0.22)], 1.9, YELLOW).at(0, 0.5, 2.0)
    for left in (-0.68, -0.14, 0.4):
        ram = ram.striped(INK, "x", left, left + 0.28, up)
    return Design(
        {"Hull": body, "Ram": ram},
        {
            **pair("RearPlate", armour.at(z=car.axles[1])),
            "RearBumper": spiked_bumper(1.6, 0.55, -2.0),
            **pair("FrontPlate", armour.at(z=car.axles[0] - 0.15)),
        },
        spiked_wheel(CRIMSON),
    )
