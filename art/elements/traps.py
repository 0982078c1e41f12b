"""What hurts or kills and stays in its place. Every collider is a little smaller than what is seen.

A trigger hits both of a car's colliders, so it deals twice its AP. A car starts with about 560 HP.
"""

from functools import partial

from kit.animation import move, scale, show, spin, turn

from .element import KINEMATIC, ROAD_WIDTH, Element, blink, box, impact, looping, model, overhead, sphere
from .element import warning_sign, zone

LIGHT, SHARP, HEAVY = 30, 45, 70  # AP
SLAM = "pengzhuang_hit", "hammer_hit"
ENDLESS = 9999
LESSON_LENGTH = 26
CLIFFS = ["CliffMeadow", "CliffDesert", "CliffSnow", "CliffVolcano", "RoadBlock"]


def _machine(name, ap, hit, part, collider, seconds, *tracks):
    """Its trigger is the node "Hit" below the moving `part`. AI drivers see it, and swerve when they have room."""
    for fields in collider.values():
        fields["trigger"] = True
    trap = {"MapElementTrap": {"AP": ap, "EffectTimes": ENDLESS}, "RigidBody": KINEMATIC}
    return {
        "model": model(name),
        "components": trap | impact(*hit) | looping(name, seconds, *tracks),
        "nodes": {part: {"children": [{"name": "Hit", "layer": "Obstacle", "components": collider}]}},
    }


def _to_and_fro(track, node, seconds, one_end):
    return track(node, (0, one_end), (seconds / 2, [-value for value in one_end]), (seconds, one_end))


def saw(name, travel):
    tracks = [spin("Blade", (0, 0, -360 * 5), 3.2), _to_and_fro(move, "Carriage", 3.2, (travel / 2, 0, 0))]
    return _machine(name, SHARP, ("SawSparks", "saw_hit"), "Carriage", box((2.6, 1.8, 0.4), (0, 1.1, 0)), 3.2, *tracks)


def spikes():
    """They peep out before they strike, and stay up for most of the time."""
    up, peeping, down = (0, 0, 0), (0, -1, 0), (0, -1.4, 0)
    keys = (0, up), (1.2, up), (1.4, down), (1.8, down), (1.9, peeping), (2.3, peeping), (2.4, up, "OutQuad")
    collider = box((3.4, 1, 2.2), (0, 0.6, 0))
    return _machine("Spikes", SHARP, ("HitSparks", "chop_hit"), "Spikes", collider, 2.4, move("Spikes", *keys))


def pendulum(name, collider):
    swing = _to_and_fro(turn, "Arm", 2.8, (0, 0, 45))
    return overhead(_machine(name, HEAVY, SLAM, "Head", collider, 2.8, swing), ROAD_WIDTH, 10)


def spinner():
    turning = spin("Rotor", (0, 360, 0), 2.4)
    return _machine("Spinner", LIGHT, ("HitPunch", "club_hit"), "Rotor", box((8.2, 0.7, 0.7)), 2.4, turning)


def roller():
    tracks = _to_and_fro(move, "Drum", 2.6, (0, 0, 4)), _to_and_fro(turn, "Drum", 2.6, (190, 0, 0))
    return _machine("Roller", SHARP, ("SawSparks", "drill_hit"), "Drum", box((4.8, 1.5, 1.5)), 2.6, *tracks)


def crusher():
    down, up = (0, 0, 0), (0, 4, 0)
    press = move("Press", (0, down), (0.7, down), (1.4, up), (2.2, up), (2.4, down, "InQuad"))
    return overhead(_machine("Crusher", HEAVY, SLAM, "Press", box((3.8, 2, 2.6), (0, 1, 0)), 2.4, press), 6.2, 7.4)


def laser():
    """The beam flickers, harmlessly, before it comes on."""
    flicker = [(2 + 0.06 * step, step % 2 == 0) for step in range(6)]
    tracks = show("Beam", (0, True), (1.3, False), *flicker), show("Hit", (0, True), (1.3, False))
    return _machine(
        "Laser", SHARP, ("ElectricArc", "blaster_hit"), "Mesh", box((5.4, 2, 0.4), (0, 1.4, 0)), 2.4, *tracks
    )


