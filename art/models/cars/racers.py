"""The player's low, open cars."""

from kit.palette import BLUE, CREAM, GLASS, GUNMETAL, INK, NAVY, ORANGE, PURPLE, RED, SKY, SLATE, WHITE, YELLOW, mix
from kit.shapes import box, cone, decal, dome, hull, lathe, plate, profile, rectangle, star, tube

from .fittings import blower, bumper, grille, lamp, mirrors, number_plate, pipe, round_lamp, wing
from .interior import cockpit, windscreen
from .parts import HEADLIGHT, TAIL_LIGHT, Design, fender, pair, up, wheel


def buggy(car):
    tail = [(-1.5, 0.8, 0.55, 0.95), (-0.7, 1.05, 0.4, 1.0)]
    tub = [(-0.4, 1.6, 0.36, 1.0), (0.8, 1.6, 0.36, 1.0)]
    nose = [(1.05, 0.9, 0.4, 1.0), (1.7, 0.86, 0.42, 0.84), (1.98, 0.66, 0.46, 0.68)]
    body = hull(tail + tub + nose, ORANGE, 0.15).bottomless().striped(WHITE, "x", -0.16, 0.16, up)
    body += cockpit(car, 1.0, CREAM) + round_lamp(0.19, bezel=BLUE).at(0.3, 1.02, 1.62).mirrored()
    hoop = tube([(0.66, 0.95, -0.35), (0.48, 1.26, -0.7), (0.48, 1.26, -1.45), (0.36, 0.9, -1.7)], 0.07, BLUE)
    cage = hoop.mirrored() + box((0.95, 0.08, 0.8), GUNMETAL).at(0, 1.24, car.roof[1])
    engine = box((0.84, 0.52, 0.6), SLATE, 0.07).at(0, 0.85, -1.6)
    engine += decal(rectangle(0.5, 0.05), INK).at(0, 1.115, -1.78).repeated(2, z=0.11)
    engine += pipe([(0.3, 0.8, -1.8), (0.4, 0.92, -2.0), car.exhaust], 0.09).mirrored()
    engine += round_lamp(0.1, TAIL_LIGHT, sides=6).turned(y=180).at(0.14, 0.98, -1.92).mirrored()
    pennant = tube([(0.6, 0.95, -0.5), (0.8, 2.2, -0.95)], 0.025, WHITE, 3)
    pennant += profile([(0, 0), (-0.6, -0.17), (0, -0.34)], 0.03, YELLOW).turned(y=-15).at(0.8, 2.2, -0.95)
    return Design(
        {"Hull": body, "Cage": cage, "Engine": engine},
        {
            "Pennant": pennant,
            **pair("Mudguard", fender(car, 1, ORANGE, 25, 115, steps=3)),
            "Windscreen": windscreen(1.25, 0.3, BLUE).at(0, 0.99, 0.88),
            "Spoiler": wing(1.6, ORANGE, BLUE).striped(WHITE, "x", -0.16, 0.16).at(0, 1.46, -1.92),
        },
        wheel(YELLOW, knobbly=True),
        springs=YELLOW,
    )


def muscle(car):
    def striped(solid):
        return solid.striped(INK, "x", 0.08, 0.3, up).striped(INK, "x", -0.3, -0.08, up)

    tail = [(-2.08, 1.6, 0.55, 1.12), (-1.7, 1.72, 0.38, 1.14), (-0.8, 1.72, 0.34, 1.0)]
    nose = [(0.7, 1.72, 0.34, 1.0), (1.7, 1.68, 0.36, 1.0), (2.12, 1.56, 0.44, 0.9)]
    body = striped(hull(tail + nose, YELLOW, 0.14).bottomless()) + cockpit(car, 1.0, RED, 1.36)
    body += grille(0.8, 0.26, 0, INK).at(0, 0.73, 2.1) + round_lamp(0.13).at(0.56, 0.75, 2.14).mirrored()
    body += box((1.4, 0.24, 0.06), INK).at(0, 0.93, -2.08)
    body += lamp(0.2, 0.14).at(0.26, 0.93, -2.1).repeated(2, x=0.28).mirrored()
    body += (fender(car, 0, YELLOW, 0, 180, 0.5) + fender(car, 1, YELLOW, 0, 180, 0.5)).mirrored()
    body += pipe([(0.7, 0.44, -1.8), car.exhaust]).mirrored()
    deck = striped(box((1.3, 0.26, 1.25), YELLOW, 0.06, (0.85, 0.8), 0.05).at(0, 1.1, -1.25).bottomless())
    return Design(
        {"Hull": body, "Deck": deck, "Blower": blower().at(0, 0.98, 1.3)},
        {
            **mirrors(0.88, 1.1, 0.62, INK),
            "Windscreen": windscreen(1.45, 0.42).at(0, 0.99, 0.78),
            "RearBumper": bumper(1.7).at(0, 0.62, -2.08) + number_plate(0.62, -2.22),
            "Spoiler": wing(1.9, INK, YELLOW).at(0, 1.42, -2.05),
            "FrontBumper": bumper(1.7).at(0, 0.48, 2.1),
        },
        wheel(WHITE, RED),
    )


