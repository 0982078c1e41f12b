"""The player's cars that had a day job."""

from kit.palette import (
    BLUE, CREAM, GREEN, GUNMETAL, INK, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, TEAL, WHITE, WOOD, YELLOW, tint,
)
from kit.shapes import box, cone, cylinder, decal, hull, lathe, profile, rectangle, sphere, star, tube

from .parts import (
    CHROME, HEADLIGHT, UPHOLSTERY, Design, back, bumper, cabin, cockpit, fender, grille, helm, lamp, pair, pipe,
    round_lamp, up, wheel, windscreen, wing,
)


def _open_top(face):
    return face.normal.y > 0.99


def pickup(car):
    sections = [(-0.55, 1.7, 0.4, 1.2), (0.85, 1.7, 0.4, 1.2), (1.0, 1.4, 0.4, 1.26), (1.75, 1.3, 0.4, 1.2),
                (2.02, 1.16, 0.46, 1.04)]
    body = hull(sections, TEAL, 0.18).bottomless().striped(CREAM, "y", 0.82, 1.0, lambda face: abs(face.normal.x) > 0.5)
    body += cockpit(car, 1.2, WOOD, 1.25) + grille(0.8, 0.44, 4).at(0, 0.8, 2.02)
    body += (fender(car, 0, TEAL, 0, 175) + round_lamp(0.17).at(0.8, 1.02, 1.86)).mirrored()
    bed = box((1.6, 0.8, 1.5), TEAL).inset(_open_top, 0.12, WOOD, 0.2).bottomless().at(0, 0.85, -1.28)
    bed += (fender(car, 1, TEAL, 5, 180) + lamp(0.16, 0.32).at(0.7, 1.02, -2.03)).mirrored()
    bed += box((1.0, 0.52, 0.95), YELLOW, 0.08).striped(WOOD, "x", -0.3, -0.22).striped(WOOD, "x", 0.22, 0.3).at(0, 1.3, -1.3)
    horn = tube([(0, 1.26, 1.8), (0.4, 1.3, 1.85), (0.56, 1.56, 2.0)], [0.1, 0.08, 0], CREAM, 4)
    return Design(
        {"Hull": body, "Bed": bed},
        {
            **pair("Stack", pipe([(0.74, 1.0, -0.56), (0.74, 1.8, -0.56), car.exhaust], sides=5)),
            "Tailgate": box((1.16, 0.42, 0.08), CREAM).inset(back, 0.1, TEAL).at(0, 1.02, -2.05),
            "Horns": horn.mirrored(),
            "Windscreen": windscreen(1.45, 0.55, CREAM).at(0, 1.2, 0.88),
            "FrontBumper": bumper(1.8).at(0, 0.5, 2.02),
        },
        wheel(CREAM, RED, knobbly=True),
    )


def patrol(car):
    sections = [(-2.08, 1.56, 0.48, 0.98), (-1.7, 1.72, 0.36, 1.04), (1.1, 1.72, 0.36, 1.04), (1.8, 1.68, 0.36, 0.98),
                (2.12, 1.5, 0.44, 0.86)]
    body = hull(sections, NAVY, 0.14).bottomless().striped(WHITE, "z", -0.7, 0.75)
    body += (fender(car, 0, NAVY, 0, 180, 0.5, 4) + fender(car, 1, NAVY, 0, 180, 0.5, 4)).mirrored()
    body += grille(0.7, 0.26, 3).at(0, 0.7, 2.1) + decal(star(0.32, 0.15, 5), YELLOW).turned(x=5).at(0, 1.025, 1.45)
    body += (lamp(0.3, 0.16, HEADLIGHT).at(0.54, 0.72, 2.1) + lamp(0.42, 0.16).at(0.48, 0.84, -2.07)).mirrored()
    body += decal(rectangle(1.4, 1.9), UPHOLSTERY).at(0, 1.05, -0.2) + helm(car)
    body += pipe([(0.7, 0.42, -1.8), car.exhaust], 0.08, sides=5).mirrored()
    roof = cabin((1.56, 0.88, 2.4), WHITE, (0.86, 0.72), -0.05).at(0, 1.02, -0.22)
    beacon = box((0.46, 0.2, 0.3), RED, top=(0.85, 0.7)).bottomless().at(0.33, 1.97, 0.3).glowing()
    light_bar = box((1.2, 0.1, 0.36), CHROME).at(0, 1.86, 0.3) + beacon + beacon.flipped().painted(SKY)
    push_bar = tube([(0.36, 0.45, 2.2), (0.36, 1.0, 2.22), (-0.36, 1.0, 2.22), (-0.36, 0.45, 2.2)], 0.06, INK, 4)
    return Design(
        {"Hull": body, "Roof": roof},
        {
            "Spoiler": wing(1.6, WHITE, BLUE).at(0, 1.32, -1.92),
            "RearBumper": bumper(1.7).at(0, 0.58, -2.08),
            "FrontBumper": bumper(1.7).at(0, 0.48, 2.1) + push_bar,
            "LightBar": light_bar,
        },
        wheel(WHITE, BLUE),
    )


