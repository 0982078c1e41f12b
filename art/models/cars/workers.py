"""The player's cars that had a day job."""

from kit.palette import BLUE, CREAM, GREEN, GUNMETAL, INK, LIME, NAVY, PINK, PURPLE, RED, SAND, SKY, TEAL, WHITE, WOOD
from kit.palette import YELLOW, mix, tint
from kit.shapes import box, cone, decal, hull, lathe, profile, rectangle, sphere, star, tube

from .fittings import bumper, grille, lamp, mirrors, number_plate, pipe, round_lamp, wing
from .interior import cabin, cockpit, windscreen
from .parts import CHROME, HEADLIGHT, Design, back, fender, front, lid, pair, sideways, wheel


def pickup(car):
    cab = [(-0.55, 1.7, 0.4, 1.2), (0.9, 1.7, 0.4, 1.2)]
    bonnet = [(1.05, 1.4, 0.4, 1.28), (1.75, 1.3, 0.4, 1.24), (2.02, 1.16, 0.46, 1.08)]
    body = hull(cab + bonnet, TEAL, 0.18).bottomless().striped(CREAM, "y", 0.82, 1.0, sideways)
    body += cockpit(car, 1.2, WOOD, 1.3) + grille(0.8, 0.44, 4).at(0, 0.82, 2.02)
    body += (fender(car, 0, TEAL, 0, 175) + round_lamp(0.17).at(0.8, 1.02, 1.86)).mirrored()
    bed = box((1.6, 0.8, 1.5), TEAL, 0.04).inset(lid, 0.09, WOOD, 0.15).bottomless().at(0, 0.85, -1.28)
    bed += (fender(car, 1, TEAL, 5, 180) + lamp(0.16, 0.32).at(0.68, 1.02, -2.03)).mirrored()
    hay = box((1.1, 0.4, 1.05), YELLOW, 0.08).striped(WOOD, "x", -0.3, -0.22).striped(WOOD, "x", 0.22, 0.3)
    horn = tube([(0, 1.28, 1.8), (0.4, 1.32, 1.85), (0.56, 1.6, 2.0)], [0.1, 0.08, 0], CREAM)
    return Design(
        {"Hull": body, "Bed": bed, "Hay": hay.at(0, 1.16, car.roof[1])},
        {
            **pair("Stack", pipe([(0.78, 1.0, -0.56), (0.78, 1.7, -0.56), car.exhaust], 0.08)),
            "Tailgate": box((1.12, 0.42, 0.08), CREAM).inset(back, 0.1, TEAL).at(0, 1.02, -2.05),
            "Horns": horn.mirrored(),
            **mirrors(0.9, 1.36, 0.8),
            "Windscreen": windscreen(1.45, 0.55, CREAM).at(0, 1.2, 0.93),
            "RearBumper": bumper(1.7).at(0, 0.55, -2.03) + number_plate(0.55, -2.17),
            "FrontBumper": bumper(1.8).at(0, 0.5, 2.02),
        },
        wheel(CREAM, RED, knobbly=True),
    )


def patrol(car):
    paint = mix(BLUE, NAVY, 0.25)
    tail = [(-2.08, 1.56, 0.48, 0.98), (-1.7, 1.72, 0.36, 1.04)]
    nose = [(1.1, 1.72, 0.36, 1.04), (1.8, 1.68, 0.36, 0.98), (2.12, 1.5, 0.44, 0.86)]
    body = hull(tail + nose, paint, 0.14).bottomless().striped(WHITE, "z", -0.7, 0.75)
    body += (fender(car, 0, paint, 0, 180, 0.5) + fender(car, 1, paint, 0, 180, 0.5)).mirrored()
    body += grille(0.7, 0.26, 3).at(0, 0.7, 2.1) + decal(star(0.32, 0.15, 5), YELLOW).turned(x=5).at(0, 1.025, 1.45)
    body += (lamp(0.3, 0.16, HEADLIGHT).at(0.54, 0.72, 2.1) + lamp(0.42, 0.16).at(0.48, 0.84, -2.07)).mirrored()
    body += cockpit(car, 1.04, GUNMETAL, 1.36) + pipe([(0.7, 0.42, -1.8), car.exhaust], 0.08).mirrored()
    roof = cabin((1.56, 0.9, 2.4), WHITE, (0.9, 0.72), -0.05).at(0, 1.02, -0.22)
    beacon = box((0.5, 0.22, 0.3), RED, 0.05, (0.9, 0.8)).bottomless().at(0.36, 1.99, 0.32).glowing()
    light_bar = box((1.3, 0.1, 0.36), CHROME).at(0, 1.88, 0.32) + beacon + beacon.flipped().painted(SKY)
    push_bar = tube([(0.36, 0.45, 2.2), (0.36, 1.0, 2.22), (-0.36, 1.0, 2.22), (-0.36, 0.45, 2.2)], 0.06, INK)
    return Design(
        {"Hull": body, "Roof": roof},
        {
            **mirrors(0.88, 1.16, 0.72, WHITE),
            "Spoiler": wing(1.6, WHITE, paint).at(0, 1.32, -1.92),
            "RearBumper": bumper(1.7).at(0, 0.58, -2.08) + number_plate(0.58, -2.22),
            "FrontBumper": bumper(1.7).at(0, 0.48, 2.1) + push_bar,
            "LightBar": light_bar,
        },
        wheel(WHITE, BLUE),
    )


