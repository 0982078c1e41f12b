"""The fighting AI cars. No player's car is red and black or wears spikes and skulls, and all of these do."""

from kit.palette import CREAM, GUNMETAL, INK, ORANGE, RED, RUBBER, SLATE, WHITE, WOOD, YELLOW, mix, shade
from kit.shapes import box, cone, cylinder, decal, hull, plate, profile, rectangle

from .parts import UPHOLSTERY, Design, cabin, fender, lamp, pair, pipe, skull, spiked_wheel, spikes, up, wing

CRIMSON = mix(RED, "#c4122f", 0.55)
CHARCOAL = mix(GUNMETAL, RUBBER, 0.4)
RUST = mix(ORANGE, CRIMSON, 0.5)
LIT_GLASS = mix(YELLOW, ORANGE, 0.4)


def scowl(x, y, z):
    """Headlights that frown."""
    return box((0.34, 0.14, 0.1), YELLOW).turned(z=18).at(x, y, z).mirrored().glowing()


def tail_lights(x, y, z):
    return lamp(0.3, 0.14, LIT_GLASS).turned(z=18).at(x, y, z).mirrored()


def spiked_bumper(width, y, z):
    bar = box((width, 0.24, 0.22), SLATE) + spikes(4, width / 4).at(z=0.1)
    return bar.turned(y=0 if z > 0 else 180).at(0, y, z)


def hatch(car, y):
    """The hole in a roof that the driver sticks out of."""
    return decal(rectangle(0.8, 0.8, 0.2), UPHOLSTERY).at(0, y + 0.01, car.seat[2] + 0.05)


def jalopy(car):
    sections = [(-1.85, 1.0, 0.5, 0.72), (-1.5, 1.44, 0.38, 1.05), (-0.7, 1.6, 0.36, 1.3), (0.45, 1.6, 0.36, 1.3),
                (0.85, 1.4, 0.36, 1.02), (1.5, 1.2, 0.38, 0.94), (1.85, 0.9, 0.46, 0.72)]
    body = hull(sections, RUST, 0.24).bottomless() + hatch(car, 1.3)
    body = body.inset(lambda face: face.normal.y > 0.5 and face.normal.z > 0.5 and face.centre.z < 1, 0.06, INK)
    body += scowl(0.3, 0.78, 1.8) + tail_lights(0.3, 0.8, -1.8) + skull(0.72).turned(x=-17.4).at(0, 1.19, -1.1)
    return Design(
        {"Hull": body, "Guards": fender(car, 0, CHARCOAL, steps=3).mirrored()},
        {
            **pair("Mudguard", fender(car, 1, CHARCOAL, steps=3)),
            **pair("Exhaust", pipe([(0.55, 0.8, -1.55), car.exhaust], 0.09, sides=4)),
            "FrontBumper": spiked_bumper(1.4, 0.5, 1.85),
        },
        spiked_wheel(RUST),
    )


def bruiser(car):
    sections = [(-0.15, 1.7, 0.4, 1.12), (1.0, 1.7, 0.4, 1.12), (1.8, 1.5, 0.4, 1.1), (2.02, 1.4, 0.46, 0.96)]
    body = hull(sections, CRIMSON).bottomless().striped(CHARCOAL, "x", -0.42, 0.42, up) + scowl(0.42, 0.82, 2.02)
    body += skull(0.66).at(0, 1.125, 1.48) + fender(car, 0, CHARCOAL, steps=3).mirrored()
    body += cabin((1.56, 0.42, 1.25), CRIMSON, (0.85, 0.8), -0.08, INK, 1).at(0, 1.1, 0.5) + hatch(car, 1.47)
    bed = box((1.7, 0.8, 1.9), CRIMSON).inset(lambda face: face.normal.y > 0.99, 0.14, CHARCOAL, 0.3).bottomless()
    bed = bed.at(0, 0.85, -1.1) + tail_lights(0.64, 0.78, -2.03) + fender(car, 1, CHARCOAL, steps=3).mirrored()
    rail = spikes(4, 0.45).turned(-60, 90).at(0.78, 1.22, -1.15)
    tailgate = box((0.95, 0.6, 0.08), CHARCOAL) + skull(0.52).turned(x=-90).at(z=-0.05)
    return Design(
        {"Hull": body, "Bed": bed},
        {
            **pair("Rail", rail),
            "Tailgate": tailgate.at(0, 0.95, -2.07),
            **pair("Stack", pipe([(0.72, 1.0, -0.12), car.exhaust], sides=4)),
            "FrontBumper": spiked_bumper(1.7, 0.52, 2.04),
        },
        spiked_wheel(CRIMSON),
    )


