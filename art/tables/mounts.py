"""Where each weapon sits on each car, and the zone that wakes it: a unit box, placed and scaled by the Zone cell."""

from models import fleet

from .cells import transform
from .store import OFFERS

MOUNTS = {"WFR": "FB", "WLR": "LR", "WT": "T"}
HEADINGS = {"F": 0, "B": 180, "L": -90, "R": 90, "T": 0}
ZONE_HEIGHT = 3
ZONE_OVERLAP = 1  # a zone starts this far inside the car, so that it encloses the whole attack area

# How far out a zone reaches and how broad it is, where a weapon needs more than the usual.
USUAL_ZONE = (4.5, 6)
ZONES = {"TwinGuns": (13, 4), "Blaster": (8, 6)}
TURRET_ZONE = 36  # square, about the car
CLUB_ZONE = (8, 6)  # one rider guards both flanks

# Larger than modelled, to read from the battle camera. A weapon's attack area grows with it.
SIZES = {"Plough": 1.4, "BuzzSaw": 1.1, "Cannon": 1.2, "RocketPod": 1.25, "Dragon": 1.3, "Radar": 1.2, "Hen": 1.25}

AI_WEAPONS = {
    fleet.JALOPY: {"Glove": "LR"},
    fleet.BRUISER: {"Club": "L", "Axe": "LR"},
    fleet.SHARK: {"SideSaw": "LR", "Blaster": "LR"},
    fleet.IRONCLAD: {"Turret": "T", "SideSaw": "LR", "Axe": "LR"},
}


def ai_mount_key(car, mount, weapon):
    return f"{car.name}_W{mount}_{weapon}"


def placement(car, mount, weapon):
    """The position and the heading of a weapon on a car."""
    between_wheels = (car.axles[0] - car.radii[0] + car.axles[1] + car.radii[1]) / 2
    position = {
        "F": (0, car.mount_height, car.nose),
        "B": (0, car.mount_height, car.tail),
        "L": (-car.flank, car.mount_height, between_wheels),
        "R": (car.flank, car.mount_height, between_wheels),
        "T": (0, *car.roof),
    }[mount]
    return position, -90 if weapon == "Hammer" else HEADINGS[mount]


def _around_car(width, length):
    return transform((0, 1, 0), scale=(width, ZONE_HEIGHT, length))


def _zone(position, mount, weapon):
    if mount == "T":
        return _around_car(TURRET_ZONE, TURRET_ZONE) if weapon == "Turret" else _around_car(1, 1)
    reach, breadth = ZONES.get(weapon, USUAL_ZONE)
    out = (reach - ZONE_OVERLAP) / 2
    dx, dz = {"F": (0, out), "B": (0, -out), "L": (-out, 0), "R": (out, 0)}[mount]
    size = (breadth, ZONE_HEIGHT, reach + ZONE_OVERLAP)
    return transform((position[0] + dx, 1, position[2] + dz), (0, HEADINGS[mount], 0), size)


def _row(car, mount, weapon):
    if weapon == "Club":  # it is placed in its rider's hand, not on the car
        return dict(Weapon=weapon, Trans=transform(), Zone=_around_car(*CLUB_ZONE))
    position, heading = placement(car, mount, weapon)
    place = transform(position, (0, heading, 0), SIZES.get(weapon, 1))
    return dict(Weapon=weapon, Trans=place, Zone=_zone(position, mount, weapon))


ROWS = {
    f"{fleet.car_key(car)}_W{mount}{index:04}": _row(car, mount, weapon)
    for car in fleet.PLAYER_CARS
    for prefix, weapons in OFFERS.items()
    for index, weapon in enumerate(weapons, 1)
    for mount in MOUNTS[prefix]
}
ROWS |= {
    ai_mount_key(car, mount, weapon): _row(car, mount, weapon)
    for car, weapons in AI_WEAPONS.items()
    for weapon, mounts in weapons.items()
    for mount in mounts
}
