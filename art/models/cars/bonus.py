"""The two AI cars whose destruction wins a bonus level."""

from kit.model import Node
from kit.palette import DIAMOND, INK, ORANGE, WHITE, YELLOW, mix, shade, tint
from kit.shapes import box, decal, hull, lathe, rectangle, star, tube

from .bandits import CHARCOAL, CRIMSON, hatch, scowl, skull, spiked_bumper
from .fittings import grille, pipe
from .interior import cabin, helm
from .parts import CHROME, Design, fender, lid, pair, spiked_wheel

GOLD = mix(YELLOW, ORANGE, 0.2)


def _heap():
    """Twenty diamonds in three layers: two fly at each of the ten breaks."""
    gem = lathe([(0, -0.3), (0.32, 0.06, tint(DIAMOND, 0.15)), (0.2, 0.22, tint(DIAMOND, 0.6))], DIAMOND, 5).flat()
    places = [(x, 1.62, z) for x in (-0.52, 0, 0.52) for z in (-1.9, -1.3, -0.7, -0.1)]
    places += [(x, 1.95, z) for x in (-0.28, 0.28) for z in (-1.6, -1.0, -0.4)] + [(0, 2.28, -1.3), (0, 2.26, -0.7)]
    tilts = [(i * 37 % 60 - 30, i * 50, i * 23 % 50 - 25) for i in range(len(places))]
    return Node("Diamonds", *(Node("Diamond", gem, at=at, turn=tilt) for at, tilt in zip(places, tilts)))


def gem_truck(car):
    sections = [(0.5, 1.9, 0.4, 1.25), (2.1, 1.9, 0.4, 1.25), (2.35, 1.7, 0.48, 1.1)]
    cab = hull(sections, CRIMSON).bottomless() + scowl(0.62, 0.92, 2.35) + grille(0.7, 0.4, 3, GOLD).at(0, 0.88, 2.35)
    cab += cabin((1.76, 0.52, 1.45), CRIMSON, (0.88, 0.8), -0.1, INK, 1).at(0, 1.24, 1.35) + hatch(car, 1.71)
    cab += fender(car, 0, CHARCOAL, steps=3).mirrored()
    skip = box((1.7, 1.1, 2.7), CHARCOAL, top=(1.2, 1.05)).inset(lid, 0.14, shade(DIAMOND, 0.3), 0.2).bottomless()
    skip = skip.striped(GOLD, "y", 0.38, 0.6).at(0, 1.05, -0.95) + scowl(0.66, 0.8, -2.33)
    skip += (fender(car, 1, CRIMSON, steps=3) + pipe([(0.7, 0.5, -2.0), car.exhaust], sides=5)).mirrored()
    badge = decal([(0, -0.3), (0.36, 0.08), (0.2, 0.26), (-0.2, 0.26), (-0.36, 0.08)], DIAMOND, "-z").glowing()
    glint = decal(star(0.26, 0.06, 4), WHITE, "-z").turned(x=30).glowing()
    glints = glint.at(-0.55, 2.25, -1.7) + glint.at(0.5, 2.45, -0.9) + glint.scaled(0.7).at(0.7, 2.0, -2.1)
    return Design(
        {"Hull": skip, "Cab": cab},
        {
            "Tailgate": (box((0.9, 0.7, 0.1), CRIMSON) + badge.at(z=-0.06)).at(0, 1.05, -2.38),
            **pair("Plate", box((0.12, 0.6, 0.9), GOLD).turned(z=-9).at(0.95, 1.05, -0.2)),
            "FrontBumper": spiked_bumper(1.9, 0.52, 2.35),
        },
        spiked_wheel(GOLD),
        extras=(_heap(), Node("DiamondLights", glints)),
    )


def bus(car):
    body = box((1.9, 1.6, 4.1), GOLD, 0.12).bottomless().inset(lid, 0.06, CHARCOAL, 0.4).at(0, 1.2, -0.4)
    body = body.striped(CRIMSON, "y", 0, 1.05)
    window = decal(rectangle(0.6, 0.46, 0.08), INK, "x").at(0.955, 1.48, -1.9).repeated(5, z=0.75)
    body += window.mirrored() + decal(rectangle(1.5, 0.5, 0.1), INK, "z").at(0, 1.52, 1.655)
    body += scowl(0.62, 0.82, -2.45) + fender(car, 1, CHARCOAL, steps=3).mirrored() + helm(car)
    body += pipe([(0.7, 0.5, -2.1), car.exhaust], sides=5).mirrored()
    sections = [(1.6, 1.4, 0.4, 1.22), (2.2, 1.3, 0.4, 1.16), (2.45, 1.14, 0.46, 1.0)]
    bonnet = hull(sections, GOLD).bottomless() + scowl(0.34, 0.86, 2.45) + fender(car, 0, CHARCOAL, steps=3).mirrored()
    rail = tube([(0.86, 1.95, 0.5), (0.86, 2.22, 0.3), (0.86, 2.22, -2.15), (0.86, 1.95, -2.35)], 0.05, CHROME, 4)
    door = box((0.9, 0.95, 0.08), CHARCOAL) + skull(0.75).turned(x=-90).at(z=-0.05)
    return Design(
        {"Hull": body, "Bonnet": bonnet},
        {
            **pair("Rail", rail),
            "RearBumper": spiked_bumper(1.9, 0.52, -2.45),
            "Door": door.at(0, 1.38, -2.47),
            "FrontBumper": spiked_bumper(1.7, 0.52, 2.45),
        },
        spiked_wheel(GOLD),
    )
