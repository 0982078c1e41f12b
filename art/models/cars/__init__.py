"""Every car's model, wheels and template, made from its layout in models/fleet.py and its design here."""

from kit import chassis
from kit.assets import write_json
from kit.model import Node, export, pivot
from models import fleet

from . import bandits, bonus, racers, underbody, workers

# With the four wheels and without the figures. A bonus car has the road to itself.
PLAYER_BUDGET, AI_BUDGET, BONUS_BUDGET = 1860, 970, 1500
DESIGNS = {
    fleet.BUGGY: (racers.buggy, PLAYER_BUDGET),
    fleet.PICKUP: (workers.pickup, PLAYER_BUDGET),
    fleet.MUSCLE: (racers.muscle, PLAYER_BUDGET),
    fleet.PATROL: (workers.patrol, PLAYER_BUDGET),
    fleet.SUNDAE: (workers.sundae, PLAYER_BUDGET),
    fleet.MONSTER: (workers.monster, PLAYER_BUDGET),
    fleet.HOT_ROD: (racers.hot_rod, PLAYER_BUDGET),
    fleet.COMET: (racers.comet, PLAYER_BUDGET),
    fleet.JALOPY: (bandits.jalopy, AI_BUDGET),
    fleet.BRUISER: (bandits.bruiser, AI_BUDGET),
    fleet.SHARK: (bandits.shark, AI_BUDGET),
    fleet.IRONCLAD: (bandits.ironclad, AI_BUDGET),
    fleet.GEM_TRUCK: (bonus.gem_truck, BONUS_BUDGET),
    fleet.BUS: (bonus.bus, BONUS_BUDGET),
}
ZONES = ["WFrontZone", "WRearZone", "WLeftZone", "WRightZone", "WTopZone"]
ZONE = {"layer": "WeaponZone", "components": {"BoxCollider": {"size": [1, 1, 1], "trigger": True}}}
WIDTH = 2.1


def build():
    for car, (draw, budget) in DESIGNS.items():
        design = draw(car)
        for radius in car.radii:
            budget -= 2 * design.wheel(radius).triangle_count()
        for path, radius in dict(zip(car.wheel_models, car.radii)).items():
            export(path, Node("", design.wheel(radius)), shade=None)
        export(car.model, Node("", _trunk(car, design)), shade=(0.2, 1.05), budget=budget, glossy=True)
        write_json(car.template, _template(car, design))


def _trunk(car, design):
    parts = [_about_its_middle(name, solid) for name, solid in (design.bodys | design.breakables).items()]
    x, y, z = car.exhaust
    return Node(
        "CarTrunk",
        Node("CarBody", underbody.frame(car, design.springs), *parts, *design.extras),
        Node("Character"),
        Node("Weapon", *map(Node, ZONES)),
        Node("accelerate", Node("ExhaustL", at=(-x, y, z)), Node("ExhaustR", at=(x, y, z))),
    )


def _about_its_middle(name, solid):
    """A part that is thrown tumbles about its origin."""
    low, high = solid.bounds()
    return pivot(name, (low + high) / 2, solid)


def _template(car, design):
    template = chassis.car_template(
        car.model,
        car.wheel_models[0],
        rear_wheel_model=car.wheel_models[1],
        track=car.track,
        front=car.axles[0],
        rear=car.axles[1],
        radius=car.radii[0],
        rear_radius=car.radii[1],
        size=(WIDTH, car.height, car.nose - car.tail + 0.2),
        bodys=design.bodys,
        breakables=design.breakables,
    )
    underbody.connect(template["components"]["SuspensionSportcar"], bool(design.springs))
    template["nodes"] |= dict.fromkeys(ZONES, ZONE)
    return template