def sundae(car):
    mint = tint(TEAL, 0.45)
    tail = [(-1.95, 1.66, 0.46, 1.2), (-1.8, 1.8, 0.36, 1.22)]
    nose = [(1.45, 1.8, 0.36, 1.22), (1.85, 1.66, 0.38, 1.1), (2.0, 1.4, 0.46, 0.94)]
    body = hull(tail + nose, PINK, 0.1).bottomless().striped(WHITE, "y", 0.96, 1.06, sideways)
    body += cockpit(car, 1.22, RED, 1.5) + grille(0.56, 0.24, 3).at(0, 0.76, 1.98)
    body += (fender(car, 0, CREAM, 0, 180, 0.46) + fender(car, 1, CREAM, 0, 180, 0.46)).mirrored()
    body += (round_lamp(0.17).at(0.52, 0.92, 2.0) + lamp(0.2, 0.26).at(0.64, 0.98, -1.95)).mirrored()
    body += pipe([(0.72, 0.42, -1.8), car.exhaust], 0.08).mirrored()
    parlour = box((1.74, 0.92, 1.9), CREAM, 0.1).bottomless()
    parlour = parlour.inset(lambda face: sideways(face) or back(face), 0.1, SKY, 0.04).at(0, 1.62, -0.95)
    parlour += cabin((1.74, 0.94, 1.6), mint, (0.94, 0.82), -0.14).at(0, 1.19, 0.72)
    for i, color in enumerate((RED, TEAL, YELLOW, PURPLE) * 2):
        sprinkle = decal(rectangle(0.1, 0.28, 0.03), color).turned(y=i * 67)
        parlour += sprinkle.at((0.58, -0.5, 0.2, -0.6)[i % 4], 2.087, -1.66 + 0.19 * i)
    awning = profile([(0, 0), (0.4, -0.18), (0.4, -0.3), (0, -0.1)], 1.5, WHITE)
    for left in (-0.75, -0.15, 0.45):
        awning = awning.striped(RED, "x", left, left + 0.3)
    swirl = [(0.3, 0, PINK), (0.42, 0.12), (0.28, 0.28, WHITE), (0.32, 0.38), (0.16, 0.52), (0, 0.6)]
    ice_cream = lathe([(0, -0.85), *swirl], SAND) + sphere(0.12, RED, 6, 3).at(y=0.66)
    return Design(
        {"Hull": body, "Parlour": parlour},
        {
            **pair("Awning", awning.turned(y=90).at(0.86, 2.0, -0.95)),
            "RearBumper": bumper(1.7).at(0, 0.56, -1.93) + number_plate(0.9, -1.96),
            "FrontBumper": bumper(1.7).at(0, 0.5, 1.98),
            "IceCream": ice_cream.turned(x=8, z=-16).at(0.15, 2.66, -1.2),
        },
        wheel(mint, PINK, WHITE),
    )


def monster(car):
    tail = [(-1.9, 1.36, 1.1, 1.5), (-0.6, 1.6, 1.0, 1.55)]
    snout = [(0.9, 1.6, 1.0, 1.55), (1.6, 1.44, 1.1, 1.58), (2.0, 1.3, 1.14, 1.4)]
    body = hull(tail + snout, LIME, 0.16).bottomless() + cockpit(car, 1.55, PURPLE)
    body += (fender(car, 0, PURPLE, 50, 160, 0.62, 3) + fender(car, 1, PURPLE, 20, 125, 0.62, 3)).mirrored()
    eye = lathe([(0, -0.2), (0.2, -0.14), (0.25, 0.02, WHITE), (0.2, 0.16), (0.1, 0.23, INK), (0, 0.25)], LIME, 8, "z")
    fang = cone(0.11, 0.3, WHITE, 4).bottomless()
    body += (eye.at(0.4, 1.68, 1.5) + lamp(0.3, 0.18).at(0.42, 1.32, -1.9)).mirrored()
    body += fang.turned(x=180).at(-0.48, 1.16, 1.9).repeated(4, x=0.32)
    belly = box((0.8, 0.66, 3.7), GUNMETAL).painted(RED, front).bottomless().at(y=0.8)
    belly += box((1.4, 0.4, 0.9), GUNMETAL).at(y=0.74)
    hump = cone(0.62, 0.2, GREEN, 8, tip=0.5).bottomless().at(0, 1.48, car.roof[1])
    scales = cone(0.17, 0.36, YELLOW, 4).bottomless().turned(z=-40).at(0.6, 1.42, -1.4).repeated(3, 0.04, 0.01, 0.42)
    return Design(
        {"Hull": body + hump, "Belly": belly},
        {
            **pair("Scales", scales),
            **pair("Stack", pipe([(0.5, 1.4, -1.75), car.exhaust], 0.09)),
            "Windscreen": windscreen(1.3, 0.36, PURPLE).at(0, 1.54, 0.98),
            "Jaw": box((1.3, 0.22, 0.5), LIME, 0.06).at(0, 0.72, 1.75) + fang.at(-0.32, 0.8, 1.9).repeated(3, x=0.32),
        },
        wheel(PURPLE, YELLOW, width=1.1, knobbly=True),
        springs=YELLOW,
    )
