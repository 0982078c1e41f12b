"""The weapons for the roof. No clip may turn a node that the code aims."""

from kit.animation import ANY_STATE, clip, go, move, scale, show, spin, turn
from kit.assets import write_json
from tables.weapons import ROWS as TABLE

from .parts import STILL, flashes, hold, loop, no_area, prop, pulses, switch, weapon

SHOW_SECONDS = 2


def _shots(number, muzzle, missile, times):
    """Props for a fire point, and the tracks that fire them in the garage."""
    flight = 0.4
    props = [prop(f"DemoMuzzle{number}", muzzle), prop(f"DemoShot{number}", missile, scale=0.4)]
    path = pulses(move, f"DemoShot{number}", times, STILL, (flight, (0, 0.5, 9), "Linear"))
    return props, [path, *(flashes(each["name"], times, flight) for each in props)]


def cannon():
    def recoils(*times):
        return [
            pulses(move, "Barrel", times, STILL, (0.04, (0, 0, -0.4), "OutQuad"), (0.4, STILL)),
            pulses(scale, "Barrel", times, 1, (0.04, (1.5, 1.5, 0.9), "OutQuad"), (0.3, 1)),
            pulses(scale, "Dummy002", times, 1, (0.05, 1.2, "OutQuad"), (0.35, 1)),
        ]

    times = (0.2, 0.9)
    props, shots = _shots(1, "ITO/MuzzleCannon", "ITO/Tracer", times)
    states = {"rest": clip(1), "fire": clip(0.4, *recoils(0)), "show": clip(SHOW_SECONDS, *recoils(*times), *shots)}
    moves = [go(ANY_STATE, "fire", on="attackOn", blend=0), go("fire", "rest", blend=0)]
    weapon("Cannon", dict(fire="cannon_fire", hit="cannon_hit"), states, moves, add={"": [no_area()], "FirePos": props})


def rocket_pod():
    times = (0.2, 0.55, 0.9, 1.25)
    add, tracks = {"": [no_area()]}, [pulses(move, "Dummy003", times, STILL, (0.05, (0, 0, -0.18)), (0.3, STILL))]
    for number, time in enumerate(times, 1):
        add[f"FirePos0{number}"], shots = _shots(number, "ITO/MuzzleRocket", "ITO/RocketTrail", [time])
        tracks += shots
    states = {"rest": clip(1), "show": clip(SHOW_SECONDS, *tracks)}
    weapon("RocketPod", dict(fire="missile_fire", hit="missile_hit"), states, add=add)


def dragon():
    roar = [hold(turn, "Jaw", (26, 0, 0)), hold(scale, "Head", 1.3)]
    states = {
        "rest": loop(2.4, turn("Jaw", (0, STILL), (1.2, (8, 0, 0)), (2.4, STILL))),
        "roar": clip(1, *roar),
        "show": clip(SHOW_SECONDS, *roar, flashes("Demo", [0.2], 1.6)),
    }
    add = {"": [no_area()], "FirePos": [prop("Demo", "ITO/FlameJet", scale=0.5)]}
    weapon("Dragon", dict(open="flame_open", idle="flame_loop"), states, switch("rest", "roar"), add=add)


def radar():
    def calling(seconds):
        return [spin("Dish", (0, 720 * seconds, 0), seconds), hold(scale, "Dish", 1.35), hold(show, "Signal", True)]

    fly_past = [flashes("Demo", [0.3], 1.6), move("Demo", (0.3, STILL), (1.9, (0, 0, 18), "Linear"))]
    states = {
        "rest": loop(4, spin("Dish", (0, 360, 0), 4), flashes("Lamp", [0.1, 1.1, 2.1, 3.1], 0.5)),
        "call": loop(1, *calling(1)),
        "show": clip(SHOW_SECONDS, *calling(SHOW_SECONDS), *fly_past),
    }
    model_plane = dict(name="Demo", model="Models/Weapons/Airplane", active=False, position=(0, 2, -8), scale=0.4)
    add = {"": [no_area(), prop("Signal", "Weapon/RadarSignal", position=(0, 1, 0)), model_plane]}
    weapon("Radar", dict(fire="bomb_drop", hit="missile_hit"), states, switch("rest", "call"), add=add)


