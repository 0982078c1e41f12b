"""The player's low, open cars."""

from kit.palette import BLUE, CREAM, GLASS, GUNMETAL, INK, NAVY, ORANGE, PURPLE, RED, SKY, SLATE, TEAL, WHITE, YELLOW, mix
from kit.shapes import box, cone, cylinder, decal, dome, hull, lathe, plate, profile, sphere, star, tube

from .parts import (
    CHROME, HEADLIGHT, TAIL_LIGHT, Design, blower, bumper, cockpit, fender, grille, lamp, pair, pipe, round_lamp, up,
    wheel, windscreen, wing,
)


def buggy(car):
    sections = [(-1.5, 0.8, 0.55, 0.95), (-0.7, 1.0, 0.4, 1.05), (-0.45, 1.44, 0.36, 1.05), (0.65, 1.44, 0.36, 1.05),
                (1.0, 0.9, 0.4, 1.0), (1.7, 0.84, 0.42, 0.8), (1.98, 0.6, 0.46, 0.64)]
    body = hull(sections, ORANGE, 0.17).bottomless().striped(WHITE, "x", -0.16, 0.16, up) + cockpit(car, 1.05, BLUE)
    body += round_lamp(0.19, bezel=BLUE).at(0.36, 0.98, 1.6).mirrored()
    hoop = tube([(0.62, 1.0, -0.3), (0.46, 1.5, -0.62), (0.46, 1.5, -1.3), (0.36, 0.9, -1.6)], 0.065, BLUE)
    cage = hoop.mirrored() + box((0.95, 0.08, 0.8), GUNMETAL).at(0, 1.5, -1)
    engine = box((0.8, 0.5, 0.6), SLATE, 0.07).at(0, 0.85, -1.6)
    engine += (pipe([(0.3, 0.8, -1.8), (0.4, 0.92, -2.0), car.exhaust]) + lamp(0.2, 0.2).at(0.13, 0.92, -1.9)).mirrored()
    pennant = profile([(0, 0), (-0.55, -0.16), (0, -0.32)], 0.03, RED).at(-0.72, 2.45, -0.95)
    return Design(
        {"Hull": body, "Cage": cage, "Engine": engine},
        {
            "Pennant": tube([(-0.58, 1.0, -0.6), (-0.72, 2.45, -0.95)], 0.025, WHITE, 3) + pennant,
            **pair("Mudguard", fender(car, 1, ORANGE, 40, 150, steps=3)),
            "Windscreen": windscreen(1.0, 0.3, BLUE).at(0, 1.04, 0.8),
            "Spoiler": wing(1.7, BLUE, WHITE).at(0, 1.52, -1.8),
        },
        wheel(YELLOW, knobbly=True),
        springs=YELLOW,
    )


def muscle(car):
    def striped(solid):
        return solid.striped(INK, "x", 0.08, 0.3, up).striped(INK, "x", -0.3, -0.08, up)

    sections = [(-2.08, 1.6, 0.55, 1.12), (-1.7, 1.72, 0.38, 1.12), (-0.8, 1.72, 0.34, 1.0), (0.7, 1.72, 0.34, 1.0),
                (1.7, 1.68, 0.36, 0.96), (2.12, 1.56, 0.44, 0.88)]
    body = striped(hull(sections, YELLOW, 0.14).bottomless()) + cockpit(car, 1.0, RED, 1.25)
    body += grille(0.8, 0.26, 0, INK).at(0, 0.73, 2.1) + round_lamp(0.13).at(0.56, 0.75, 2.14).mirrored()
    body += box((1.4, 0.24, 0.06), INK).at(0, 0.92, -2.08) + lamp(0.15, 0.15).at(0.26, 0.92, -2.1).repeated(2, 0.26).mirrored()
    body += (fender(car, 0, YELLOW, 0, 180, 0.5) + fender(car, 1, YELLOW, 0, 180, 0.5)).mirrored()
    body += pipe([(0.7, 0.44, -1.8), car.exhaust]).mirrored()
    fastback = striped(box((1.3, 0.36, 1.25), YELLOW, 0.06, (0.75, 0.72), 0.05).at(0, 1.18, -1.35).bottomless())
    return Design(
        {"Hull": body, "Fastback": fastback, "Blower": blower().at(0, 0.95, 1.25)},
        {
            "Windscreen": windscreen(1.4, 0.42).at(0, 0.99, 0.64),
            "RearBumper": bumper(1.7).at(0, 0.62, -2.08),
            "Spoiler": wing(1.9, INK, YELLOW).at(0, 1.42, -2.0),
            "FrontBumper": bumper(1.7).at(0, 0.48, 2.1),
        },
        wheel(CHROME, RED),
    )