def shark(car):
    sections = [(-2.0, 0.6, 0.55, 0.95), (-1.2, 1.36, 0.38, 1.08), (-0.5, 1.7, 0.34, 1.02), (0.65, 1.7, 0.34, 1.02),
                (1.5, 1.3, 0.4, 0.98), (2.3, 0.4, 0.7, 0.86)]
    body = hull(sections, CRIMSON, 0.26).bottomless().cut(y=0.62).painted(CREAM, lambda face: face.centre.y < 0.62)
    tooth = cone(0.1, 0.26, WHITE, 3).bottomless().turned(x=180).at(0.58, 0.66, 1.62)
    eye = box((0.1, 0.14, 0.36), YELLOW).turned(14, -28).at(0.42, 0.92, 1.66).glowing()
    body += (tooth.repeated(4, -0.13, 0.03, 0.19) + eye).mirrored() + hatch(car, 1.02) + lamp(0.4, 0.14, LIT_GLASS).at(0, 0.72, -2)
    body += skull(0.62).turned(x=2.7).at(0, 1.012, 1.08) + pipe([(0.36, 0.62, -1.6), car.exhaust], sides=4).mirrored()
    dorsal = profile([(-0.4, 1.0), (-0.8, 1.6), (-1.4, 1.95), (-1.22, 1.45), (-1.3, 1.0)], 0.2, CHARCOAL)
    flipper = plate([(0, 0.35), (0.55, -0.15), (0.8, -0.7), (0, -0.35)], 0.08, CHARCOAL).turned(z=24).at(0.45, 1.0, -1.3)
    fluke = profile([(-1.6, 0.9), (-2.0, 1.45), (-2.45, 1.7), (-2.2, 1.05), (-2.0, 0.85)], 0.14, CRIMSON)
    return Design(
        {"Hull": body, "Guards": fender(car, 0, CHARCOAL, 30, 160, steps=3).mirrored()},
        {**pair("Flipper", flipper), "Fluke": fluke, "Fin": dorsal},
        spiked_wheel(CREAM),
    )


def ironclad(car):
    sections = [(-2.05, 1.5, 0.6, 1.2), (-1.6, 1.84, 0.38, 1.52), (0.1, 1.84, 0.38, 1.52), (0.35, 1.84, 0.38, 1.28),
                (1.4, 1.8, 0.38, 1.28), (2.05, 1.5, 0.52, 0.86)]
    body = hull(sections, CHARCOAL, 0.3).bottomless().striped(CRIMSON, "x", -0.42, 0.42, up).flat() + hatch(car, 1.28)
    body += scowl(0.46, 0.78, 2.05) + tail_lights(0.52, 0.8, -2.05) + skull(0.6).turned(x=33).at(0, 1.09, 1.72)
    body += skull(0.5).turned(x=-35.4).at(0, 1.375, -1.83) + pipe([(0.6, 0.95, -1.8), car.exhaust], sides=4).mirrored()
    armour = box((0.5, 0.1, 1.15), CRIMSON) + spikes(3, 0.36, 0.34).turned(-90, 90).at(y=0.04)
    armour = armour.turned(z=-28).at(0.92, 1.14, 0)
    ram = profile([(0, 0.3), (0.45, -0.22), (0, -0.22)], 1.9, YELLOW).at(0, 0.5, 2.0)
    for left in (-0.68, -0.14, 0.4):
        ram = ram.striped(INK, "x", left, left + 0.28, up)
    return Design(
        {"Hull": body, "Ram": ram},
        {**pair("RearPlate", armour.at(z=car.axles[1])), **pair("FrontPlate", armour.at(z=car.axles[0]))},
        spiked_wheel(CRIMSON),
    )