def hot_rod(car):
    tail = [(-1.98, 0.8, 0.62, 0.95), (-1.7, 1.16, 0.46, 1.18), (-0.9, 1.24, 0.4, 1.22)]
    tub = [(-0.65, 1.56, 0.38, 1.14), (0.6, 1.56, 0.38, 1.14), (0.8, 0.9, 0.38, 1.1)]
    rails = [(0.85, 0.8, 0.38, 0.7), (1.85, 0.7, 0.38, 0.66)]
    body = hull(tail + tub + rails, PURPLE, 0.16).bottomless() + cockpit(car, 1.14, CREAM)
    tongues = [(0.6, 0.48), (-0.2, 0.48), (0.05, 0.6), (-0.62, 0.7), (0, 0.78), (-0.4, 0.95), (0.6, 0.95)]
    flames = decal(tongues, ORANGE, "x") + decal(tongues, YELLOW, "x").scaled(1, 0.6, 0.55).at(0.006, 0.28, 0.27)
    body += flames.at(x=0.786).mirrored() + pipe([(0.52, 0.7, -1.7), car.exhaust]).mirrored()
    body += cone(0.5, 0.14, YELLOW, 8, tip=0.44).at(0, 1.14, car.roof[1]).bottomless()
    body += round_lamp(0.11, TAIL_LIGHT, sides=6).turned(y=180).at(0.26, 1.0, -1.98).mirrored()
    radiator = box((0.76, 0.8, 0.24), PURPLE, 0.08, (0.85, 1), -0.08).at(0, 0.8, 1.95)
    radiator += grille(0.52, 0.6, 3).turned(x=-6).at(0, 0.8, 2.04) + round_lamp(0.17).at(0.5, 0.98, 2.0).mirrored()
    engine = box((0.6, 0.42, 0.9), RED, top=(1.3, 1)).at(0, 0.85, 1.35).bottomless()
    headers = pipe([(0.3, 0.9, 1.15), (0.56, 0.98, 1.08), (0.72, 1.3, 0.92)], 0.06, sides=5).repeated(3, z=0.24)
    return Design(
        {"Hull": body, "Engine": engine + blower(YELLOW).at(0, 1.04, 1.35), "Radiator": radiator},
        {
            **pair("Headers", headers),
            "Windscreen": windscreen(1.25, 0.32).at(0, 1.13, 0.66),
            **pair("Mudguard", fender(car, 1, PURPLE, 30, 125, 0.6, 3).striped(YELLOW, "x", 0.84, 0.96, up)),
            "NumberPlate": number_plate(0.74, -1.99),
        },
        wheel(RED, wall=WHITE),
    )


def comet(car):
    gold = mix(YELLOW, ORANGE, 0.25)
    tail = [(-2.0, 0.7, 0.5, 0.9), (-1.3, 1.3, 0.36, 1.05), (-0.4, 1.7, 0.34, 0.92), (0.6, 1.7, 0.34, 0.92)]
    nose = [(1.2, 1.1, 0.34, 0.92), (1.8, 0.74, 0.38, 0.76), (2.25, 0.3, 0.46, 0.58)]
    body = hull(tail + nose, WHITE, 0.24).bottomless().striped(gold, "x", -0.3, 0.3, up)
    body += cockpit(car, 0.92, NAVY, 0.8) + profile([(-1.7, 0.9), (-1.55, 1.36), (-0.8, 1.36), (-0.4, 0.9)], 0.7, NAVY)
    body += (fender(car, 0, gold, 5, 150) + lamp(0.36, 0.1, HEADLIGHT).at(0.86, 0.72, 1.92)).mirrored()
    body += decal(star(0.17, 0.075, 5), gold).at(0.46, 0.93, -0.28).mirrored() + lamp(0.4, 0.1).at(0, 0.78, -2)
    canopy = dome(0.56, GLASS, 12, 4).scaled(0.95, 1.66, 1.35).at(0, 0.91, 0.5).bottomless().see_through(0.35)
    nozzle = [(0.2, 0.1), (0.26, 0), (0.33, 0.3, gold), (0.36, 0.6)]
    intake = [(0.36, 1.2, WHITE), (0.32, 1.5), (0.26, 1.5, INK), (0.1, 1.36, gold), (0, 1.62)]
    jet = lathe(nozzle + intake, GUNMETAL, 10, "z") + cone(0.2, 0.2, SKY, 10, "z").turned(y=180).at(z=0.1).glowing()
    fin = profile([(0.3, 0.2), (-0.1, 0.95), (0.25, 0.95), (1.0, 0.2)], 0.07, NAVY).striped(gold, "y", 0.72, 1)
    splitter = plate([(0, 1.8), (1.05, 1.85), (1.05, 2.1), (0, 2.25)], 0.07, NAVY).at(y=0.34).mirrored()
    return Design(
        {"Hull": body, **pair("Jet", jet.at(*car.exhaust))},
        {**pair("Fin", fin.turned(z=-28).at(*car.exhaust)), "Splitter": splitter, "Canopy": canopy},
        wheel(gold, NAVY),
    )