def fire_vent():
    """It sputters before it erupts."""
    roar = [(0.15 * step, (1.1, 1.15, 1.1) if step % 2 else (1.2, 0.95, 1.2)) for step in range(9)]
    sputter = [(1.9 + 0.1 * step, 0.4 if step % 2 else 0.22) for step in range(4)]
    flame = scale("Flame", *roar, (1.4, 0.1), (1.8, 0.1), *sputter, (2.4, roar[0][1]))
    tracks = flame, spin("Flame", (0, 720, 0), 2.4), show("Hit", (0, True), (1.3, False))
    return _machine(
        "FireVent", SHARP, ("baozha02", "flame_open"), "Mesh", box((2.2, 3.4, 2.2), (0, 1.9, 0)), 2.4, *tracks
    )


def explosive(name, ap, effect, collider):
    """It hits one car once, and is gone."""
    components = {"MapElementTrap": {"AP": ap}} | collider | impact(effect, "missile_hit", usedUp=True)
    return {
        "model": model(name),
        "layer": "Obstacle",
        "components": components | looping("Fuse", 0.4, blink("Light", 0.4)),
    }


def thorny(name, effect):
    """It hits one car once, and is knocked away."""
    body = {"mass": 30, "drag": 4, "angularDrag": 1, "gravity": False}
    components = {"MapElementTrap": {"AP": 2 * LIGHT}, "RigidBody": body} | sphere(1.1, (0, 1.15, 0))
    return {"model": model(name), "layer": "Obstacle", "components": components | impact(effect, "chop_hit")}


def lesson():
    signs = [warning_sign(x, 0) for x in (-8.8, 8.8)]
    return zone("MapElementTrapTutorial", (2 * ROAD_WIDTH, 20, LESSON_LENGTH), (0, 8, 0)) | {"children": signs}


def cliff(name):
    components = {"MapElementCliff": {}} | box((4.4, 3.4, 6.4), (0, 1.7, -0.4)) | impact("BlastSmall", "")
    return {"model": model(name), "layer": "Obstacle", "components": components, "children": [{"name": "RebornPos"}]}


def drop():
    """For the middle of a segment with a hole. It lies close under the deck, so no car is left hanging on an edge."""
    signs = [warning_sign(x, -22) for x in (-8.8, 8.8)]
    surface = box((2 * ROAD_WIDTH, 4, 30), (0, -1.3, 0), trigger=True) | impact("Plunge", "slow_water")
    river = {"name": "River", "layer": "Sensor", "position": [0, -6, 0], "components": surface}
    return zone("MapElementDrop", (2 * ROAD_WIDTH, 10, 60), (0, -5.4, 0)) | {
        "children": [{"name": "RebornPos"}, river, *signs]
    }


def elements():
    trap = partial(Element, type="Trap")
    yield trap("Saw", template=partial(saw, "Saw", 0), size=(3.6, 2))
    yield trap("SlidingSaw", template=partial(saw, "SlidingSaw", 10), size=(13.6, 2), timed=True)
    yield trap("Spikes", template=spikes, size=(4.2, 3.6), timed=True)
    for name, collider in (("Hammer", box((3.6, 2.1, 2.1))), ("WreckingBall", sphere(1.45))):
        yield trap(name, template=partial(pendulum, name, collider), size=(ROAD_WIDTH, 3), timed=True)
    yield trap("Spinner", template=spinner, size=(9, 9))
    yield trap("Roller", template=roller, size=(5.5, 10))
    yield trap("Crusher", template=crusher, size=(5.8, 3.8), timed=True)
    yield trap("Laser", template=laser, size=(7.5, 1.2), timed=True)
    yield trap("FireVent", template=fire_vent, size=(4, 4), timed=True)
    mine, keg = box((1.6, 1, 1.6), (0, 0.6, 0), trigger=True), box((1.4, 1.6, 1.4), (0, 0.9, 0), trigger=True)
    yield trap("Mine", template=partial(explosive, "Mine", 100, "BlastSmall", mine), size=(2.4, 2.4))
    yield trap("PowderKeg", template=partial(explosive, "PowderKeg", 130, "BlastLarge", keg), size=(1.8, 1.8))
    for name, effect in (("Cactus", "HitPunch"), ("Icicles", "HitSparks")):
        yield trap(name, template=partial(thorny, name, effect), size=(3, 3))
    yield Element("Lesson", "TrapTutorial", lesson, (0, LESSON_LENGTH))
    yield Element("Drop", "Drop", drop)
    for name in CLIFFS:
        yield Element(name, "Cliff", partial(cliff, name), (5.6, 7.6))