def _turning(degrees, seconds, **more):
    return {"TweenAnimation": {"kind": "rotate", "to": degrees, "duration": seconds, "ease": "Linear", **more}}


def bomber():
    contrails = [{"template": "Effect/ITO/Contrail", "position": (x, 0, 0)} for x in (-2.9, 2.9)]
    propeller = {"Propeller": {"components": _turning((0, 0, 360), 0.13)}}
    write_json(
        "Entities/Weapon/Prefabs/PartC_2_b",
        {"model": "Models/Weapons/Airplane", "nodes": propeller, "children": contrails},
    )
    body = {"RigidBody": {"mass": 1, "interpolate": True}, "SphereCollider": {"radius": 0.4, "trigger": True}}
    shell = dict(name="Shell", model="Models/Weapons/Bomb", scale=2, components=_turning((70, 0, 0), 1, loops=1))
    write_json("Entities/Bullet/Prefabs/DropBoom01", {"layer": "Projectile", "components": body, "children": [shell]})


def hen():
    beat = TABLE["Hen"]["CD"]

    def fury(beats):
        """She pecks once a beat and flaps twice."""
        pecks = [beat * number for number in range(beats)]
        flaps = [beat * number / 2 for number in range(2 * beats)]
        tracks = [hold(scale, "Bip001", 1.3), pulses(move, "Head", pecks, STILL, (0.06, (0, 0, 0.25)), (0.3, STILL))]
        tracks += [pulses(move, "Bip001", pecks, (0, 0.2, 0), (beat / 2, (0, 0.45, 0)), (beat - 0.01, (0, 0.2, 0)))]
        for wing, side in (("WingL", -1), ("WingR", 1)):
            tracks += [pulses(turn, wing, flaps, 40 * side, (beat / 4, 130 * side), (beat / 2 - 0.01, 40 * side))]
            tracks += [hold(scale, wing, (1, 1.8, 1))]
        return tracks

    breath = scale("Bip001", (0, 1), (1.3, (1.06, 0.95, 1.06)), (2.6, 1))
    props, shots = _shots(1, "Weapon/HenMuzzle", "Weapon/EggTrail", (beat, 3 * beat))
    states = {
        "sleep": loop(2.6, breath, hold(turn, "Head", (24, 0, 0)), hold(move, "Head", (0, -0.1, 0.05))),
        "fury": loop(beat, *fury(1)),
        "show": clip(5 * beat, *fury(5), *shots),
    }
    add = {"": [no_area()], "FirePos": props}
    weapon("Hen", dict(open="hen_open", hit="egg_hit"), states, switch("sleep", "fury"), add=add)


def hammer():
    """The head meets the road just as the code strikes: at the end of the first, shortened beat, then once a beat."""
    beat = TABLE["Hammer"]["CD"]
    impact = beat - TABLE["Hammer"]["AddtionTime"]
    raised, down = 25, -104
    pound = [(0, -30), (impact - 0.14, raised, "OutQuad"), (impact, down, "InQuad"), (impact + 0.12, down)]
    flourish = pulses(turn, "Swing", (0.1, 1), 0, (0.3, raised), (0.42, down, "InQuad"), (0.55, down), (0.85, 0))
    ahead = [move("Swing", (0, STILL), (0.2, (2, 1, 0)), (0.42, (3.2, -0.6, 0))), hold(scale, "Swing", 1.4)]
    states = {
        "rest": clip(1),
        "pound": loop(beat, turn("Swing", *pound, (beat, -30, "InQuad")), hold(scale, "Swing", 1.35)),
        "show": clip(SHOW_SECONDS, flourish, *ahead, flashes("Demo", (0.52, 1.42), 0.55)),
    }
    add = {"": [no_area(), prop("Demo", "Weapon/HammerSlam", position=(4.7, -1.3, 0))]}
    moves = [go("rest", "pound", on="attackOn"), go("pound", "rest", on="attackOff", blend=0)]
    weapon("Hammer", dict(hit="hammer_hit"), states, moves, add=add)


RIGS = [cannon, rocket_pod, dragon, radar, bomber, hen, hammer]