def sundae(car):
    mint = tint(TEAL, 0.45)
    sections = [(-1.95, 1.66, 0.46, 1.2), (-1.8, 1.8, 0.36, 1.22), (1.45, 1.8, 0.36, 1.22), (1.85, 1.66, 0.38, 1.06),
                (2.0, 1.4, 0.46, 0.9)]
    body = hull(sections, PINK, 0.1).bottomless() + decal(rectangle(1.5, 1.3), UPHOLSTERY).at(0, 1.23, 0.7) + helm(car)
    body += (fender(car, 0, CREAM, 0, 180, 0.46, 4) + fender(car, 1, CREAM, 0, 180, 0.46, 4)).mirrored()
    body += (round_lamp(0.17, sides=6).at(0.52, 0.92, 1.98) + lamp(0.2, 0.26).at(0.64, 0.98, -1.95)).mirrored()
    body += grille(0.56, 0.24, 3).at(0, 0.74, 1.98)

    def is_hatch(face):
        return abs(face.normal.x) > 0.95 or back(face)

    parlour = box((1.74, 0.92, 1.9), CREAM, 0.1).bottomless().inset(is_hatch, 0.14, SKY).at(0, 1.62, -0.95)
    parlour += cabin((1.74, 0.94, 1.6), mint, (0.94, 0.82), -0.14).at(0, 1.19, 0.72)
    awning = profile([(0, 0), (0.4, -0.18), (0.4, -0.3), (0, -0.1)], 1.5, WHITE)
    for left in (-0.75, -0.15, 0.45):
        awning = awning.striped(RED, "x", left, left + 0.3)
    swirl = [(0.3, 0, PINK), (0.42, 0.12), (0.28, 0.28, WHITE), (0.32, 0.38), (0.16, 0.52), (0, 0.6)]
    ice = lathe([(0, -0.85), *swirl], SAND, 7) + sphere(0.12, RED, 5, 3).at(y=0.66)
    return Design(
        {"Hull": body, "Parlour": parlour},
        {
            **pair("Awning", awning.turned(y=90).at(0.86, 2.0, -0.95)),
            "FrontBumper": bumper(1.7).at(0, 0.5, 1.98),
            "IceCream": ice.turned(x=-38).at(0, 2.56, -1.45),
        },
        wheel(mint, PINK, WHITE),
    )


def monster(car):
    sections = [(-1.9, 1.36, 1.1, 1.55), (-0.6, 1.5, 1.0, 1.55), (0.8, 1.5, 1.0, 1.55), (1.6, 1.44, 1.1, 1.56),
                (2.0, 1.3, 1.14, 1.38)]
    body = hull(sections, LIME, 0.16).bottomless() + cockpit(car, 1.55, PURPLE, 1.05)
    body += (fender(car, 0, PURPLE, 35, 160, 0.62, 3) + fender(car, 1, PURPLE, 20, 145, 0.62, 3)).mirrored()
    eye = sphere(0.23, WHITE, 7, 4, "z").painted(INK, lambda face: face.centre.z > 0.17).at(0.4, 1.66, 1.5)
    fang = cone(0.11, 0.3, WHITE, 4).bottomless()
    body += (eye + lamp(0.3, 0.18).at(0.42, 1.34, -1.9)).mirrored() + fang.turned(x=180).at(-0.48, 1.16, 1.9).repeated(4, 0.32)
    jaw = box((1.1, 0.6, 3.5), GUNMETAL, top=(1.0, 1.0)).at(y=0.8).bottomless().painted(RED, lambda face: face.normal.z > 0.9)
    jaw = jaw.warped(lambda p: (p.x * 0.7 if abs(p.z) > 9 else p.x * 0.8, p.y, p.z))
    jaw += box((1.4, 0.26, 0.9), GUNMETAL).at(0, 0.66, 0)
    cage = tube([(0.62, 1.5, -0.4), (0.5, 1.86, -0.75), (0.5, 1.86, -1.5), (0.58, 1.5, -1.7)], 0.07, PURPLE, 4).mirrored()
    cage += box((1.0, 0.08, 0.8), GUNMETAL).at(0, 1.85, -1.15)
    return Design(
        {"Hull": body, "Cage": cage, "Belly": jaw},
        {
            **pair("Stack", pipe([(0.6, 1.4, -1.75), car.exhaust], sides=5)),
            "Windscreen": windscreen(1.2, 0.36, PURPLE).at(0, 1.54, 0.85),
            "Jaw": box((1.3, 0.2, 0.5), GREEN).at(0, 0.72, 1.75) + fang.at(-0.32, 0.8, 1.9).repeated(3, 0.32),
        },
        wheel(PURPLE, YELLOW, width=1.1, knobbly=True),
        springs=YELLOW,
    )