def hot_rod(car):
    sections = [(-1.98, 0.8, 0.62, 0.9), (-1.7, 1.16, 0.46, 1.22), (-1.0, 1.24, 0.4, 1.3), (-0.8, 1.44, 0.38, 1.14),
                (0.45, 1.44, 0.38, 1.14), (0.7, 0.9, 0.38, 1.1), (0.75, 0.8, 0.38, 0.7), (1.85, 0.7, 0.38, 0.66)]
    tongues = [(0.45, 0.48), (-0.3, 0.48), (-0.05, 0.6), (-0.75, 0.7), (-0.1, 0.78), (-0.5, 0.93), (0.45, 0.93)]
    flames = decal(tongues, ORANGE, "x").at(x=0.725) + decal(tongues, YELLOW, "x").scaled(1, 0.6, 0.55).at(0.73, 0.28, 0.2)
    body = hull(sections, PURPLE, 0.2).bottomless() + cockpit(car, 1.14, CREAM, 1.0) + flames.mirrored()
    body += cone(0.48, 0.26, GUNMETAL, 8, tip=0.4).at(0, 1.22, car.roof[1]).bottomless()
    body += (round_lamp(0.11, TAIL_LIGHT, sides=6).turned(y=180).at(0.28, 0.98, -1.98)).mirrored()
    body += pipe([(0.52, 0.7, -1.7), car.exhaust]).mirrored()
    radiator = box((0.76, 0.8, 0.24), PURPLE, 0.08, (0.85, 1), -0.08).at(0, 0.8, 1.92)
    radiator += grille(0.52, 0.6, 3).turned(x=-6).at(0, 0.8, 2.01) + round_lamp(0.17).at(0.52, 0.98, 1.95).mirrored()
    engine = box((0.6, 0.42, 0.9), RED, top=(1.3, 1)).at(0, 0.85, 1.25).bottomless() + blower(YELLOW).at(0, 1.04, 1.25)
    headers = pipe([(0.3, 0.9, 1.0), (0.56, 0.98, 0.92), (0.74, 1.32, 0.72)], 0.065, sides=4).repeated(3, z=0.24)
    return Design(
        {"Hull": body, "Engine": engine, "Radiator": radiator},
        {
            **pair("Headers", headers),
            "Windscreen": windscreen(1.05, 0.32).at(0, 1.13, 0.42),
            **pair("Mudguard", fender(car, 1, PURPLE, 60, 160, 0.6, 3).striped(YELLOW, "x", 0.84, 0.96, up)),
        },
        wheel(RED, wall=WHITE),
    )


def comet(car):
    gold = mix(YELLOW, ORANGE, 0.25)
    sections = [(-2.0, 0.7, 0.5, 0.9), (-1.3, 1.3, 0.36, 1.05), (-0.4, 1.7, 0.34, 0.92), (0.6, 1.7, 0.34, 0.92),
                (1.1, 1.0, 0.34, 0.88), (1.8, 0.7, 0.38, 0.72), (2.25, 0.3, 0.46, 0.58)]
    body = hull(sections, gold, 0.24).bottomless().striped(NAVY, "x", -0.13, 0.13, up) + cockpit(car, 0.92, NAVY, 0.8)
    body += profile([(-1.6, 0.9), (-1.45, 1.4), (-0.7, 1.4), (-0.3, 0.9)], 0.6, NAVY)
    body += (fender(car, 0, WHITE, 5, 150, steps=4) + lamp(0.36, 0.1, HEADLIGHT).at(0.86, 0.72, 1.92)).mirrored()
    body += decal(star(0.2, 0.09, 5), WHITE).at(0.44, 0.93, -0.15).mirrored()
    canopy = dome(0.56, GLASS, 10, 3).scaled(1, 1.62, 1.45).at(0, 0.91, 0.38).bottomless().see_through(0.35)
    x, y, z = car.exhaust
    outline = [(0.2, 0.1, GUNMETAL), (0.26, 0), (0.33, 0.3, WHITE), (0.36, 0.9, gold), (0.33, 1.5, INK), (0, 1.3)]
    jet = lathe(outline, GUNMETAL, 8, "z") + cone(0.2, 0.2, SKY, 8, "z").turned(y=180).at(z=0.1).glowing()
    fin = profile([(0.3, 0.2), (-0.1, 0.95), (0.25, 0.95), (1.0, 0.2)], 0.07, NAVY).striped(gold, "y", 0.72, 1)
    splitter = plate([(0, 1.8), (1.05, 1.85), (1.05, 2.1), (0, 2.25)], 0.07, NAVY).at(y=0.34).mirrored()
    return Design(
        {"Hull": body, **pair("Jet", jet.at(x, y, z))},
        {**pair("Fin", fin.turned(z=-28).at(x, y, z)), "Splitter": splitter, "Canopy": canopy},
        wheel(gold, NAVY),
    )
