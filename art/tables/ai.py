"""The kinds of AI car, from easy to hard. HP and attack power are those of level 0."""

from models import fleet

from .mounts import ai_mount_key

# Distances are ahead of the player. In each band the car's speed is the player's times (1 + scale) / 2.
PACE = dict(
    waitingDistance=45,
    waitDistance=12,
    waitScale=0.1,
    idlingDistance=3,
    idlingScale=0.6,
    sprintDistance=-1,
    sprintScale=1.2,
    pursuitDistance=-10,
    pursuitScale=1.6,
    mcf_accelerate_duration=1.5,
    radarCastDistance=12,
)
# A bonus car never closes in from the side.
FLEEING = dict(approachDistance=0, approachSpeed=0)


def _kind(car, hp, approach_speed=2, **cells):
    common = dict(car=fleet.car_key(car), VehicleType=0, HPBase_1=hp, approachDistance=5, approachSpeed=approach_speed)
    return PACE | common | cells


def _armed(car, weapon, attack_power, *mounts):
    return {f"W{mount}": [ai_mount_key(car, mount, weapon), attack_power] for mount in mounts}


ROWS = {
    "scout": _kind(fleet.JALOPY, 55, 1.5),
    "brawler": _kind(fleet.BRUISER, 100, **_armed(fleet.BRUISER, "Club", 22, "L")),
    "sawyer": _kind(fleet.SHARK, 90, 3, **_armed(fleet.SHARK, "SideSaw", 5, "L", "R")),
    "boxer": _kind(fleet.JALOPY, 110, **_armed(fleet.JALOPY, "Glove", 20, "L", "R")),
    "gunner": _kind(fleet.IRONCLAD, 140, 1.5, **_armed(fleet.IRONCLAD, "Turret", 7, "T")),
    "raider": _kind(fleet.SHARK, 120, **_armed(fleet.SHARK, "Blaster", 6, "L", "R")),
    "reaper": _kind(fleet.BRUISER, 160, 3, **_armed(fleet.BRUISER, "Axe", 35, "L", "R")),
    "warlord": _kind(
        fleet.IRONCLAD,
        240,
        **_armed(fleet.IRONCLAD, "Turret", 8, "T"),
        **_armed(fleet.IRONCLAD, "SideSaw", 6, "L", "R"),
    ),
    "champion": _kind(
        fleet.IRONCLAD,
        420,
        3,
        **_armed(fleet.IRONCLAD, "Turret", 6, "T"),
        **_armed(fleet.IRONCLAD, "Axe", 35, "L", "R"),
    ),
    "dropper": _kind(fleet.GEM_TRUCK, 5000, VehicleType=2, **FLEEING),
    "bus": _kind(fleet.BUS, 2000, VehicleType=3, **FLEEING),
}
