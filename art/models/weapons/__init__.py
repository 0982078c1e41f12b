"""The weapons and what they fire. Each has its origin where it is bolted on, and points along +z."""

from kit.model import export

from . import enemy, front, ordnance, rigs, side, top

WEAPON_BUDGET = 450
MODELS = {
    "Plough": front.plough,
    "BuzzSaw": front.buzz_saw,
    "TwinGuns": front.twin_guns,
    "Drill": front.drill,
    "SideSaw": side.side_saw,
    "Blaster": side.blaster,
    "Glove": side.glove,
    "Axe": side.axe,
    "Cannon": top.cannon,
    "RocketPod": top.rocket_pod,
    "Dragon": top.dragon,
    "Radar": top.radar,
    "Hen": top.hen,
    "Hammer": top.hammer,
    "Club": enemy.club,
    "Turret": enemy.turret,
    "Airplane": ordnance.airplane,
    "Bomb": ordnance.bomb,
    "Rocket": ordnance.rocket,
    "Shell": ordnance.shell,
    "Egg": ordnance.egg,
}


def build():
    for name, model in MODELS.items():
        export(f"Models/Weapons/{name}", model(), shade=(-1, 0.2), budget=WEAPON_BUDGET, glossy=True)
    rigs.build()
